// Stat and status changes: floors, change debts, timed reversals and the fight stamp.

#include <gtest/gtest.h>

#include <vector>

#include "support/skill_fixture.h"

namespace {

// Two default fighters in a running fight with no clocks: the player (u) and the enemy (e).
using StatsTest = SkillTest;

// Selects the field, the debt counter and the change call that a case works on. Power, Crt and Evd
// keep their debts in ChangeShuXing_YiChu at 0, 1 and 2, the same order as here, while attack
// speed has a counter of its own.
enum class Stat { Power, Crt, Evd, AttCD };

// A fall stops at the floor, 0 for Crt and Evd and 1 for Power and attack speed, and the part that
// did not fit becomes debt. A later rise pays the debt first and only the rest reaches the value,
// so a fall and its reversal cancel out. From attack speed 50, a fall of 60 would give -10: the
// value stops at 1 with a debt of 11, and the rise of 60 pays 11 and adds 49, back to 50.
TEST_F(StatsTest, ChangeDebtsAndFloors) {
    struct Step {
        // The change to apply, then the value and the debt expected right after it. Steps of one
        // case build on each other.
        int how, value, debt;
    };
    struct Case {
        const char* name;
        Stat stat;
        int start;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"critical 4, fall of 10 and its reversal", Stat::Crt, 4, {{-10, 0, 6}, {10, 4, 0}}},
        {"critical 15, two falls of 10 and their reversals",
         Stat::Crt,
         15,
         {{-10, 5, 0}, {-10, 0, 5}, {10, 5, 0}, {10, 15, 0}}},
        {"a rise smaller than the debt only repays it",
         Stat::Crt,
         4,
         {{-10, 0, 6}, {3, 0, 3}, {3, 0, 0}, {1, 1, 0}}},
        {"evasion keeps its own debt", Stat::Evd, 10, {{-30, 0, 20}, {25, 5, 0}}},
        {"power within range", Stat::Power, 9, {{-5, 4, 0}, {5, 9, 0}}},
        {"power stops at 1", Stat::Power, 9, {{-20, 1, 11}}},
        {"attack speed 50, fall of 60 and its reversal", Stat::AttCD, 50, {{-60, 1, 11}, {60, 50, 0}}},
        {"attack speed debt covers a small rise", Stat::AttCD, 50, {{-60, 1, 11}, {5, 1, 6}}},
        {"attack speed exactly to 0", Stat::AttCD, 100, {{-100, 1, 1}, {100, 100, 0}}},
        {"attack speed to 1 leaves no debt", Stat::AttCD, 50, {{-49, 1, 0}, {49, 50, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fighter with no debt. The case that ends with an attack speed debt of
        // 6 comes just before one that expects a debt of 1 after its first fall, which would be 7
        // on the same fighter.
        const ManPtr man = t.fighter(0);
        // Both pointers reach into the fighter held by man, so the checks below read the live
        // fields after every step, whichever stat is chosen.
        std::int32_t* value = nullptr;
        std::int32_t* debt = nullptr;
        switch (c.stat) {
            case Stat::Power:
                value = &man->Power;
                debt = &man->ChangeShuXing_YiChu[0];
                break;
            case Stat::Crt:
                value = &man->Crt;
                debt = &man->ChangeShuXing_YiChu[1];
                break;
            case Stat::Evd:
                value = &man->Evd;
                debt = &man->ChangeShuXing_YiChu[2];
                break;
            case Stat::AttCD:
                value = &man->Attack_CD;
                debt = &man->ChangeShuXing_YiChu_Attack_CD;
                break;
        }
        *value = c.start;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(testing::Message() << "change by " << s.how);
            switch (c.stat) {
                case Stat::Power:
                    t->change_Power(man, s.how);
                    break;
                case Stat::Crt:
                    t->change_Crt(man, s.how);
                    break;
                case Stat::Evd:
                    t->change_Evd(man, s.how);
                    break;
                case Stat::AttCD:
                    t->change_AttCD(man, s.how);
                    break;
            }
            EXPECT_EQ(*value, s.value);
            EXPECT_EQ(*debt, s.debt);
        }
    }
}

// Each timed fall is undone by its own rise of 10, even when the falls overlap. Crt goes 15 to 5,
// then to 0 with a debt of 5; the first reversal pays the 5 and leaves 5, the second brings back
// 15.
TEST_F(StatsTest, OverlappingTimedFallsReverseExactly) {
    u->Crt = 15;
    t->change_Crt_InTime(u, -10, 2.0);
    t.seconds(0.5);
    t->change_Crt_InTime(u, -10, 2.0);
    EXPECT_EQ(u->Crt, 0);
    EXPECT_EQ(u->ChangeShuXing_YiChu[1], 5);
    // The clock is now at 2.1 s: past the first reversal at 2.0, but before the second at 2.5.
    t.seconds(1.6);
    EXPECT_EQ(u->Crt, 5);
    EXPECT_EQ(u->ChangeShuXing_YiChu[1], 0);
    t.seconds(0.5);
    EXPECT_EQ(u->Crt, 15);
    EXPECT_EQ(u->ChangeShuXing_YiChu[1], 0);
}

// The reversal adds the full 10 and not just the 4 that were really lost: 6 go to the debt and 4
// to the value. Without the debt the fighter would end at 10, richer than before the fall.
TEST_F(StatsTest, TimedFallBelowZeroComesBack) {
    u->Crt = 4;
    t->change_Crt_InTime(u, -10, 2.0);
    EXPECT_EQ(u->Crt, 0);
    EXPECT_EQ(u->ChangeShuXing_YiChu[1], 6);
    t.seconds(1.9);
    EXPECT_EQ(u->Crt, 0);
    t.seconds(0.2);
    EXPECT_EQ(u->Crt, 4);
    EXPECT_EQ(u->ChangeShuXing_YiChu[1], 0);
}

// A pending reversal is dropped when the fight's stamp has changed, not when the fight is over.
// The first half ends the fight and still sees every stat return; the second half changes the
// stamp and sees the gains stay.
TEST_F(StatsTest, ReversalFollowsTheStampNotTheEndOfTheFight) {
    t->change_Power_InTime(u, 5, 1.0);
    t->change_AttCD_InTime(e, 50, 1.0);
    t->change_Evd_InTime(u, 7, 1.0);
    EXPECT_EQ(u->Power, 14);
    EXPECT_EQ(e->Attack_CD, 150);
    // Set before the reversals are due, so they run in a fight already marked as ended.
    t->FightIsEnd = true;
    t.seconds(1.1);
    EXPECT_EQ(u->Power, 9);
    EXPECT_EQ(e->Attack_CD, 100);
    EXPECT_EQ(u->Evd, 0);

    t->change_Power_InTime(u, 5, 1.0);
    t->change_Buff_InTime(u, BuffSlot::Armour, 10, 1.0);
    // EnemyLv is part of the stamp. Raising it while both reversals wait makes them belong to
    // another fight, so Power stays at 9 + 5 = 14 and the armour at 10.
    t->EnemyLv += 1;
    t.seconds(1.1);
    EXPECT_EQ(u->Power, 14);
    EXPECT_EQ(u->Buffs[asInt(BuffSlot::Armour)], 10);
}

TEST_F(StatsTest, TimedStatusReversalTakesOtherStacksDownToZero) {
    t->change_Buff_InTime(u, BuffSlot::Armour, 10, 1.0);
    EXPECT_EQ(u->Buffs[asInt(BuffSlot::Armour)], 10);
    t->change_Buff(u, BuffSlot::Armour, -8);
    EXPECT_EQ(u->Buffs[asInt(BuffSlot::Armour)], 2);
    // Brings the slot to 2 + 5 = 7. The reversal then takes its full 10 from whatever is there,
    // not only what is left of its own stacks, and stops at 0.
    t->change_Buff(u, BuffSlot::Armour, 5);
    t.seconds(1.1);
    EXPECT_EQ(u->Buffs[asInt(BuffSlot::Armour)], 0);
}

TEST_F(StatsTest, StatusSlotsStayInRange) {
    t->change_Buff(e, BuffSlot::Poison, 7);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 7);
    t->change_Buff(e, BuffSlot::Poison, -20);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 0);

