/*
 * Paints the two effect pictures on transparent square canvases. Each starts with a wide soft glow
 * and ends with a small white core; the order matters, since later shapes cover earlier ones. The
 * measures derive from kSize, so a picture can be resized by that constant alone.
 */
#include "scene/art/effects.h"

#include <cmath>
#include <numbers>

#include "scene/art/brush.h"

namespace art {

platform::Picture paintBolt() {
    constexpr int kSize = 64;
    Brush b(kSize, kSize);
    const Vec2 c{kSize / 2.0f, kSize / 2.0f};
    b.glow(c, kSize / 2.0f, Color{1, 0.95f, 0.8f, 0.9f});
    b.fillEllipse(c, {kSize * 0.2f, kSize * 0.2f}, Color{1, 0.98f, 0.9f, 1});
    b.fillEllipse(c, {kSize * 0.11f, kSize * 0.11f}, Color{1, 1, 1, 1});
    return b.picture();
}

platform::Picture paintBurst() {
    constexpr int kSize = 128;
    Brush b(kSize, kSize);
    const Vec2 c{kSize / 2.0f, kSize / 2.0f};
    b.glow(c, kSize / 2.0f, Color{1, 0.85f, 0.5f, 0.7f});
    // An eight-pointed star: four thin diamonds through the centre.
    for (int i = 0; i < 4; ++i) {
        const float a = std::numbers::pi_v<float> / 4 * static_cast<float>(i);
        const Vec2 along{std::cos(a), std::sin(a)};
        const Vec2 across{-along.y, along.x};
        // The level and upright points reach 0.48 * 128, about 61 pixels, and the diagonal ones
        // about 44, so the star stays inside the canvas, whose edge is 64 from the centre.
        const float len = i % 2 == 0 ? kSize * 0.48f : kSize * 0.34f;
        const float wid = kSize * 0.07f;
        b.fillPolygon({{c.x + along.x * len, c.y + along.y * len},
                       {c.x + across.x * wid, c.y + across.y * wid},
                       {c.x - along.x * len, c.y - along.y * len},
                       {c.x - across.x * wid, c.y - across.y * wid}},
                      Color{1, 0.96f, 0.85f, 0.95f});
    }
    b.fillEllipse(c, {kSize * 0.12f, kSize * 0.12f}, Color{1, 1, 1, 1});
    return b.picture();
}

}  // namespace art
