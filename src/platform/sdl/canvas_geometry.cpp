/*
 * Converts between canvas units and window pixels, and works out where a node's box lies once its
 * ancestors have scaled, turned and scrolled it. The node functions walk parent links up to the
 * root and feed canvasBox, whose result then answers point tests without looking at the node
 * again.
 */
#include "platform/sdl/canvas_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {

Letterbox Letterbox::fit(int width, int height) {
    Letterbox fit;
    // An empty window keeps the default scale of 1, so toCanvas never divides by zero for it.
    if (width <= 0 || height <= 0) return fit;
    // The smaller ratio wins so that both sides fit. A window as high as the canvas and twice as
    // wide gets scale 1, offsetY 0 and an offsetX of half the canvas width.
    fit.scale =
        std::min(static_cast<float>(width) / Scene::kWidth, static_cast<float>(height) / Scene::kHeight);
    fit.offsetX = (static_cast<float>(width) - Scene::kWidth * fit.scale) / 2;
    fit.offsetY = (static_cast<float>(height) - Scene::kHeight * fit.scale) / 2;
    return fit;
}

Vec2 Letterbox::toPixels(Vec2 canvas) const {
    return {offsetX + (canvas.x + Scene::kWidth / 2) * scale,
            offsetY + (Scene::kHeight / 2 - canvas.y) * scale};
}

Vec2 Letterbox::toCanvas(Vec2 pixels) const {
    return {(pixels.x - offsetX) / scale - Scene::kWidth / 2,
            Scene::kHeight / 2 - (pixels.y - offsetY) / scale};
}

bool CanvasBox::contains(Vec2 point) const {
    // Turning the point by the opposite angle brings it into the box's own axes, where the test is
    // a plain comparison with the half extents. Points on the edge count as inside.
    float a = -rotation * std::numbers::pi_v<float> / 180;
    float dx = point.x - centre.x;
    float dy = point.y - centre.y;
    float x = dx * std::cos(a) - dy * std::sin(a);
    float y = dx * std::sin(a) + dy * std::cos(a);
    return std::fabs(x) <= half.x && std::fabs(y) <= half.y;
}

Vec2 CanvasBox::at(float u, float v) const {
    float a = rotation * std::numbers::pi_v<float> / 180;
    float x = u * half.x;
    float y = v * half.y;
    return {centre.x + x * std::cos(a) - y * std::sin(a), centre.y + x * std::sin(a) + y * std::cos(a)};
}

Vec2 toCanvasDirection(const Node& node, Vec2 local) {
    Vec2 d = local;
    // Each level scales before it rotates, and the walk goes from the node outwards. Swapping
    // either order gives another result when a scale is uneven.
    for (const Node* n = &node; n; n = n->parent()) {
        float a = n->rotation * std::numbers::pi_v<float> / 180;
        float x = d.x * n->scale.x;
        float y = d.y * n->scale.y;
        d = {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
    }
    return d;
}

float canvasRotation(const Node& node) {
    float total = 0.0f;
    for (const Node* n = &node; n; n = n->parent())
        total += n->rotation;
    return total;
}

CanvasBox canvasBox(const Node& node) {
    CanvasBox box;
    box.centre = node.canvasPosition();
    // Starts at the parent, so a scroll content's own offset moves its descendants but not its own
    // box.
    for (const Node* up = node.parent(); up; up = up->parent()) {
        if (auto* scroll = up->as<ScrollContent>()) {
            Vec2 shift = toCanvasDirection(*up, scroll->offset);
            box.centre.x += shift.x;
            box.centre.y += shift.y;
        }
    }
    Vec2 size = node.widget() ? node.widget()->size : Vec2{0.0f, 0.0f};
    Vec2 scale = node.canvasScale();
    // A mirrored node has a negative scale; without fabs its half extents would be negative and
    // contains would reject every point.
    box.half = {std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2};
    box.rotation = canvasRotation(node);
    return box;
}

}  // namespace platform::sdl
