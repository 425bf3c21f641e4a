#pragma once

#include <optional>

#include "platform/sdl/font_face.h"

namespace platform::sdl {

// The best installed font that covers Simplified Chinese, through fontconfig, with its bytes. Fonts that
// fontconfig offers only as a fallback (without Chinese coverage), and files that cannot be read, are
// passed over, so nothing means no usable font.
std::optional<FontFace> findChineseFont();

// The one-line message for a machine without such a font.
constexpr const char* kNoChineseFontMessage =
    "duelrun: no Chinese font found; install fonts-wqy-microhei (apt-get install fonts-wqy-microhei)";

}  // namespace platform::sdl
