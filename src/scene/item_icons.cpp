#include "scene/item_icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "equipment/catalogue.h"

// Index: shape helpers; colours from grade and name; the six slot shapes; the icon; the table.

namespace scene {

namespace {

using platform::Color;
using platform::Drawing;
using platform::Vec2;

// Shape helpers: convex polygons in the icon's unit box.

void polygon(Drawing& d, std::vector<Vec2> points, Color c) {
    d.shapes.push_back({std::move(points), c});
}

void rect(Drawing& d, float u0, float v0, float u1, float v1, Color c) {
    polygon(d, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, c);
}

// Draws a whole ellipse by default, or the sector between two angles in radians. Zero points right
// and angles grow towards the top, so 0 to pi is the upper half. Sectors must not exceed half a
// turn, or the shape stops being convex.
void ellipse(Drawing& d, float cu, float cv, float ru, float rv, Color c, float from = 0.0f,
             float to = 2.0f * std::numbers::pi_v<float>) {
    constexpr int kSteps = 24;
    std::vector<Vec2> points;
    // The small tolerance lets a full turn count as whole despite float rounding.
    const bool whole = to - from >= 2.0f * std::numbers::pi_v<float> - 1e-4f;
    // A sector starts from the centre, which gives 26 points with the 25 on the rim. For a half
    // turn the centre simply lies on the straight edge.
    if (!whole) points.push_back({cu, cv});
    for (int i = 0; i <= kSteps; ++i) {
        // On a full turn the last step would repeat the first point, so a whole ellipse has 24
        // points.
        if (whole && i == kSteps) break;
        const float a = from + (to - from) * static_cast<float>(i) / kSteps;
        points.push_back({cu + ru * std::cos(a), cv + rv * std::sin(a)});
    }
    polygon(d, std::move(points), c);
}

// Joins four quarter arcs into one outline of 24 points. The radius must not exceed half the
// shorter side, or the arcs would cross.
void roundedRect(Drawing& d, float u0, float v0, float u1, float v1, float r, Color c) {
    constexpr int kSteps = 5;
    // The order has to match the angles below: corner k covers the quarter turn that starts at k
    // times 90 degrees, beginning at the upper right. For the outer tile (-1 to 1, r 0.2) the
    // first point is (0.8 + 0.2, 0.8) = (1, 0.8).
    const std::array<Vec2, 4> corners{
        {{u1 - r, v1 - r}, {u0 + r, v1 - r}, {u0 + r, v0 + r}, {u1 - r, v0 + r}}};
    std::vector<Vec2> points;
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i <= kSteps; ++i) {
            const float a =
                std::numbers::pi_v<float> / 2 * (static_cast<float>(k) + static_cast<float>(i) / kSteps);
            points.push_back({corners[static_cast<std::size_t>(k)].x + r * std::cos(a),
                              corners[static_cast<std::size_t>(k)].y + r * std::sin(a)});
        }
    }
    polygon(d, std::move(points), c);
}

// Colours.

Color hex(std::uint32_t rgb) {
    // Expects 0xRRGGBB with nothing above 24 bits, since the red part is not masked. 0xE8B730
    // gives 232, 183, 48.
    return Color::rgb255(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
                         static_cast<int>(rgb & 0xFF));
}

Color shade(Color c, float f) {
    return {std::fmin(c.r * f, 1.0f), std::fmin(c.g * f, 1.0f), std::fmin(c.b * f, 1.0f), c.a};
}

Color gradeColour(std::int32_t star) {
    static constexpr std::array<std::uint32_t, 6> kGrades{0xB8BCC8, 0x6CCB5F, 0x4FA3F7,
                                                          0xA66BE8, 0xF2C14E, 0xFF7A45};
    // Stars outside 1 to 6 take the nearest grade, which keeps the index in range: 0 stars reads
    // entry 0 and 9 stars reads entry 5.
    return hex(kGrades[static_cast<std::size_t>(std::clamp(star, 1, 6) - 1)]);
}

