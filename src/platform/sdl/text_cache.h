#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/scene.h"
#include "platform/sdl/font_finder.h"

namespace platform::sdl {

// Rendered text: one font face resized as needed, and textures of wrapped text kept while they are drawn.
// Glyphs are rendered white, so one texture serves every colour through the texture colour mod.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontFace face);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // The text at pixelSize broken into lines of at most wrapWidth pixels (0: only at line breaks, see
    // line_breaking.h), the lines aligned.
    // Empty or unrenderable text gives a null texture.
    Text get(const std::string& text, int pixelSize, int wrapWidth, Align align);
    // The pixel size to render text that is to appear at `desired` pixels: exact for small text, in steps
    // of 4 above, so a growing or shrinking label does not make a new texture every frame.
    static int renderSize(float desired);
    // Ends a frame: textures not drawn for a while are released.
    void endFrame();
    std::size_t size() const { return texts_.size(); }

private:
    using Key = std::tuple<std::string, int, int, Align>;
    struct Entry {
        Text text;
        std::uint64_t lastUsed = 0;
    };
    // The face at that size; nullptr (after one warning) when the font file cannot be opened.
    TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    FontFace face_;
    TTF_Font* font_ = nullptr;
    bool fontFailed_ = false;
    std::map<Key, Entry> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::sdl
