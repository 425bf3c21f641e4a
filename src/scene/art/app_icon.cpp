#include "scene/art/app_icon.h"

#include <algorithm>
#include <cmath>

#include "scene/art/brush.h"
#include "scene/palette.h"

namespace art {

namespace {

Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}

// One blade from its grip (bottom) to its tip (top), `w` its half width in pixels.
void paintBlade(Brush& b, Vec2 pommel, Vec2 tip, float w, Color steel) {
    const Vec2 along = tip - pommel;
    const float length = std::hypot(along.x, along.y);
    const Vec2 d = along * (1.0f / length);
    const Vec2 n{-d.y, d.x};
    const Vec2 guard = pommel + d * (length * 0.24f);
    const Vec2 point = tip - d * (w * 2.6f);
    b.fillPolygon({guard + n * w, point + n * w, tip, point - n * w, guard - n * w}, steel);
    // The fuller, a darker groove down the blade, and a lit edge.
    b.strokeLine(guard + d * w, point - d * w, w * 0.55f, shade(steel, 0.72f));
    b.strokeLine(guard + n * (w * 0.8f) + d * w, point + n * (w * 0.8f), std::max(1.0f, w * 0.22f),
                 mix(steel, scene::palette::kPaper, 0.6f));
    // Grip, cross-guard and pommel.
    b.strokeLine(pommel, guard, w * 1.25f, mix(scene::palette::kSlate, scene::palette::kMuted, 0.45f));
    const Vec2 g0 = guard - d * (w * 0.55f);
    const Vec2 g1 = guard + d * (w * 0.55f);
    b.fillPolygon({g0 + n * (w * 3.4f), g1 + n * (w * 3.4f), g1 - n * (w * 3.4f), g0 - n * (w * 3.4f)},
                  scene::palette::kGold);
    b.fillEllipse(pommel, {w * 1.25f, w * 1.25f}, scene::palette::kGold);
}

// A four-pointed spark with its glow.
void paintFlash(Brush& b, Vec2 c, float r) {
    const Color gold = scene::palette::kGold;
    b.glow(c, r * 1.3f, withAlpha(gold, 0.5f));
    const Color light = mix(gold, scene::palette::kPaper, 0.5f);
    // Two thin diamonds across each other (each convex, as the brush fills them).
    b.fillPolygon({{c.x, c.y - r}, {c.x + r * 0.22f, c.y}, {c.x, c.y + r}, {c.x - r * 0.22f, c.y}}, light);
    b.fillPolygon({{c.x - r, c.y}, {c.x, c.y - r * 0.22f}, {c.x + r, c.y}, {c.x, c.y + r * 0.22f}}, light);
}

}  // namespace

platform::Picture paintAppIcon(int size, AppIconShape shape) {
    size = std::max(size, 16);
    const float s = static_cast<float>(size);
    Brush b(size, size);
    const Color night = scene::palette::kNight;
    const Color slate = scene::palette::kSlate;
    float inner = s;
    if (shape == AppIconShape::FullBleed) {
        b.fillRoundedRect({0, 0}, {s, s}, 0, night);
        // Launchers may cut a circle of 80 % out of the middle: the blades keep inside it.
        inner = s * 0.62f;
    } else {
        b.fillRoundedRect({0, 0}, {s, s}, s * 0.2f, mix(night, slate, 0.6f));
        b.fillRoundedRect({s * 0.03f, s * 0.03f}, {s * 0.97f, s * 0.97f}, s * 0.18f, night);
        inner = s * 0.86f;
    }
    const Vec2 c{s / 2, s / 2};
    const float half = inner * 0.4f;
    const float w = std::max(1.0f, inner * 0.045f);
    const Color player = mix(scene::palette::kPlayer, scene::palette::kPaper, 0.15f);
    const Color enemy = mix(scene::palette::kEnemy, scene::palette::kPaper, 0.1f);
    paintBlade(b, {c.x + half, c.y + half}, {c.x - half, c.y - half}, w, enemy);
    paintBlade(b, {c.x - half, c.y + half}, {c.x + half, c.y - half}, w, player);
    paintFlash(b, {c.x, c.y - inner * 0.02f}, inner * 0.16f);
    return b.picture();
}

}  // namespace art