    // Only slots 0 to 3 exist. An index past either end must be ignored, and comparing the whole
    // array shows that no neighbouring slot was written.
    t->change_Buff(e, static_cast<BuffSlot>(4), 5);
    t->change_Buff(e, static_cast<BuffSlot>(-1), 5);
    EXPECT_EQ(e->Buffs, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
}

TEST_F(StatsTest, OnlyAddedStacksPassTheReceiversModifiers) {
    // "坚定" at level 1 takes 3 from every poison or grievous-wound gain of its owner.
    learn(e, "坚定", 1);
    t->change_Buff(e, BuffSlot::Poison, 5);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 2);
    t->change_Buff(e, BuffSlot::Wound, 10);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Wound)], 7);
    // Were the modifier applied to decreases too, this would take 7 instead of 4 and leave 0.
    t->change_Buff(e, BuffSlot::Wound, -4);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Wound)], 3) << "a decrease is applied as it is";
    // Armour is not among the statuses the skill reduces, so all 5 stacks arrive.
    t->change_Buff(e, BuffSlot::Armour, 5);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Armour)], 5);
}

TEST_F(StatsTest, ChangesShowTheirValueOnTheFightersSide) {
    // The checks below read through these widgets, so a missing one must stop the test here.
    ASSERT_TRUE(t->view.text_ShuXings_U[3] && t->view.text_ShuXings_E[0] && t->view.text_Buffs_E[1] &&
                t->view.slider_Hp[0]);
    // Attack speed is shown as a percentage, 100 + 50 giving "150%"; the other stats appear as
    // plain numbers, in the order power, critical, evasion.
    t->change_AttCD(u, 50);
    EXPECT_EQ(t->view.text_ShuXings_U[3]->text, "150%");
    t->change_Power(e, 6);
    EXPECT_EQ(t->view.text_ShuXings_E[0]->text, "15");
    t->change_Crt(u, 7);
    EXPECT_EQ(t->view.text_ShuXings_U[1]->text, "7");
    t->change_Evd(e, 3);
    EXPECT_EQ(t->view.text_ShuXings_E[2]->text, "3");
    t->change_Buff(e, BuffSlot::Poison, 4);
    t->change_HPMax(u, 100);
    EXPECT_FLOAT_EQ(t->view.slider_Hp[0]->maxValue, 1000.0f);
    // Status counts and life numbers reach their labels when the scene is read.
    t.scene().settle();
    EXPECT_EQ(t->view.text_Buffs_E[1]->text, "4");
    EXPECT_EQ(t->view.text_Hp[0]->text, "1000 / 1000");
}

