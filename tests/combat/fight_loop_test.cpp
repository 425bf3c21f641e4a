// The fight loop on the virtual clock: starting a fight, attacks, poison, sudden death, the end of a fight
// with its rewards in the three worlds, and a whole fight run to the end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/factory.h"
#include "support/duel_test.h"

namespace {

// Starts every test at position 0 of the first map in the first world, with 30 enemies in the
// line-up, so that one win raises EnemyLv to 1 without clearing the map.
class FightLoopTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        t->tEnemySet_All = {{30, 0, 0, 0, 0}};
        t->tMap_Select = 0;
        t->whichWorld = 0;
        t->EnemyLv = 0;
    }
};

// The click does nothing until ifCanStartFight is set, and then uses the flag up, so a second
// click cannot start another fight. FightIsEnd is also true before the first fight.
TEST_F(FightLoopTest, StartFightOnlyAfterAPick) {
    t->click_StartFight();
    EXPECT_TRUE(t->FightIsEnd);

    t->ifCanStartFight = true;
    t->click_StartFight();
    EXPECT_FALSE(t->ifCanStartFight);
    EXPECT_FALSE(t->FightIsEnd);
    // These buttons must be out of reach while the fight runs.
    for (platform::Node* button :
         {t->view.btn_StartFight, t->view.btn_ShowManAllSkill, t->view.btn_GiveUp, t->view.btn_Help,
          t->view.btn_Setting_inFight, t->view.btn_show_DamageCensus}) {
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->visible) << button->name;
    }
}

TEST_F(FightLoopTest, StartFightSnapshotsAndOpensTheStatistics) {
    // A line left from an earlier fight, which StartFight has to remove.
    t->DamageCensus[2].push_back(BaseDamageCensus{"旧", 5, 2, ""});
    t->StartFight();
    EXPECT_FALSE(t->FightIsEnd);
    ASSERT_TRUE(t->tPlayer_YuanBen);
    // The snapshot must be another object than the fighter; if they were one, the blows of the
    // fight would wear down the state that a win restores.
    EXPECT_NE(t->tPlayer_YuanBen, p);
    EXPECT_TRUE(t->DamageCensus[2].empty());
    ASSERT_EQ(t->DamageCensus[0].size(), 1u);
    EXPECT_EQ(t->DamageCensus[0][0].Name, "普通攻击");
    EXPECT_EQ(t->DamageCensus[0][0].tNumber, 0);
    ASSERT_EQ(t->DamageCensus[3].size(), 1u);
    EXPECT_EQ(t->DamageCensus[3][0].Name, "普通攻击");
    EXPECT_DOUBLE_EQ(t->tFightTime, 0.0);

    // Long enough for a first blow from each side: attacks fire every 7 frames and fly 0.7 s, so
    // one lands by frame 50.
    t.seconds(1.0);
    EXPECT_LT(p->Hp, 900);
    EXPECT_LT(e->Hp, 900);
    EXPECT_GT(p->Energy, 0);
    EXPECT_GT(e->Energy, 0);
    // The fight clock adds 0.017 once per frame, from the first frame on.
    EXPECT_NEAR(t->tFightTime, 0.017 * 60, 1e-9);
    ASSERT_TRUE(t->view.text_FightTime);
    // 60 steps of 0.017 make 1.02, so the shown time runs slightly ahead of the second that has
    // passed.
    EXPECT_EQ(t->view.text_FightTime->text, "1.02");

    // Once the fight has ended every clock stops at its next firing.
    t->FightIsEnd = true;
    // The values are read only after two more frames, because a clock may still fire once before
    // it notices the end.
    t.frames(2);
    const int hp = e->Hp;
    const int energy = p->Energy;
    const double time = t->tFightTime;
    // Longer than the 0.7 s a blow flies, so blows already released must find the fight over too.
    t.seconds(2.0);
    EXPECT_EQ(e->Hp, hp);
    EXPECT_EQ(p->Energy, energy);
    EXPECT_DOUBLE_EQ(t->tFightTime, time);
}

