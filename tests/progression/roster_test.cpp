/*
 * Checks the roster tables that start() fills, which are parallel arrays indexed by entry number.
 * Entries up to 196 are minions and 197 to 246 are bosses; the boss group table and the boss
 * portraits count from 197 instead. The tests only read, so start() is the one call they need.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

TEST(RosterTest, EntriesHoldTheirStatsAndOwnInnateSkills) {
    TestGame t;
    t.start();
    EXPECT_EQ(t->Man_HpMax[70], 900);
    EXPECT_EQ(t->Man_Power[70], 9);
    EXPECT_EQ(t->Man_AttCD[70], 100);
    // An entry without an innate skill has a null pointer here.
    EXPECT_FALSE(t->Man_Skill_0[70]);
    EXPECT_EQ(t->Man_HpMax[230], 1000);
    EXPECT_EQ(t->BuyMan_Price[230], 6000);
    EXPECT_EQ(t->BuyMan_Price[5], 1000);
    EXPECT_EQ(t->Man_Crt[203], 3);
    EXPECT_EQ(t->Man_Evd[201], 10);

    // Four entries share one skill by name but must each have their own object, so that a change
    // to one entry's skill cannot reach its neighbour.
    for (int i = 89; i <= 92; ++i) {
        ASSERT_TRUE(t->Man_Skill_0[i]);
        EXPECT_EQ(t->Man_Skill_0[i]->Name, "石头身躯");
        if (i > 89) {
            EXPECT_NE(t->Man_Skill_0[i].get(), t->Man_Skill_0[i - 1].get());
        }
    }
    ASSERT_TRUE(t->Man_Skill_0[227] && t->Man_Skill_1[227]);
    EXPECT_EQ(t->Man_Skill_0[227]->Name, "啃咬");
    EXPECT_EQ(t->Man_Skill_1[227]->Name, "毒咬");
}

TEST(RosterTest, EachBossNeedsItsGroupOfMinions) {
    TestGame t;
    t.start();
    ASSERT_EQ(t->BuyBoss_needMan.size(), 50u);
    struct Case {
        int boss;
        std::vector<int> minions;
    };
    const std::vector<Case> cases = {
        {197, {0, 1, 2, 3}},        {202, {20, 21, 22, 23}}, {203, {24, 25}},
        {205, {30, 31, 32, 33}},    {206, {34, 35, 36}},     {207, {37, 38, 39, 40}},
        {246, {193, 194, 195, 196}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        // The group table starts at the first boss: 203 is found at index 6, and 246 at 49, the
        // last of the 50.
        EXPECT_EQ(t->BuyBoss_needMan[static_cast<std::size_t>(c.boss - 197)], c.minions);
    }
}

TEST(RosterTest, PortraitFollowsTheEntry) {
    TestGame t;
    t.start();
    EXPECT_EQ(t->portraitOf(12), "portrait_minion_12");
    EXPECT_EQ(t->portraitOf(197), "portrait_boss_0");
    EXPECT_EQ(t->portraitOf(246), "portrait_boss_49");
    // One past the last boss gives an empty name instead of a portrait.
    EXPECT_EQ(t->portraitOf(247), "");
}

}  // namespace
