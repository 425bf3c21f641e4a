// Enemies far along the line-up, where the game's own pools are learned whole and the generation skips its
// remaining draws (progression/enemies.cpp), against outcomes recorded with the straightforward generation.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "cli/driver.h"

namespace {

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char ch : text) {
        h ^= ch;
        h *= 0x100000001b3ULL;
    }
    return h;
}

// The game's own pools learned whole, far along the line-up: the enemy at position L and then the one at
// position 40, which starts from the stream the first left, as the driver prints them. Recorded with the
// straightforward generation, which took up to 37 s for one of these (the third world at 2,000,000 with
// 500 wins); each now takes a few milliseconds, with loops of draws skipped by jumps of the stream.
TEST(FarEnemies, FarPositionsKeepTheirRecordedEnemies) {
    const struct {
        std::uint64_t seed;
        int world, map, wins, position;
        std::uint64_t output;
    } cases[] = {
        {3, 0, 10, 0, 60000, 0xde229c0a27d3ddf4ULL},    {3, 1, 0, 0, 100000, 0x873ee1c8323589faULL},
        {3, 2, 0, 250, 80000, 0xa6c24f161b4f87c3ULL},   {5, 0, 10, 0, 300000, 0xa5309e52378dc380ULL},
        {7, 0, 7, 0, 300000, 0x7552f416bb73f726ULL},    {9, 0, 5, 0, 300000, 0x087a8cdfd0d0843aULL},
        {11, 0, 2, 0, 300000, 0x248180b6c65f2424ULL},   {5, 1, 0, 0, 300000, 0x13ef9432fd2e4067ULL},
        {5, 2, 0, 500, 300000, 0xa69edcc3209333c4ULL},  {13, 2, 0, 37, 300000, 0x9f03dc5e66b8139fULL},
        {5, 0, 10, 0, 2000000, 0x8a115ce49c6cd748ULL},  {5, 1, 0, 0, 2000000, 0x7872af7fee7951fdULL},
        {5, 2, 0, 500, 2000000, 0x8bde22e258f547d4ULL},
    };
    for (const auto& c : cases) {
        const std::string script = "start\nset tMap_ZuiQian 10\nset whichWorld " + std::to_string(c.world) +
                                   "\nset tMap_Select " + std::to_string(c.map) +
                                   "\nset num_otherWorld_TongGuan.1 " + std::to_string(c.wins) +
                                   "\ncall click_Map_Start\nset EnemyLv " + std::to_string(c.position) +
                                   "\ncall beforeFight_SetE\nget tFighter.1\nset EnemyLv 40\ncall "
                                   "beforeFight_SetE\nget tFighter.1\n";
        std::ostringstream out, err;
        cli::Driver driver({c.seed, "", false}, out, err);
        std::istringstream in(script);
        EXPECT_EQ(driver.run(in), 0) << err.str();
        EXPECT_EQ(fnv1a(out.str()), c.output)
            << "world " << c.world << " map " << c.map << " wins " << c.wins << " position " << c.position;
    }
}

}  // namespace
