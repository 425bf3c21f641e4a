// The periodic skills that act on their owner: one step of each at two levels,
// the quiet first period, conditions that skip a step but keep the chain, and the ends of a chain.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "skills/factory.h"
#include "support/skill_fixture.h"

namespace {

// Each case of a table starts a fresh() fight one stage on, so that no step of one case acts in the next.
using PeriodicSelfTest = StagedSkillTest;

// Each member over its first two steps: nothing during the first period, then the same step each period.
TEST_F(PeriodicSelfTest, EachMemberAtTwoLevels) {
    using enum CensusKind;
    // A probe lists its values in the order in which a row lists their changes, so {5, 100} under
    // powerAndHp means 5 more Power and 100 more Hp.
    const Probe hp = [](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.Hp}; };
    const Probe energy = [](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.Energy}; };
    const Probe power = [](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.Power}; };
    const Probe evasion = [](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.Evd}; };
    const Probe critical = [](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.Crt}; };
    const Probe powerAndHp = [](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.Power, u.Hp}; };
    // Both slots are read even for a skill that treats one of them: the 0 in {-5, 0} for "解毒"
    // checks that it leaves the wound alone.
    const Probe poisonAndWound = [](const BaseMan& u, const BaseMan&) {
        return std::vector<int>{u.Buffs[asInt(BuffSlot::Poison)], u.Buffs[asInt(BuffSlot::Wound)]};
    };
    // The slot is captured by value because the returned probe outlives this call; a reference to
    // the parameter would dangle by the time the table is run.
    auto slot = [](BuffSlot which) -> Probe {
        return [which](const BaseMan& u, const BaseMan&) { return std::vector<int>{u.Buffs[asInt(which)]}; };
    };
    const Prepare none = [](BaseMan&, BaseMan&) {};
    // Life starts far below the maximum so that two steps of healing fit: the largest heal used
    // with it, 180 a step, ends at 460 of 10000.
    const Prepare hurt = [](BaseMan& u, BaseMan&) {
        u.HpMax = 10000;
        u.Hp = 100;
    };
    // Sets both numbers, for skills whose step depends on where life stands. With a maximum of
    // 10000, 6000 lies above half for "生命充沛" and 100 below half for "生命顽强".
    auto life = [](int hpMax, int hp) -> Prepare {
        return [hpMax, hp](BaseMan& u, BaseMan&) {
            u.HpMax = hpMax;
            u.Hp = hp;
        };
    };
    // 100 layers outlast the strongest removal in the table, 30 a step, so 40 are left after two
    // steps and no step is cut short at zero.
    auto afflicted = [](BaseMan& u, BaseMan&) {
        u.Buffs[asInt(BuffSlot::Poison)] = 100;
        u.Buffs[asInt(BuffSlot::Wound)] = 100;
    };
    // The gain of "能量涌动" follows the energy already held, and both steps must still give the same
    // amount: from 500 the first adds 15, and the second, starting at 515, must add 15 again.
    auto withEnergy = [](int energy) -> Prepare {
        return [energy](BaseMan& u, BaseMan&) { u.Energy = energy; };
    };

    // A row holds the skill, its level, its period in seconds, the preparation, the random rolls
    // (none here), the probe, the changes one step makes and the statistics of one step. "万能解药"
    // counts activations, not layers, so its entry stays 1 at level 5 while 30 layers go. With no
    // energy "能量涌动" gains nothing, yet an entry of 0 is expected.
    const std::vector<PeriodicCase> cases = {
        {"回血", 1, 1.0, hurt, {}, hp, {30}, {{Heal, 30, ""}}},
        {"回血", 5, 1.0, hurt, {}, hp, {180}, {{Heal, 180, ""}}},
        {"收集能量", 1, 1.0, none, {}, energy, {35}, {{Other, 35, "获得能量"}}},
        {"收集能量", 10, 1.0, none, {}, energy, {489}, {{Other, 489, "获得能量"}}},
        {"慢热", 1, 1.0, none, {}, power, {1}, {{Other, 1, "增加攻击"}}},
        {"慢热", 5, 1.0, none, {}, power, {6}, {{Other, 6, "增加攻击"}}},
        {"自然痊愈", 1, 0.6, life(1000, 100), {}, hp, {10}, {{Heal, 10, ""}}},
        {"自然痊愈", 5, 0.6, life(1000, 100), {}, hp, {60}, {{Heal, 60, ""}}},
        {"生命力量", 1, 1.0, life(1000, 100), {}, hp, {50}, {{Heal, 50, ""}}},
        {"生命力量", 5, 1.0, life(1000, 100), {}, hp, {170}, {{Heal, 170, ""}}},
        {"自然回复", 1, 0.5, hurt, {}, hp, {2}, {{Heal, 2, ""}}},
        {"自然回复", 5, 0.5, hurt, {}, hp, {10}, {{Heal, 10, ""}}},
        {"生命充沛", 1, 1.0, life(10000, 6000), {}, hp, {42}, {{Heal, 42, ""}}},
        {"生命充沛", 10, 1.0, life(10000, 6000), {}, hp, {588}, {{Heal, 588, ""}}},
        {"生命顽强", 1, 1.0, life(10000, 100), {}, hp, {42}, {{Heal, 42, ""}}},
        {"生命顽强", 5, 1.0, life(10000, 100), {}, hp, {252}, {{Heal, 252, ""}}},
        {"气息感受", 1, 0.7, hurt, {}, hp, {9}, {{Heal, 9, ""}}},
        {"气息感受", 5, 0.7, hurt, {}, hp, {54}, {{Heal, 54, ""}}},
        {"光之盾", 1, 1.0, none, {}, slot(BuffSlot::HolyShield), {1}, {{Other, 1, "获得圣盾"}}},
        {"光之盾", 5, 1.0, none, {}, slot(BuffSlot::HolyShield), {6}, {{Other, 6, "获得圣盾"}}},
        {"灵动", 1, 0.5, none, {}, evasion, {1}, {{Other, 1, "增加闪避"}}},
        {"灵动", 5, 0.5, none, {}, evasion, {6}, {{Other, 6, "增加闪避"}}},
        {"热手", 1, 0.5, none, {}, critical, {1}, {{Other, 1, "获得暴击"}}},
        {"热手", 5, 0.5, none, {}, critical, {6}, {{Other, 6, "获得暴击"}}},
        {"定时修补", 1, 2.0, none, {}, slot(BuffSlot::Armour), {5}, {{Other, 5, "获得护甲"}}},
        {"定时修补", 5, 2.0, none, {}, slot(BuffSlot::Armour), {30}, {{Other, 30, "获得护甲"}}},
        {"万能解药", 1, 0.6, afflicted, {}, poisonAndWound, {-5, -5}, {{Other, 1, "发动次数"}}},
        {"万能解药", 5, 0.6, afflicted, {}, poisonAndWound, {-30, -30}, {{Other, 1, "发动次数"}}},
        {"生命回复", 1, 0.3, hurt, {}, hp, {2}, {{Heal, 2, ""}}},
        {"生命回复", 5, 0.3, hurt, {}, hp, {10}, {{Heal, 10, ""}}},
        {"能量恢复", 1, 0.25, none, {}, energy, {1}, {{Other, 1, "获得能量"}}},
        {"能量恢复", 5, 0.25, none, {}, energy, {5}, {{Other, 5, "获得能量"}}},
        {"力量源泉", 1, 0.3, hurt, {}, powerAndHp, {1, 20}, {{Other, 1, "增加攻击"}, {Heal, 20, ""}}},
        {"力量源泉", 5, 0.3, hurt, {}, powerAndHp, {5, 100}, {{Other, 5, "增加攻击"}, {Heal, 100, ""}}},
        {"解毒", 1, 0.6, afflicted, {}, poisonAndWound, {-1, 0}, {{Other, 1, "减少中毒"}}},
        {"解毒", 5, 0.6, afflicted, {}, poisonAndWound, {-5, 0}, {{Other, 5, "减少中毒"}}},
        {"疗伤", 1, 0.6, afflicted, {}, poisonAndWound, {0, -1}, {{Other, 1, "减少重伤"}}},
        {"疗伤", 5, 0.6, afflicted, {}, poisonAndWound, {0, -5}, {{Other, 5, "减少重伤"}}},
        {"能量涌动", 1, 0.3, withEnergy(0), {}, energy, {0}, {{Other, 0, "获得能量"}}},
        {"能量涌动", 1, 0.3, withEnergy(500), {}, energy, {15}, {{Other, 15, "获得能量"}}},
        {"能量涌动", 5, 0.3, withEnergy(100), {}, energy, {9}, {{Other, 9, "获得能量"}}},
    };
    for (const PeriodicCase& c : cases)
        expectTwoSteps(c);
}

