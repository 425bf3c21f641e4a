// Multi-trigger skills: each operation in each category that knows it, the periodic loops on the virtual
// clock, and the counters they keep.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/factory.h"
#include "support/skill_fixture.h"

namespace {

// Each fresh() is a new fight one stage on, so loops left over from an earlier case stop at their stamp; the
// fifty enemies keep the run going.
class MultiTriggerTest : public StagedSkillTest {
protected:
    // The damage `coster` takes from a hit of `amount` and `kind`, its life restored afterwards.
    int lossFrom(const ManPtr& coster, const ManPtr& damer, DamKind kind, int amount) {
        // Only life is put back, so probes can be repeated without wearing the fighter down.
        // Counters and statistics keep adding up across calls, and the tests below rely on those
        // totals.
        const int before = coster->Hp;
        hit(coster, damer, kind, amount);
        const int loss = before - coster->Hp;
        coster->Hp = before;
        return loss;
    }
};

TEST_F(MultiTriggerTest, WardComesAndGoesOnTheClock) {
    learn(u, "万法莫侵");
    t->Spell_EveryTime_All(u);
    struct Probe {
        double at;
        bool warded;
    };
    // The times sit just before and after each switch, so a drift in the period or in the length
    // of the ward fails a probe. They must ascend, since the clock only runs forward.
    const std::vector<Probe> probes = {{0.0, false}, {1.4, false}, {1.6, true}, {2.1, true},
                                       {2.3, false}, {2.9, false}, {3.1, true}, {3.6, true},
                                       {3.8, false}, {4.4, false}, {4.6, true}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.at << " s");
        until(p.at);
        EXPECT_EQ(lossFrom(u, e, DamKind::Skill, 100), p.warded ? 1 : 100);
        EXPECT_EQ(lossFrom(u, e, DamKind::Poison, 100), p.warded ? 1 : 100);
        EXPECT_EQ(lossFrom(u, e, DamKind::Attack, 100), 100) << "attacks are never warded";
        EXPECT_EQ(lossFrom(u, e, DamKind::Big, 100), 100) << "big attacks are never warded";
    }
    // Five probes fall inside a ward, each with one skill hit and one poison hit, and each of
    // those hits loses 99 of its 100 damage: 990 in all.
    expectEntry(0, CensusKind::Other, "万法莫侵", 5 * 2 * 99, "减少伤害");
}

