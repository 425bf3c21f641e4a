#pragma once

// Where things are on screen: the letterbox that fits the portrait canvas into a window. Shared by the
// renderer and the pointer input so drawing and hit-testing agree.

#include "platform/canvas_box.h"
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

// The boxes of nodes belong to the platform layer; the backend's code and tests name them here too.
using platform::canvasBox;
using platform::CanvasBox;
using platform::canvasRotation;
using platform::hitBox;
using platform::toCanvasDirection;

}  // namespace platform::sdl
