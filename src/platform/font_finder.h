#pragma once

#include <optional>

#include "platform/font_face.h"

namespace platform {

// The game's Chinese font with its bytes, found by the backend the program is linked with. On the desktop
// (platform/sdl/font_finder.cpp) it is the best installed font that covers Simplified Chinese, asked of
// fontconfig: fonts that fontconfig offers only as a fallback (without Chinese coverage), and files that
// cannot be read, are passed over. In the browser (platform/web/preloaded_font.cpp) it is the file the page
// preloads. Nothing means no usable font.
std::optional<FontFace> findChineseFont();

// The one-line message for a machine without such a font.
constexpr const char* kNoChineseFontMessage =
    "duelrun: no Chinese font found; install fonts-wqy-microhei (apt-get install fonts-wqy-microhei)";

}  // namespace platform
