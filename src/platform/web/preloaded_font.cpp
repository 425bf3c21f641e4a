#include "platform/font_finder.h"
#include "platform/web/browser.h"

namespace platform {

// The browser has no font configuration: the page preloads the game's own font at a fixed path.
std::optional<FontFace> findChineseFont() {
    auto data = readFontFile(web::kFontPath);
    if (!data) return std::nullopt;
    return FontFace{web::kFontPath, 0, std::move(data)};
}

}  // namespace platform
