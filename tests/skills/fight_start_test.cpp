// The fight-start skills: what each does as a fight begins (or a few seconds in),
// their statistics, the order of the two sides, and the fight stamp of the delayed members.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "skills/factory.h"
#include "support/skill_fixture.h"

namespace {

// Each case of a table starts a fresh() fight one stage on, so that no step of one case acts in the next.
using FightStartTest = StagedSkillTest;

// Each case compares the probed values before and after the skill acts, so the expected numbers
// are changes and do not depend on the fighters' starting values. Delayed members are also checked
// one frame before their time.
TEST_F(FightStartTest, EachMemberAtTwoLevels) {
    using enum CensusKind;
    const Probe power = [](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.Power}; };
    // Maximum and current life are read together, because a skill that raises the maximum has to
    // raise the current life by the same amount: "超级生命" gives 270 to both.
    const Probe hpMax = [](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.HpMax, u.Hp}; };
    const Probe hp = [](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.Hp}; };
    const Probe enemyHp = [](const BaseMan&, const BaseMan& e) { return std::vector<int>{e.Hp}; };
    const Probe enemyPower = [](const BaseMan&, const BaseMan& e) { return std::vector<int>{e.Power}; };
    const Probe attackSpeed = [](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.Attack_CD}; };
    const Probe evasion = [](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.Evd}; };
    const Probe critical = [](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.Crt}; };
    const Probe energy = [](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.Energy}; };
    // Stealing has to balance: what one side gains the other loses, so both powers are read in one
    // probe.
    const Probe bothPowers = [](const BaseMan& u, const BaseMan& e) {
        return std::vector<int>{u.Power, e.Power};
    };
    const Probe allFour = [](const BaseMan& u, const BaseMan&) {
        return std::vector<int>{u.HpMax, u.Power, u.Crt, u.Evd};
    };
    const Probe speedAndEvasion = [](const BaseMan& u, const BaseMan& e) {
        return std::vector<int>{e.Attack_CD, u.Evd};
    };
    // Builds a probe for one buff slot, on the opponent when the flag is set, otherwise on the
    // owner. The returned lambda outlives this call, so it captures its two parameters by value.
    auto slot = [](BuffSlot which, bool opponent) -> Probe {
        return [which, opponent](const BaseMan& u, const BaseMan& e) {
            return std::vector<int>{(opponent ? e : u).Buffs[asInt(which)]};
        };
    };
    const Prepare none = [](BaseMan&, BaseMan&) {};
    // Round values that give whole numbers at 10 %: 50, 20 and 30 rise by 5, 2 and 3, and at 50 %
    // by 25, 10 and 15.
    const Prepare blessed = [](BaseMan& u, BaseMan&) {
        u.Power = 50;
        u.Crt = 20;
        u.Evd = 30;
    };

    struct Case {
        const char* name;
        int lv;
        Prepare setup;
        std::vector<int> draws;
        double delay;  // when the effect comes: 0 at once, else that many seconds into the fight
        Probe probe;
        // Expected difference for each probed value, in the order in which the probe lists them.
        // Losses are negative here, while the number in the entry can be positive, as with "生命剥离":
        // -225 and 225.
        std::vector<int> change;
        CensusKind kind;
        int number;
        const char* otherInfo;
    };
    // Percentages drop the fraction: "超级力量" on the starting power of 9 gives 2, not 2.7, and on
    // 100 it gives 30. Where the level is stepped, level 5 counts as 6, so "蓄力" goes from 9 to 54;
    // "攻击增加" and "迅攻" grow by plain multiples instead, 1 to 5 and 2 to 10. "追风" stops at 30 even
    // at level 40. "以守取攻" with 399 maximum life gains 0 and still writes its entry.
    const std::vector<Case> cases = {
        {"超级力量", 1, none, {}, 0, power, {2}, Other, 2, "攻击提升"},
        {"超级力量",
         1,
         [](BaseMan& u, BaseMan&) { u.Power = 100; },
         {},
         0,
         power,
         {30},
         Other,
         30,
         "攻击提升"},
        {"超级生命", 1, none, {}, 0, hpMax, {270, 270}, Other, 270, "生命提升"},
        {"生命剥离", 1, none, {}, 0, enemyHp, {-225}, Damage, 225, ""},
        {"生命剥离",
         1,
         [](BaseMan&, BaseMan& e) { e.HpMax = e.Hp = 1000; },
         {},
         0,
         enemyHp,
         {-250},
         Damage,
         250,
         ""},
        {"力量削弱",
         1,
         [](BaseMan&, BaseMan& e) { e.Power = 100; },
         {},
         0,
         enemyPower,
         {-2},
         Other,
         2,
         "降低对方攻击"},
        {"力量削弱",
         5,
         [](BaseMan&, BaseMan& e) { e.Power = 100; },
         {},
         0,
         enemyPower,
         {-12},
         Other,
         12,
         "降低对方攻击"},
        {"亢奋", 1, none, {}, 0, attackSpeed, {30}, Other, 30, "前1.5秒提升攻速"},
        {"亢奋", 5, none, {}, 0, attackSpeed, {150}, Other, 150, "前1.5秒提升攻速"},
        {"短暂力量", 1, none, {}, 0, power, {6}, Other, 6, "前2秒提升攻击"},
        {"短暂力量", 5, none, {}, 0, power, {36}, Other, 36, "前2秒提升攻击"},
        {"提前能量", 1, none, {}, 0, energy, {150}, Other, 150, "获得能量"},
        {"提前能量", 5, none, {}, 0, energy, {750}, Other, 750, "获得能量"},
        {"先发制人", 1, none, {150}, 0, enemyHp, {-150}, Damage, 150, ""},
        {"先发制人", 5, none, {700}, 0, enemyHp, {-840}, Damage, 840, ""},
        {"延迟补给", 1, [](BaseMan& u, BaseMan&) { u.Hp = 100; }, {}, 6, hp, {250}, Heal, 250, ""},
        {"延迟补给",
         5,
         [](BaseMan& u, BaseMan&) {
             // The maximum is raised because a heal of 1500 would not fit under the usual 900 and
             // the probe would show less than the skill gives.
             u.HpMax = 5000;
             u.Hp = 100;
         },
         {},
         6,
         hp,
         {1500},
         Heal,
         1500,
         ""},
        {"蓄力", 1, none, {}, 5, power, {9}, Other, 9, "5秒后获得攻击"},
        {"蓄力", 5, none, {}, 5, power, {54}, Other, 54, "5秒后获得攻击"},
        {"以攻取守", 1, none, {}, 0, hpMax, {72, 72}, Other, 72, "增加生命"},
        {"以攻取守", 5, none, {}, 0, hpMax, {432, 432}, Other, 432, "增加生命"},
        {"以守取攻", 1, [](BaseMan& u, BaseMan&) { u.HpMax = 399; }, {}, 0, power, {0}, Other, 0, "增加攻击"},
        {"以守取攻", 1, [](BaseMan& u, BaseMan&) { u.HpMax = 800; }, {}, 0, power, {2}, Other, 2, "增加攻击"},
        {"以守取攻",
         5,
         [](BaseMan& u, BaseMan&) { u.HpMax = 800; },
         {},
         0,
         power,
         {12},
         Other,
         12,
         "增加攻击"},
        {"飞舞", 1, none, {}, 0, evasion, {30}, Other, 30, "前2秒提升闪避"},
        {"飞舞", 2, none, {}, 0, evasion, {60}, Other, 60, "前2秒提升闪避"},
        {"窃取力量",
         1,
         [](BaseMan&, BaseMan& e) { e.Power = 100; },
         {},
         0,
         bothPowers,
         {1, -1},
         Other,
         1,
         "窃取攻击"},
        {"窃取力量",
         5,
         [](BaseMan&, BaseMan& e) { e.Power = 100; },
         {},
         0,
         bothPowers,
         {6, -6},
         Other,
         6,
         "窃取攻击"},
        {"战前圣盾", 1, none, {}, 0, slot(BuffSlot::HolyShield, false), {4}, Other, 4, "获得圣盾"},
        {"战前圣盾", 5, none, {}, 0, slot(BuffSlot::HolyShield, false), {24}, Other, 24, "获得圣盾"},
        {"抢先致伤", 1, none, {}, 0, slot(BuffSlot::Wound, true), {230}, Other, 230, "施加重伤"},
        {"抢先致伤", 5, none, {}, 0, slot(BuffSlot::Wound, true), {1380}, Other, 1380, "施加重伤"},
        {"战前护甲", 1, none, {}, 0, slot(BuffSlot::Armour, false), {13}, Other, 13, "获得护甲"},
        {"战前护甲", 5, none, {}, 0, slot(BuffSlot::Armour, false), {78}, Other, 78, "获得护甲"},
        {"提前下毒", 1, none, {}, 0, slot(BuffSlot::Poison, true), {27}, Other, 27, "施加中毒"},
        {"提前下毒", 5, none, {}, 0, slot(BuffSlot::Poison, true), {162}, Other, 162, "施加中毒"},
        {"狂力", 1, [](BaseMan& u, BaseMan&) { u.Crt = 25; }, {}, 1.1, power, {2}, Other, 2, "攻击提升"},
        {"狂力", 5, [](BaseMan& u, BaseMan&) { u.Crt = 25; }, {}, 1.1, power, {12}, Other, 12, "攻击提升"},
        {"生命增强", 1, none, {}, 0, hpMax, {90, 90}, Other, 90, "生命提升"},
        {"生命增强", 5, none, {}, 0, hpMax, {540, 540}, Other, 540, "生命提升"},
        {"神圣祝福", 1, blessed, {}, 0, allFour, {90, 5, 2, 3}, Other, 1, "生命、攻击、暴击、闪避提升10%"},
        {"神圣祝福",
         5,
         blessed,
         {},
         0,
         allFour,
         {450, 25, 10, 15},
         Other,
         5,
         "生命、攻击、暴击、闪避提升50%"},
        {"攻击增加", 1, none, {}, 0, power, {1}, Other, 1, "攻击提升"},
        {"攻击增加", 5, none, {}, 0, power, {5}, Other, 5, "攻击提升"},
        {"追风", 1, none, {}, 0, attackSpeed, {1}, Other, 1, "攻速提升"},
        {"追风", 40, none, {}, 0, attackSpeed, {30}, Other, 30, "攻速提升"},
        {"迅攻", 1, [](BaseMan& u, BaseMan&) { u.Evd = 14; }, {}, 0, critical, {2}, Other, 2, "暴击提升"},
        {"迅攻", 5, [](BaseMan& u, BaseMan&) { u.Evd = 14; }, {}, 0, critical, {10}, Other, 10, "暴击提升"},
        {"腾云", 1, none, {}, 0, speedAndEvasion, {-2, 1}, Other, 0, "闪避提升1对方攻速降低2%"},
        {"腾云", 30, none, {}, 0, speedAndEvasion, {-60, 30}, Other, 0, "闪避提升30对方攻速降低60%"},
        {"爆发能量", 1, none, {}, 0, energy, {250}, Other, 250, "获得能量"},
        {"爆发能量", 2, none, {}, 0, energy, {500}, Other, 500, "获得能量"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " Lv" + std::to_string(c.lv));
        fresh();
        // The setup runs before the skill is learned and before the snapshot below, so the values
        // it sets are the basis for the skill and never part of the measured change.
        c.setup(*u, *e);
        push(c.draws);
        learn(u, c.name, c.lv);
        // The snapshot is taken after learn, so a change made by learning itself would not be
        // mistaken for the effect of the fight start.
        const std::vector<int> before = c.probe(*u, *e);
        t->Spell_FightStart_All(u);
        if (c.delay > 0) {
            // Stops one frame short of the due time, where neither the value nor the statistics
            // may have moved; the two frames after that carry the fight just past it.
            t.frames(TestGame::framesOf(c.delay) - 1);
            EXPECT_EQ(c.probe(*u, *e), before) << "too early";
            EXPECT_EQ(entry(0, c.kind, c.name), nullptr) << "counted before it fired";
            t.frames(2);
        }
        EXPECT_EQ(minus(c.probe(*u, *e), before), c.change);
        // An unused draw would mean that the skill did not roll as expected.
        EXPECT_TRUE(t.random().empty());
        expectEntry(0, c.kind, c.name, c.number, c.otherInfo);
    }
}

