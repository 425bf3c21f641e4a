#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scene.h"
#include "platform/sdl/canvas_geometry.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/text_cache.h"

namespace platform::sdl {

// Draws the scene graph into an SDL renderer: depth first in child order (last on top), invisible
// subtrees skipped, scroll contents clipped to their box. Pictures named in the scene's picture book are
// uploaded to a texture once and drawn from it, the scene's drawings (shapes) are filled in place, other
// pictures are rounded panels in their colour, with a soft shadow when asked; buttons stand on a darker
// edge that disappears while pressed.
// A draw redraws only what changed since the draw before (see draw_list.h), on a target that keeps its
// pixels between frames: SDL's software renderer draws into a surface of ours (a window's or an offscreen
// one); other renderers (OpenGL, the browser's WebGL) draw into a texture of the window's size, copied to
// the screen at each draw, since their own buffers may be swapped or cleared. A renderer without target
// textures draws whole.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, FontFace face);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the whole target (black bars), fills the canvas and draws the scene fitted into it, or the
    // parts of that which changed since the last draw. `pressed` is the button held down by the pointer.
    // Returns the pixels drawn: 0 when the target already showed this frame.
    std::size_t draw(const Scene& scene, const Node* pressed = nullptr);
    // The next draw is whole: what the target showed is lost (a window exposed or resized).
    void invalidate() { list_.invalidate(); }
    // The fit of the canvas into the target at the last draw (or now, before the first).
    Letterbox letterbox() const;
    std::size_t cachedTexts() const { return text_.size(); }
    const TextCache& texts() const { return text_; }
    std::size_t cachedPictures() const { return pictures_.size(); }

private:
    void drawNode(const Node& node);
    // The node's tint with the alpha of its ancestors.
    Color tintOf(const Node& node) const;
    void drawPanel(const CanvasBox& box, const std::string& picture, Color colour, float radius, bool shadow);
    void drawButton(const Node& node, const Button& button);
    bool drawPicture(const CanvasBox& box, const std::string& picture, Color colour);
    bool drawTexture(SDL_Texture* texture, const CanvasBox& box, Color colour);
    // The picture scaled to w x h once, or the texture itself (see the definition for when).
    SDL_Texture* scaledCopy(SDL_Texture* texture, int w, int h, bool opaque);
    void drawLabel(const Node& node, const Label& label);
    void drawSlider(const Node& node, const Slider& slider);
    void drawToggle(const Node& node, const Toggle& toggle);
    void drawPolyline(const Node& node, const Polyline& line);
    // The texture of a picture of the book, made on first use; nullptr when the book has none.
    SDL_Texture* pictureTexture(const std::string& name);
    // The draw list's name for a picture texture or a scaled copy.
    std::uint64_t idOf(SDL_Texture* texture) const;

    // Filled shapes in the unit coordinates of a box (-1..1 each way, y up).
    void fillRect(const CanvasBox& box, float u0, float v0, float u1, float v1, Color colour);
    void fillRoundedRect(const CanvasBox& box, float radius, Color colour);
    // The part of a rounded box above the unit height `fromV` (-1 to 1): a highlight that keeps to the shape.
    void fillRoundedTop(const CanvasBox& box, float radius, float fromV, Color colour);
    // An upright rounded box as runs of whole pixels, one a row, from its top down to the unit height
    // `fromV` (-1: the whole box).
    void fillRoundedRows(const CanvasBox& box, float radius, float fromV, Color colour);
    // The outline of a rounded box in unit coordinates, counter-clockwise, with enough points per corner
    // for a smooth curve at the window's scale.
    std::vector<Vec2> roundedOutline(const CanvasBox& box, float radius) const;
    void fillEllipse(const CanvasBox& box, float cu, float cv, float ru, float rv, Color colour);
    void fillPolygon(const CanvasBox& box, const std::vector<Vec2>& unitPoints, Color colour);
    // Sends the triangles gathered in vertices_ and indices_.
    void flushGeometry();

    // The texture drawn into, of the output's size (renderers whose buffers do not keep their pixels); false
    // when it cannot be made, and then every draw is whole.
    bool prepareLayer(int width, int height);

    SDL_Renderer* renderer_;
    TextCache text_;
    DrawList list_;
    // Whether the renderer's own target keeps its pixels from one frame to the next.
    bool keepsPixels_ = false;
    bool useLayer_ = false;
    SDL_Texture* layer_ = nullptr;
    int layerWidth_ = 0;
    int layerHeight_ = 0;
    Letterbox fit_;
    const Scene* scene_ = nullptr;
    const Node* pressed_ = nullptr;
    float alpha_ = 1.0f;
    std::optional<SDL_Rect> clip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> rows_;
    std::map<std::string, SDL_Texture*, std::less<>> pictures_;
    std::set<const SDL_Texture*> opaque_;
    using ScaledKey = std::tuple<SDL_Texture*, int, int>;
    struct Scaled {
        SDL_Texture* texture = nullptr;
        std::uint64_t used = 0;
    };
    std::map<ScaledKey, Scaled> scaled_;
    std::set<ScaledKey> askedOnce_;
    std::uint64_t draws_ = 0;
    std::map<const SDL_Texture*, std::uint64_t> ids_;
};

}  // namespace platform::sdl
