#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/factory.h"
#include "support/test_game.h"

namespace {

// The total of the enemy's skill levels: every learning event adds its record's level.
int learnedLevels(const BaseMan& man) {
    int total = 0;
    for (const SkillPtr& s : man.Skills)
        total += s->Lv;
    return total;
}

// Returns 0 for a skill the enemy has not learned, so a check against 0 means it is absent.
int levelOf(const BaseMan& man, const std::string& name) {
    for (const SkillPtr& s : man.Skills) {
        if (s->Name == name) return s->Lv;
    }
    return 0;
}

// A first-world run on map m at line-up position L, with the map's pools built.
struct EnemyRun {
    explicit EnemyRun(int map, int position, int world = 0) {
        t.start();
        t->whichWorld = world;
        t->tMap_Select = map;
        // The first world has a line-up for each map. The other worlds have one apiece, stored
        // from index 0, so world 1 reads entry 0 whatever the map.
        t->tEnemySet = world == 0 ? t->tEnemySet_All[static_cast<std::size_t>(map)]
                                  : t->tEnemySet_All_OtherWorld[static_cast<std::size_t>(world - 1)];
        t->FirstSet_AllLearnSkill();
        t->FirstSet_AllLearnSkill_E();
        t->FirstSet_AllLearnSkill_Legend();
        t->EnemyLv = position;
    }
    TestGame t;
};

TEST(EnemyTest, FirstEnemyOfTheFirstMapIsTheEntryLessThreeHundredLife) {
    EnemyRun run(0, 0);
    run.t.random().pushInt(20);  // roster entry 20: the default minion
    run.t->beforeFight_SetE();
    const BaseMan& e = *run.t->tFighter[1];
    EXPECT_EQ(e.HpMax, 600);
    EXPECT_EQ(e.Hp, 600);
    EXPECT_EQ(e.Power, 8);
    EXPECT_TRUE(e.Skills.empty());
    EXPECT_EQ(e.Where, 1);
    EXPECT_FALSE(e.isPlayerMan);
    EXPECT_EQ(run.t->If_Buy_tMan_Appear[20], 1);
    EXPECT_EQ(run.t->view.image_ManPortrait[1]->picture, "portrait_minion_20");
}

TEST(EnemyTest, GrowthFollowsTheWorldsFormulas) {
    struct Case {
        int world, map, position, thirdWorldWins;
        std::vector<int> statDraws;  // the second world's life, power, critical and evasion draws
        int hpMax, power, crt, evd;
    };
    // The sums come to 1064, 2322, 2590 and 2045 life and to 15, 45, 50 and 32 power. In the
    // second-world case the drawn 100 and 1 are terms of the life and power sums, and the drawn 5
    // and 3 are the critical and evasion values themselves.
    const std::vector<Case> cases = {
        {0, 4, 20, 0, {}, 900 - 250 + 20 * 18 + 18 * 2 + 18 * 1, 9 + 5 + 1, 0, 0},
        {0, 9, 40, 0, {}, 900 - 50 + 40 * 32 + 32 * 4 + 32 * 2, 9 + 2 + 3 * 10 + 2 + 2, 0, 0},
        {1, 3, 50, 0, {100, 1, 5, 3}, 900 - 200 + 50 * 30 + 30 * 3 + 100 + 200, 9 + 3 * 12 + 2 + 2 + 1, 5, 3},
        {2,
         0,
         35,
         60,
         {},
         900 - 100 + 35 * 15 + 15 * 3 + 15 + 60 + 60 * 7 + 60 * 3,
         9 + 8 + 1 + 2 + 2 + 5 * 2,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " map " << c.map << " L " << c.position);
        EnemyRun run(c.map, c.position, c.world);
        run.t->num_otherWorld_TongGuan[1] = c.thirdWorldWins;
        // A pool of one skill without a learn-time effect keeps the formulas visible.
        run.t->allLearnSkill_E = {run.t->allLearnSkill_E[11]};
        // Confirms what the pool index stands for, so a reordered pool fails here and not as a
        // puzzling life or power value below.
        ASSERT_EQ(run.t->allLearnSkill_E[0]->Name, "反伤");
        run.t.random().pushInt(20);  // roster entry 20: the default minion
        for (int v : c.statDraws)
            run.t.random().pushInt(v);
        run.t->beforeFight_SetE();
        const BaseMan& e = *run.t->tFighter[1];
        EXPECT_EQ(e.HpMax, c.hpMax);
        EXPECT_EQ(e.Hp, c.hpMax);
        EXPECT_EQ(e.Power, c.power);
        EXPECT_EQ(e.Crt, c.crt);
        EXPECT_EQ(e.Evd, c.evd);
    }
}

TEST(EnemyTest, EliteOfTheFirstMapLooksLikeAMinionAndGetsItsExtraSkills) {
    EnemyRun run(0, 14);
    run.t.random().pushInt(20);
    run.t->beforeFight_SetE();
    const BaseMan& e = *run.t->tFighter[1];
    EXPECT_EQ(run.t->view.image_ManPortrait[1]->picture, "portrait_minion_20");
    ASSERT_EQ(levelOf(e, "大幅增强"), 1);
    // 7 growth skills, the elite's 大幅增强, maybe 飞舞, then m + 2 = 2 more.
    const int feiWu = levelOf(e, "飞舞");
    EXPECT_LE(feiWu, 1);
    EXPECT_EQ(learnedLevels(e), 7 + 1 + feiWu + 2);
}

TEST(EnemyTest, BossOfTheFirstMapHasABossPortraitAndFifteenGrowthSkills) {
    EnemyRun run(0, 29);
    run.t.random().pushInt(16);  // boss entry 213: no innate skill
    run.t->beforeFight_SetE();
    const BaseMan& e = *run.t->tFighter[1];
    EXPECT_EQ(run.t->view.image_ManPortrait[1]->picture, "portrait_boss_16");
    const int feiWu = levelOf(e, "飞舞");
    EXPECT_EQ(learnedLevels(e), 14 + 1 + feiWu);
    EXPECT_EQ(levelOf(e, "大幅增强"), 0);
    // 1000 base, -300, 29 x 10 + 10 x 3 + 10 x 1 growth, then +50 for the boss (plus any learned life).
    EXPECT_GE(e.HpMax, 1000 - 300 + 290 + 30 + 10 + 50);
    EXPECT_EQ(run.t->If_Buy_tMan_Appear[213], 1);
}

TEST(EnemyTest, ABossPositionNeverDrawsThePlayersOwnBoss) {
    EnemyRun run(0, 29);
    run.t->which_isU = 200;
    run.t.random().pushInt(3);  // entry 200: the player's own, drawn again
    run.t.random().pushInt(5);
    run.t->beforeFight_SetE();
    EXPECT_EQ(run.t->view.image_ManPortrait[1]->picture, "portrait_boss_5");
    EXPECT_EQ(run.t->If_Buy_tMan_Appear[200], 0);
}

TEST(EnemyTest, SecondWorldEliteHasABossPortrait) {
    EnemyRun run(3, 39, 1);
    run.t->FirstSet_AllLearnSkill_deleteChengZhangSkill();
    run.t.random().pushInt(16);
    run.t->beforeFight_SetE();
    const BaseMan& e = *run.t->tFighter[1];
    EXPECT_EQ(run.t->view.image_ManPortrait[1]->picture, "portrait_boss_16");
    EXPECT_EQ(levelOf(e, "大幅增强"), 1);
    EXPECT_EQ(levelOf(e, "先发制人"), 0);
}

// An elite of the other worlds learns eight to twelve skills of the enemies' pool beyond "大幅增强": the
// bound is drawn again before each further skill. A pool of one skill that never caps makes every draw
// visible.
TEST(EnemyTest, OtherWorldElitesLearnEightToTwelvePoolSkills) {
    struct Case {
        int world, boundDraw, learned;
    };
    const Case cases[] = {{1, 0, 8}, {1, 4, 12}, {2, 0, 8}, {2, 4, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + " bound draw " + std::to_string(c.boundDraw));
        EnemyRun run(0, 0, c.world);
        run.t->allLearnSkill_E = {makeSkill("回血")};
        auto enemy = run.t.fighter(1);
        run.t.random().pushInt(99);  // no "飞舞"
        run.t.random().pushInt(0);   // the first pool skill
        for (int i = 1; i < c.learned; ++i) {
            run.t.random().pushInt(c.boundDraw);
            run.t.random().pushInt(0);
        }
        run.t.random().pushInt(c.boundDraw);
        run.t->SetLittleBoss();
        EXPECT_EQ(levelOf(*enemy, "大幅增强"), 1);
        EXPECT_EQ(levelOf(*enemy, "飞舞"), 0);
        EXPECT_EQ(levelOf(*enemy, "回血"), c.learned);
        EXPECT_TRUE(run.t.random().empty());
    }
}

// A boss of the other worlds has two chances of "飞舞", each a draw below 80 of a hundred; a third-world boss
// then has the first world's two chances as well. With both pools empty these are the boss's only draws.
TEST(EnemyTest, OtherWorldBossesAreOfferedFlightOnADrawBelowEighty) {
    struct Case {
        int world;
        std::vector<int> draws;
        int flight;
    };
    const Case cases[] = {
        {1, {79, 99}, 1},         {1, {99, 79}, 1},         {1, {80, 99}, 0},         {1, {79, 79}, 2},
        {2, {79, 99, 99, 99}, 1}, {2, {80, 80, 80, 80}, 0}, {2, {99, 99, 80, 79}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + ": " + testing::PrintToString(c.draws));
        EnemyRun run(0, 0, c.world);
        run.t->allLearnSkill_E.clear();
        run.t->allLearnSkill_Legend.clear();
        auto enemy = run.t.fighter(1);
        for (int d : c.draws)
            run.t.random().pushInt(d);
        run.t->SetBoss();
        EXPECT_EQ(levelOf(*enemy, "大幅增强"), 1);
        EXPECT_EQ(levelOf(*enemy, "飞舞"), c.flight);
        EXPECT_TRUE(run.t.random().empty());
    }
}

TEST(EnemyTest, TheMetFlagStaysWhenThePlayerLoses) {
    EnemyRun run(0, 3);
    run.t.random().pushInt(44);
    run.t->beforeFight_SetE();
    // The flag is set while the fight is prepared, so giving up must not take it back.
    run.t->click_GiveUp();
    EXPECT_EQ(run.t->If_Buy_tMan_Appear[44], 1);
}

TEST(EnemyTest, AnExhaustedEnemyPoolGivesNothingInsteadOfDrawingForever) {
    EnemyRun run(0, 0);
    run.t->allLearnSkill_E = {run.t->allLearnSkill_E[12]};  // 连击, capped at level 1
    ASSERT_EQ(run.t->allLearnSkill_E[0]->Name, "连击");
    auto enemy = run.t.fighter(1);
    // Learning the pool's only skill once brings it to its cap, so no draw could succeed any more.
    // The cleared pool below is the other way to have nothing to give, and both must return false.
    run.t->LearnSkill(enemy, run.t->allLearnSkill_E[0]);
    EXPECT_FALSE(run.t->tGiveLearnSkill_E(enemy));
    run.t->allLearnSkill_E.clear();
    EXPECT_FALSE(run.t->tGiveLearnSkill_E(enemy));
}

}  // namespace