// At level 1 the draw is the damage; at level 5 it is raised by a fifth and the fraction dropped,
// so 500 gives 600 and 1004 gives 1204, not 1204.8.
TEST_F(FightStartTest, XianFaZhiRenDrawsFromItsWholeRange) {
    struct Case {
        int lv, draw, damage;
    };
    for (const Case& c : std::vector<Case>{{1, 100, 100}, {1, 200, 200}, {5, 500, 600}, {5, 1004, 1204}}) {
        SCOPED_TRACE(c.draw);
        fresh();
        // The usual 900 life would not survive the largest blow of 1204, so the enemy gets enough
        // to show the full loss.
        e->HpMax = e->Hp = 5000;
        learn(u, "先发制人", c.lv);
        push({c.draw});
        t->Spell_FightStart_All(u);
        EXPECT_EQ(e->Hp, 5000 - c.damage);
    }
    // A forced draw outside [100·Lv, 201·Lv) is refused, so the draw asks for exactly that range.
    struct Outside {
        int lv, draw;
    };
    // These are the values just outside each end: level 1 accepts 100 to 200 and level 5 accepts
    // 500 to 1004.
    for (const Outside& c : std::vector<Outside>{{1, 99}, {1, 201}, {5, 499}, {5, 1005}}) {
        SCOPED_TRACE(c.draw);
        fresh();
        learn(u, "先发制人", c.lv);
        push({c.draw});
        // The exception comes from the forced draw being refused when the skill asks for its
        // range, so a range one wider at either end would let a case pass without throwing.
        EXPECT_THROW(t->Spell_FightStart_All(u), std::logic_error);
    }
}

