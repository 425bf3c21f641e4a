#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/scene.h"
#include "platform/sdl/canvas_geometry.h"
#include "platform/sdl/text_cache.h"

namespace platform::sdl {

// Draws the scene graph into an SDL renderer: depth first in child order (last on top), invisible
// subtrees skipped, scroll contents clipped to their box. Pictures are procedural: the scene's drawing of
// that name when it defines one, else a rounded panel in the picture's colour, and a simple face for names
// starting with "portrait" (horned when the name holds "boss").
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, FontFace face);

    // Clears the whole target (black bars), fills the canvas and draws the scene fitted into it.
    // `pressed` is the button held down by the pointer, drawn darker.
    void draw(const Scene& scene, const Node* pressed = nullptr);
    // The fit of the canvas into the target at the last draw (or now, before the first).
    Letterbox letterbox() const;
    std::size_t cachedTexts() const { return text_.size(); }

private:
    void drawNode(const Node& node);
    void drawImage(const Node& node, const std::string& picture, Color colour);
    void drawPortrait(const CanvasBox& box, const std::string& picture, Color colour, Color tint);
    void drawLabel(const Node& node, const Label& label);
    void drawSlider(const Node& node, const Slider& slider);
    void drawToggle(const Node& node, const Toggle& toggle);

    // Filled shapes in the unit coordinates of a box (-1..1 each way, y up).
    void fillRect(const CanvasBox& box, float u0, float v0, float u1, float v1, Color colour);
    void fillRoundedRect(const CanvasBox& box, float radius, Color colour);
    void fillEllipse(const CanvasBox& box, float cu, float cv, float ru, float rv, Color colour);
    void fillPolygon(const CanvasBox& box, const std::vector<Vec2>& unitPoints, Color colour);

    SDL_Renderer* renderer_;
    const Scene* scene_ = nullptr;
    TextCache text_;
    Letterbox fit_;
    const Node* pressed_ = nullptr;
    std::optional<SDL_Rect> clip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform::sdl
