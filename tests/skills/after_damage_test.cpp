// The after-damage family: every member's effect and statistics; routing by damage kind;
// and the members that chain, grow over a fight or act a moment later.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "skills/factory.h"
#include "support/skill_fixture.h"

namespace {

// The player (u), who owns the skills under test and has room to heal, attacks the enemy (e).
class AfterDamageTest : public SkillTest {
protected:
    // The totals expected further down start from this 500, for example 525 after heals of 5 and
    // 20, so a change here moves them too.
    AfterDamageTest() : SkillTest({.playerHp = 500}) {}
};

// Each row gives the player one skill, lands a hit and compares the full set of changed values and
// statistics lines. Members with a chance are pinned by their edge: 怒气 acts on a draw of 14 and
// not on 15, so a draw acts when it is below the chance, here 15 of 100.
TEST_F(AfterDamageTest, EveryMemberOnAnOrdinaryAttack) {
    using enum CensusKind;
    // Poison is needed for 食毒术, whose attack row expects nothing but the hit itself.
    constexpr DamKind attack = DamKind::Attack, poison = DamKind::Poison;
    struct Case {
        const char* name;
        // The level-5 rows that act expect six times the level-1 amount, such as 42 against 7 for
        // 吸血, so the step to level 5 is more than a plain multiple of the level.
        int lv;
        DamKind kind;
        // The critical and dodge draws that an attack takes first are not listed. An empty list
        // means that the row expects no draw by the skill, whether it acts without a chance or
        // stays idle.
        std::vector<int> draws;  // the member's own draws
        // Takes the player first and the enemy second, the reverse of landedHit(e, u, ...).
        Prepare setup;
        // Differences are counted from the state after the setup: with life set to 300, a loss of
        // 11 is written as -11.
        Values change;  // every value that changes, the hit of 10 included
        // An empty list demands that the skill writes no line at all. The amount need not equal
        // the change: 能量亏损 writes 7 for an energy change of -7, while 冰之拳 writes -7 and an extra
        // attack counts as 1.
        std::vector<CensusLine> lines;
    };
    const auto none = [](BaseMan&, BaseMan&) {};
    // The extra-attack rows expect just the energy, 4 for the attacker and 1 for the target,
    // because the blow itself lands later and is followed in LianJiChains.
    const std::vector<Case> cases = {
        {"冰之拳", 1, attack, {14}, none, {{"e.Hp", -10}, {"e.AttCD", -7}}, {{Other, -7, "累计降低1秒攻速"}}},
        {"冰之拳", 1, attack, {15}, none, {{"e.Hp", -10}}, {}},
        {"传说连击",
         1,
         attack,
         {27},
         none,
         {{"e.Hp", -10}, {"u.Energy", 4}, {"e.Energy", 1}},
         {{Other, 1, "额外攻击"}}},
        {"传说连击", 1, attack, {28}, none, {{"e.Hp", -10}}, {}},
        {"看破身影",
         1,
         attack,
         {},
         [](BaseMan&, BaseMan& e) { e.Evd = 10; },
         {{"e.Hp", -10}, {"e.Evd", -1}},
         {{Other, 1, "减少对方闪避"}}},
        {"怒气", 1, attack, {14}, none, {{"e.Hp", -10}, {"u.Crt", 1}}, {{Other, 1, "提升2秒暴击"}}},
        {"怒气", 1, attack, {15}, none, {{"e.Hp", -10}}, {}},
        // Triggers on 15 draws out of 100, whatever its text says.
        {"双枪速击", 1, attack, {14}, none, {{"e.Hp", -10}, {"u.AttCD", 5}}, {{Other, 5, "提升1秒攻速"}}},
        {"双枪速击", 1, attack, {15}, none, {{"e.Hp", -10}}, {}},
        {"小炸弹", 1, attack, {2}, none, {{"e.Hp", -30}}, {{Damage, 20, ""}}},
        {"小炸弹", 3, attack, {0}, none, {{"e.Hp", -70}}, {{Damage, 60, ""}}},
        {"小炸弹", 1, attack, {3}, none, {{"e.Hp", -10}}, {}},
        {"远古吸血", 1, attack, {}, none, {{"e.Hp", -10}, {"u.Hp", 3}}, {{Heal, 3, ""}}},
        {"灼热之手", 1, attack, {74}, none, {{"e.Hp", -10}, {"u.Crt", 1}}, {{Other, 1, "增加暴击"}}},
        {"灼热之手", 1, attack, {75}, none, {{"e.Hp", -10}}, {}},
        {"吸血", 1, attack, {29}, none, {{"e.Hp", -10}, {"u.Hp", 7}}, {{Heal, 7, ""}}},
        {"吸血", 5, attack, {0}, none, {{"e.Hp", -10}, {"u.Hp", 42}}, {{Heal, 42, ""}}},
        {"吸血", 1, attack, {30}, none, {{"e.Hp", -10}}, {}},
        {"额外伤害", 1, attack, {29}, none, {{"e.Hp", -17}}, {{Damage, 7, ""}}},
        {"额外伤害", 5, attack, {0}, none, {{"e.Hp", -52}}, {{Damage, 42, ""}}},
        {"额外伤害", 1, attack, {30}, none, {{"e.Hp", -10}}, {}},
        {"光明圣击", 1, attack, {49}, none, {{"e.Hp", -11}}, {{Damage, 1, ""}}},
        {"光明圣击", 5, attack, {0}, none, {{"e.Hp", -16}}, {{Damage, 6, ""}}},
        {"光明圣击", 1, attack, {50}, none, {{"e.Hp", -10}}, {}},
        {"额外能量", 1, attack, {29}, none, {{"e.Hp", -10}, {"u.Energy", 10}}, {{Other, 10, "获得能量"}}},
        {"额外能量", 5, attack, {0}, none, {{"e.Hp", -10}, {"u.Energy", 60}}, {{Other, 60, "获得能量"}}},
        {"额外能量", 1, attack, {30}, none, {{"e.Hp", -10}}, {}},
        {"连击",
         1,
         attack,
         {14},
         none,
         {{"e.Hp", -10}, {"u.Energy", 4}, {"e.Energy", 1}},
         {{Other, 1, "额外攻击"}}},
        {"连击", 1, attack, {15}, none, {{"e.Hp", -10}}, {}},
        {"弱化攻击", 1, attack, {6}, none, {{"e.Hp", -10}, {"e.Power", -1}}, {{Other, 1, "降低对方2秒攻击"}}},
        {"弱化攻击", 5, attack, {0}, none, {{"e.Hp", -10}, {"e.Power", -6}}, {{Other, 6, "降低对方2秒攻击"}}},
        {"弱化攻击", 1, attack, {7}, none, {{"e.Hp", -10}}, {}},
        {"刺疗", 1, attack, {19}, none, {{"e.Hp", -10}, {"u.Hp", 5}}, {{Heal, 5, ""}}},
        {"刺疗", 5, attack, {0}, none, {{"e.Hp", -10}, {"u.Hp", 30}}, {{Heal, 30, ""}}},
        {"刺疗", 1, attack, {20}, none, {{"e.Hp", -10}}, {}},
        // A critical rate of 100 makes the forced critical draw hit: 10 becomes 25.
        {"暴击回血",
         1,
         attack,
         {},
         [](BaseMan& u, BaseMan&) { u.Crt = 100; },
         {{"e.Hp", -25}, {"u.Hp", 15}},
         {{Heal, 15, ""}}},
        {"暴击回血", 1, attack, {}, none, {{"e.Hp", -10}}, {}},
        {"能量亏损", 1, attack, {39}, none, {{"e.Hp", -10}, {"e.Energy", -7}}, {{Other, 7, "减少对方能量"}}},
        {"能量亏损", 5, attack, {0}, none, {{"e.Hp", -10}, {"e.Energy", -42}}, {{Other, 42, "减少对方能量"}}},
        {"能量亏损", 1, attack, {40}, none, {{"e.Hp", -10}}, {}},
        {"攻击之盾", 1, attack, {7}, none, {{"e.Hp", -10}, {"u.Shield", 1}}, {{Other, 1, "获得圣盾"}}},
        {"攻击之盾", 5, attack, {0}, none, {{"e.Hp", -10}, {"u.Shield", 6}}, {{Other, 6, "获得圣盾"}}},
        {"攻击之盾", 1, attack, {8}, none, {{"e.Hp", -10}}, {}},
        {"致伤攻击", 1, attack, {}, none, {{"e.Hp", -10}, {"e.Wound", 5}}, {{Other, 5, "施加重伤"}}},
        {"致伤攻击", 5, attack, {}, none, {{"e.Hp", -10}, {"e.Wound", 30}}, {{Other, 30, "施加重伤"}}},
        {"毒攻击", 1, attack, {79}, none, {{"e.Hp", -10}, {"e.Poison", 1}}, {{Other, 1, "施加中毒"}}},
        {"毒攻击", 5, attack, {0}, none, {{"e.Hp", -10}, {"e.Poison", 6}}, {{Other, 6, "施加中毒"}}},
        {"毒攻击", 1, attack, {80}, none, {{"e.Hp", -10}}, {}},
        // Armour 20 turns the hit into 1 and loses 3; the skill takes 1 more.
        {"破甲攻击",
         1,
         attack,
         {},
         [](BaseMan&, BaseMan& e) { e.Buffs[asInt(BuffSlot::Armour)] = 20; },
         {{"e.Hp", -1}, {"e.Armour", -4}},
         {{Other, 1, "减少对方护甲"}}},
        // Armour 2 absorbs 2 and loses 1; the last layer goes and the count never drops below 0.
        {"破甲攻击",
         5,
         attack,
         {},
         [](BaseMan&, BaseMan& e) { e.Buffs[asInt(BuffSlot::Armour)] = 2; },
         {{"e.Hp", -8}, {"e.Armour", -2}},
         {{Other, 6, "减少对方护甲"}}},
        {"食毒术", 1, poison, {}, none, {{"e.Hp", -10}, {"u.Hp", 2}}, {{Heal, 2, ""}}},
        {"食毒术", 5, poison, {}, none, {{"e.Hp", -10}, {"u.Hp", 12}}, {{Heal, 12, ""}}},
        {"食毒术", 5, attack, {}, none, {{"e.Hp", -10}}, {}},
        {"涂毒武器", 1, attack, {59}, none, {{"e.Hp", -13}}, {{Damage, 3, ""}}},
        {"涂毒武器", 5, attack, {0}, none, {{"e.Hp", -28}}, {{Damage, 18, ""}}},
        {"涂毒武器", 1, attack, {60}, none, {{"e.Hp", -10}}, {}},
        {"清幽封印",
         1,
         attack,
         {6},
         [](BaseMan&, BaseMan& e) { e.Energy = 500; },
         {{"e.Hp", -10}, {"e.Energy", -100}, {"e.Wound", 100}},
         {{Other, 100, "减少对方能量和施加重伤"}}},
        {"清幽封印",
         3,
         attack,
         {6},
         [](BaseMan&, BaseMan& e) { e.Energy = 333; },
         {{"e.Hp", -10}, {"e.Energy", -66}, {"e.Wound", 66}},
         {{Other, 66, "减少对方能量和施加重伤"}}},
        {"清幽封印", 1, attack, {7}, [](BaseMan&, BaseMan& e) { e.Energy = 500; }, {{"e.Hp", -10}}, {}},
        {"涂毒",
         1,
         attack,
         {2},
         none,
         {{"e.Hp", -12}, {"e.Poison", 2}},
         {{Damage, 2, ""}, {Other, 2, "施加中毒"}}},
        {"涂毒",
         1,
         attack,
         {5},
         none,
         {{"e.Hp", -15}, {"e.Poison", 5}},
         {{Damage, 5, ""}, {Other, 5, "施加中毒"}}},
        {"涂毒",
         3,
         attack,
         {15},
         none,
         {{"e.Hp", -25}, {"e.Poison", 15}},
         {{Damage, 15, ""}, {Other, 15, "施加中毒"}}},
        {"汲血", 1, attack, {59, 5}, none, {{"e.Hp", -15}, {"u.Hp", 5}}, {{Other, 5, "窃取生命"}}},
        {"汲血", 2, attack, {0, 18}, none, {{"e.Hp", -28}, {"u.Hp", 18}}, {{Other, 18, "窃取生命"}}},
        {"汲血", 1, attack, {60}, none, {{"e.Hp", -10}}, {}},
        {"屠龙", 1, attack, {}, none, {{"e.Hp", -12}}, {{Damage, 2, ""}}},
        {"屠龙", 3, attack, {}, none, {{"e.Hp", -18}}, {{Damage, 8, ""}}},
        // Below 334 maximum life the level-1 share is 0: the hit asks for 0 and deals 1.
        {"屠龙",
         1,
         attack,
         {},
         [](BaseMan&, BaseMan& e) { e.HpMax = e.Hp = 300; },
         {{"e.Hp", -11}},
         {{Damage, 0, ""}}},
    };
    for (const Case& c : cases) {
        // Several rows share a name and a level, so the draws are needed to tell which one failed.
        SCOPED_TRACE(testing::Message()
                     << c.name << " Lv " << c.lv << " draws " << testing::PrintToString(c.draws));
        // The hit is handed over as a callable so that it can run after the setup. It reads e and
        // u when it runs, not when it is created, so it strikes the fighters in place at that
        // moment.
        expectMemberCase(c.name, c.lv, c.setup, c.change, c.lines,
                         [&] { landedHit(e, u, c.kind, 10, c.draws); });
    }
}

// The table shows that values inside the ranges work; here the values one step outside must be
// refused, which fixes both ends of each range.
TEST_F(AfterDamageTest, DrawRangesOfTheRandomAmounts) {
    // "涂毒" draws in [2·Lv, 5·Lv] and "汲血" in [5·Lv, 9·Lv]: a forced value just outside is refused.
    learn(u, "涂毒", 1);
    // At level 1 the range is 2 to 5, so 6 is one too many.
    EXPECT_THROW(landedHit(e, u, DamKind::Attack, 10, {6}), std::logic_error);
    // The exception leaves the hit half done with the skill already learned, so the next check
    // begins with new fighters.
    fresh();
    learn(u, "涂毒", 1);
    EXPECT_THROW(landedHit(e, u, DamKind::Attack, 10, {1}), std::logic_error);
    fresh();
    learn(u, "汲血", 1);
    // The leading 0 passes the chance of 汲血 and the second value is the amount: 10 lies just above
    // 9, and 4 in the last check lies just below 5.
    EXPECT_THROW(landedHit(e, u, DamKind::Attack, 10, {0, 10}), std::logic_error);
    fresh();
    learn(u, "汲血", 1);
    EXPECT_THROW(landedHit(e, u, DamKind::Attack, 10, {0, 4}), std::logic_error);
}

// With the whole family learned at once, a member that reacts to a wrong damage kind shows up as
// an extra draw, a changed life total or an unexpected statistics line.
TEST_F(AfterDamageTest, OnlyCiLiaoAndShiDuShuSeeOtherDamageKinds) {
    for (DamKind kind : {DamKind::Big, DamKind::Skill, DamKind::Poison}) {
        SCOPED_TRACE(testing::Message() << "damage kind " << asInt(kind));
        fresh();
        learnAllOfType(u, SkillType::AfterDam);
        // A new member of the family must be counted here. The assertion stops the test early
        // because the checks below rely on the full set being learned.
        ASSERT_EQ(u->Skills.size(), 29u);
        // "刺疗" draws once and heals 5; poison damage of 100 also gives "食毒术" its 0.2 share.
        landedHit(e, u, kind, 100, {0});
        // This spare draw is added after the hit, so a count of 1 means that the hit used up its
        // own single draw and left nothing behind.
        push({0});
        EXPECT_EQ(t.random().pending(), 1u);
        EXPECT_EQ(e->Hp, 800);
        // Poison gives 500 + 5 + 20, the 20 being 0.2 of the 100 damage; the other two kinds give
        // 500 + 5.
        EXPECT_EQ(u->Hp, kind == DamKind::Poison ? 525 : 505);
        for (const std::string& name : allSkillNames()) {
            const bool acted = name == "刺疗" || (name == "食毒术" && kind == DamKind::Poison);
            // Going through every statistics kind also catches a heal that is booked under a wrong
            // kind.
            for (CensusKind k : kAllCensusKinds)
                EXPECT_EQ(entry(0, k, name) != nullptr, acted && k == CensusKind::Heal) << name;
        }
    }
}

TEST_F(AfterDamageTest, CiLiaoIsConsideredOncePerHitOfAnyKind) {
    learn(u, "刺疗", 1);
    for (DamKind kind : {DamKind::Attack, DamKind::Big, DamKind::Skill, DamKind::Poison}) {
        SCOPED_TRACE(testing::Message() << "damage kind " << asInt(kind));
        // The fighters are kept through all four hits, so life is read again each round and the
        // heal of 5 is measured from there.
        const int hp = u->Hp;
        landedHit(e, u, kind, 10, {19});
        push({0});
        EXPECT_EQ(t.random().pending(), 1u);
        // The spare draw must go, or the next round would meet it ahead of its own 19.
        t.random().clear();
        EXPECT_EQ(u->Hp, hp + 5);
    }
    // One line collects the heals of all the hits: 4 × 5 = 20.
    EXPECT_EQ(entry(0, CensusKind::Heal, "刺疗")->tNumber, 20);
}

// Two ways for a hit to end before the after-damage step: the holy shield swallows it, or the
// target dies from it.
TEST_F(AfterDamageTest, KillingAndShieldedHitsFireNothing) {
    learnAllOfType(u, SkillType::AfterDam);
    // The holy shield takes the hit before any draw.
    e->Buffs[asInt(BuffSlot::HolyShield)] = 1;
    // Queued before the hit this time, so it would be missing afterwards if the attack or a skill
    // had drawn anything.
    push({0});
    hit(e, u, DamKind::Attack, 10);
    EXPECT_EQ(t.random().pending(), 1u);
    EXPECT_EQ(e->Hp, 900);
    EXPECT_EQ(skillLines(), 0);

    // The killing hit: the members that act without a chance would have written their lines.
    t.random().clear();
    // Life equal to the hit makes the blow exactly lethal: 10 - 10 = 0.
    e->Hp = 10;
    landedHit(e, u, DamKind::Attack, 10);
    EXPECT_FALSE(e->isLive);
    // 致伤攻击 needs no draw and would have left a wound, so 0 shows that it did not run.
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Wound)], 0);
    EXPECT_EQ(skillLines(), 0);
}