// The timed changes last exactly as long as their texts say.
TEST_F(FightStartTest, TimedChangesWearOff) {
    // All three run together, so that the end of one is seen to leave the others in place: attack
    // speed is back after 1.5 seconds while power and evasion hold until 2.
    for (const char* name : {"亢奋", "短暂力量", "飞舞"})
        learn(u, name, 1);
    t->Spell_FightStart_All(u);
    // One frame before the end the bonus of 30 still stands, and two frames later it is gone.
    t.frames(TestGame::framesOf(1.5) - 1);
    EXPECT_EQ(u->Attack_CD, 130);
    t.frames(2);
    EXPECT_EQ(u->Attack_CD, 100);
    EXPECT_EQ(u->Power, 15);
    EXPECT_EQ(u->Evd, 30);
    // Half a second more reaches one frame past the two-second mark, where power falls from 15
    // back to 9 and evasion from 30 to 0.
    t.frames(TestGame::framesOf(0.5));
    EXPECT_EQ(u->Power, 9);
    EXPECT_EQ(u->Evd, 0);
}

// A delayed member reads its level and the owner's stats when it fires, not when the fight starts.
TEST_F(FightStartTest, DelayedStepReadsLevelAndStatsWhenItFires) {
    learn(u, "狂力", 1);
    t->Spell_FightStart_All(u);
    // Both values change after the start and before the step is due. One power per ten points of
    // critical gives 3, and level 5 makes that 18; a level remembered from the start would give
    // just 3.
    u->Crt = 35;
    u->Skills[0]->Lv = 5;
    t.seconds(1.2);
    EXPECT_EQ(u->Power, 9 + 18);
}

