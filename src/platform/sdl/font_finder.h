#pragma once

#include <optional>
#include <string>

namespace platform::sdl {

// A font file and the face inside it (collections such as .ttc hold several).
struct FontFace {
    std::string path;
    int index = 0;
};

// The best installed font that covers Simplified Chinese, through fontconfig. Fonts that fontconfig
// offers only as a fallback (without Chinese coverage) are rejected, so nothing means no usable font.
std::optional<FontFace> findChineseFont();

// The one-line message for a machine without such a font.
constexpr const char* kNoChineseFontMessage =
    "duelrun: no Chinese font found; install fonts-wqy-microhei (apt-get install fonts-wqy-microhei)";

}  // namespace platform::sdl