// The stun and ChangeShuXing_YiChu must survive the reset. A caller that wants them gone has to
// clear them itself.
TEST_F(FightLoopTest, BeforeFightResetsOnlyLifeEnergyAndStatus) {
    p->Hp = 10;
    p->Energy = 500;
    p->Buffs = {1, 2, 3, 4};
    p->XuanYun = 0.3;
    p->ChangeShuXing_YiChu[1] = 6;
    t->beforeFight_SetU();
    EXPECT_EQ(p->Hp, p->HpMax);
    EXPECT_EQ(p->Energy, 0);
    EXPECT_EQ(p->Buffs, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(p->XuanYun, 0.3);
    EXPECT_EQ(p->ChangeShuXing_YiChu[1], 6);
}

// Energy is given when the attack is released, 4 to the attacker and 1 to the target, while the
// damage waits for the 0.7 s flight. StartFight is not called, so no clock adds energy or a second
// blow.
TEST_F(FightLoopTest, OneAttackGivesEnergyAndLandsLater) {
    t->FightIsEnd = false;
    t->OneAttack(p, e);
    EXPECT_EQ(p->Energy, 4);
    EXPECT_EQ(e->Energy, 1);
    t.seconds(0.8);
    EXPECT_EQ(e->Hp, 900 - p->Power);
}

// The stun is checked before anything is given out: neither side gains energy and no blow is under
// way, as the 0.8 s wait shows.
TEST_F(FightLoopTest, StunnedAttackerDoesNothing) {
    t->FightIsEnd = false;
    p->XuanYun = 0.5;
    t->OneAttack(p, e);
    EXPECT_EQ(p->Energy, 0);
    EXPECT_EQ(e->Energy, 0);
    t.seconds(0.8);
    EXPECT_EQ(e->Hp, 900);
}

TEST_F(FightLoopTest, StunWearsOffWhileTheEnergyClockRuns) {
    // Attacks fire every 7 frames and fly 0.7 s: unstunned, the player's first blow lands by frame 50.
    p->XuanYun = 0.1;
    t->StartFight();
    t.frames(6);
    EXPECT_GT(p->XuanYun, 0.0);
    EXPECT_GT(p->Energy, 0);
    t.frames(14);
    EXPECT_DOUBLE_EQ(p->XuanYun, 0.0);
    // Now frame 51. A blow from frame 7 would have landed around frame 49, after 42 frames of
    // flight, so full life proves it was never released.
    t.frames(31);
    EXPECT_EQ(e->Hp, 900) << "the attack of frame 7 was lost to the stun";
    // Frame 61. The attack of frame 14, released after the stun wore off, lands around frame 56.
    t.frames(10);
    EXPECT_LT(e->Hp, 900);
}

TEST_F(FightLoopTest, PoisonTicks) {
    struct Case {
        int stack, damage, stackAfter;
    };
    // All rows agree with a loss of 3 plus a tenth of the stack, rounded down, and never below 0:
    // 20 loses 3 + 2 and leaves 15, 100 loses 3 + 10 and leaves 87, 1 stops at 0. The damage is
    // the stack before that loss.
    const std::vector<Case> cases = {{20, 20, 15}, {3, 3, 0}, {1, 1, 0}, {0, 0, 0}, {100, 100, 87}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stack " << c.stack);
        // A fresh victim with 900 life for each row, and a cleared list, keep the rows
        // independent.
        const ManPtr victim = t.fighter(1);
        t->DamageCensus[0].clear();
        t->FightIsEnd = false;
        victim->Buffs[asInt(BuffSlot::Poison)] = c.stack;
        t->OneDuDam(victim, p);
        EXPECT_EQ(victim->Hp, 900 - c.damage);
        EXPECT_EQ(victim->Buffs[asInt(BuffSlot::Poison)], c.stackAfter);
        // An empty stack must not open a statistics line, not even one with 0 damage. Otherwise
        // the line goes to list 0, the side of the player who is passed as the attacker.
        if (c.stack > 0) {
            ASSERT_EQ(t->DamageCensus[0].size(), 1u);
            EXPECT_EQ(t->DamageCensus[0][0].Name, "毒");
            EXPECT_EQ(t->DamageCensus[0][0].tNumber, c.stack);
        } else {
            EXPECT_TRUE(t->DamageCensus[0].empty());
        }
    }
}

TEST_F(FightLoopTest, PoisonClockTicksEveryHalfSecond) {
    e->Buffs[asInt(BuffSlot::Poison)] = 20;
    p->Power = 0;
    e->Power = 0;
    t->StartFight();
    // Still 20, so the clock does not tick at the start; its first tick comes after a full half
    // second.
    t.seconds(0.45);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 20);
    t.seconds(0.1);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 15);
    t.seconds(0.5);
    // The second tick works on the 15 that are left: it takes 4 and leaves 11.
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 15 - (1 + 3));
}

