/*
 * Paints landscapes from a table of moods, plus a map icon built from fixed shapes. paintWorld
 * picks one Mood, seeds a Dice from its index and paints back to front: sky, sun, ridges, ground,
 * props, foot and road. The one Dice is passed through skyline, props and ruin, so each draw
 * depends on those before it; adding, removing or reordering a draw changes everything random that
 * follows in that picture. Heights are pixels with y pointing down, measured mostly from the
 * horizon at 145.6.
 */
#include "scene/art/worlds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "scene/art/brush.h"

namespace art {

namespace {

enum class Prop { Trees, Pines, Ruins, Towers, Rocks, DeadTrees };

// One landscape's colours and furniture.
struct Mood {
    // far, mid and near colour the ground from the horizon to the foot, and the props borrow
    // shades of them.
    Color skyTop, skyBottom, far, mid, near;
    Color sun;
    // The sun's position is a fraction of the picture's width and height, but its radius is in
    // pixels.
    float sunX, sunY, sunR;
    Prop prop;
    // road also makes props step aside from the middle, and jagged both breaks the two distant
    // ridges and adds cracks to the ground.
    bool road;
    bool jagged;
    bool water;
};

Color c255(int r, int g, int b) {
    return platform::Color::rgb255(r, g, b);
}

// The table's order is the index paintWorld computes: maps 0 to 10, then 11 for the second world
// and 12 for the third. Raising kFirstWorldPictures without adding a row still compiles: the
// missing row is default-filled at the end, and both later worlds read the wrong mood. The table
// is built on the first call and shared afterwards.
const std::array<Mood, kFirstWorldPictures + 2>& moods() {
    static const std::array<Mood, kFirstWorldPictures + 2> kMoods{{
        // The first world, map by map.
        {c255(118, 178, 236), c255(214, 236, 246), c255(150, 190, 170), c255(104, 170, 98), c255(70, 132, 64),
         c255(255, 244, 200), 0.78f, 0.18f, 26, Prop::Trees, true, false, false},
        {c255(84, 150, 160), c255(196, 226, 210), c255(82, 132, 112), c255(52, 108, 74), c255(34, 78, 52),
         c255(250, 250, 220), 0.2f, 0.2f, 20, Prop::Pines, true, false, false},
        {c255(236, 150, 84), c255(252, 222, 160), c255(214, 170, 110), c255(226, 186, 120),
         c255(196, 150, 90), c255(255, 236, 180), 0.5f, 0.26f, 34, Prop::Ruins, true, false, false},
        {c255(92, 110, 100), c255(170, 184, 160), c255(104, 100, 122), c255(82, 96, 74), c255(56, 70, 52),
         c255(220, 230, 200), 0.3f, 0.16f, 18, Prop::DeadTrees, false, false, true},
        {c255(150, 186, 220), c255(232, 240, 248), c255(196, 210, 228), c255(232, 238, 246),
         c255(210, 222, 236), c255(255, 255, 255), 0.7f, 0.2f, 22, Prop::Pines, true, false, false},
        {c255(214, 104, 70), c255(246, 190, 130), c255(170, 84, 64), c255(190, 108, 70), c255(150, 78, 52),
         c255(255, 226, 170), 0.25f, 0.22f, 28, Prop::Rocks, true, true, false},
        {c255(22, 30, 62), c255(64, 74, 120), c255(44, 54, 92), c255(32, 44, 74), c255(22, 30, 52),
         c255(240, 240, 214), 0.74f, 0.16f, 20, Prop::Towers, true, false, false},
        {c255(60, 20, 26), c255(170, 64, 40), c255(70, 40, 44), c255(48, 30, 34), c255(30, 20, 24),
         c255(255, 140, 60), 0.5f, 0.36f, 40, Prop::Rocks, false, true, false},
        {c255(232, 122, 140), c255(252, 206, 160), c255(150, 120, 150), c255(110, 150, 120),
         c255(214, 196, 150), c255(255, 220, 150), 0.5f, 0.4f, 30, Prop::Trees, false, false, true},
        {c255(86, 64, 120), c255(214, 150, 150), c255(110, 90, 130), c255(92, 84, 98), c255(66, 60, 72),
         c255(255, 210, 170), 0.3f, 0.32f, 24, Prop::Ruins, true, false, false},
        {c255(240, 190, 90), c255(255, 240, 200), c255(214, 180, 130), c255(170, 150, 120),
         c255(130, 114, 96), c255(255, 250, 230), 0.5f, 0.14f, 30, Prop::Towers, true, false, false},
        // The broken world: red and torn.
        {c255(70, 12, 18), c255(200, 60, 40), c255(92, 30, 34), c255(60, 22, 26), c255(36, 14, 18),
         c255(255, 120, 60), 0.62f, 0.24f, 36, Prop::Ruins, false, true, false},
        // The distant journey: blue ranges fading far away.
        {c255(24, 48, 110), c255(130, 170, 222), c255(90, 124, 180), c255(60, 92, 150), c255(36, 62, 110),
         c255(220, 236, 255), 0.8f, 0.14f, 16, Prop::Towers, true, false, false},
    }};
    return kMoods;
}

// A smooth (or jagged) skyline around `base` with two random waves.
std::function<float(float)> skyline(Dice& dice, float base, float amplitude, bool jagged) {
    // Four separate statements fix the order of the draws; as arguments of one function call their
    // order would be unspecified. The first wave is 209 to 524 pixels long, the second 90 to 209,
    // so broad hills carry smaller ones.
    const float f1 = dice.real(0.012f, 0.03f);
    const float f2 = dice.real(0.03f, 0.07f);
    const float p1 = dice.real(0.0f, 6.3f);
    const float p2 = dice.real(0.0f, 6.3f);
    // Captures by value, because the returned function is used after these locals are gone.
    return [=](float x) {
        float w1 = std::sin(x * f1 + p1);
        float w2 = std::sin(x * f2 + p2);
        if (jagged) {
            // Triangle waves: broken, angular ridges.
            w1 = 2.0f / std::numbers::pi_v<float> * std::asin(w1);
            // Folding the sine at zero doubles its frequency and leaves a sharp notch at each
            // crossing; the scaling brings it back to the range -1 to 1.
            w2 = std::fabs(w2) * 2.0f - 1.0f;
        }
        // The weights add up to 1 and both waves stay within -1 and 1, so the line never leaves
        // base plus or minus amplitude. Subtracting makes a positive wave rise, since y points
        // down.
        return base - amplitude * (0.65f * w1 + 0.35f * w2);
    };
}

// In these prop painters x is the centre, ground the y of the base and h the nominal height.
// Proportions are fractions of h, so a distant prop is a scaled copy of a near one.
void tree(Brush& b, float x, float ground, float h, Color leaf) {
    b.fillRoundedRect({x - h * 0.06f, ground - h * 0.4f}, {x + h * 0.06f, ground}, 1, c255(90, 62, 40));
    b.fillEllipse({x, ground - h * 0.62f}, {h * 0.3f, h * 0.34f}, leaf);
    b.fillEllipse({x - h * 0.08f, ground - h * 0.7f}, {h * 0.14f, h * 0.14f},
                  mix(leaf, Color{1, 1, 1, 1}, 0.15f));
}

void pine(Brush& b, float x, float ground, float h, Color leaf) {
    b.fillRoundedRect({x - h * 0.05f, ground - h * 0.2f}, {x + h * 0.05f, ground}, 1, c255(80, 56, 40));
    for (int i = 0; i < 3; ++i) {
        // The tiers sit at 0.45, 0.7 and 0.95 of h, each narrower than the one below and
        // overlapping its tip. The highest tip reaches 1.25h, above the nominal height.
        const float top = ground - h * (0.45f + 0.25f * static_cast<float>(i));
        const float w = h * (0.32f - 0.07f * static_cast<float>(i));
        b.fillPolygon({{x, top - h * 0.3f}, {x + w, top + h * 0.12f}, {x - w, top + h * 0.12f}}, leaf);
    }
}

void deadTree(Brush& b, float x, float ground, float h, Color wood) {
    b.strokeLine({x, ground}, {x, ground - h}, h * 0.08f, wood);
    b.strokeLine({x, ground - h * 0.6f}, {x + h * 0.3f, ground - h * 0.9f}, h * 0.05f, wood);
    b.strokeLine({x, ground - h * 0.45f}, {x - h * 0.28f, ground - h * 0.7f}, h * 0.05f, wood);
}

// The only prop that draws from the dice itself, so giving a mood ruins in place of another prop
// also alters the placing of its later props. The left column is 0.6 to 1.0 of h, the right 0.3 to
// 0.9; the lintel follows the left one and breaks off over the gap.
void ruin(Brush& b, Dice& dice, float x, float ground, float h, Color stone) {
    const float w = h * 0.18f;
    const float left = ground - h * dice.real(0.6f, 1.0f);
    const float right = ground - h * dice.real(0.3f, 0.9f);
    b.fillRoundedRect({x - w * 2, left}, {x - w, ground}, 1, stone);
    b.fillRoundedRect({x + w, right}, {x + w * 2, ground}, 1, stone);
    b.fillPolygon({{x - w * 2.3f, left},
                   {x - w * 0.2f, left - h * 0.05f},
                   {x - w * 0.4f, left + h * 0.08f},
                   {x - w * 2.3f, left + h * 0.08f}},
                  shade(stone, 1.1f));
}

void tower(Brush& b, float x, float ground, float h, Color stone, Color light) {
    const float w = h * 0.16f;
    b.fillRoundedRect({x - w, ground - h}, {x + w, ground}, 1, stone);
    // The roof overhangs the walls by 0.4w on either side and takes the tower up to 1.35h.
    b.fillPolygon({{x - w * 1.4f, ground - h}, {x + w * 1.4f, ground - h}, {x, ground - h * 1.35f}},
                  shade(stone, 0.75f));
    b.fillRoundedRect({x - w * 0.3f, ground - h * 0.75f}, {x + w * 0.3f, ground - h * 0.6f}, 1, light);
}

void rock(Brush& b, float x, float ground, float h, Color stone) {
    b.fillPolygon({{x - h * 0.25f, ground},
                   {x - h * 0.18f, ground - h * 0.8f},
                   {x + h * 0.05f, ground - h},
                   {x + h * 0.22f, ground - h * 0.7f},
                   {x + h * 0.28f, ground}},
                  stone);
    // Repaints the right side darker, reusing the outline's own corners so that the two edges
    // coincide.
    b.fillPolygon({{x + h * 0.05f, ground - h},
                   {x + h * 0.22f, ground - h * 0.7f},
                   {x + h * 0.28f, ground},
                   {x + h * 0.08f, ground}},
                  shade(stone, 0.8f));
}

void props(Brush& b, Dice& dice, const Mood& m, float horizon) {
    const int count = 3 + dice.below(3);
    for (int i = 0; i < count; ++i) {
        // Props stand on the near ground, spread across the width, leaving the road's middle free.
        float x = (static_cast<float>(i) + dice.real(0.15f, 0.85f)) / static_cast<float>(count) * kWorldWidth;
        // The centre is at x = 165. A prop at 150 moves to 100 and one at 170 to 220, so none
        // stands closer than 50 pixels to it.
        if (m.road && std::fabs(x - kWorldWidth / 2.0f) < 40) x += x < kWorldWidth / 2.0f ? -50 : 50;
        const float ground = horizon + dice.real(60, 150);
        // Props lower in the picture count as nearer and grow: the factor runs from 100 / 140 at
        // 60 pixels below the horizon to 190 / 140 at 150, giving heights from about 36 to 122.
        const float h = dice.real(50, 90) * (ground - horizon + 40) / 140.0f;
        switch (m.prop) {
            case Prop::Trees:
                tree(b, x, ground, h, shade(m.mid, 0.85f));
                break;
            case Prop::Pines:
                pine(b, x, ground, h, shade(m.near, 0.8f));
                break;
            case Prop::Ruins:
                ruin(b, dice, x, ground, h, shade(m.far, 1.05f));
                break;
            case Prop::Towers:
                tower(b, x, ground, h, shade(m.far, 0.8f), m.sun);
                break;
            case Prop::Rocks:
                rock(b, x, ground, h, shade(m.mid, 0.9f));
                break;
            case Prop::DeadTrees:
                deadTree(b, x, ground, h, shade(m.near, 0.6f));
                break;
        }
    }
}

}  // namespace

// The same arguments give the same picture, because the seed depends only on the index. World 0
// with map 20 becomes map 10, index 10; world 7 becomes world 2, index 11 + 2 - 1 = 12.
platform::Picture paintWorld(int world, int map) {
    world = std::clamp(world, 0, 2);
    const int index =
        world == 0 ? std::clamp(map, 0, kFirstWorldPictures - 1) : kFirstWorldPictures + world - 1;
    const Mood& m = moods()[static_cast<std::size_t>(index)];
    Dice dice(static_cast<std::uint64_t>(1000 + index));
    Brush b(kWorldWidth, kWorldHeight);
    const float w = kWorldWidth;
    const float h = kWorldHeight;
    const float horizon = h * 0.52f;

    // The sky reaches down to 185.6, past the far ridge's lowest possible point at 139.6, so no
    // unpainted gap can open between them.
    b.verticalGradient(0, horizon + 40, m.skyTop, m.skyBottom);
    b.glow({w * m.sunX, h * m.sunY}, m.sunR * 3.0f, withAlpha(m.sun, 0.45f));
    b.fillEllipse({w * m.sunX, h * m.sunY}, {m.sunR, m.sunR}, m.sun);
    // These numbers are rows of moods() and have to follow if rows are moved.
    if (index == 6 || index == 12) {
        // Stars on the night and the distant skies.
        for (int i = 0; i < 40; ++i) {
            const float r = dice.real(0.6f, 1.6f);
            // The braces guarantee that x is drawn before y. Stars go down to 116 and may lie
            // behind the far ridge, which is painted over them afterwards.
            b.fillEllipse({dice.real(0, w), dice.real(0, horizon * 0.8f)}, {r, r}, Color{1, 1, 0.9f, 0.8f});
        }
    }
    // Each ridge starts lower and swings less than the one behind it: 34, 22, then 14 pixels. The
    // middle one blends far and mid to soften the step in colour.
    b.fillBelow(skyline(dice, horizon - 40, 34, m.jagged), m.far);
    b.fillBelow(skyline(dice, horizon + 10, 22, m.jagged), mix(m.far, m.mid, 0.6f));
    if (m.water) {
        // The sky's colours in reverse order, as in a reflection. The ground painted next covers
        // the lower part of the strip and forms the shore.
        b.verticalGradient(horizon + 30, horizon + 70, shade(m.skyBottom, 0.85f), shade(m.skyTop, 0.9f));
    }
    b.fillBelow(skyline(dice, horizon + 60, 14, false), m.mid);
    if (m.jagged) {
        // Cracks in the ground of a torn land.
        for (int i = 0; i < 6; ++i) {
            const float x = dice.real(0, w);
            // Starts at 225.6 or lower, below the ground line's deepest point of 219.6, so a crack
            // never begins in the sky.
            const float y = dice.real(horizon + 80, h - 20);
            b.strokeLine({x, y}, {x + dice.real(-40, 40), y + dice.real(10, 40)}, 2.5f, shade(m.near, 0.5f));
        }
    }
    props(b, dice, m, horizon);
    // A flat strip over the last 26 pixels. Coming after the props, it veils the feet of those
    // that stand low, some of which have their base below the picture.
    b.fillBelow([h](float) { return h - 26; }, withAlpha(m.near, 0.9f));
    if (m.road) {
        // A road winding off to the horizon: a band narrowing from the foot of the picture.
        const Color road = mix(m.near, Color{0.78f, 0.7f, 0.55f, 1}, 0.45f);
        // Widens from 4 pixels to 92 at the foot. It is painted over the strip, which would
        // otherwise veil its near end.
        b.fillPolygon(
            {{w / 2 - 2, horizon + 50}, {w / 2 + 2, horizon + 50}, {w / 2 + 46, h}, {w / 2 - 46, h}}, road);
        b.fillPolygon(
            {{w / 2 - 0.6f, horizon + 60}, {w / 2 + 0.6f, horizon + 60}, {w / 2 + 3, h}, {w / 2 - 3, h}},
            mix(road, Color{1, 1, 1, 1}, 0.35f));
    }
    // A dark band at the foot so captions over it stay legible.
    b.verticalGradient(h - 90, h, Color{0, 0, 0, 0}, Color{0, 0, 0, 0.35f});
    return b.picture();
}

// 13 pictures in rows of four: three full rows and one more for the third world.
platform::Picture paintWorldSheet() {
    std::vector<platform::Picture> all;
    for (int map = 0; map < kFirstWorldPictures; ++map)
        all.push_back(halved(paintWorld(0, map)));
    all.push_back(halved(paintWorld(1, 0)));
    all.push_back(halved(paintWorld(2, 0)));
    return sheet(all, 4, 0xFF1B1F2Eu);
}

// The panels share their edges at 0.38 and 0.62 and slope in alternate directions, which with the
// darker middle gives the impression of folds.
platform::Picture paintMapIcon() {
    const float s = kMapIconSize;
    Brush b(kMapIconSize, kMapIconSize);
    const Color paper = c255(238, 222, 180);
    const Color fold = c255(210, 190, 140);
    const Color ink = c255(120, 70, 50);
    // A folded map in three panels, a dotted route and a flag at its end.
    b.fillPolygon(
        {{s * 0.12f, s * 0.22f}, {s * 0.38f, s * 0.14f}, {s * 0.38f, s * 0.86f}, {s * 0.12f, s * 0.94f}},
        paper);
    b.fillPolygon(
        {{s * 0.38f, s * 0.14f}, {s * 0.62f, s * 0.22f}, {s * 0.62f, s * 0.94f}, {s * 0.38f, s * 0.86f}},
        fold);
    b.fillPolygon(
        {{s * 0.62f, s * 0.22f}, {s * 0.88f, s * 0.14f}, {s * 0.88f, s * 0.86f}, {s * 0.62f, s * 0.94f}},
        paper);
    b.fillEllipse({s * 0.3f, s * 0.5f}, {s * 0.1f, s * 0.08f}, c255(140, 190, 110));
    b.fillEllipse({s * 0.72f, s * 0.66f}, {s * 0.09f, s * 0.07f}, c255(120, 170, 210));
    const std::array<Vec2, 6> route{
        {{0.2f, 0.8f}, {0.3f, 0.68f}, {0.44f, 0.62f}, {0.52f, 0.48f}, {0.62f, 0.4f}, {0.74f, 0.34f}}};
    for (Vec2 p : route)
        b.fillEllipse({s * p.x, s * p.y}, {s * 0.022f, s * 0.022f}, ink);
    // The pole stands on the last route point, x 0.74. Its coordinates and the flag's are written
    // out separately, so moving the route's end means moving them too.
    b.strokeLine({s * 0.74f, s * 0.36f}, {s * 0.74f, s * 0.12f}, s * 0.025f, ink);
    b.fillPolygon({{s * 0.74f, s * 0.12f}, {s * 0.9f, s * 0.17f}, {s * 0.74f, s * 0.23f}}, c255(229, 83, 61));
    return b.picture();
}

}  // namespace art