// Checks a chain between skills: two of them deal poison damage of their own during an ordinary
// attack, and 食毒术 answers each of those damages separately.
TEST_F(AfterDamageTest, ShiDuShuHealsOnThePoisonOfTuDuWuQiTuDuAndTicks) {
    learn(u, "涂毒武器", 1);
    learn(u, "涂毒", 1);
    learn(u, "食毒术", 5);
    // The ordinary attack itself heals nothing; 3 and 5 poison damage heal trunc(1.2 × trunc(1.0 × n)).
    landedHit(e, u, DamKind::Attack, 10, {0, 5});
    // The draws follow the order of learning: 0 passes the chance of 涂毒武器, then 5 is the amount of
    // 涂毒. Learned the other way round, 涂毒 would get 0, which is outside its range of 2 to 5.
    EXPECT_EQ(e->Hp, 900 - 10 - 3 - 5);
    // Each heal is cut to a whole number by itself: 3 × 1.2 = 3.6 gives 3 and 5 × 1.2 gives 6.
    // Healing the sum of 8 at once would give 9 as well, so the separate steps do not show in this
    // total.
    EXPECT_EQ(u->Hp, 500 + 3 + 6);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 5);

    // A poison tick on the enemy is credited to the player.
    e->Buffs[asInt(BuffSlot::Poison)] = 20;
    t->OneDuDam(e, u);
    EXPECT_EQ(u->Hp, 509 + 24);
    EXPECT_EQ(entry(0, CensusKind::Heal, "食毒术")->tNumber, 3 + 6 + 24);
}