// Both calls move current life along with the maximum and keep at least 10 of each. No debt is
// kept here: after the fall of 1000 a rise of 100 counts in full, from 10 to 110.
TEST_F(StatsTest, MaximumLifeNeverBelowTen) {
    t->change_HPMax(u, -1000);
    EXPECT_EQ(u->HpMax, 10);
    EXPECT_EQ(u->Hp, 10);
    t->change_HPMax(u, 100);
    EXPECT_EQ(u->HpMax, 110);
    EXPECT_EQ(u->Hp, 110);

    e->Hp = 300;
    t->change_HPMax_Main(e, -200);
    EXPECT_EQ(e->HpMax, 700);
    EXPECT_EQ(e->Hp, 100);
    // The maximum would be 700 - 695 = 5 and life would fall below zero; both stop at 10.
    t->change_HPMax_Main(e, -695);
    EXPECT_EQ(e->HpMax, 10);
    EXPECT_EQ(e->Hp, 10);
}

TEST_F(StatsTest, StunNeverBelowZero) {
    t->change_XuanYun(u, 0.5);
    EXPECT_DOUBLE_EQ(u->XuanYun, 0.5);
    t->change_XuanYun(u, -1.0);
    EXPECT_DOUBLE_EQ(u->XuanYun, 0.0);
}

}  // namespace
