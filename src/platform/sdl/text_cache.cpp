/*
 * Turns strings into textures and keeps them, so a text drawn again costs a map lookup instead of
 * a rasterisation. A request to get() is first normalised into a key; on a miss the text is broken
 * into lines, rendered through a font opened for that size and outline, and uploaded to the
 * renderer. Each lookup stamps its entry with the current frame number. endFrame() reads those
 * stamps to release the stalest textures, then advances the number, so it must run once after each
 * frame's drawing.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/log.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/line_breaking.h"

namespace platform::sdl {

namespace {

// Upper limit for renderSize() and get(), so an enormous label cannot ask for an enormous font.
constexpr int kMaxPixelSize = 400;

int wrappedAlign(Align align) {
    switch (align) {
        case Align::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case Align::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        // Centre leaves the switch and shares the final return, which also covers a value outside
        // the enum.
        case Align::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// Counts four bytes a pixel, so 200 x 50 is 40,000. Adding and releasing both use this figure,
// which keeps bytes_ balanced; an entry without a surface counts as 0.
std::size_t bytesOf(const TextCache::Text& text) {
    return static_cast<std::size_t>(text.width) * static_cast<std::size_t>(text.height) * 4;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontFace face) : renderer_(renderer), face_(std::move(face)) {}

// Has to run while the renderer and SDL_ttf are still up, since both kinds of handle depend on
// them.
TextCache::~TextCache() {
    for (auto& [key, entry] : texts_) {
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
    }
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
}

int TextCache::renderSize(float desired) {
    int size = static_cast<int>(std::lround(desired));
    // Rounds to the nearest multiple of 4, halves upwards: 33 gives 32, 34 gives 36, 37 gives 36
    // and 38 gives 40.
    if (size > 32) size = (size + 2) / 4 * 4;
    return std::clamp(size, 0, kMaxPixelSize);
}

TTF_Font* TextCache::font(int pixelSize, int outline) {
    const auto key = std::make_pair(pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // One failure stops all further opening, so the warning appears once; sizes opened earlier are
    // still found above.
    if (fontFailed_) return nullptr;
    TTF_Font* opened = nullptr;
    if (face_.data) {
        // The memory stream is freed with the font; the bytes themselves live as long as this cache.
        SDL_RWops* bytes = SDL_RWFromConstMem(face_.data->data(), static_cast<int>(face_.data->size()));
        if (bytes) opened = TTF_OpenFontIndexRW(bytes, 1, pixelSize, face_.index);
    }
    if (!opened) {
        fontFailed_ = true;
        logWarning("cannot open font " + face_.path + " (" + (face_.data ? TTF_GetError() : "not read") +
                   "); texts are not drawn");
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(opened, outline);
    ++opened_;
    fonts_.emplace(key, opened);
    return opened;
}

TextCache::Text TextCache::get(const std::string& text, int pixelSize, int wrapWidth, Align align,
                               TextStyle style, SDL_Color colour) {
    if (text.empty() || pixelSize <= 0) return {};
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    // Limits are applied before the key is built, so requests that differ only beyond them share
    // one entry.
    style.outline = std::clamp(style.outline, 0, pixelSize);
    // Packs the colour as RGBA, red highest: opaque red becomes 0xFF0000FF.
    const std::uint32_t rgba = static_cast<std::uint32_t>(colour.r) << 24 |
                               static_cast<std::uint32_t>(colour.g) << 16 |
                               static_cast<std::uint32_t>(colour.b) << 8 | colour.a;
    Key key{text, pixelSize, wrapWidth, align, style, rgba};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Text rendered;
        // Lines are broken with the plain face, so an outline follows the glyphs' own lines.
        TTF_Font* plain = font(pixelSize, 0);
        TTF_Font* f = style.outline > 0 && plain ? font(pixelSize, style.outline) : plain;
        if (f) {
            // Alignment is a setting of the shared font, so it is set again before each rendering.
            TTF_SetFontWrappedAlign(f, wrappedAlign(align));
            std::string lines = breakLines(text, wrapWidth, [plain](const std::string& line) {
                int w = 0;
                int h = 0;
                return TTF_SizeUTF8(plain, line.c_str(), &w, &h) == 0 ? w : 0;
            });
            // Our own line breaks only: SDL_ttf would break before closing punctuation.
            SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), colour, 0);
            if (surface) {
                rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                rendered.width = surface->w;
                rendered.height = surface->h;
                rendered.id = DrawList::newTextureId();
                SDL_FreeSurface(surface);
                if (rendered.texture) SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
            }
            ++rendered_;
        }
        // A failed rendering is stored too, with a null texture, so it is not tried again every
        // frame.
        bytes_ += bytesOf(rendered);
        it = texts_.emplace(std::move(key), Entry{rendered, frame_}).first;
    }
    // Marks hits as well as new entries, which protects the returned texture from this frame's
    // endFrame().
    it->second.lastUsed = frame_;
    return it->second.text;
}

void TextCache::endFrame() {
    if (bytes_ > kBudgetBytes || texts_.size() > kBudgetTexts) {
        // Down to three quarters of the budget at once, so the next release is many frames away.
        std::vector<std::pair<std::uint64_t, decltype(texts_)::iterator>> byAge;
        byAge.reserve(texts_.size());
        for (auto it = texts_.begin(); it != texts_.end(); ++it)
            byAge.emplace_back(it->second.lastUsed, it);
        std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [used, it] : byAge) {
            // Both limits must be met: 36 MiB and 4500 texts.
            if (bytes_ <= kBudgetBytes / 4 * 3 && texts_.size() <= kBudgetTexts / 4 * 3) break;
            // What this frame drew stays.
            if (used == frame_) break;
            bytes_ -= bytesOf(it->second.text);
            if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
            // Erasing from a std::map leaves the other iterators in byAge valid.
            texts_.erase(it);
        }
    }
    ++frame_;
}

}  // namespace platform::sdl
