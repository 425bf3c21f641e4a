// Heal modifiers and the debuff modifier: what each adds or sets off, the banked heal of "生命溢击" and the
// layer cut of "坚定".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/factory.h"
#include "support/skill_fixture.h"

namespace {

// The player (u) owns the modifiers under test and fights the enemy (e).
using HealDebuffTest = SkillTest;

TEST_F(HealDebuffTest, HealModifiersAddOrSetOff) {
    struct Case {
        const char* name;
        int lv;
        std::vector<int> draws;
        // What the modifier adds to the heal. It is 0 for the ones that set off something else,
        // such as poison on the enemy.
        int returned;
        int enemyPoison, attackCd, power;  // the player's values after the heal, and the enemy's poison
        int censusNumber;                  // -1: no entry
        const char* otherInfo;
    };
    // The draws sit on both sides of each threshold: "药毒" acts on 79 and not on 80, the two other
    // medicines on 19 and not on 20. Level 5 gives six times the level 1 value, 12 against 2.
    const std::vector<Case> cases = {
        {"治疗加成", 1, {}, 2, 0, 100, 9, 2, "回血加成"},
        {"治疗加成", 5, {}, 12, 0, 100, 9, 12, "回血加成"},
        {"药毒", 1, {79}, 0, 1, 100, 9, 1, "施加中毒"},
        {"药毒", 5, {0}, 0, 6, 100, 9, 6, "施加中毒"},
        {"药毒", 1, {80}, 0, 0, 100, 9, -1, ""},
        {"加速之药", 1, {19}, 0, 0, 102, 9, 2, "提升攻速"},
        {"加速之药", 5, {0}, 0, 0, 112, 9, 12, "提升攻速"},
        {"加速之药", 1, {20}, 0, 0, 100, 9, -1, ""},
        {"攻击之药", 1, {19}, 0, 0, 100, 10, 1, "获得攻击"},
        {"攻击之药", 5, {0}, 0, 0, 100, 15, 6, "获得攻击"},
        {"攻击之药", 1, {20}, 0, 0, 100, 9, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " Lv " << c.lv);
        fresh();
        learn(u, c.name, c.lv);
        push(c.draws);
        // Asks the modifiers directly about a heal of 50, so no life changes and the return value
        // is the bonus alone.
        EXPECT_EQ(t->Spell_ToHealChangeHeal_All(u, 50), c.returned);
        EXPECT_TRUE(t.random().empty());
        EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], c.enemyPoison);
        EXPECT_EQ(u->Attack_CD, c.attackCd);
        EXPECT_EQ(u->Power, c.power);
        if (c.censusNumber < 0) {
            EXPECT_EQ(entry(0, CensusKind::Other, c.name), nullptr);
        } else {
            expectEntry(0, CensusKind::Other, c.name, c.censusNumber, c.otherInfo);
        }
        // Long enough for the attack speed and power bonuses to run out; both must return exactly
        // to 100 and 9.
        t.seconds(1.6);
        EXPECT_EQ(u->Attack_CD, 100) << "timed changes undo themselves";
        EXPECT_EQ(u->Power, 9);
    }
}

TEST_F(HealDebuffTest, HealBonusEnlargesEvenAHealOfNothing) {
    learn(u, "治疗加成");
    u->Hp = 500;
    // A heal of 0 must not be dropped early, or the flat bonus of 2 would be lost.
    t->HealHP(u, 0);
    EXPECT_EQ(u->Hp, 502);
}

TEST_F(HealDebuffTest, LifeOverflowBanksTheAskedHealAndStrikesPerHundred) {
    // The skill is kept because its SpellCount is the bank: 250 pays for two blows and leaves 50.
    const SkillPtr bank = learn(u, "生命溢击");
    u->Hp = 100;
    t->HealHP(u, 250);
    EXPECT_EQ(e->Hp, 860) << "two blows of 20 from one heal";
    EXPECT_EQ(bank->SpellCount, 50);
    EXPECT_EQ(entry(0, CensusKind::Damage, "生命溢击")->tNumber, 40);

    // A heal swallowed whole by grievous wound still counts with the amount asked for.
    u->Buffs[asInt(BuffSlot::Wound)] = 500;
    // The bank goes from 50 to 110, which pays for one blow and leaves 10, although the wound used
    // up the whole 60.
    t->HealHP(u, 60);
    EXPECT_EQ(u->Buffs[asInt(BuffSlot::Wound)], 440);
    EXPECT_EQ(bank->SpellCount, 10);
    EXPECT_EQ(e->Hp, 840);

    // A bonus from "治疗加成" enlarges the heal but not the bank.
    fresh();
    const SkillPtr second = learn(u, "生命溢击", 5);
    learn(u, "治疗加成");
    u->Hp = 100;
    // With the bonus of 2 counted, the bank would reach 101 and strike already; it must stay at 99
    // until the next point.
    t->HealHP(u, 99);
    EXPECT_EQ(second->SpellCount, 99);
    EXPECT_EQ(e->Hp, 900);
    t->HealHP(u, 1);
    EXPECT_EQ(second->SpellCount, 0);
    EXPECT_EQ(e->Hp, 900 - 120) << "stepped 20 times 5";
}