// FNV-1a of the name: the stable source of every variation an item's name does not spell out.
std::uint32_t nameHash(const std::string& name) {
    // Unsigned arithmetic wraps at 32 bits, which the hash relies on. The loop reads bytes as
    // unsigned char because a negative char would be sign-extended and change the result between
    // platforms. Any change here alters the look of items whose colours or details come from the
    // hash.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h;
}

bool has(const std::string& name, std::string_view word) {
    return name.find(word) != std::string::npos;
}

// The main material of an item: named by a word of its name where it has one, else a hue from its hash.
Color material(const std::string& name, std::uint32_t h) {
    // The first match wins, so a longer word must stand before the shorter one it contains: 黄金
    // comes before 金 and 白银 before 银, or the longer entries would never be reached. Likewise a
    // name with both 皮 and 红 takes the leather colour.
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 19> kWords{{
        {"黄金", 0xE8B730}, {"金", 0xE8C15A}, {"白银", 0xD9DEE6}, {"银", 0xC9CED8}, {"钢", 0x8D96A3},
        {"铁", 0x9AA0A8},   {"铜", 0xC8793F}, {"皮", 0x9A6A44},   {"布", 0xB59A78}, {"木", 0x8B5E34},
        {"纱", 0xE9F1F7},   {"青", 0x3FA99A}, {"绿", 0x5BD16A},   {"红", 0xE5533D}, {"赤", 0xD8402F},
        {"橙", 0xF39A3A},   {"紫", 0xA66BE8}, {"蓝", 0x4FA3F7},   {"云", 0xEAF4FF},
    }};
    for (const auto& [word, rgb] : kWords) {
        if (has(name, word)) return hex(rgb);
    }
    // Turns the hash into a hue from 0 up to 6, then into red, green and blue ramps, clamped to
    // 0.25 to 0.9 to avoid harsh or very dark colours. A remainder of 120 gives hue 2, raw values
    // 0, 2 and 0, and so the green (0.25, 0.9, 0.25).
    const float hue = static_cast<float>(h % 360) / 60.0f;
    return {std::clamp(std::fabs(hue - 3.0f) - 1.0f, 0.25f, 0.9f),
            std::clamp(2.0f - std::fabs(hue - 2.0f), 0.25f, 0.9f),
            std::clamp(2.0f - std::fabs(hue - 4.0f), 0.25f, 0.9f), 1.0f};
}

// An ornament colour from the name's hash: gems, trims and liquids that tell two items of a kind apart.
Color accent(std::uint32_t h) {
    static constexpr std::array<std::uint32_t, 8> kAccents{0xE5533D, 0x4FA3F7, 0x5BD16A, 0xF6D743,
                                                           0xA66BE8, 0x7FD3E6, 0xFF7A45, 0xF4F1EA};
    // Skips the low 8 bits. The other choices made from the hash start at other shifts (12, 14,
    // 16, 18, 20, 22), so an item's colour and details do not all change in step.
    return hex(kAccents[(h >> 8) % kAccents.size()]);
}

// The six slot shapes, each in the inner square of the tile.