// At exactly half life neither half-life member heals, yet both keep ticking.
TEST_F(PeriodicSelfTest, HalfLifeThresholdsAreStrict) {
    u->HpMax = 1000;
    u->Hp = 500;
    learn(u, "生命充沛", 1);
    learn(u, "生命顽强", 1);
    t->Spell_EveryTime_All(u);
    // Two periods of one second plus a margin, since a step may land slightly after its period is
    // up.
    t.seconds(2.1);
    EXPECT_EQ(u->Hp, 500);
    EXPECT_TRUE(t->DamageCensus[1].empty());

    // One point above half: only "生命充沛" heals, 501 + 42 = 543. That it heals at all shows its
    // chain outlived the two skipped steps.
    u->Hp = 501;
    t.seconds(1.0);
    EXPECT_EQ(u->Hp, 543);
    ASSERT_NE(entry(0, CensusKind::Heal, "生命充沛"), nullptr);
    EXPECT_EQ(entry(0, CensusKind::Heal, "生命顽强"), nullptr);

    // One point below half: only "生命顽强" heals, 499 + 42 = 541. This also relies on "生命充沛" not
    // stepping after that heal within the same second, because it would then find 541, above half,
    // and add another 42.
    u->Hp = 499;
    t.seconds(1.0);
    EXPECT_EQ(u->Hp, 541);
    ASSERT_NE(entry(0, CensusKind::Heal, "生命顽强"), nullptr);
    // Still the single heal from 501; a second one would make this 84.
    EXPECT_EQ(entry(0, CensusKind::Heal, "生命充沛")->tNumber, 42);
}

