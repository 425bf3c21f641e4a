#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/scene.h"
#include "platform/sdl/font_finder.h"

namespace platform::sdl {

// Rendered text: the font opened once per pixel size, and textures of wrapped text kept while they are
// drawn. Glyphs are rendered white, so one texture serves every colour through the texture colour mod.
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
    // Ends a frame: textures not drawn for a while are released.
    void endFrame();
    std::size_t size() const { return texts_.size(); }

private:
    using Key = std::tuple<std::string, int, int, Align>;
    struct Entry {
        Text text;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    FontFace face_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::sdl