TEST_F(HealDebuffTest, LifeOverflowStopsSpendingOnceABlowEndsTheFight) {
    const SkillPtr bank = learn(u, "生命溢击");
    e->Hp = 30;
    // The bank would pay for ten blows. The first leaves 10 life and the second kills, so 200 is
    // spent and 800 remains. The end of the fight has to be checked between blows, or the rest
    // would strike on and could win again.
    t->HealHP(u, 1000);
    EXPECT_FALSE(e->isLive);
    EXPECT_EQ(t->EnemyLv, 1) << "exactly one win";
    // Both blows count in full, although the second found only 10 life left.
    EXPECT_EQ(entry(0, CensusKind::Damage, "生命溢击")->tNumber, 40);
    EXPECT_EQ(bank->SpellCount, 800);
}

// The bounds of a chain: a heal nested past kMaxOverflowNesting only banks, and the spending under way goes
// on with it; past the blows of an instant or of a fight, the rest of the bank waits.
TEST_F(HealDebuffTest, LifeOverflowSpendsWithinItsBounds) {
    const SkillPtr bank = learn(u, "生命溢击");
    u->Hp = 100;
    t->overflowStrikes.depth = C_Fight::kMaxOverflowNesting;
    t->HealHP(u, 250);
    EXPECT_EQ(bank->SpellCount, 250) << "a heal past the nesting banks";
    EXPECT_EQ(e->Hp, 900);
    t->overflowStrikes.depth = 0;
    t->HealHP(u, 0);
    EXPECT_EQ(bank->SpellCount, 50) << "the next spending spends it";
    EXPECT_EQ(e->Hp, 860);
    EXPECT_EQ(t->overflowStrikes.depth, 0);

    // One blow left at this instant: the rest waits for a heal at a later instant.
    t->overflowStrikes.blows = C_Fight::kMaxOverflowBlowsPerInstant - 1;
    t->HealHP(u, 250);
    EXPECT_EQ(bank->SpellCount, 200);
    EXPECT_EQ(e->Hp, 840);
    t.frames(1);
    t->HealHP(u, 0);
    EXPECT_EQ(bank->SpellCount, 0);
    EXPECT_EQ(e->Hp, 800);

    // One blow left in this fight: from then on the bank only fills.
    t->overflowStrikes.fightBlows = C_Fight::kMaxOverflowBlowsPerFight - 1;
    t->HealHP(u, 300);
    t.frames(1);
    t->HealHP(u, 0);
    EXPECT_EQ(bank->SpellCount, 200);
    EXPECT_EQ(e->Hp, 780);
}

TEST_F(HealDebuffTest, FirmnessCutsPoisonAndWoundOnly) {
    const SkillPtr firm = learn(u, "坚定");
    struct Case {
        BuffSlot slot;
        int before, how, after;
    };
    // At level 1 each gain of poison or wound loses 3 layers: 4 + 1 becomes 2, and 1 + 1 stops at
    // 0 instead of -1. Removing layers is not touched, so 4 - 1 stays 3, and armour and holy
    // shield arrive whole.
    const std::vector<Case> cases = {
        {BuffSlot::Poison, 0, 5, 2},  {BuffSlot::Poison, 0, 3, 0}, {BuffSlot::Poison, 4, 1, 2},
        {BuffSlot::Wound, 0, 5, 2},   {BuffSlot::Armour, 0, 5, 5}, {BuffSlot::HolyShield, 0, 2, 2},
        {BuffSlot::Poison, 4, -1, 3}, {BuffSlot::Poison, 1, 1, 0},
    };
    int applied = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << asInt(c.slot) << " " << c.before << " + " << c.how);
        // Written directly into the slot, since change_Buff would already cut the starting layers.
        u->Buffs[asInt(c.slot)] = c.before;
        t->change_Buff(u, c.slot, c.how);
        EXPECT_EQ(u->Buffs[asInt(c.slot)], c.after);
        // Adds up the layers asked for, not the ones cut: 5 + 3 + 1 + 5 + 1 makes 15, so the entry
        // reads -15.
        if (c.how > 0 && (c.slot == BuffSlot::Poison || c.slot == BuffSlot::Wound)) applied += c.how;
    }
    EXPECT_EQ(entry(0, CensusKind::Other, "坚定")->tNumber, -applied) << "the negated layers being applied";
    EXPECT_EQ(entry(0, CensusKind::Other, "坚定")->otherInfo, "减少负面buff");
    EXPECT_EQ(firm->Lv, 1);

    // The opponent's poison from "药毒" passes through "坚定" too.
    learn(e, "药毒", 5);
    // The last case left no poison, so the 6 layers of level 5 lose 3 and 3 remain.
    push({0});
    t->HealHP(e, 10);
    EXPECT_EQ(u->Buffs[asInt(BuffSlot::Poison)], 3);
}

}  // namespace
