// Games share nothing: two games stepped in turn on one thread play exactly as each plays alone.

#include <gtest/gtest.h>

#include "support/duel_builds.h"

namespace {

TEST(GamesSideBySide, TwoGamesInterleavedOnOneThreadPlayAsEachAlone) {
    // The step of two gives both games new seeds in each round: A takes the odd seed and B the
    // even one after it, from 1 and 2 up to 39 and 40.
    for (std::uint64_t seed = 1; seed <= 40; seed += 2) {
        SCOPED_TRACE(seed);
        const auto buildsA = variedBuilds(seed, 6);
        const auto buildsB = variedBuilds(seed + 1, 6);
        DuelResult aloneA;
        DuelResult aloneB;
        {
            DuelHost host;
            aloneA = playDuel(*host, buildsA, seed);
        }
        {
            DuelHost host;
            aloneB = playDuel(*host, buildsB, seed + 1);
        }
        DuelHost hostA;
        DuelHost hostB;
        Duel a(*hostA, buildsA, seed);
        Duel b(*hostB, buildsB, seed + 1);
        // One duel may end before the other, so each is stepped only while unfinished.
        while (!a.over() || !b.over()) {
            if (!a.over()) a.frame();
            if (!b.over()) b.frame();
        }
        EXPECT_TRUE(a.result() == aloneA);
        EXPECT_TRUE(b.result() == aloneB);
        // Rules out a match between two results that never ran a frame.
        EXPECT_GT(aloneA.frames, 0);
    }
}

}  // namespace
