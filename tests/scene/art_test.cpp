// The procedural pictures: every portrait distinct and the same at every paint, bosses framed in gold,
// silhouettes dark, and every picture the scene names registered with a real size.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "scene/art/art_book.h"
#include "scene/art/portraits.h"
#include "scene/art/worlds.h"

namespace {

// Entries run from 0 to 246, so 246 is the last one and also the highest entry the name checks
// below ask for.
constexpr int kRoster = 247;

// Pixels lie row by row, so (x, y) is found at y * width + x. Nothing checks the range: an x equal
// to the width would read the first pixel of the next row.
std::uint32_t at(const platform::Picture& p, int x, int y) {
    return p.pixels[static_cast<std::size_t>(y * p.width + x)];
}

// Mean of the red, green and blue channels over the opaque pixels, 0 to 255.
double meanBrightness(const platform::Picture& p) {
    double sum = 0;
    int count = 0;
    for (std::uint32_t px : p.pixels) {
        // A pixel counts only at full alpha, so transparent or half-blended edges do not pull the
        // mean down.
        if ((px >> 24) < 255) continue;
        sum += ((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF);
        // The count is of channels, not pixels, which keeps the result within 0 to 255: one pixel
        // 0xFF102030 adds 16 + 32 + 48 = 96 over 3 channels and gives 32.
        count += 3;
    }
    // A picture without an opaque pixel gives 0 instead of dividing by zero.
    return count ? sum / count : 0;
}

}  // namespace

TEST(Portraits, AllDistinctInPartsAndPixelsAndRepaintedAlike) {
    std::vector<art::Creature> creatures;
    std::set<std::vector<std::uint32_t>> pictures;
    for (int entry = 0; entry < kRoster; ++entry) {
        const art::Creature c = art::creatureOf(entry);
        for (const art::Creature& other : creatures)
            ASSERT_FALSE(c == other) << "entry " << entry << " repeats the parts of an earlier one";
        creatures.push_back(c);
        const platform::Picture p = art::paintPortrait(entry);
        ASSERT_EQ(p.width, art::kPortraitSize);
        ASSERT_EQ(p.height, art::kPortraitSize);
        // The set refuses a pixel vector it already holds. With both sizes asserted first, equal
        // vectors mean equal pictures.
        ASSERT_TRUE(pictures.insert(p.pixels).second) << "portrait " << entry << " is identical to another";
    }
    // Each entry is painted twice, one from below 197, where the boss names start, and one from
    // above it.
    EXPECT_EQ(art::paintPortrait(42).pixels, art::paintPortrait(42).pixels);
    EXPECT_EQ(art::paintPortrait(230).pixels, art::paintPortrait(230).pixels);
}

TEST(Portraits, BossesWearAGoldFrameAndSilhouettesAreDark) {
    const platform::Picture boss = art::paintPortrait(197);
    const platform::Picture minion = art::paintPortrait(0);
    // The middle of the top edge: the gold rim on a boss, the background on a minion.
    const std::uint32_t rim = at(boss, art::kPortraitSize / 2, 1);
    EXPECT_GT((rim >> 16) & 0xFF, 200u);
    EXPECT_GT((rim >> 8) & 0xFF, 150u);
    EXPECT_LT(rim & 0xFF, 120u);
    // Red alone tells the two apart: over 200 on the gold rim, under 150 here.
    EXPECT_LT((at(minion, art::kPortraitSize / 2, 1) >> 16) & 0xFF, 150u);
    EXPECT_TRUE(art::creatureOf(200).boss);
    EXPECT_FALSE(art::creatureOf(196).boss);

    for (int entry : {3, 150, 220}) {
        const platform::Picture shape = art::paintPortrait(entry, true);
        EXPECT_NE(shape.pixels, art::paintPortrait(entry).pixels);
        // Differing pixels would also pass for a brighter picture, so the means are compared as
        // well.
        EXPECT_LT(meanBrightness(shape), meanBrightness(art::paintPortrait(entry)));
    }
}

TEST(Art, EveryNamedPictureIsRegisteredAndPaints) {
    platform::PictureBook book;
    art::registerArt(book);
    // The entries are the ends of each range: 0 and 196 for minions, 197 and 246 for bosses.
    std::vector<std::string> names{art::kMapIcon,          art::worldName(1, 0),    art::worldName(2, 0),
                                   art::portraitName(0),   art::portraitName(196),  art::portraitName(197),
                                   art::portraitName(246), art::silhouetteName(246)};
    for (int map = 0; map < art::kFirstWorldPictures; ++map)
        names.push_back(art::worldName(0, map));
    // Boss numbers start again from 0, so entry 197 is boss 0, while a minion keeps its entry
    // number.
    EXPECT_EQ(art::portraitName(197), "portrait_boss_0");
    EXPECT_EQ(art::portraitName(12), "portrait_minion_12");
    std::set<std::vector<std::uint32_t>> worlds;
    for (const std::string& name : names) {
        const platform::Picture* p = book.get(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_GT(p->width, 0) << name;
        EXPECT_EQ(p->pixels.size(), static_cast<std::size_t>(p->width * p->height)) << name;
        if (name.starts_with("world")) {
            EXPECT_TRUE(worlds.insert(p->pixels).second) << name << " repeats";
        }
    }
    // An unknown name gives null, so the null check in the loop above can really fail.
    EXPECT_EQ(book.get("no_such_picture"), nullptr);
}
