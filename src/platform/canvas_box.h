#pragma once

// Where a node's widget is on the canvas, and where it takes the pointer: shared by the renderer, the pointer
// input and the driver's layout, so drawing, hit tests and inspection agree.

#include "platform/scene.h"

namespace platform {

// A node's widget box on the canvas: centre, half extents and rotation in degrees counter-clockwise.
struct CanvasBox {
    Vec2 centre;
    Vec2 half;
    float rotation = 0.0f;

    bool contains(Vec2 point) const;
    // The box corner at local unit coordinates (-1..1 each way), rotated into the canvas.
    Vec2 at(float u, float v) const;
};

// The smallest side of the area a control takes taps in: a finger's width on a phone. A smaller drawing
// keeps its size and the area grows around it.
inline constexpr float kMinTapSide = 80.0f;

// The node's widget box: its size centred on the node, scaled by the canvas scale, moved by the scroll
// offsets of the scroll contents above it, turned by the rotations of the node and its ancestors.
CanvasBox canvasBox(const Node& node);
// Where the node takes the pointer: its box, grown to kMinTapSide each way for a control (a button, a toggle
// or a slider that can be moved).
CanvasBox hitBox(const Node& node);
// Whether the node's widget is a control that takes taps.
bool pressable(const Node& node);
// A displacement in the space of the node's children, on the canvas (scaled and turned like them).
Vec2 toCanvasDirection(const Node& node, Vec2 local);
// Sum of the rotations from the root down to this node.
float canvasRotation(const Node& node);

}  // namespace platform