// A delayed member checks only the stamp: it still fires after the fight has ended, but not in a later one.
TEST_F(FightStartTest, DelayedStepChecksOnlyTheStamp) {
    learn(u, "蓄力", 1);
    t->Spell_FightStart_All(u);
    // Only the flag is set and the fight's stamp stays the same, so the step still adds its 9 to
    // the power of 9.
    t->FightIsEnd = true;
    t.seconds(5.1);
    EXPECT_EQ(u->Power, 18);
}

// The player's fight-start skills run first: the enemy's "超级力量" takes 30 % of the power left to it.
TEST_F(FightStartTest, EnemySkillsSeeWhatThePlayersDid) {
    // With 10 power the order shows in the result: 1 is stolen first, and 30 % of the remaining 9
    // is 2. Had the enemy gone first, 30 % of 10 would have given 3.
    e->Power = 10;
    learn(u, "窃取力量", 1);
    learn(e, "超级力量", 1);
    // StartFight runs the skills of both sides, unlike Spell_FightStart_All(u), which the other
    // tests call for the player alone.
    t->StartFight();
    EXPECT_EQ(u->Power, 10);
    EXPECT_EQ(e->Power, 9 + 2);
    expectEntry(1, CensusKind::Other, "超级力量", 2, "攻击提升");
}

// "爆发能量" drains for the whole fight, past ten seconds and below zero, and its line shows the net energy.
TEST_F(FightStartTest, BaoFaNengLiangDrainsUntilTheFightEnds) {
    learn(u, "爆发能量", 1);
    t->Spell_FightStart_All(u);
    EXPECT_EQ(u->Energy, 250);
    // The first drain of 20 comes one second in, so the energy is still 250 a frame earlier.
    t.frames(TestGame::framesOf(1.0) - 1);
    EXPECT_EQ(u->Energy, 250);
    t.frames(2);
    EXPECT_EQ(u->Energy, 230);

    t.seconds(24.0);
    // 250 less twenty drains of 20 is -150. Being below that proves the drain went on for more
    // than twenty steps and was not stopped at zero.
    EXPECT_LT(u->Energy, 250 - 20 * 20);
    EXPECT_LT(u->Energy, 0);
    // The entry follows the drain, so it has to equal the current energy, negative by now, and not
    // the 250 first granted.
    expectEntry(0, CensusKind::Other, "爆发能量", u->Energy, "获得能量");

    // The flag stays set for two seconds, long enough for the next drain to come due and find the
    // fight over. Clearing it afterwards shows that the chain has really ended: a step that merely
    // skipped its drain and scheduled another would take energy again.
    t->FightIsEnd = true;
    const int atEnd = u->Energy;
    t.seconds(2.0);
    t->FightIsEnd = false;
    t.seconds(2.0);
    EXPECT_EQ(u->Energy, atEnd);
}

}  // namespace
