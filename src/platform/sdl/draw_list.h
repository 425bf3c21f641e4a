#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::sdl {

// One frame's drawing as a list of commands (filled rectangles, triangles, texture copies), each with the
// pixels it can touch and a digest of what it draws. A frame is recorded whole, then compared with the
// frame drawn before it: only the pixels under commands that appeared, vanished, changed or changed places
// in the order are drawn again, clipped to those areas, on a target that keeps its pixels between frames.
// A static screen draws nothing; a screen where one thing moves draws about that thing.
class DrawList {
public:
    explicit DrawList(SDL_Renderer* renderer);
    // A name for a new texture's pixels, never given twice in a run (textures' addresses are reused).
    static std::uint64_t newTextureId();

    // Starts recording a frame for a target of that size.
    void begin(int width, int height);
    // The clip of the commands that follow (none: the whole target).
    void setClip(const std::optional<SDL_Rect>& clip);
    // A rectangle in one colour; opaque colours are copied, translucent ones blended.
    void fill(const SDL_FRect& rect, SDL_Color colour);
    // Rectangles of whole pixels in one colour, none overlapping another (a shape drawn row by row).
    void fills(const std::vector<SDL_Rect>& rects, SDL_Color colour);
    // Untextured triangles.
    void geometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    // A texture drawn into dst, turned by angle degrees (clockwise) around pivot (null: dst's centre).
    // `id` names the texture's pixels: two textures with one id must hold the same picture.
    void copy(SDL_Texture* texture, std::uint64_t id, SDL_Color mod, SDL_BlendMode blend,
              const SDL_FRect& dst, double angle = 0.0, const SDL_FPoint* pivot = nullptr);

    // Draws the recorded frame: the parts that differ from the frame drawn before, or all of it when
    // `whole` is set, the size changed, or the previous frame is unknown. Returns the pixels drawn (0: the
    // target already shows this frame).
    std::size_t finish(bool whole);
    // Forgets the frame drawn before, so the next finish draws everything (the target's pixels were lost).
    void invalidate() { known_ = false; }

private:
    enum class Kind : std::uint8_t { Fill, Rects, Geometry, Copy };
    struct Command {
        Kind kind = Kind::Fill;
        // Whether drawing only part of it gives the same pixels there as drawing it whole: false for a
        // resampled texture (scaled or turned), whose part is resampled on its own.
        bool exact = true;
        bool clipped = false;
        SDL_Rect clip{};
        SDL_Rect bounds{};
        // Pixels it surely covers with opaque colour (empty for most): what lies under them is not drawn.
        SDL_Rect cover{};
        std::uint64_t digest = 0;
        SDL_FRect rect{};
        SDL_Color colour{};
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        double angle = 0.0;
        bool pivoted = false;
        SDL_FPoint pivot{};
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        std::size_t firstRect = 0;
        std::size_t rectCount = 0;
    };
    struct Frame {
        int width = 0;
        int height = 0;
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<SDL_Rect> rects;
    };

    // Adds a command of the current clip whose pixels lie within `reach` (before clipping); an opaque one
    // covers every pixel of `opaque`.
    void add(Command command, const SDL_Rect& reach, const SDL_Rect& opaque = {});
    // The areas to draw again: where the two frames differ, widened to whole resampled textures.
    std::vector<SDL_Rect> changedAreas() const;
    void replay(const Command& command, const SDL_Rect* area);

    SDL_Renderer* renderer_;
    Frame current_;
    Frame previous_;
    bool known_ = false;
    std::optional<SDL_Rect> clip_;
};

}  // namespace platform::sdl