TEST_F(FightLoopTest, SuddenDeathStrikesTheEnemyFirst) {
    // Both fighters would die to the same strike; the enemy is struck first, so the win stands.
    for (const ManPtr& man : {p, e}) {
        man->HpMax = 1000;
        man->Hp = 200;
    }
    t->FightIsEnd = false;
    // StartFight is not called, so the snapshot is taken by hand. It is taken after Hp was set to
    // 200, the value expected of the restored player at the end.
    t->tPlayer_YuanBen = p->Clone();
    const int gold = t->tGold;
    t->Start_TianLei();
    t.seconds(59.9);
    EXPECT_EQ(e->Hp, 200);
    // Reaches 60.3 s: sudden death opens at 60 s and its first strike follows 0.2 s later.
    t.seconds(0.4);
    EXPECT_EQ(e->Hp, 0);
    EXPECT_TRUE(t->FightIsEnd);
    EXPECT_EQ(t->EnemyLv, 1) << "one win";
    EXPECT_EQ(t->tGold, gold) << "no loss paid";
    // p is still the record that fought, while tFighter[0] now holds another object. If p were
    // struck after the win, its life would be 0.
    EXPECT_EQ(p->Hp, 200) << "the player's strike found the fight over";
    EXPECT_NE(t->tFighter[0], p);
    EXPECT_EQ(t->tFighter[0]->Hp, 200) << "restored from the snapshot, not rebuilt";
}

// The opening skill kills the enemy inside StartFight itself, before the call returns. Whatever
// clocks that call sets up must not reach into the next fight.
TEST_F(FightLoopTest, FightDecidedAtItsStartLeavesNoClockBehind) {
    t->LearnSkill(p, makeSkill("先发制人", 10));
    t.random().pushInt(1000);  // 1400 damage at the start
    t->StartFight();
    EXPECT_TRUE(t->FightIsEnd);
    EXPECT_EQ(t->EnemyLv, 1);
    EXPECT_EQ(e->Hp, 0);

    // The next fight, at the new position, starts 20 s later: its sudden death waits its own 60 s.
    t.seconds(20.0);
    const ManPtr player = t->tFighter[0];
    // Without this the opening skill would strike again in the second fight.
    player->Skills.clear();
    const ManPtr enemy = t.fighter(1);
    for (const ManPtr& man : {player, enemy}) {
        man->HpMax = 100000;
        man->Hp = 100000;
    }
    t->StartFight();
    t.seconds(45.0);
    EXPECT_FALSE(t->FightIsEnd);
    // One strike takes 25000 of the 100000 life, so more than 75000 left means that none has
    // landed; ordinary blows take far less in 45 s.
    EXPECT_GT(enemy->Hp, 75000);
    // At 65 s the new fight's own sudden death has opened, and four strikes, 0.8 s in all, are
    // enough to kill.
    t.seconds(20.0);
    EXPECT_TRUE(t->FightIsEnd);
    EXPECT_EQ(enemy->Hp, 0);
    EXPECT_EQ(t->EnemyLv, 2);
}