// A dodge lowers the damage but does not cancel the after-damage step, so skills with a fixed
// amount keep their full effect.
TEST_F(AfterDamageTest, AnEvadedAttackStillFiresOrdinaryAttackMembers) {
    learn(u, "远古吸血", 1);
    learn(u, "额外伤害", 1);
    e->Evd = 100;
    // Not critical; dodged at 0 (chance 80): the attack deals 1.
    hit(e, u, DamKind::Attack, 10, {kNoCrt, 0, 0});
    // The dodged attack deals 1, and 额外伤害 still adds its full 7.
    EXPECT_EQ(e->Hp, 900 - 1 - 7);
    ASSERT_NE(entry(0, CensusKind::Heal, "远古吸血"), nullptr);
    // A share that turns 10 into 3 cuts 1 down to 0. The line is written even so, and its presence
    // is what proves that the skill fired.
    EXPECT_EQ(entry(0, CensusKind::Heal, "远古吸血")->tNumber, 0);
    EXPECT_EQ(u->Hp, 500);
}

// The bonus equals the number of times the skill has fired in the current fight, and a new fight
// must count from 1 again.
TEST_F(AfterDamageTest, GuangMingShengJiGrowsInAFightAndStartsAgainInTheNext) {
    learn(u, "光明圣击", 1);
    t->StartFight();
    // Serves the first fight. The second one reads tFighter[0] again, because the win puts the
    // saved copy in place.
    const ManPtr player = t->tFighter[0];
    for (int n = 1; n <= 3; ++n) {
        const int hp = e->Hp;
        landedHit(e, player, DamKind::Attack, 10, {0});
        // The three hits cost 11, 12 and 13 life.
        EXPECT_EQ(e->Hp, hp - 10 - n);
    }
    landedHit(e, player, DamKind::Attack, 10, {50});
    // The failed draw of 50 must not raise the counter. The skill is found at the back because it
    // was learned last.
    EXPECT_EQ(player->Skills.back()->SpellCount, 3);
    EXPECT_EQ(entry(0, CensusKind::Damage, "光明圣击")->tNumber, 1 + 2 + 3);

    // The win restores the player from its pre-fight copy.
    landedHit(e, player, DamKind::Skill, 5000);
    ASSERT_EQ(t->EnemyLv, 1);
    t.random().clear();
    const ManPtr next = t.fighter(1);
    t->StartFight();
    landedHit(next, t->tFighter[0], DamKind::Attack, 10, {0});
    // A counter carried over from the first fight would take 4 here instead of 1.
    EXPECT_EQ(next->Hp, 900 - 10 - 1);
}