void helmet(Drawing& d, const std::string& name, Color m, Color a, std::uint32_t h) {
    if (has(name, "帽")) {
        if (has(name, "魔法") || has(name, "法师")) {
            // A pointed wizard's hat with a brim and a band.
            polygon(d, {{-0.38f, -0.25f}, {0.38f, -0.25f}, {0.05f, 0.72f}}, m);
            // Painted after the cone so that the brim hides its lower edge; the band then goes
            // over both.
            ellipse(d, 0.0f, -0.32f, 0.66f, 0.16f, shade(m, 0.8f));
            rect(d, -0.32f, -0.25f, 0.32f, -0.12f, a);
            ellipse(d, 0.05f, 0.72f, 0.08f, 0.08f, a);
        } else {
            // A soft round cap.
            ellipse(d, 0.0f, -0.15f, 0.56f, 0.62f, m, 0.0f, std::numbers::pi_v<float>);
            rect(d, -0.62f, -0.30f, 0.62f, -0.15f, shade(m, 0.75f));
            ellipse(d, 0.0f, 0.47f, 0.10f, 0.10f, a);
        }
        return;
    }
    // A helmet: dome, cheek guards, a visor slit and a crest or horns.
    if ((h >> 12) % 2 == 0) {
        // The crest or horns come before the dome, which covers their lower ends and makes them
        // look attached.
        polygon(d, {{-0.10f, 0.55f}, {0.10f, 0.55f}, {0.06f, 0.82f}, {-0.06f, 0.82f}}, a);
    } else {
        polygon(d, {{-0.52f, 0.20f}, {-0.40f, 0.30f}, {-0.78f, 0.72f}}, a);
        polygon(d, {{0.52f, 0.20f}, {0.78f, 0.72f}, {0.40f, 0.30f}}, a);
    }
    ellipse(d, 0.0f, 0.05f, 0.55f, 0.55f, m, 0.0f, std::numbers::pi_v<float>);
    rect(d, -0.55f, -0.55f, -0.25f, 0.05f, shade(m, 0.85f));
    rect(d, 0.25f, -0.55f, 0.55f, 0.05f, shade(m, 0.85f));
    rect(d, -0.25f, -0.35f, 0.25f, 0.05f, shade(m, 0.85f));
    // The dark slit and the nose gap go last, since they are openings painted over the finished
    // face.
    rect(d, -0.42f, -0.10f, 0.42f, 0.00f, hex(0x1B1F2E));
    rect(d, -0.05f, -0.35f, 0.05f, -0.10f, hex(0x1B1F2E));
}

void jewel(Drawing& d, const std::string& name, Color m, Color a, std::uint32_t h) {
    if (has(name, "戒指")) {
        // A band (an outer ring with the tile showing through) and a set stone.
        ellipse(d, 0.0f, -0.15f, 0.50f, 0.50f, m);
        // The hole is a disc in the tile's centre colour, so it must stay equal to the innermost
        // tile colour in itemIcon.
        ellipse(d, 0.0f, -0.15f, 0.34f, 0.34f, hex(0x2A3047));
        polygon(d, {{-0.18f, 0.30f}, {0.18f, 0.30f}, {0.26f, 0.45f}, {0.0f, 0.70f}, {-0.26f, 0.45f}}, a);
        return;
    }
    // A pendant on a chain: the chain as beads, the pendant's shape from the name.
    for (int i = 0; i < 7; ++i) {
        // Spreads seven beads from 18 to 162 degrees, an arch open at the bottom where the pendant
        // hangs. The middle bead (i = 3) is at 90 degrees, at (0, 0.67).
        const float t = std::numbers::pi_v<float> * (0.1f + 0.8f * static_cast<float>(i) / 6.0f);
        ellipse(d, 0.62f * std::cos(t), 0.05f + 0.62f * std::sin(t), 0.05f, 0.05f, shade(m, 0.85f));
    }
    // The name is tested for a heart first, then for bone or tooth. Only when none of these words
    // occurs does the hash pick between a cut gem and an oval stone.
    if (has(name, "心")) {
        ellipse(d, -0.16f, -0.15f, 0.2f, 0.2f, a);
        ellipse(d, 0.16f, -0.15f, 0.2f, 0.2f, a);
        polygon(d, {{-0.35f, -0.22f}, {0.35f, -0.22f}, {0.0f, -0.70f}}, a);
    } else if (has(name, "骨") || has(name, "牙")) {
        // Bone and teeth keep fixed ivory tones; only the chain shows the item's material.
        polygon(d, {{-0.14f, 0.05f}, {0.14f, 0.05f}, {0.04f, -0.70f}}, hex(0xF4F1EA));
        polygon(d, {{-0.38f, 0.02f}, {-0.20f, 0.05f}, {-0.30f, -0.45f}}, hex(0xE8E0CC));
        polygon(d, {{0.20f, 0.05f}, {0.38f, 0.02f}, {0.30f, -0.45f}}, hex(0xE8E0CC));
    } else if ((h >> 14) % 2 == 0) {
        polygon(d, {{0.0f, 0.10f}, {0.30f, -0.25f}, {0.0f, -0.65f}, {-0.30f, -0.25f}}, m);
        polygon(d, {{0.0f, -0.02f}, {0.16f, -0.25f}, {0.0f, -0.48f}, {-0.16f, -0.25f}}, a);
    } else {
        ellipse(d, 0.0f, -0.28f, 0.32f, 0.38f, m);
        ellipse(d, 0.0f, -0.28f, 0.17f, 0.21f, a);
    }
}

