#include <cstdio>

#include "platform/sdl/font_finder.h"
#include "platform/web/browser.h"

namespace platform::sdl {

// The browser has no font configuration: the page preloads the game's own font at a fixed path.
std::optional<FontFace> findChineseFont() {
    std::FILE* file = std::fopen(web::kFontPath, "rb");
    if (!file) return std::nullopt;
    std::fclose(file);
    return FontFace{web::kFontPath, 0};
}

}  // namespace platform::sdl
