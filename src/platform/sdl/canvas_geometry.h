#pragma once

// Where things are on screen: the letterbox that fits the portrait canvas into a window, and the
// on-canvas box of a node. Shared by the renderer and the pointer input so drawing and hit-testing agree.

#include "platform/scene.h"

namespace platform::sdl {

// The canvas fitted into a target of width x height pixels: uniform scale, centred, bars elsewhere.
struct Letterbox {
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    static Letterbox fit(int width, int height);
    // Canvas units (origin at the centre, y up) to target pixels (origin top left, y down) and back.
    Vec2 toPixels(Vec2 canvas) const;
    Vec2 toCanvas(Vec2 pixels) const;
    // Canvas lengths in pixels.
    float pixels(float canvasLength) const { return canvasLength * scale; }
};

// A node's widget box on the canvas: centre, half extents and rotation in degrees counter-clockwise.
struct CanvasBox {
    Vec2 centre;
    Vec2 half;
    float rotation = 0.0f;

    bool contains(Vec2 point) const;
    // The box corner at local unit coordinates (-1..1 each way), rotated into the canvas.
    Vec2 at(float u, float v) const;
};

// The node's widget box: its size centred on the node, scaled by the canvas scale, moved by the scroll
// offsets of the scroll contents above it, turned by the rotations of the node and its ancestors.
CanvasBox canvasBox(const Node& node);
// A displacement in the space of the node's children, on the canvas (scaled and turned like them).
Vec2 toCanvasDirection(const Node& node, Vec2 local);
// Sum of the rotations from the root down to this node.
float canvasRotation(const Node& node);

}  // namespace platform::sdl