void weapon(Drawing& d, const std::string& name, Color m, Color a, std::uint32_t h) {
    const Color grip = hex(0x6B4A2E);
    // Spear and club are tested first and return; every other name, known or not, ends up as a
    // blade.
    if (has(name, "矛")) {
        // A spear with a hooked head.
        polygon(d, {{-0.62f, -0.70f}, {-0.55f, -0.77f}, {0.42f, 0.30f}, {0.35f, 0.37f}}, grip);
        polygon(d, {{0.30f, 0.30f}, {0.45f, 0.20f}, {0.78f, 0.78f}}, m);
        polygon(d, {{0.30f, 0.30f}, {0.20f, 0.45f}, {0.05f, 0.50f}, {0.12f, 0.32f}}, a);
        return;
    }
    if (has(name, "棒")) {
        // A club studded with teeth.
        polygon(d, {{-0.60f, -0.72f}, {-0.50f, -0.80f}, {-0.05f, -0.20f}, {-0.18f, -0.10f}}, grip);
        polygon(d, {{-0.22f, -0.12f}, {0.00f, -0.30f}, {0.62f, 0.48f}, {0.38f, 0.66f}}, m);
        for (int i = 0; i < 4; ++i) {
            // Steps along the club's axis and sets one tooth on each side. The first pair sits
            // around (0.01, -0.04) and the last around (0.58, 0.68).
            const float t = 0.15f + 0.22f * static_cast<float>(i);
            const float x = -0.12f + 0.62f * t * 1.4f;
            const float y = -0.20f + 0.78f * t * 1.4f;
            polygon(d, {{x - 0.10f, y + 0.06f}, {x - 0.04f, y + 0.12f}, {x - 0.22f, y + 0.26f}},
                    hex(0xF4F1EA));
            polygon(d, {{x + 0.08f, y - 0.10f}, {x + 0.14f, y - 0.04f}, {x + 0.30f, y - 0.20f}},
                    hex(0xF4F1EA));
        }
        return;
    }
    // A blade: short for a dagger, long for a sword, broad for the named great blades.
    const float length = has(name, "匕首") ? 0.45f : has(name, "者") ? 0.95f : 0.80f;
    const float width = has(name, "者") ? 0.16f : 0.10f;
    // Gives a tip at 0.19 for a dagger, 0.61 for a sword and 0.79 for a great blade. The blade
    // starts at -0.30 and its shoulders lie 0.18 below the tip, so a much shorter length would
    // fold the outline over itself.
    const float tip = -0.35f + length * 1.2f;
    polygon(d, {{-width, -0.30f}, {width, -0.30f}, {width, tip - 0.18f}, {0.0f, tip}, {-width, tip - 0.18f}},
            m);
    rect(d, -0.02f, -0.28f, 0.02f, tip - 0.2f, shade(m, 1.25f));
    rect(d, -0.34f, -0.40f, 0.34f, -0.30f, (h >> 16) % 2 == 0 ? a : shade(m, 0.7f));
    rect(d, -0.06f, -0.78f, 0.06f, -0.40f, grip);
    ellipse(d, 0.0f, -0.82f, 0.09f, 0.09f, a);
}

