/*
 * Draws the round button icons, each on its own 120-pixel canvas. Every icon gets the same two
 * background discs first, and the switch then paints one gold symbol over them. Positions are
 * fractions of the canvas size, while corner radii and the small rim offsets are fixed pixels.
 * Shapes cover what was painted before, so their order is part of the design.
 */
#include "scene/art/icons.h"

#include <cmath>
#include <numbers>

#include "scene/art/brush.h"

namespace art {

platform::Picture paintIcon(Icon icon) {
    constexpr int kSize = 120;
    const float s = kSize;
    const Vec2 c{s / 2, s / 2};
    Brush b(kSize, kSize);
    b.fillEllipse(c, {s / 2, s / 2}, platform::Color::rgb255(0x4A, 0x52, 0x70));
    // The darker disc sits 2 pixels lower and is a little smaller, leaving a light rim of 7 pixels
    // at the top, 4 at the sides and 3 at the bottom.
    b.fillEllipse({c.x, c.y + 2}, {s / 2 - 4, s / 2 - 5}, platform::Color::rgb255(0x2A, 0x30, 0x47));
    const Color gold = platform::Color::rgb255(0xF2, 0xC1, 0x4E);
    const Color slate = platform::Color::rgb255(0x2A, 0x30, 0x47);
    switch (icon) {
        case Icon::Training:
            // A dumbbell.
            b.fillRoundedRect({s * 0.24f, s * 0.47f}, {s * 0.76f, s * 0.53f}, 2, gold);
            b.fillRoundedRect({s * 0.18f, s * 0.32f}, {s * 0.3f, s * 0.68f}, 5, gold);
            b.fillRoundedRect({s * 0.7f, s * 0.32f}, {s * 0.82f, s * 0.68f}, 5, gold);
            b.fillRoundedRect({s * 0.12f, s * 0.39f}, {s * 0.2f, s * 0.61f}, 4, gold);
            b.fillRoundedRect({s * 0.8f, s * 0.39f}, {s * 0.88f, s * 0.61f}, 4, gold);
            break;
        case Icon::Roster:
            // Two fighters, one behind the other.
            b.fillEllipse({s * 0.62f, s * 0.38f}, {s * 0.1f, s * 0.1f}, shade(gold, 0.75f));
            b.fillEllipse({s * 0.62f, s * 0.7f}, {s * 0.17f, s * 0.14f}, shade(gold, 0.75f));
            // The front figure is painted after the darker one so that it overlaps it.
            b.fillEllipse({s * 0.42f, s * 0.42f}, {s * 0.12f, s * 0.12f}, gold);
            b.fillEllipse({s * 0.42f, s * 0.76f}, {s * 0.2f, s * 0.16f}, gold);
            break;
        case Icon::Settings: {
            // A gear: teeth round a ring with a hole.
            for (int i = 0; i < 8; ++i) {
                const float a = std::numbers::pi_v<float> / 4 * static_cast<float>(i);
                const Vec2 d{std::cos(a), std::sin(a)};
                const Vec2 n{-d.y, d.x};
                // Teeth begin at 0.22, inside the 0.25 radius of the ring painted next, so no gap
                // shows between them; each narrows to 0.8 of its width at the tip.
                const float in = s * 0.22f;
                const float out = s * 0.34f;
                const float w = s * 0.06f;
                b.fillPolygon({{c.x + d.x * in + n.x * w, c.y + d.y * in + n.y * w},
                               {c.x + d.x * out + n.x * w * 0.8f, c.y + d.y * out + n.y * w * 0.8f},
                               {c.x + d.x * out - n.x * w * 0.8f, c.y + d.y * out - n.y * w * 0.8f},
                               {c.x + d.x * in - n.x * w, c.y + d.y * in - n.y * w}},
                              gold);
            }
            b.fillEllipse(c, {s * 0.25f, s * 0.25f}, gold);
            // The hole is a disc in the background colour, not a real opening.
            b.fillEllipse(c, {s * 0.1f, s * 0.1f}, slate);
            break;
        }
        case Icon::Help:
            // An "i": a dot over a bar.
            b.fillEllipse({c.x, s * 0.3f}, {s * 0.075f, s * 0.075f}, gold);
            b.fillRoundedRect({c.x - s * 0.06f, s * 0.42f}, {c.x + s * 0.06f, s * 0.76f}, 4, gold);
            b.fillRoundedRect({c.x - s * 0.13f, s * 0.7f}, {c.x + s * 0.13f, s * 0.77f}, 3, gold);
            b.fillRoundedRect({c.x - s * 0.13f, s * 0.42f}, {c.x + s * 0.02f, s * 0.48f}, 3, gold);
            break;
    }
    return b.picture();
}

}  // namespace art