TEST_F(AfterDamageTest, LianJiChains) {
    learn(u, "连击", 1);
    // The first attack draws 连击; so does each extra attack when it lands 0.7 s later.
    landedHit(e, u, DamKind::Attack, 10, {0});
    // A 14 lets the first extra attack call a second one; the 15 on the second ends the chain.
    for (int chance : {14, 15}) {
        // The draws must be queued before time moves, since the extra attack takes its critical,
        // dodge and chance draws while the clock runs.
        push({kNoCrt, kNoDodge, chance});
        // Waiting 0.8 s passes the 0.7 s delay once, so one attack lands per round: at 0.7 s and
        // at 1.4 s.
        t.seconds(0.8);
        EXPECT_TRUE(t.random().empty());
    }
    t.seconds(1.0);
    EXPECT_EQ(entry(0, CensusKind::Other, "连击")->tNumber, 2);
    // Extra attacks strike with the player's own Power, not with the 10 handed to the first hit.
    EXPECT_EQ(e->Hp, 900 - 10 - 2 * u->Power);
    // Two extra attacks bring 4 energy each; the opening attack brings none.
    EXPECT_EQ(u->Energy, 8);
}

// The statistics line is written when the draw succeeds, while the energy that normally comes with
// it, 4 and 1, stays away under a stun.
TEST_F(AfterDamageTest, ExtraAttacksAreCountedEvenWhenStunned) {
    learn(u, "连击", 1);
    learn(u, "传说连击", 1);
    u->XuanYun = 1.0;
    landedHit(e, u, DamKind::Attack, 10, {0, 0});
    EXPECT_EQ(entry(0, CensusKind::Other, "连击")->tNumber, 1);
    EXPECT_EQ(entry(0, CensusKind::Other, "传说连击")->tNumber, 1);
    EXPECT_EQ(u->Energy, 0);
    EXPECT_EQ(e->Energy, 0);
}