void armour(Drawing& d, const std::string& name, Color m, Color a, std::uint32_t h) {
    if (has(name, "衣")) {
        // A loose robe with wide sleeves.
        polygon(d, {{-0.30f, 0.62f}, {0.30f, 0.62f}, {0.45f, -0.75f}, {-0.45f, -0.75f}}, m);
        polygon(d, {{-0.30f, 0.62f}, {-0.75f, 0.10f}, {-0.55f, -0.05f}, {-0.25f, 0.30f}}, shade(m, 0.9f));
        polygon(d, {{0.30f, 0.62f}, {0.25f, 0.30f}, {0.55f, -0.05f}, {0.75f, 0.10f}}, shade(m, 0.9f));
        // The neck opening is painted in the tile's centre colour, as is the breastplate's below.
        polygon(d, {{-0.14f, 0.62f}, {0.14f, 0.62f}, {0.0f, 0.30f}}, hex(0x2A3047));
        rect(d, -0.42f, -0.15f, 0.42f, -0.05f, a);
        return;
    }
    // A breastplate with pauldrons; heavier armour gets more bands.
    polygon(d, {{-0.45f, 0.55f}, {0.45f, 0.55f}, {0.40f, -0.55f}, {0.0f, -0.75f}, {-0.40f, -0.55f}}, m);
    ellipse(d, -0.50f, 0.45f, 0.24f, 0.18f, shade(m, 0.8f));
    ellipse(d, 0.50f, 0.45f, 0.24f, 0.18f, shade(m, 0.8f));
    polygon(d, {{-0.16f, 0.55f}, {0.16f, 0.55f}, {0.0f, 0.35f}}, hex(0x2A3047));
    // One to three bands, set by the hash alone. With a remainder of 2 there are three, centred at
    // -0.05, -0.22 and -0.39, all still on the plate, which narrows below -0.55.
    const int bands = 1 + static_cast<int>((h >> 18) % 3);
    for (int i = 0; i < bands; ++i) {
        const float v = -0.05f - 0.17f * static_cast<float>(i);
        rect(d, -0.38f, v - 0.04f, 0.38f, v + 0.04f, shade(m, 0.7f));
    }
    ellipse(d, 0.0f, 0.18f, 0.10f, 0.10f, a);
}

void boots(Drawing& d, const std::string& name, Color m, Color a, std::uint32_t h) {
    // A pair of boots, the second a step behind; wings for the swift ones.
    const float shaft = has(name, "靴") ? 0.55f : 0.25f;
    // Counts down so that the rear boot, darker and shifted right and up, is painted first and the
    // front one overlaps it.
    for (int k = 1; k >= 0; --k) {
        const float dx = k == 1 ? 0.22f : -0.18f;
        const float dy = k == 1 ? 0.10f : -0.05f;
        const Color c = k == 1 ? shade(m, 0.75f) : m;
        rect(d, dx - 0.18f, dy - 0.35f, dx + 0.10f, dy - 0.35f + shaft + 0.25f, c);
        roundedRect(d, dx - 0.18f, dy - 0.55f, dx + 0.38f, dy - 0.30f, 0.10f, c);
        rect(d, dx - 0.18f, dy - 0.60f, dx + 0.38f, dy - 0.52f, hex(0x3A2A20));
        // The trim shares the shaft's upper edge and stands out 0.02 on either side. On the front
        // boot that edge is at 0.40 for a 靴 and at 0.10 for lower footwear.
        rect(d, dx - 0.20f, dy - 0.35f + shaft + 0.15f, dx + 0.12f, dy - 0.35f + shaft + 0.25f, a);
    }
    // Names with wind or cloud get wings; of the others, those whose two hash bits at this shift
    // are both zero, about one in four.
    if (has(name, "风") || has(name, "云") || (h >> 20) % 4 == 0) {
        polygon(d, {{-0.40f, 0.25f}, {-0.80f, 0.55f}, {-0.72f, 0.35f}, {-0.45f, 0.12f}}, hex(0xF4F1EA));
        polygon(d, {{-0.40f, 0.10f}, {-0.76f, 0.25f}, {-0.45f, 0.00f}}, hex(0xF4F1EA));
    }
}

