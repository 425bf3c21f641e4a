/*
 * Renders wrapped text through SDL_ttf into textures and reuses them by text, size, wrap width and
 * alignment. get() fills a missing entry by resizing the one font, breaking the lines and
 * uploading the result, then stamps the entry with the current frame. endFrame() belongs after
 * each frame: it destroys entries with an old stamp and advances the counter. The cache owns the
 * textures, so callers fetch them again each frame.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/sdl/line_breaking.h"

namespace platform::sdl {

namespace {

// A text not drawn for this many frames is released; a floating number lives about a second.
constexpr std::uint64_t kStaleFrames = 120;
constexpr int kMaxPixelSize = 400;

int wrappedAlign(Align align) {
    switch (align) {
        case Align::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case Align::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case Align::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontFace face) : renderer_(renderer), face_(std::move(face)) {}

// Must run while the renderer still exists and before TTF_Quit.
TextCache::~TextCache() {
    for (auto& [key, entry] : texts_) {
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
    }
    if (font_) TTF_CloseFont(font_);
}

int TextCache::renderSize(float desired) {
    int size = static_cast<int>(std::lround(desired));
    // Rounds to the nearest multiple of 4: 33 becomes 32 and 34 becomes 36.
    if (size > 32) size = (size + 2) / 4 * 4;
    return std::clamp(size, 0, kMaxPixelSize);
}

TTF_Font* TextCache::font(int pixelSize) {
    // The failure is remembered, so a bad font file is tried once and warned about once.
    if (!font_ && !fontFailed_) {
        font_ = TTF_OpenFontIndex(face_.path.c_str(), pixelSize, face_.index);
        if (!font_) {
            fontFailed_ = true;
            logWarning("cannot open font " + face_.path + " (" + TTF_GetError() + "); texts are not drawn");
        }
    }
    // All sizes share this one font object, so a returned pointer has the requested size only
    // until the next call.
    if (font_ && TTF_SetFontSize(font_, pixelSize) != 0) return nullptr;
    return font_;
}

TextCache::Text TextCache::get(const std::string& text, int pixelSize, int wrapWidth, Align align) {
    if (text.empty() || pixelSize <= 0) return {};
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    Key key{text, pixelSize, wrapWidth, align};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Text rendered;
        if (TTF_Font* f = font(pixelSize)) {
            TTF_SetFontWrappedAlign(f, wrappedAlign(align));
            std::string lines = breakLines(text, wrapWidth, [f](const std::string& line) {
                int w = 0;
                int h = 0;
                return TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0 ? w : 0;
            });
            // Our own line breaks only: SDL_ttf would break before closing punctuation.
            SDL_Surface* surface =
                TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), SDL_Color{255, 255, 255, 255}, 0);
            if (surface) {
                rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                rendered.width = surface->w;
                rendered.height = surface->h;
                SDL_FreeSurface(surface);
                if (rendered.texture) SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
            }
        }
        // A failed rendering is stored too, with a null texture, so it is not tried again while
        // the text is still being asked for.
        it = texts_.emplace(std::move(key), Entry{rendered, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.text;
}

void TextCache::endFrame() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        // An entry last used in frame 10 survives the end of frame 130 and goes at the end of
        // frame 131.
        if (frame_ - it->second.lastUsed > kStaleFrames) {
            if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace platform::sdl
