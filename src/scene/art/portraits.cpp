/*
 * Turns a roster number into a creature and paints it. creatureOf scrambles the number and reads
 * it as mixed-radix digits, one per part; paletteOf turns the colour digits into a Palette, and
 * paintPortrait lays the part painters over one another through a Frame that scales unit
 * coordinates to the brush. Later shapes cover earlier ones, so the order of the painters matters.
 * kRadix, creatureOf and the switches in the painters have to agree on how many shapes a part has.
 */
#include "scene/art/portraits.h"

#include <array>
#include <cstdint>

#include "scene/art/brush.h"

namespace art {

namespace {

constexpr int kRoster = 247;
// Raising kRoster leaves the parts of existing entries as they are, because the scramble works
// modulo kCombinations. Moving kFirstBoss changes which entries are bosses and where their gear
// cycle begins.
constexpr int kFirstBoss = 197;

// How many shapes each part has; their product is the number of distinct creatures.
// The palette's hue comes first, so neighbouring entries differ most visibly in colour.
constexpr std::array<int, 8> kRadix{12, 5, 6, 6, 5, 4, 5, 3};
// Has to equal the product of kRadix, 648000, though the factors stand in another order here. If
// it were smaller, some combinations could not occur; if larger, two values of k could yield the
// same digits.
constexpr std::uint64_t kCombinations = 5ull * 4 * 6 * 5 * 6 * 5 * 12 * 3;
// Coprime with kCombinations (no factor 2, 3 or 5), so index -> combination is a bijection that scatters
// neighbouring entries over different parts.
constexpr std::uint64_t kSpread = 7919;
static_assert(kCombinations > kRoster);

// The creature's colours: body, second (ornaments, markings), belly, eye white, pupil, mouth, background.
struct Palette {
    // backOuter fills the square behind the creature and backInner the glow over it.
    Color body, second, belly, white, pupil, mouth, backInner, backOuter;
};

// Bosses are turned by 8 degrees: hue 3 gives 90 for a minion and 98 for a boss. The hues handed
// to hsv may exceed a full turn: hue 11 on a boss is 338, and its outer background asks for 538.
Palette paletteOf(const Creature& c) {
    const float hue = static_cast<float>(c.hue) * 30.0f + (c.boss ? 8.0f : 0.0f);
    // Indexed by scheme, so its length has to match the last radix, 3.
    static constexpr std::array<float, 3> kSecondShift{40.0f, 180.0f, 120.0f};
    Palette p;
    p.body = hsv(hue, 0.52f, 0.86f);
    p.second = hsv(hue + kSecondShift[static_cast<std::size_t>(c.scheme)], 0.62f, 0.78f);
    p.belly = mix(p.body, Color{1, 0.97f, 0.9f, 1}, 0.55f);
    p.white = Color{0.98f, 0.98f, 0.96f, 1};
    p.pupil = Color{0.12f, 0.11f, 0.16f, 1};
    p.mouth = Color{0.35f, 0.10f, 0.14f, 1};
    if (c.boss) {
        p.backInner = hsv(hue + 180.0f, 0.45f, 0.42f);
        p.backOuter = hsv(hue + 200.0f, 0.55f, 0.16f);
    } else {
        p.backInner = hsv(hue + 180.0f, 0.22f, 0.52f);
        p.backOuter = hsv(hue + 190.0f, 0.30f, 0.24f);
    }
    return p;
}

// Unit coordinates (0 to 1 across the creature's square, y down) to pixels of the brush.
struct Frame {
    float origin;
    float side;
    // Positions include the margin while sizes and lengths only scale; a radius sent through at
    // would grow by the margin. For a minion origin is 19.2 and side 128, so at(0.5, 0.45) is
    // (83.2, 76.8) but len(0.1) is 12.8.
    Vec2 at(float u, float v) const { return {origin + u * side, origin + v * side}; }
    Vec2 size(float u, float v) const { return {u * side, v * side}; }
    float len(float u) const { return u * side; }
};

void ellipse(Brush& b, const Frame& f, float u, float v, float ru, float rv, Color c) {
    b.fillEllipse(f.at(u, v), f.size(ru, rv), c);
}

void polygon(Brush& b, const Frame& f, std::initializer_list<Vec2> unit, Color c) {
    std::vector<Vec2> points;
    for (Vec2 p : unit)
        points.push_back(f.at(p.x, p.y));
    b.fillPolygon(points, c);
}

// Takes two opposite corners, where ellipse takes a centre and radii. A radius of 0 gives the
// square edges that the smile and the sleepy lids need for masking.
void box(Brush& b, const Frame& f, float u0, float v0, float u1, float v1, float r, Color c) {
    b.fillRoundedRect(f.at(u0, v0), f.at(u1, v1), f.len(r), c);
}

// The last shape sits under default, here and in the other painters, so raising a radix without
// adding a case would paint two digits alike. The shapes go below v = 1 to fill the margin at the
// foot: the box ends at 1.1, which for a minion is 19.2 + 140.8 = 160, the picture's lower edge.
void paintBody(Brush& b, const Frame& f, const Creature& c, const Palette& p) {
    switch (c.body) {
        case 0:
            ellipse(b, f, 0.5f, 0.86f, 0.34f, 0.26f, p.body);
            break;
        case 1:
            ellipse(b, f, 0.5f, 0.84f, 0.24f, 0.32f, p.body);
            break;
        case 2:
            polygon(b, f, {{0.5f, 0.5f}, {0.88f, 1.08f}, {0.12f, 1.08f}}, p.body);
            break;
        case 3:
            box(b, f, 0.17f, 0.64f, 0.83f, 1.1f, 0.14f, p.body);
            break;
        default:
            ellipse(b, f, 0.5f, 0.94f, 0.46f, 0.24f, p.body);
            break;
    }
    // Marks 0 draws nothing, and 3 and 4 wait for paintHead, because a head painted later would
    // cover them.
    if (c.marks == 2) ellipse(b, f, 0.5f, 0.9f, 0.16f, 0.16f, p.belly);
    if (c.marks == 1) {
        ellipse(b, f, 0.34f, 0.86f, 0.045f, 0.045f, p.second);
        ellipse(b, f, 0.64f, 0.92f, 0.055f, 0.055f, p.second);
        ellipse(b, f, 0.5f, 0.78f, 0.035f, 0.035f, p.second);
    }
}

// Has to run before paintHead, which hides the lower ends of these shapes so that they seem to
// grow from behind the head. Bone and the sprout's greens are fixed colours, the same on every
// creature.
void paintCrest(Brush& b, const Frame& f, const Creature& c, const Palette& p) {
    const Color bone{0.93f, 0.88f, 0.76f, 1};
    switch (c.crest) {
        case 0:  // round ears
            ellipse(b, f, 0.27f, 0.25f, 0.1f, 0.1f, p.body);
            ellipse(b, f, 0.73f, 0.25f, 0.1f, 0.1f, p.body);
            ellipse(b, f, 0.27f, 0.25f, 0.055f, 0.055f, p.belly);
            ellipse(b, f, 0.73f, 0.25f, 0.055f, 0.055f, p.belly);
            break;
        case 1:  // pointed ears
            // The right ear is the left one mirrored at u = 0.5 with its points listed in the
            // opposite direction, which keeps both polygons turning the same way.
            polygon(b, f, {{0.24f, 0.38f}, {0.2f, 0.08f}, {0.42f, 0.26f}}, p.body);
            polygon(b, f, {{0.76f, 0.38f}, {0.58f, 0.26f}, {0.8f, 0.08f}}, p.body);
            polygon(b, f, {{0.26f, 0.33f}, {0.23f, 0.15f}, {0.36f, 0.26f}}, p.second);
            polygon(b, f, {{0.74f, 0.33f}, {0.64f, 0.26f}, {0.77f, 0.15f}}, p.second);
            break;
        case 2:  // horns
            polygon(b, f, {{0.3f, 0.3f}, {0.12f, 0.04f}, {0.4f, 0.24f}}, bone);
            polygon(b, f, {{0.7f, 0.3f}, {0.6f, 0.24f}, {0.88f, 0.04f}}, bone);
            break;
        case 3:  // crest
            polygon(b, f, {{0.42f, 0.26f}, {0.5f, 0.02f}, {0.58f, 0.26f}}, p.second);
            polygon(b, f, {{0.34f, 0.3f}, {0.32f, 0.08f}, {0.46f, 0.24f}}, p.second);
            polygon(b, f, {{0.66f, 0.3f}, {0.54f, 0.24f}, {0.68f, 0.08f}}, p.second);
            break;
        case 4:  // antennae
            b.strokeLine(f.at(0.42f, 0.26f), f.at(0.32f, 0.06f), f.len(0.025f), p.pupil);
            b.strokeLine(f.at(0.58f, 0.26f), f.at(0.68f, 0.06f), f.len(0.025f), p.pupil);
            ellipse(b, f, 0.32f, 0.06f, 0.045f, 0.045f, p.second);
            ellipse(b, f, 0.68f, 0.06f, 0.045f, 0.045f, p.second);
            break;
        default:  // a sprout
            b.strokeLine(f.at(0.5f, 0.24f), f.at(0.5f, 0.1f), f.len(0.025f), Color{0.3f, 0.55f, 0.25f, 1});
            polygon(b, f, {{0.5f, 0.1f}, {0.62f, 0.02f}, {0.72f, 0.08f}, {0.6f, 0.14f}},
                    Color{0.42f, 0.75f, 0.35f, 1});
            polygon(b, f, {{0.5f, 0.12f}, {0.4f, 0.16f}, {0.3f, 0.1f}, {0.4f, 0.05f}},
                    Color{0.36f, 0.68f, 0.3f, 1});
            break;
    }
}

void paintHead(Brush& b, const Frame& f, const Creature& c, const Palette& p) {
    switch (c.head) {
        case 0:
            ellipse(b, f, 0.5f, 0.45f, 0.27f, 0.26f, p.body);
            break;
        case 1:
            ellipse(b, f, 0.5f, 0.46f, 0.33f, 0.22f, p.body);
            break;
        case 2:
            polygon(b, f, {{0.5f, 0.16f}, {0.78f, 0.36f}, {0.72f, 0.66f}, {0.28f, 0.66f}, {0.22f, 0.36f}},
                    p.body);
            break;
        default:
            box(b, f, 0.24f, 0.22f, 0.76f, 0.68f, 0.1f, p.body);
            break;
    }
    if (c.marks == 3) {
        // Stripes at u 0.4, 0.5 and 0.6, each narrowing from 0.05 to 0.024 on its way down the
        // forehead.
        for (int i = 0; i < 3; ++i) {
            const float u = 0.4f + 0.1f * static_cast<float>(i);
            polygon(b, f,
                    {{u - 0.025f, 0.22f}, {u + 0.025f, 0.22f}, {u + 0.012f, 0.33f}, {u - 0.012f, 0.33f}},
                    p.second);
        }
    }
    if (c.marks == 4) {
        const Color blush{0.95f, 0.45f, 0.5f, 0.55f};
        ellipse(b, f, 0.31f, 0.55f, 0.06f, 0.035f, blush);
        ellipse(b, f, 0.69f, 0.55f, 0.06f, 0.035f, blush);
    }
}

// White, pupil and glint go on in this order, each on top of the last. The offsets are not
// mirrored, so both eyes of a pair look the same way, a little right and down. The pupil's right
// edge lies at 0.15r + 0.55r = 0.7r, inside the white.
void eye(Brush& b, const Frame& f, float u, float v, float r, const Palette& p) {
    ellipse(b, f, u, v, r, r, p.white);
    ellipse(b, f, u + r * 0.15f, v + r * 0.1f, r * 0.55f, r * 0.6f, p.pupil);
    ellipse(b, f, u + r * 0.35f, v - r * 0.2f, r * 0.18f, r * 0.18f, p.white);
}

void paintEyes(Brush& b, const Frame& f, const Creature& c, const Palette& p) {
    switch (c.eyes) {
        case 0:
            eye(b, f, 0.39f, 0.43f, 0.07f, p);
            eye(b, f, 0.61f, 0.43f, 0.07f, p);
            break;
        case 1:
            eye(b, f, 0.5f, 0.42f, 0.11f, p);
            break;
        case 2:
            eye(b, f, 0.37f, 0.45f, 0.055f, p);
            eye(b, f, 0.63f, 0.45f, 0.055f, p);
            eye(b, f, 0.5f, 0.33f, 0.05f, p);
            break;
        case 3:  // slits
            ellipse(b, f, 0.38f, 0.44f, 0.07f, 0.022f, p.pupil);
            ellipse(b, f, 0.62f, 0.44f, 0.07f, 0.022f, p.pupil);
            break;
        case 4:  // angry: a slanted brow over each eye
            eye(b, f, 0.39f, 0.45f, 0.065f, p);
            eye(b, f, 0.61f, 0.45f, 0.065f, p);
            polygon(b, f, {{0.3f, 0.35f}, {0.47f, 0.41f}, {0.47f, 0.44f}, {0.3f, 0.39f}}, p.pupil);
            polygon(b, f, {{0.53f, 0.41f}, {0.7f, 0.35f}, {0.7f, 0.39f}, {0.53f, 0.44f}}, p.pupil);
            break;
        default:  // sleepy: lids down to the middle
            eye(b, f, 0.39f, 0.45f, 0.065f, p);
            eye(b, f, 0.61f, 0.45f, 0.065f, p);
            // The lid runs from above the eye's top at 0.385 down to its centre at 0.45, hiding
            // the upper half, so it has to follow the eye. The darker shade sets it off from the
            // head.
            box(b, f, 0.31f, 0.37f, 0.47f, 0.45f, 0.0f, shade(p.body, 0.9f));
            box(b, f, 0.53f, 0.37f, 0.69f, 0.45f, 0.0f, shade(p.body, 0.9f));
            break;
    }
}

void paintMouth(Brush& b, const Frame& f, const Creature& c, const Palette& p) {
    switch (c.mouth) {
        case 0:  // smile: a crescent
            ellipse(b, f, 0.5f, 0.55f, 0.09f, 0.06f, p.mouth);
            // Hides the upper half of the ellipse, which spans 0.49 to 0.61, and leaves the lower
            // half as the crescent. This relies on the head being filled with the plain body
            // colour.
            box(b, f, 0.4f, 0.48f, 0.6f, 0.55f, 0.0f, p.body);
            break;
        case 1:  // fangs
            box(b, f, 0.4f, 0.57f, 0.6f, 0.59f, 0.01f, p.mouth);
            polygon(b, f, {{0.43f, 0.58f}, {0.47f, 0.58f}, {0.45f, 0.64f}}, p.white);
            polygon(b, f, {{0.53f, 0.58f}, {0.57f, 0.58f}, {0.55f, 0.64f}}, p.white);
            break;
        case 2:  // open
            ellipse(b, f, 0.5f, 0.58f, 0.05f, 0.045f, p.mouth);
            ellipse(b, f, 0.5f, 0.6f, 0.03f, 0.018f, Color{0.9f, 0.4f, 0.45f, 1});
            break;
        case 3:  // flat
            box(b, f, 0.42f, 0.565f, 0.58f, 0.585f, 0.01f, p.mouth);
            break;
        default:  // beak
            polygon(b, f, {{0.43f, 0.52f}, {0.57f, 0.52f}, {0.5f, 0.62f}}, Color{0.96f, 0.66f, 0.2f, 1});
            break;
    }
}

// The spikes start at v 0.12, below the band's top edge at 0.1, so that no gap shows between them.
void paintCrown(Brush& b, const Frame& f) {
    const Color gold{0.95f, 0.76f, 0.31f, 1};
    const Color gem{0.85f, 0.2f, 0.25f, 1};
    polygon(b, f, {{0.32f, 0.24f}, {0.68f, 0.24f}, {0.7f, 0.1f}, {0.3f, 0.1f}}, gold);
    polygon(b, f, {{0.3f, 0.12f}, {0.34f, 0.02f}, {0.4f, 0.12f}}, gold);
    polygon(b, f, {{0.44f, 0.12f}, {0.5f, 0.0f}, {0.56f, 0.12f}}, gold);
    polygon(b, f, {{0.6f, 0.12f}, {0.66f, 0.02f}, {0.7f, 0.12f}}, gold);
    ellipse(b, f, 0.5f, 0.17f, 0.035f, 0.035f, gem);
    ellipse(b, f, 0.38f, 0.17f, 0.022f, 0.022f, Color{0.3f, 0.6f, 0.9f, 1});
    ellipse(b, f, 0.62f, 0.17f, 0.022f, 0.022f, Color{0.3f, 0.6f, 0.9f, 1});
}

// Each shoulder is a gold ellipse under a steel one with radii 0.02 smaller, which leaves a rim of
// about 2.8 pixels on a boss. It has to follow paintBody, whose markings the breastplate partly
// covers.
void paintArmour(Brush& b, const Frame& f) {
    const Color steel{0.62f, 0.66f, 0.74f, 1};
    const Color edge{0.95f, 0.76f, 0.31f, 1};
    ellipse(b, f, 0.2f, 0.8f, 0.16f, 0.11f, edge);
    ellipse(b, f, 0.8f, 0.8f, 0.16f, 0.11f, edge);
    ellipse(b, f, 0.2f, 0.8f, 0.14f, 0.09f, steel);
    ellipse(b, f, 0.8f, 0.8f, 0.14f, 0.09f, steel);
    polygon(b, f, {{0.36f, 0.74f}, {0.64f, 0.74f}, {0.6f, 1.0f}, {0.4f, 1.0f}}, steel);
    polygon(b, f, {{0.46f, 0.78f}, {0.54f, 0.78f}, {0.5f, 0.9f}}, edge);
}

}  // namespace

// For entry 0, k is 104729 and the digits are 5, 2, 5, 2, 3, 1, 2, 0: hue 25 % 12 = 1, the
// triangular body, sleepy eyes, horns, a flat mouth, the wide head, a belly patch and the first
// scheme. Entry 1 lowers the first digit to 4, so its hue is 8.
Creature creatureOf(int entry) {
    // A remainder keeps the sign of the dividend, so -1 % 247 is -1; adding kRoster and reducing
    // again makes it 246.
    entry = ((entry % kRoster) + kRoster) % kRoster;
    // The added constant shifts every entry alike and so cannot make two collide. Changing it or
    // kSpread repaints the whole roster.
    std::uint64_t k = (static_cast<std::uint64_t>(entry) * kSpread + 104729) % kCombinations;
    std::array<int, kRadix.size()> digit{};
    // Takes the lowest digit and divides it away. As k starts below the product of the radices,
    // nothing is left of it after the last one.
    for (std::size_t i = 0; i < kRadix.size(); ++i) {
        digit[i] = static_cast<int>(k % static_cast<std::uint64_t>(kRadix[i]));
        k /= static_cast<std::uint64_t>(kRadix[i]);
    }
    Creature c;
    // Five steps round the colour wheel per entry: warm and cool entries alternate.
    c.hue = digit[0] * 5 % 12;
    // These have to follow the order of kRadix. Swapping eyes and mouth, for example, would leave
    // one eye shape unused and send a sixth value to the mouth.
    c.body = digit[1];
    c.eyes = digit[2];
    c.crest = digit[3];
    c.mouth = digit[4];
    c.head = digit[5];
    c.marks = digit[6];
    c.scheme = digit[7];
    c.boss = entry >= kFirstBoss;
    // Gear 0 is the crown, 1 the armour and 2 both, so bosses 197, 198 and 199 show one of each.
    // Minions keep 0 and are excluded by the boss flag when painting.
    c.gear = c.boss ? (entry - kFirstBoss) % 3 : 0;
    return c;
}

platform::Picture paintPortrait(int entry, bool silhouette) {
    const Creature c = creatureOf(entry);
    const Palette p = paletteOf(c);
    const float size = static_cast<float>(kPortraitSize);
    Brush b(kPortraitSize, kPortraitSize);

    const float corner = size * 0.12f;
    // The insets are pixels and do not scale with kPortraitSize: 4 of rim, then 4 of band. The
    // corner radius shrinks along with them, from 19.2 to 16.2 and 13.2, so the curves stay
    // roughly parallel.
    if (c.boss) {
        // The gold frame: a bright rim around a darker band.
        b.fillRoundedRect({0, 0}, {size, size}, corner, Color{0.95f, 0.76f, 0.31f, 1});
        b.fillRoundedRect({4, 4}, {size - 4, size - 4}, corner - 3, Color{0.62f, 0.45f, 0.14f, 1});
        b.fillRoundedRect({8, 8}, {size - 8, size - 8}, corner - 6, p.backOuter);
    } else {
        b.fillRoundedRect({0, 0}, {size, size}, corner, p.backOuter);
    }
    b.glow({size / 2, size * 0.45f}, size * 0.62f, p.backInner);

    // Set only after the background, so the frame and glow keep their colours and an unmet boss is
    // still recognisable as one.
    if (silhouette) {
        const Color dark{0.1f, 0.11f, 0.16f, 1};
        b.setOverride(&dark);
    }
    // Minions stand inside a margin; bosses fill the frame.
    const Frame f = c.boss ? Frame{size * 0.06f, size * 0.88f} : Frame{size * 0.12f, size * 0.8f};
    // Back to front: the crest goes behind the head, armour over the body, the face onto the head,
    // and the crown over whatever crest is there.
    paintCrest(b, f, c, p);
    paintBody(b, f, c, p);
    if (c.boss && c.gear != 0) paintArmour(b, f);
    paintHead(b, f, c, p);
    paintEyes(b, f, c, p);
    paintMouth(b, f, c, p);
    if (c.boss && c.gear != 1) paintCrown(b, f);
    return b.picture();
}

}  // namespace art

namespace art {

// 247 is 13 times 19, so the last row is full. The bosses begin in the third cell of the sixteenth
// row, after 15 * 13 + 2 minions.
platform::Picture paintContactSheet() {
    std::vector<platform::Picture> all;
    for (int entry = 0; entry < kRoster; ++entry)
        all.push_back(halved(paintPortrait(entry)));
    return sheet(all, 13, 0xFF1B1F2Eu);
}

}  // namespace art