TEST_F(FightLoopTest, ClockThatEndsTheFightLeavesNoStepForTheNextOne) {
    // Sudden death and poison each win a fight; the next fight starts at once, before either clock would
    // fire again, and must not feel them.
    struct Case {
        const char* name;
        bool poison;
    };
    for (const Case& c : {Case{"sudden death", false}, Case{"poison", true}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own game, so that clocks of the other cannot disturb it.
        TestGame g;
        g.start();
        const ManPtr player = g.fighter(0);
        const ManPtr enemy = g.fighter(1);
        g->tEnemySet_All = {{30, 0, 0, 0, 0}};
        g->FightIsEnd = false;
        // Cloned before Hp is lowered to 200. The restored player therefore keeps full life, while
        // the old record stays at 200 and shows any late strike.
        g->tPlayer_YuanBen = player->Clone();
        player->Hp = 200;
        if (c.poison) {
            // The first tick deals 20, more than the 5 life. In the other branch the first strike
            // takes 225 of 900, more than the 200 life.
            enemy->Hp = 5;
            enemy->Buffs[asInt(BuffSlot::Poison)] = 20;
            g->TimeByTime_DuDam(enemy, player);
        } else {
            enemy->Hp = 200;
            g->TimeByTime_TianLei();
        }
        // One second at most, which covers the first poison tick at 0.5 s and the first strike at
        // 0.2 s.
        for (int frame = 0; frame < 60 && !g->FightIsEnd; ++frame)
            g.frames(1);
        ASSERT_TRUE(g->FightIsEnd);
        ASSERT_EQ(g->EnemyLv, 1);

        g.fighter(1);
        g->StartFight();
        // Counted after StartFight, which clears the old lists and opens its own line, so only
        // lines added later make a difference.
        const std::size_t poisonLines = g->DamageCensus[0].size();
        // Time enough for two ticks of a leftover poison clock or five leftover strikes.
        g.seconds(1.0);
        EXPECT_FALSE(g->FightIsEnd);
        EXPECT_EQ(g->EnemyLv, 1);
        EXPECT_EQ(player->Hp, 200) << "the record of the won fight is left alone";
        EXPECT_EQ(g->DamageCensus[0].size(), poisonLines) << "no poison line from the won fight";
    }
}

TEST_F(FightLoopTest, NothingOfAGivenUpFightActsInANewRunAtTheSamePosition) {
    // A fight at position 0 is given up after a second; a new run's fight at position 0 starts 20 s in. The
    // first fight's 60 s sudden-death starter must not open sudden death 41 s into the new fight.
    t->StartFight();
    t.seconds(1.0);
    t->click_GiveUp();
    ASSERT_TRUE(t->FightIsEnd);
    ASSERT_EQ(t->EnemyLv, 0);

    t.seconds(19.0);
    // Giving up replaces the player, so the new one has to be fetched; changes to p would not
    // reach the new fight.
    const ManPtr player = t->tFighter[0];
    ASSERT_NE(player, p);
    player->Skills.clear();
    const ManPtr enemy = t.fighter(1);
    for (const ManPtr& man : {player, enemy}) {
        man->HpMax = 100000;
        man->Hp = 100000;
    }
    t->StartFight();
    // The new fight is now 45 s old, but 65 s have passed since the first one began, so the old
    // starter's time is over.
    t.seconds(45.0);
    EXPECT_FALSE(t->FightIsEnd) << "the given-up fight's sudden death stays silent";
    EXPECT_GT(enemy->Hp, 75000);
    // The new fight's own starter still opens sudden death at its 60 s.
    t.seconds(16.0);
    EXPECT_TRUE(t->FightIsEnd);
    EXPECT_EQ(enemy->Hp, 0);
}

TEST_F(FightLoopTest, ABigAttackInFlightWhenAFightIsWonNeverLandsInTheNext) {
    // The player releases a big attack and wins before it lands; the next fight opens at once.
    p->Power = 1000;
    t->StartFight();
    auto big = makeHandle<BaseDam>();
    big->Type = asInt(DamKind::Big);
    big->HowDam = 5000;
    // Releases the big attack; it is still in the air when the next line ends the fight.
    t->ManAttackOtherMan_BigAtt(p, e, big);
    // 100000 damage kills the enemy at once through the normal path, so the win, the reward and
    // the new position all follow before the big attack can land.
    t->CostHP(e, p, BaseDam{.HowDam = 100000, .Type = asInt(DamKind::Skill)});
    ASSERT_TRUE(t->FightIsEnd);
    ASSERT_EQ(t->EnemyLv, 1);

    const ManPtr player = t->tFighter[0];
    // With the enemy slowed the same way, no ordinary blow can fall within the 1.5 s watched. Any
    // life lost would have to come from the old big attack.
    player->Attack_CD = 1;  // its first attack comes 10 s in
    const ManPtr enemy = t.fighter(1);
    enemy->Attack_CD = 1;
    t->beforeFight_SetU();
    t->StartFight();
    t.seconds(1.5);
    EXPECT_FALSE(t->FightIsEnd);
    EXPECT_EQ(enemy->Hp, enemy->HpMax) << "the big attack of the won fight does not land";
    EXPECT_EQ(t->DamageCensus[0].size(), 1u) << "only the opening attack line";
}

// The quarter is taken from HpMax, not from the life left: 2000 goes to 1500 and then 1000, where
// a quarter of the remainder would leave 1125. The checks at 0.25 s and 0.45 s lie just behind the
// strikes at 0.2 s and 0.4 s.
TEST_F(FightLoopTest, SuddenDeathTakesAQuarterEveryFifthOfASecond) {
    e->HpMax = 2000;
    e->Hp = 2000;
    t->FightIsEnd = false;
    t->TimeByTime_TianLei();
    t.seconds(0.25);
    EXPECT_EQ(e->Hp, 1500);
    EXPECT_EQ(p->Hp, 900 - 225);
    t.seconds(0.2);
    EXPECT_EQ(e->Hp, 1000);
    EXPECT_EQ(p->Hp, 900 - 450);
}

TEST_F(FightLoopTest, GiveUpEndsTheRun) {
    t->EnemyLv = 4;
    t->tMap_Select = 2;
    const int gold = t->tGold;
    // Hidden first, so that its being visible afterwards must come from click_GiveUp.
    t->view.image_Main->visible = false;
    t->click_GiveUp();
    EXPECT_TRUE(t->FightIsEnd);
    EXPECT_TRUE(t->view.image_Main->visible);
    ASSERT_TRUE(t->view.image_DamageCensus);
    EXPECT_TRUE(t->view.image_DamageCensus->visible) << "the statistics of the last fight are shown";
    // A run that is given up is paid like a loss in the first world: 2 * map + 12 for each enemy
    // beaten, here 16 * 4 = 64.
    EXPECT_EQ(t->tGold, gold + (2 * 2 + 12) * 4);
    EXPECT_NE(t->tFighter[0], p);
}

TEST_F(FightLoopTest, EndOfFightRewards) {
    struct Case {
        const char* name;
        bool win;
        // select is the map played, frontier the furthest one open, enemyLv the position before
        // the fight, count the size of the line-up (-1 empties the list) and cleared the clears so
        // far in the other world.
        int world, select, frontier, enemyLv, count, cleared;
        std::vector<int> draws;
        int gold, fragments;
        std::string news;  // empty: no banner
        int selectAfter, frontierAfter, enemyLvAfter, clearedAfter;
    };
    // First-world wins pay 2 * map + 15 for each enemy, so map 2 gives 30 * 19. A repeat adds 20 *
    // (map + 1), 40 on map 1; a first clear adds far more. The broken world pays 20 for each enemy
    // on a win and 10 on a loss. The far journey pays 500 + 2 * clears before the fight: 520 at 10
    // and 1500 at 500, where the count stops rising. A loss there pays 5 for each enemy.
    const std::vector<Case> cases = {
        {"win with enemies left", true, 0, 0, 0, 4, 30, 0, {}, 0, 0, "", 0, 0, 5, 0},
        {"first clear of a map unlocks the next",
         true,
         0,
         2,
         2,
         29,
         30,
         0,
         {},
         30 * 19 + 300,
         0,
         "通关！已解锁新地图\n金币 + 870\n解锁了新技能！",
         3,
         3,
         30,
         0},
        {"a map cleared before",
         true,
         0,
         1,
         5,
         29,
         30,
         0,
         {},
         30 * 17 + 40,
         0,
         "通关！\n金币 + 550",
         1,
         5,
         30,
         0},
        {"the last map the first time",
         true,
         0,
         10,
         10,
         59,
         60,
         0,
         {},
         60 * 35 + 3100,
         0,
         "全通关！\n金币 + 5200",
         10,
         11,
         60,
         0},
        {"the last map again",
         true,
         0,
         10,
         11,
         59,
         60,
         0,
         {},
         60 * 35 + 220,
         0,
         "通关！\n金币 + 2320",
         10,
         11,
         60,
         0},
        {"the broken world",
         true,
         1,
         0,
         0,
         199,
         200,
         0,
         {},
         4000,
         0,
         "通关破碎世界！\n金币 + 4000",
         0,
         0,
         200,
         1},
        {"the far journey, lucky",
         true,
         2,
         0,
         0,
         39,
         40,
         10,
         {9},
         520,
         3,
         "胜利！\n金币 + 520\n装备碎片 + 3",
         0,
         0,
         40,
         11},
        {"the far journey, usual",
         true,
         2,
         0,
         0,
         39,
         40,
         10,
         {10},
         520,
         2,
         "胜利！\n金币 + 520\n装备碎片 + 2",
         0,
         0,
         40,
         11},
        {"the far journey's five hundredth clear",
         true,
         2,
         0,
         0,
         39,
         40,
         499,
         {10},
         1498,
         2,
         "胜利！\n金币 + 1498\n装备碎片 + 2",
         0,
         0,
         40,
         500},
        {"the far journey at the cap",
         true,
         2,
         0,
         0,
         39,
         40,
         500,
         {},
         1500,
         1,
         "胜利！\n金币 + 1500\n装备碎片 + 1",
         0,
         0,
         40,
         500},
        {"a line-up that is not loaded counts as cleared",
         true,
         0,
         3,
         5,
         0,
         -1,
         0,
         {},
         1 * 21 + 80,
         0,
         "通关！\n金币 + 101",
         3,
         5,
         1,
         0},
        {"loss in the first world",
         false,
         0,
         3,
         3,
         7,
         30,
         0,
         {},
         18 * 7,
         0,
         "再接再厉!\n\n金币 + 126",
         3,
         3,
         7,
         0},
        {"loss in the broken world",
         false,
         1,
         0,
         0,
         50,
         200,
         0,
         {},
         500,
         0,
         "再接再厉!\n\n金币 + 500",
         0,
         0,
         50,
         0},
        {"loss in the far journey",
         false,
         2,
         0,
         0,
         9,
         40,
         0,
         {},
         45,
         0,
         "再接再厉!\n\n金币 + 45",
         0,
         0,
         9,
         0},
        {"a loss at position 0 pays nothing",
         false,
         0,
         4,
         4,
         0,
         30,
         0,
         {},
         0,
         0,
         "再接再厉!\n\n金币 + 0",
         4,
         4,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.start();
        g.fighter(0);
        g.fighter(1);
        g->FightIsEnd = false;
        // The win restores the player from this snapshot, which StartFight would otherwise have
        // taken.
        g->tPlayer_YuanBen = g->tFighter[0]->Clone();
        g->whichWorld = c.world;
        g->tMap_Select = c.select;
        g->tMap_ZuiQian = c.frontier;
        g->tMapPass_ZuiQian = 7;
        g->EnemyLv = c.enemyLv;
        g->tEnemySet_All.assign(static_cast<std::size_t>(C_Fight::kFirstWorldMaps), {0, 0, 0, 0, 0});
        if (c.count >= 0) {
            g->tEnemySet_All[static_cast<std::size_t>(c.select)][0] = c.count;
        } else {
            // An empty list stands for a line-up that is not loaded; the win must treat the map as
            // cleared without indexing into it.
            g->tEnemySet_All.clear();
        }
        // Row 0 belongs to world 1 and row 1 to world 2, the same order as in
        // num_otherWorld_TongGuan. A first-world case watches slot 1, which must stay unchanged.
        g->tEnemySet_All_OtherWorld = {{c.world == 1 ? c.count : 200, 0, 0, 0, 0},
                                       {c.world == 2 ? c.count : 40, 0, 0, 0, 0}};
        g->num_otherWorld_TongGuan[c.world == 1 ? 0 : 1] = c.cleared;
        g.random().clear();
        for (int draw : c.draws)
            g.random().pushInt(draw);
        // A marker behind the case's own draws. If exactly one number is pending afterwards, the
        // reward took as many draws as listed: one too few leaves two, one too many takes the
        // marker.
        g.random().pushInt(0);
        const int gold = g->tGold;
        const int fragments = g->tEquipSuiPian;
        // Removes messages from the setup, so an empty log afterwards means that the fight's end
        // announced nothing.
        g->newsLog.clear();

        if (c.win) {
            g->FightWin();
        } else {
            g->FightLose();
        }

        EXPECT_TRUE(g->FightIsEnd);
        EXPECT_EQ(g.random().pending(), 1u);
        EXPECT_EQ(g->tGold - gold, c.gold);
        EXPECT_EQ(g->tEquipSuiPian - fragments, c.fragments);
        EXPECT_EQ(g->tMap_Select, c.selectAfter);
        EXPECT_EQ(g->tMap_ZuiQian, c.frontierAfter);
        EXPECT_EQ(g->EnemyLv, c.enemyLvAfter);
        EXPECT_EQ(g->num_otherWorld_TongGuan[c.world == 1 ? 0 : 1], c.clearedAfter);
        if (c.news.empty()) {
            EXPECT_TRUE(g->newsLog.empty());
            // Only the first case comes here. It is won on the frontier map, so the 7 set above
            // must have become 8.
            EXPECT_EQ(g->tMapPass_ZuiQian, 8) << "a win on the frontier map counts";
        } else {
            ASSERT_FALSE(g->newsLog.empty());
            EXPECT_EQ(g->newsLog.back(), c.news);
        }
    }
}

// Plays one whole fight of two default fighters; returns the frame it ended on.
struct FightResult {
    int frames;
    int playerHp, enemyHp;
    // Read from EnemyLv, which moves from 0 to 1 on a win and stays at 0 on a loss.
    bool playerWon;
};

FightResult playWholeFight(std::uint64_t seed) {
    TestGame g(seed);
    g.start();
    const ManPtr player = g.fighter(0);
    const ManPtr enemy = g.fighter(1);
    g->tEnemySet_All = {{30, 0, 0, 0, 0}};
    g->StartFight();
    int frames = 0;
    // The limit of two minutes lies well past sudden death at 60 s, so it is met only if a fight
    // fails to end.
    while (!g->FightIsEnd && frames < 60 * 120) {
        g.frames(1);
        ++frames;
    }
    // The two handles still point to the fighters that fought, so these are the lives at the last
    // blow and not those of a player restored after the win.
    return FightResult{frames, player->Hp, enemy->Hp, g->EnemyLv == 1};
}

TEST(WholeFight, TwoDefaultFightersPlayToTheEnd) {
    const FightResult first = playWholeFight(7);
    // Equal fighters, and the player's clocks are scheduled first in every frame, so its blows land first.
    EXPECT_TRUE(first.playerWon);
    EXPECT_EQ(first.enemyHp, 0);
    // Both lost the same life up to the last frame, so the player stands one blow (9) from death.
    EXPECT_GT(first.playerHp, 0);
    EXPECT_LE(first.playerHp, 9);
    // About 150 damage a second from each side (attacks every 7 frames, a big attack every few seconds):
    // 900 hit points last several seconds, well before sudden death at 60 s.
    EXPECT_GT(first.frames, 60 * 4);
    EXPECT_LT(first.frames, 60 * 20);

    // A second game built from the same seed must end on the same frame with the same lives; a
    // difference means that something outside the seed steers the fight.
    const FightResult second = playWholeFight(7);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.playerHp, first.playerHp);
    EXPECT_EQ(second.enemyHp, first.enemyHp);
}

}  // namespace