void potion(Drawing& d, const std::string& name, Color m, Color a, std::uint32_t h) {
    // A flask: the glass, the liquid in the item's colour, a neck and a cork; round or tall by name.
    const bool tall = has(name, "剂") || (h >> 22) % 2 == 1;
    // Partly transparent, so the dark tile shows through the empty part. The liquid is added after
    // the glass and therefore keeps its full colour.
    const Color glass{0.85f, 0.92f, 0.98f, 0.55f};
    if (tall) {
        roundedRect(d, -0.36f, -0.72f, 0.36f, 0.25f, 0.14f, glass);
        roundedRect(d, -0.30f, -0.66f, 0.30f, -0.05f, 0.10f, m);
    } else {
        ellipse(d, 0.0f, -0.25f, 0.50f, 0.48f, glass);
        // The liquid is put together from overlapping convex pieces: sectors for the rounded
        // bottom and the right side, and a rectangle that gives it a flat surface at -0.18.
        ellipse(d, 0.0f, -0.30f, 0.42f, 0.38f, m, std::numbers::pi_v<float> * 1.05f,
                std::numbers::pi_v<float> * 1.95f);
        ellipse(d, 0.0f, -0.30f, 0.42f, 0.38f, m, -0.15f, 0.15f);
        rect(d, -0.40f, -0.42f, 0.40f, -0.18f, m);
        ellipse(d, 0.0f, -0.42f, 0.40f, 0.30f, m, std::numbers::pi_v<float>,
                2.0f * std::numbers::pi_v<float>);
    }
    rect(d, -0.13f, 0.20f, 0.13f, 0.52f, glass);
    // Overlaps the top of the neck by 0.02 so that no gap shows between glass and cork.
    rect(d, -0.16f, 0.50f, 0.16f, 0.70f, hex(0x9A6A44));
    ellipse(d, -0.16f, -0.20f, 0.06f, 0.10f, Color{1, 1, 1, 0.6f});
    ellipse(d, 0.14f, -0.40f, 0.05f, 0.05f, a);
}

}  // namespace

// The one place where the picture name is formed; the table and the definitions in defineItemIcons
// both use it, so they cannot drift apart.
std::string itemPictureName(std::int32_t id) {
    return "equip_" + std::to_string(id);
}

Drawing itemIcon(std::int32_t whichBuWei, std::int32_t star, const std::string& name) {
    Drawing d;
    const Color grade = gradeColour(star);
    const std::uint32_t h = nameHash(name);
    // Three nested tiles make the frame: a darker rim, a band in the grade's colour and a dark
    // centre on which the item is drawn.
    roundedRect(d, -1.0f, -1.0f, 1.0f, 1.0f, 0.2f, shade(grade, 0.75f));
    roundedRect(d, -0.92f, -0.92f, 0.92f, 0.92f, 0.16f, grade);
    roundedRect(d, -0.84f, -0.84f, 0.84f, 0.84f, 0.12f, platform::Color::rgb255(0x2A, 0x30, 0x47));
    const Color m = material(name, h);
    const Color a = accent(h);
    switch (whichBuWei) {
        case 0:
            helmet(d, name, m, a, h);
            break;
        case 1:
            jewel(d, name, m, a, h);
            break;
        case 2:
            weapon(d, name, m, a, h);
            break;
        case 3:
            armour(d, name, m, a, h);
            break;
        case 4:
            boots(d, name, m, a, h);
            break;
        // Slot 5 and any number without a case of its own are drawn as a flask, so an unexpected
        // slot still yields a picture.
        default:
            potion(d, name, m, a, h);
            break;
    }
    return d;
}

Drawing equipmentButtonIcon() {
    Drawing d;
    // The ring and the face of the other round buttons of the row (painted: 4 of 60 in, 2 down).
    ellipse(d, 0.0f, 0.0f, 1.0f, 1.0f, hex(0x4A5270));
    ellipse(d, 0.0f, -0.033f, 0.933f, 0.917f, hex(0x2A3047));
    helmet(d, "头盔", hex(0xF2C14E), hex(0xF4F1EA), 0);
    return d;
}

std::vector<std::string> defineItemIcons(platform::Scene& scene) {
    std::vector<std::string> table;
    // The position in the table is the item id, so all ids from 0 to 999 get a name, including
    // those for which the catalogue has no item and no picture is defined here.
    for (std::int32_t id = 0; id < 1000; ++id)
        table.push_back(itemPictureName(id));
    // The fixed values of the catalogue (the rolled skill levels play no part in a picture).
    platform::SeededRandom unused(0);
    // The catalogue draws from a local generator, so building icons never advances the random
    // streams of a running game.
    for (const EquipPtr& item : makeCatalogue(unused)) {
        scene.definePicture(itemPictureName(item->Id), itemIcon(item->whichBuWei, item->Star, item->Name));
    }
    return table;
}

}  // namespace scene