// Both fighters know the skill, so one blow tests the attacker's bonus and the defender's
// reduction. A draw below 30 triggers either; level 5 gives 5 × 3 × 1.2 = 18.
TEST_F(MultiTriggerTest, AttackAndDefenceDrawSeparately) {
    struct Case {
        int lv;
        DamKind kind;
        std::vector<int> draws;
        int toDam, beDam;
    };
    const std::vector<Case> cases = {
        {1, DamKind::Attack, {29, 29}, 3, 3}, {1, DamKind::Attack, {30, 29}, 0, 3},
        {1, DamKind::Attack, {29, 30}, 3, 0}, {5, DamKind::Attack, {0, 0}, 18, 18},
        {1, DamKind::Skill, {}, 0, 0},        {1, DamKind::Big, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Lv " << c.lv << " kind " << asInt(c.kind));
        fresh();
        learn(u, "攻与防", c.lv);
        learn(e, "攻与防", c.lv);
        // The order matters: the first draw goes to the attacker's call and the second to the
        // defender's. Skill and big-attack damage must use no draw at all, so nothing is queued
        // for them.
        push(c.draws);
        BaseDam d{100, asInt(c.kind), false};
        EXPECT_EQ(t->Spell_ToDamChangeDam_All(u, e, d), c.toDam);
        EXPECT_EQ(t->Spell_BeDamChangeDam_All(u, e, d), c.beDam);
        EXPECT_TRUE(t.random().empty());
        EXPECT_EQ(amountOf(0, CensusKind::Damage, "攻与防"), c.toDam);
        EXPECT_EQ(amountOf(1, CensusKind::Other, "攻与防"), c.beDam);
        // A case that prevents nothing may have no entry, so the label is checked only where one
        // exists.
        if (const BaseDamageCensus* in = entry(1, CensusKind::Other, "攻与防")) {
            EXPECT_EQ(in->otherInfo, "减少伤害");
        }
    }
}

// Each attack banks a quarter of its damage, rounded down per hit: 10, 10 and 3 give 2 + 2 + 0 =
// 4, whereas a quarter of their sum would give 5.
TEST_F(MultiTriggerTest, CounterPunishmentBanksAQuarterAndStrikesBack) {
    const SkillPtr bank = learn(u, "反击惩戒");
    t->Spell_EveryTime_All(u);
    for (int amount : {10, 10, 3})
        hit(u, e, DamKind::Attack, amount);
    EXPECT_EQ(bank->SpellCount, 4);
    for (DamKind kind : {DamKind::Big, DamKind::Skill, DamKind::Poison})
        hit(u, e, kind, 100);
    EXPECT_EQ(bank->SpellCount, 4) << "only ordinary attacks are banked";

    // The loop acts every 2 seconds, and the probe comes just after a step. It deals 4 × 1.5 = 6
    // and empties the bank, so the same damage is not paid out again.
    until(2.1);
    EXPECT_EQ(e->Hp, 894) << "1.5 times the bank of 4";
    EXPECT_EQ(bank->SpellCount, 0);
    EXPECT_EQ(entry(0, CensusKind::Damage, "反击惩戒")->tNumber, 6);

    until(4.1);
    EXPECT_EQ(e->Hp, 894) << "nothing banked, nothing dealt";
    EXPECT_EQ(entry(0, CensusKind::Damage, "反击惩戒")->tNumber, 6);

    // An empty step must not end the loop: 8 damage banks 2, and the next step deals 3.
    hit(u, e, DamKind::Attack, 8);
    until(6.1);
    EXPECT_EQ(e->Hp, 891) << "the loop goes on";
}

// The threshold is strict: with 1000 maximum life, 299 triggers the skill and 300 does not. The
// reduction is 2 per level times the level step, so level 5 prevents 5 × 2 × 1.2 = 12, whatever
// the kind of damage.
TEST_F(MultiTriggerTest, LastStandBelowThirtyPercent) {
    struct Case {
        int lv, hp;
        DamKind kind;
        int prevented;
    };
    const std::vector<Case> cases = {
        {1, 299, DamKind::Attack, 2}, {1, 299, DamKind::Poison, 2}, {1, 299, DamKind::Big, 2},
        {5, 299, DamKind::Skill, 12}, {1, 300, DamKind::Attack, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Lv " << c.lv << " life " << c.hp << " kind " << asInt(c.kind));
        fresh();
        learn(u, "绝地求生", c.lv);
        u->HpMax = 1000;
        u->Hp = c.hp;
        BaseDam d{100, asInt(c.kind), false};
        EXPECT_EQ(t->Spell_BeDamChangeDam_All(e, u, d), c.prevented);
        EXPECT_EQ(amountOf(0, CensusKind::Other, "绝地求生"), c.prevented);
    }

    // Every 0.3 seconds below 30 %: armour and a heal; nothing once life reaches exactly 30 %.
    fresh();
    learn(u, "绝地求生", 5);
    u->HpMax = 1000;
    // The heal at level 5 is 60, so starting at 240 the first step lands exactly on 300 and the
    // following steps find nothing to do.
    u->Hp = 240;
    t->Spell_EveryTime_All(u);
    until(0.25);
    EXPECT_EQ(u->Hp, 240);
    until(0.35);
    EXPECT_EQ(u->Hp, 300);
    EXPECT_EQ(u->Buffs[asInt(BuffSlot::Armour)], 6);
    EXPECT_EQ(entry(0, CensusKind::Heal, "绝地求生")->tNumber, 60);
    until(1.0);
    EXPECT_EQ(u->Hp, 300);
    EXPECT_EQ(u->Buffs[asInt(BuffSlot::Armour)], 6);
    // The loop has kept running while idle, so dropping below the threshold is enough to wake it.
    // The heal is not capped at 30 %: 299 becomes 359, and armour stacks from 6 to 12.
    u->Hp = 299;
    until(1.3);
    EXPECT_EQ(u->Hp, 359);
    EXPECT_EQ(u->Buffs[asInt(BuffSlot::Armour)], 12);
}

// At level 2 the owner's attacks gain 2 × 5 damage and attacks against the owner gain 2 × 2.
TEST_F(MultiTriggerTest, AngerRaisesAttacksBothWays) {
    learn(u, "怒意", 2);
    EXPECT_EQ(lossFrom(e, u, DamKind::Attack, 10), 20);
    EXPECT_EQ(lossFrom(u, e, DamKind::Attack, 10), 14);
    for (DamKind kind : {DamKind::Big, DamKind::Skill, DamKind::Poison}) {
        SCOPED_TRACE(asInt(kind));
        EXPECT_EQ(lossFrom(e, u, kind, 10), 10);
        EXPECT_EQ(lossFrom(u, e, kind, 10), 10);
    }
    EXPECT_EQ(entry(0, CensusKind::Damage, "怒意")->tNumber, 10);
    // The extra damage taken is booked as a negative amount. Both totals still match a single
    // attack each way, which shows that the other kinds of damage added nothing.
    EXPECT_EQ(entry(0, CensusKind::Other, "怒意")->tNumber, -4);
    EXPECT_EQ(entry(0, CensusKind::Other, "怒意")->otherInfo, "受到伤害提升");
}

// The heal each second is (1 + attacks taken) × level × level step. At level 5, it is 6 before any
// attack and 3 × 6 = 18 after two.
TEST_F(MultiTriggerTest, SteadfastBodyHealsMoreForEveryAttackTaken) {
    struct Case {
        int lv, attacks, first, second;
    };
    const std::vector<Case> cases = {
        {1, 3, 1, 4},
        {5, 2, 6, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Lv " << c.lv);
        fresh();
        const SkillPtr body = learn(u, "坚毅之躯", c.lv);
        u->Hp = 500;
        t->Spell_EveryTime_All(u);
        until(1.1);
        EXPECT_EQ(u->Hp, 500 + c.first);
        for (int i = 0; i < c.attacks; ++i)
            hit(u, e, DamKind::Attack, 10);
        for (DamKind kind : {DamKind::Big, DamKind::Skill, DamKind::Poison})
            hit(u, e, kind, 10);
        // The counter holds the plain number of attacks; the level enters only when the heal is
        // worked out.
        EXPECT_EQ(body->SpellCount, c.attacks) << "only ordinary attacks count";
        // Life is reset after the hits so that the next difference is the heal alone, well below
        // the maximum of 900.
        u->Hp = 500;
        until(2.1);
        EXPECT_EQ(u->Hp, 500 + c.second);
        EXPECT_EQ(entry(0, CensusKind::Heal, "坚毅之躯")->tNumber, c.first + c.second);
    }
}

}  // namespace