// "万能解药" shortens a stun by whole seconds only, so not at all below level 25.
TEST_F(PeriodicSelfTest, WanNengJieYaoShortensAStunOnlyFromLevel25) {
    struct Case {
        int lv;
        double stunAfterTwoSteps;
    };
    // 24 and 25 sit on either side of the boundary: at 25 each step takes off one second, so two
    // steps turn 5.0 into 3.0.
    for (const Case& c : std::vector<Case>{{1, 5.0}, {24, 5.0}, {25, 3.0}}) {
        SCOPED_TRACE(c.lv);
        fresh();
        u->XuanYun = 5.0;
        learn(u, "万能解药", c.lv);
        t->Spell_EveryTime_All(u);
        // Long enough for two steps of 0.6 seconds and too short for a third.
        t.seconds(1.25);
        // The unchanged 5.0 at levels 1 and 24 shows that time passing does not wear the stun down
        // here, so the drop at level 25 is the skill's own work.
        EXPECT_DOUBLE_EQ(u->XuanYun, c.stunAfterTwoSteps);
        // Both steps count as activations even when the stun is not shortened, and the stunned
        // owner's chain keeps running.
        EXPECT_EQ(entry(0, CensusKind::Other, "万能解药")->tNumber, 2);
    }
}

// A chain ends at the first step that finds its owner dead or the fight over, and does not come back.
TEST_F(PeriodicSelfTest, ChainStopsWhenTheOwnerDiesOrTheFightEnds) {
    struct Case {
        const char* how;
        // Both take the fixture itself, so a case can change the fight that the loop has just set
        // up.
        std::function<void(SkillFight&)> stop, resume;
    };
    // The first two cases flip a flag and put it back, which shows that a chain does not revive
    // once the condition is gone. The last two reach the same ends through real damage and have
    // nothing to undo.
    const std::vector<Case> cases = {
        {"owner dead", [](SkillFight& f) { f.u->isLive = false; }, [](SkillFight& f) { f.u->isLive = true; }},
        {"fight over", [](SkillFight& f) { f.t->FightIsEnd = true; },
         [](SkillFight& f) { f.t->FightIsEnd = false; }},
        {"owner killed", [](SkillFight& f) { f.hit(f.u, f.e, DamKind::Skill, 100000); }, [](SkillFight&) {}},
        {"opponent killed", [](SkillFight& f) { f.hit(f.e, f.u, DamKind::Skill, 100000); },
         [](SkillFight&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        fresh();
        u->HpMax = 10000;
        u->Hp = 5000;
        learn(u, "回血", 1);
        t->Spell_EveryTime_All(u);
        t.seconds(1.1);
        // Proves that the chain was running before it is stopped; otherwise the checks below would
        // pass without testing anything.
        ASSERT_EQ(entry(0, CensusKind::Heal, "回血")->tNumber, 30);

        c.stop(*this);
        // Read after the stop, because killing the owner changes its Hp.
        const int hp = u->Hp;
        // The next step has to fall due while the stop still holds. Resuming sooner would let that
        // step find a living owner and an open fight, and the chain would go on.
        t.seconds(1.0);
        c.resume(*this);
        // Room for three more steps: a chain that came back would add up to 90 Hp and raise the
        // total above 30.
        t.seconds(3.0);
        EXPECT_EQ(u->Hp, hp);
        EXPECT_EQ(entry(0, CensusKind::Heal, "回血")->tNumber, 30);
    }
}

// Statistics go to the side of the owner.
TEST_F(PeriodicSelfTest, EnemyChainsCountForTheEnemy) {
    e->Hp = 100;
    learn(e, "回血", 1);
    t->Spell_EveryTime_All(e);
    t.seconds(1.1);
    EXPECT_EQ(e->Hp, 130);
    ASSERT_NE(entry(1, CensusKind::Heal, "回血"), nullptr);
    // This index is not the side number that entry() takes: entry(1, ...) has just found the
    // enemy's heal, yet DamageCensus[1] is empty.
    EXPECT_TRUE(t->DamageCensus[1].empty());
}

}  // namespace
