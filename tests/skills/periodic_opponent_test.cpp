// The periodic skills that act on the opponent: one step of each at two levels,
// extra attacks while stunned, the random doubling and extra attack, a step that kills, and the order of
// the two hits of "白刃战".

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "skills/factory.h"
#include "support/skill_fixture.h"

namespace {

// Each case of a table starts a fresh() fight one stage on, so that no step of one case acts in the next.
using PeriodicOpponentTest = StagedSkillTest;

// Each member over its first two steps: nothing during the first period, then the same step each period.
TEST_F(PeriodicOpponentTest, EachMemberAtTwoLevels) {
    using enum CensusKind;
    const Probe enemyHp = [](const BaseMan&, const BaseMan& e) { return std::vector<int>{e.Hp}; };
    const Probe bothHp = [](const BaseMan& u, const BaseMan& e) { return std::vector<int>{e.Hp, u.Hp}; };
    // Every launched normal attack gives the attacker 4 energy and the defender 1.
    const Probe energies = [](const BaseMan& u, const BaseMan& e) {
        return std::vector<int>{u.Energy, e.Energy};
    };
    const Probe bothPowers = [](const BaseMan& u, const BaseMan& e) {
        return std::vector<int>{u.Power, e.Power};
    };
    const Probe enemyStun = [](const BaseMan&, const BaseMan& e) {
        return std::vector<int>{static_cast<int>(std::lround(e.XuanYun * 100))};
    };
    const Probe enemyPoisonAndWound = [](const BaseMan&, const BaseMan& e) {
        return std::vector<int>{e.Buffs[asInt(BuffSlot::Poison)], e.Buffs[asInt(BuffSlot::Wound)]};
    };
    const Probe enemyHpAndWound = [](const BaseMan&, const BaseMan& e) {
        return std::vector<int>{e.Hp, e.Buffs[asInt(BuffSlot::Wound)]};
    };
    const Probe poisonAndSpeed = [](const BaseMan&, const BaseMan& e) {
        return std::vector<int>{e.Buffs[asInt(BuffSlot::Poison)], e.Attack_CD};
    };
    const Prepare none = [](BaseMan&, BaseMan&) {};
    const Prepare hurt = [](BaseMan& u, BaseMan&) { u.Hp = 100; };
    auto enemyLife = [](int hpMax, int hp) -> Prepare {
        return [hpMax, hp](BaseMan&, BaseMan& e) {
            e.HpMax = hpMax;
            e.Hp = hp;
        };
    };
    auto wounded = [](int layers) -> Prepare {
        return [layers](BaseMan&, BaseMan& e) { e.Buffs[asInt(BuffSlot::Wound)] = layers; };
    };
    auto gunner = [](int crt) -> Prepare {
        return [crt](BaseMan& u, BaseMan& e) {
            u.Crt = crt;
            e.HpMax = e.Hp = 10000;
        };
    };
    const Prepare strong = [](BaseMan&, BaseMan& e) {
        e.Power = 100;
        e.Energy = 100;
    };

    const std::vector<PeriodicCase> cases = {
        {"自动攻击", 1, 1.0, none, {}, energies, {4, 1}, {{Other, 1, "额外攻击"}}},
        {"自动攻击", 5, 1.0, none, {}, energies, {24, 6}, {{Other, 6, "额外攻击"}}},
        {"生命吸取", 1, 0.5, hurt, {}, bothHp, {-6, 6}, {{Damage, 6, ""}, {Heal, 6, ""}}},
        {"生命吸取", 5, 0.5, hurt, {}, bothHp, {-36, 36}, {{Damage, 36, ""}, {Heal, 36, ""}}},
        {"多头攻击", 1, 0.5, none, {0, 0}, energies, {4, 1}, {{Other, 1, "额外攻击"}}},
        {"多头攻击", 1, 0.5, none, {69, 69}, energies, {4, 1}, {{Other, 1, "额外攻击"}}},
        {"多头攻击", 1, 0.5, none, {70, 70}, energies, {8, 2}, {{Other, 2, "额外攻击"}}},
        {"多头攻击", 1, 0.5, none, {99, 99}, energies, {8, 2}, {{Other, 2, "额外攻击"}}},
        {"死亡射线", 1, 3.0, enemyLife(2000, 100000), {}, enemyHp, {-300}, {{Damage, 300, ""}}},
        {"死亡射线", 5, 3.0, enemyLife(2000, 100000), {}, enemyHp, {-1500}, {{Damage, 1500, ""}}},
        {"白刃战", 1, 0.25, none, {}, bothHp, {-10, -10}, {{Damage, 10, ""}}},
        {"白刃战", 5, 0.25, none, {}, bothHp, {-60, -60}, {{Damage, 60, ""}}},
        {"自动激光", 1, 0.8, enemyLife(1000, 1000), {}, enemyHp, {-10}, {{Damage, 10, ""}}},
        {"自动激光", 5, 0.8, enemyLife(1000, 1000), {}, enemyHp, {-60}, {{Damage, 60, ""}}},
        {"持续致伤", 1, 0.5, none, {}, enemyPoisonAndWound, {0, 25}, {{Other, 25, "施加重伤"}}},
        {"持续致伤", 5, 0.5, none, {}, enemyPoisonAndWound, {0, 150}, {{Other, 150, "施加重伤"}}},
        {"持续下毒", 1, 0.15, none, {}, enemyPoisonAndWound, {1, 0}, {{Other, 1, "施加中毒"}}},
        {"持续下毒", 5, 0.15, none, {}, enemyPoisonAndWound, {6, 0}, {{Other, 6, "施加中毒"}}},
        {"勾刺", 1, 2.0, none, {}, enemyHpAndWound, {-18, 27}, {{Damage, 18, ""}, {Other, 27, "施加重伤"}}},
        {"勾刺", 5, 2.0, none, {}, enemyHpAndWound, {-90, 135}, {{Damage, 90, ""}, {Other, 135, "施加重伤"}}},
        {"野性重击", 1, 3.0, none, {}, enemyStun, {50}, {{Other, 1, "发动次数"}}},
        {"野性重击", 5, 3.0, none, {}, enemyStun, {50}, {{Other, 1, "发动次数"}}},
        {"紫毒", 1, 0.25, none, {}, enemyPoisonAndWound, {1, 5}, {{Other, 1, "发动次数"}}},
        {"紫毒", 5, 0.25, none, {}, enemyPoisonAndWound, {5, 25}, {{Other, 1, "发动次数"}}},
        {"力量窃取", 1, 1.0, strong, {}, bothPowers, {1, -1}, {{Other, 1, "窃取攻击"}}},
        {"力量窃取", 5, 1.0, strong, {}, bothPowers, {5, -5}, {{Other, 5, "窃取攻击"}}},
        {"能量窃取", 1, 1.0, strong, {}, energies, {2, -2}, {{Other, 2, "窃取能量"}}},
        {"能量窃取", 5, 1.0, strong, {}, energies, {10, -10}, {{Other, 10, "窃取能量"}}},
        {"超魔法炮", 1, 2.0, gunner(0), {0, 0}, enemyHp, {-200}, {{Damage, 200, ""}}},
        {"超魔法炮", 1, 2.0, gunner(0), {99, 99}, enemyHp, {-200}, {{Damage, 200, ""}}},
        {"超魔法炮", 1, 2.0, gunner(50), {49, 49}, enemyHp, {-400}, {{Damage, 400, ""}}},
        {"超魔法炮", 1, 2.0, gunner(50), {50, 50}, enemyHp, {-200}, {{Damage, 200, ""}}},
        {"超魔法炮", 1, 2.0, gunner(100), {0, 0}, enemyHp, {-400}, {{Damage, 400, ""}}},
        {"超魔法炮", 1, 2.0, gunner(100), {99, 99}, enemyHp, {-400}, {{Damage, 400, ""}}},
        {"超魔法炮", 5, 2.0, gunner(0), {0, 0}, enemyHp, {-1200}, {{Damage, 1200, ""}}},
        {"自动飞弹", 1, 0.4, none, {}, enemyHp, {-12}, {{Damage, 12, ""}}},
        {"自动飞弹", 5, 0.4, none, {}, enemyHp, {-72}, {{Damage, 72, ""}}},
        {"重伤流血", 1, 0.4, wounded(100), {}, enemyHpAndWound, {-10, 0}, {{Damage, 10, ""}}},
        {"重伤流血", 5, 0.4, wounded(100), {}, enemyHpAndWound, {-60, 0}, {{Damage, 60, ""}}},
        {"重伤流血", 1, 0.4, wounded(0), {}, enemyHpAndWound, {-1, 0}, {{Damage, 0, ""}}},
        {"黏性毒剂", 1, 0.4, none, {}, poisonAndSpeed, {1, -2}, {{Other, 1, "发动次数"}}},
        {"黏性毒剂", 5, 0.4, none, {}, poisonAndSpeed, {6, -10}, {{Other, 1, "发动次数"}}},
    };
    for (const PeriodicCase& c : cases)
        expectTwoSteps(c);
}

// A stunned owner's extra attacks do not happen, but the statistics count every attempt.
TEST_F(PeriodicOpponentTest, ZiDongGongJiCountsAttemptsWhileStunned) {
    u->XuanYun = 10.0;
    learn(u, "自动攻击", 5);
    t->Spell_EveryTime_All(u);
    t.seconds(3.1);
    EXPECT_EQ(u->Energy, 0);
    EXPECT_EQ(e->Energy, 0);
    EXPECT_EQ(e->Hp, 900);
    EXPECT_EQ(entry(0, CensusKind::Other, "自动攻击")->tNumber, 18);
}

// A step whose damage wins the fight still writes its statistics; its successor stops at the fight's end.
TEST_F(PeriodicOpponentTest, StepThatKillsCountsAndTheChainStops) {
    e->Hp = 10;
    const int position = t->EnemyLv;
    learn(u, "自动飞弹", 1);
    t->Spell_EveryTime_All(u);
    t.seconds(0.5);
    EXPECT_TRUE(t->FightIsEnd);
    EXPECT_EQ(t->EnemyLv, position + 1);
    EXPECT_EQ(entry(0, CensusKind::Damage, "自动飞弹")->tNumber, 12);
    t.seconds(2.0);
    EXPECT_EQ(entry(0, CensusKind::Damage, "自动飞弹")->tNumber, 12);
}

// "白刃战" hits the opponent first: with both sides low, the owner wins and its own hit never lands.
TEST_F(PeriodicOpponentTest, BaiRenZhanHitsTheOpponentFirst) {
    u->Hp = 10;
    e->Hp = 10;
    const int position = t->EnemyLv;
    learn(u, "白刃战", 1);
    t->Spell_EveryTime_All(u);
    t.seconds(0.3);
    EXPECT_EQ(t->EnemyLv, position + 1) << "the fight was won";
    EXPECT_EQ(u->Hp, 10);
    EXPECT_EQ(e->Hp, 0);
}

// Each slow of "黏性毒剂" lasts 2 seconds, so five overlap; all are taken back once the chain has ended.
TEST_F(PeriodicOpponentTest, NianXingDuJiSlowsOverlap) {
    learn(u, "黏性毒剂", 1);
    t->Spell_EveryTime_All(u);
    const int period = TestGame::framesOf(0.4) + 1;
    t.frames(5 * period);
    EXPECT_EQ(e->Attack_CD, 100 - 5 * 2);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 5);
    t->FightIsEnd = true;
    t.seconds(2.1);
    EXPECT_EQ(e->Attack_CD, 100);
}

// Statistics go to the side of the owner, and the owner's opponent is whoever faces it.
TEST_F(PeriodicOpponentTest, EnemyChainsStrikeThePlayer) {
    learn(e, "自动飞弹", 1);
    t->Spell_EveryTime_All(e);
    t.seconds(0.5);
    EXPECT_EQ(u->Hp, 900 - 12);
    EXPECT_EQ(e->Hp, 900);
    ASSERT_NE(entry(1, CensusKind::Damage, "自动飞弹"), nullptr);
    EXPECT_EQ(entry(0, CensusKind::Damage, "自动飞弹"), nullptr);
}

}  // namespace
