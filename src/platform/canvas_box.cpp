/*
 * Turns a node's place in the scene tree into a rotated rectangle on the canvas and tests points
 * against it. The parent chain is walked anew on each call to gather scroll shifts and rotations,
 * and hitBox enlarges that result for controls.
 */
#include "platform/canvas_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

bool CanvasBox::contains(Vec2 point) const {
    // Turning the point back by the box's angle allows a plain extent test: at 90 degrees with
    // half {50, 10}, an offset of (0, 40) becomes (40, 0), inside.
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
    // Goes from the node up to the root, scaling before turning at each level; swapping the two
    // would skew results under uneven scales.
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
    // Starts at the parent, since a scroll content's offset moves what is below it, not its own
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
    // A mirrored node has a negative scale, and negative extents would make contains reject every
    // point.
    box.half = {std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2};
    box.rotation = canvasRotation(node);
    return box;
}

bool pressable(const Node& node) {
    if (node.as<Button>() || node.as<Toggle>()) return true;
    const auto* slider = node.as<Slider>();
    return slider && slider->interactable;
}

CanvasBox hitBox(const Node& node) {
    CanvasBox box = canvasBox(node);
    if (!pressable(node)) return box;
    // Half of 80 is 40, so half extents {50, 10} become {50, 40}.
    box.half = {std::max(box.half.x, kMinTapSide / 2), std::max(box.half.y, kMinTapSide / 2)};
    return box;
}

}  // namespace platform
