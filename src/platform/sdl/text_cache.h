#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/font_face.h"
#include "platform/scene.h"

namespace platform::sdl {

// How the glyphs of a text are shaped, beyond the text, its size and its colour: part of what names a
// rendered text.
struct TextStyle {
    // The glyphs' outline only, this many pixels wide (0: the glyphs themselves); drawn under the glyphs
    // in a dark colour, it keeps a text readable on any background.
    int outline = 0;
    friend auto operator<=>(const TextStyle&, const TextStyle&) = default;
};

// Rendered text. The font's bytes are in memory (read at start-up), and each size of the face is opened
// from them once, so no frame reads a file; a text drawn once is kept as a texture and drawn from it the
// next time, until the textures outgrow their budget and those unused longest are released.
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
        // Names the texture's pixels for the draw list.
        std::uint64_t id = 0;
    };
    // The text at pixelSize broken into lines of at most wrapWidth pixels (0: only at line breaks, see
    // line_breaking.h), the lines aligned, in that colour (its alpha multiplies the glyphs' coverage).
    // A text drawn steadily in one colour is best rendered in it: copying it then needs no colour
    // modulation, which SDL's software renderer does several times slower; a fading text is rendered white
    // once and tinted as it is drawn. Empty or unrenderable text gives a null texture. The texture stays
    // valid until the next endFrame.
    Text get(const std::string& text, int pixelSize, int wrapWidth, Align align, TextStyle style = {},
             SDL_Color colour = {255, 255, 255, 255});
    // The pixel size to render text that is to appear at `desired` pixels: exact for small text, in steps
    // of 4 above, so a growing or shrinking label does not make a new texture every frame.
    static int renderSize(float desired);
    // Ends a frame: over budget, the textures unused longest are released.
    void endFrame();
    std::size_t size() const { return texts_.size(); }
    // Texts rendered so far (each a rasterisation), and sizes of the face opened so far.
    std::uint64_t rendered() const { return rendered_; }
    std::uint64_t opened() const { return opened_; }

    // At most this many bytes of texture pixels, and this many texts, are kept between frames.
    static constexpr std::size_t kBudgetBytes = 48u << 20;
    static constexpr std::size_t kBudgetTexts = 6000;

private:
    using Key = std::tuple<std::string, int, int, Align, TextStyle, std::uint32_t>;
    struct Entry {
        Text text;
        std::uint64_t lastUsed = 0;
    };
    // The face at that size and outline, opened from memory on first use and kept; nullptr (after one
    // warning) when the font's bytes cannot be opened.
    TTF_Font* font(int pixelSize, int outline);

    SDL_Renderer* renderer_;
    FontFace face_;
    bool fontFailed_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<Key, Entry> texts_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t rendered_ = 0;
    std::uint64_t opened_ = 0;
};

}  // namespace platform::sdl
