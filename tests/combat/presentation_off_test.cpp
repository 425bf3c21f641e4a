// Presentation is display only: seeded duels of varied builds end the same with the fight screen drawn and
// with no scene at all.

#include <gtest/gtest.h>

#include "support/duel_builds.h"

namespace {

TEST(PresentationOff, ThousandSeededDuelsEndTheSameWithAndWithoutTheScreen) {
    DuelHost on(true);
    DuelHost off(false);
    ASSERT_TRUE(on->game().view.pf_Attack);
    ASSERT_FALSE(off->game().view.pf_Attack);
    int decided = 0;
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        const auto builds = variedBuilds(seed);
        const DuelResult shown = playDuel(*on, builds, seed);
        const DuelResult hidden = playDuel(*off, builds, seed);
        ASSERT_TRUE(shown == hidden) << "seed " << seed << ": frames " << shown.frames << " / "
                                     << hidden.frames << ", hp " << shown.hp[0] << "," << shown.hp[1] << " / "
                                     << hidden.hp[0] << "," << hidden.hp[1];
        if (shown.winner >= 0) ++decided;
    }
    EXPECT_GT(decided, 900);
    EXPECT_EQ(off->scene().root().children().size(), 0u) << "no widget is built";
    // What was in flight when the last duel ended lands (on nobody); nothing else runs on the tweens.
    for (int i = 0; i < 60; ++i)
        off->frame();
    EXPECT_EQ(off->tweens().activeCount(), 0u);
}

}  // namespace