TEST_F(AfterDamageTest, PoisonBitesInTwoStepsThatStopWithTheFight) {
    struct Case {
        const char* name;
        // The chance is the forced draw, and perStep is the poison of one step, so a full bite
        // gives twice that.
        int lv, chance, perStep;
    };
    const std::vector<Case> cases = {
        {"毒咬", 1, 14, 2}, {"毒咬", 3, 0, 6}, {"剧毒咬", 1, 19, 4}, {"剧毒咬", 2, 0, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " Lv " << c.lv);
        // Both steps in a fight that runs on.
        fresh();
        learn(u, c.name, c.lv);
        landedHit(e, u, DamKind::Attack, 10, {c.chance});
        // The first step is scheduled too: right after the hit there is no poison, and one frame
        // later it has arrived.
        EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 0);
        t.frames(1);
        EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], c.perStep);
        // Long enough for the second step to fall due, which is what the two interrupted runs
        // below also wait for.
        t.seconds(1.1);
        EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 2 * c.perStep);
        EXPECT_EQ(entry(0, CensusKind::Other, c.name)->tNumber, 2 * c.perStep);
        EXPECT_EQ(entry(0, CensusKind::Other, c.name)->otherInfo, "施加中毒");

        // The fight ends between the steps.
        fresh();
        learn(u, c.name, c.lv);
        landedHit(e, u, DamKind::Attack, 10, {c.chance});
        t.frames(1);
        // The first step has already been applied and stays; the pending one must find the fight
        // over and add nothing.
        t->FightIsEnd = true;
        t.seconds(1.1);
        EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], c.perStep);

        // The fight is won and the next one runs before the second step.
        fresh();
        learn(u, c.name, c.lv);
        landedHit(e, u, DamKind::Attack, 10, {c.chance});
        t.frames(1);
        // FightIsEnd stays untouched here, so the raised enemy level is the sole sign that the
        // pending step belongs to an earlier fight.
        t->EnemyLv += 1;
        t.seconds(1.1);
        EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], c.perStep);
    }
    // A missed chance schedules nothing.
    fresh();
    learn(u, "毒咬", 1);
    landedHit(e, u, DamKind::Attack, 10, {15});
    t.seconds(1.5);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 0);
    // A skill that has not fired has no line at all, rather than a line with 0.
    EXPECT_EQ(entry(0, CensusKind::Other, "毒咬"), nullptr);
}

TEST_F(AfterDamageTest, NengLiangKuiSunCanDriveEnergyBelowZero) {
    learn(u, "能量亏损", 5);
    e->Energy = 10;
    landedHit(e, u, DamKind::Attack, 10, {0});
    // Level 5 takes 42, and 10 - 42 = -32: energy has no floor at 0 here, unlike the armour count
    // in the table above.
    EXPECT_EQ(e->Energy, -32);
}

}  // namespace
