/*
 * Fits the whole canvas, centred, into a pixel area and converts points between the two.
 */
#include "platform/sdl/canvas_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {

Letterbox Letterbox::fit(int width, int height) {
    Letterbox fit;
    if (width <= 0 || height <= 0) return fit;
    // The smaller ratio keeps both sides inside: 1000 x 1280 pixels give scale 1 and offsetX 140.
    fit.scale =
        std::min(static_cast<float>(width) / Scene::kWidth, static_cast<float>(height) / Scene::kHeight);
    fit.offsetX = (static_cast<float>(width) - Scene::kWidth * fit.scale) / 2;
    fit.offsetY = (static_cast<float>(height) - Scene::kHeight * fit.scale) / 2;
    return fit;
}

Vec2 Letterbox::toPixels(Vec2 canvas) const {
    // Pixel y grows downwards, hence the flip; in that example canvas (0, 0) becomes (500, 640).
    return {offsetX + (canvas.x + Scene::kWidth / 2) * scale,
            offsetY + (Scene::kHeight / 2 - canvas.y) * scale};
}

Vec2 Letterbox::toCanvas(Vec2 pixels) const {
    // Undoes toPixels, offset before scale, so scale must not be zero.
    return {(pixels.x - offsetX) / scale - Scene::kWidth / 2,
            Scene::kHeight / 2 - (pixels.y - offsetY) / scale};
}

}  // namespace platform::sdl
