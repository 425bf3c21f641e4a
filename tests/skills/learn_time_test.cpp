// Learn-time skills: the once-per-learning effect, level merging by LearnSkill,
// and the level-step multiplier the skill families share.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/skill_common.h"
#include "support/skill_fixture.h"

namespace {

// The factor is 1.0 at level 4, 1.2 at levels 5 and 9, and 1.4 at level 10, and the product is
// truncated, not rounded: at level 9, 54 × 1.2 = 64.8 gives 64.
TEST(LevelStep, StepsEveryFiveLevelsInDoublePrecision) {
    struct Case {
        int lv;
        double base;
        int expected;
    };
    // 1.4 × 350 falls just below 490 in double precision.
    const std::vector<Case> cases = {{4, 24, 24}, {5, 30, 36}, {9, 54, 64}, {10, 350, 489}, {10, 420, 588}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(stepped(c.lv, c.base), c.expected);
    }
}

using LearnTimeTest = SkillTest;

// One learning by a new default fighter changes its stats once; the fighter holds its own copy.
TEST_F(LearnTimeTest, OneLearningEachFromDefaults) {
    // The columns are changes from the starting stats, not final values. hpMax is checked against
    // both maximum and current life, because these skills must move the two together.
    struct Case {
        const char* name;
        int hpMax, power, attCd, crt, evd;
    };
    const std::vector<Case> cases = {
        {"生命提升", 180, 0, 0, 0, 0}, {"大幅增强", 200, 4, 0, 0, 0}, {"攻击提升", 0, 3, 0, 0, 0},
        {"攻速提升", 0, 0, 10, 0, 0},  {"暴击提升", 0, 0, 0, 6, 0},   {"闪避提升", 0, 0, 0, 0, 6},
        {"战斗技巧", 0, 0, 0, 3, 3},   {"狂热", -150, 5, 0, 0, 0},    {"进攻训练", 0, 1, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        SkillPtr s = knownSkill(c.name);
        ASSERT_NE(s, nullptr);
        // LearnSkill changes the fighter in place, so the old stats have to be copied before the
        // call.
        const ManPtr before = u->Clone();
        t->LearnSkill(u, s);
        EXPECT_EQ(u->HpMax - before->HpMax, c.hpMax);
        EXPECT_EQ(u->Hp - before->Hp, c.hpMax);
        EXPECT_EQ(u->Power - before->Power, c.power);
        EXPECT_EQ(u->Attack_CD - before->Attack_CD, c.attCd);
        EXPECT_EQ(u->Crt - before->Crt, c.crt);
        EXPECT_EQ(u->Evd - before->Evd, c.evd);
        ASSERT_EQ(u->Skills.size(), 1u);
        EXPECT_NE(u->Skills[0], s) << "the fighter holds its own copy";
        EXPECT_EQ(u->Skills[0]->Name, c.name);
    }
}

// The skill takes 150 maximum life, which would leave 100 − 150 = −50. The floor of 10 applies to
// both life values, while the 5 attack power is still granted in full.
TEST_F(LearnTimeTest, FeverOnALowLifeFighterStopsAtTen) {
    u->HpMax = 100;
    u->Hp = 100;
    t->LearnSkill(u, knownSkill("狂热"));
    EXPECT_EQ(u->HpMax, 10);
    EXPECT_EQ(u->Hp, 10);
    EXPECT_EQ(u->Power, 14);
}

// Each learning adds 3 power and one level to the single record held. The text is rebuilt by hand
// before it is checked, and its 6 points agree with the power really gained.
TEST_F(LearnTimeTest, LearningTwiceMergesLevelsAndAppliesTwice) {
    SkillPtr offer = knownSkill("攻击提升");
    t->LearnSkill(u, offer);
    t->LearnSkill(u, offer);
    ASSERT_EQ(u->Skills.size(), 1u);
    EXPECT_EQ(u->Skills[0]->Lv, 2);
    EXPECT_EQ(offer->Lv, 1) << "the offered record is not changed";
    u->Skills[0]->setInfo();
    EXPECT_EQ(u->Skills[0]->Info, "提升6点攻击力");
    EXPECT_EQ(u->Power, 9 + 6);
}

// The effect does not scale with the level of the record: a level 3 record gives 3 power, not 9.
// Two of them therefore leave level 6 with only 6 power gained.
TEST_F(LearnTimeTest, HigherLevelRecordAppliesOnceAndAddsItsLevels) {
    t->LearnSkill(u, knownSkill("攻击提升", 3));
    ASSERT_EQ(u->Skills.size(), 1u);
    EXPECT_EQ(u->Skills[0]->Lv, 3);
    EXPECT_EQ(u->Power, 9 + 3);
    t->LearnSkill(u, knownSkill("攻击提升", 3));
    EXPECT_EQ(u->Skills[0]->Lv, 6);
    EXPECT_EQ(u->Power, 9 + 6);
}

// No cap at learning, and the last record of the name gains the levels.
TEST_F(LearnTimeTest, MergeGoesToTheLastSameNamedRecordWithoutCap) {
    SkillPtr first = knownSkill("暴击提升", 10);
    SkillPtr second = knownSkill("暴击提升", 10);
    // Assigning the list directly bypasses the merging in LearnSkill, which is how two records of
    // one name can stand side by side here.
    u->Skills = {first, knownSkill("攻击提升"), second};
    t->LearnSkill(u, knownSkill("暴击提升", 2));
    EXPECT_EQ(first->Lv, 10);
    EXPECT_EQ(second->Lv, 12);
    EXPECT_EQ(u->Skills.size(), 3u);
}

// Two different names stay two records, and their effects add up on the default 900 life and 9
// power.
TEST_F(LearnTimeTest, EnemyLearnsTheSameWay) {
    t->LearnSkill(e, knownSkill("大幅增强"));
    t->LearnSkill(e, knownSkill("战斗技巧"));
    EXPECT_EQ(e->HpMax, 1100);
    EXPECT_EQ(e->Hp, 1100);
    EXPECT_EQ(e->Power, 13);
    EXPECT_EQ(e->Crt, 3);
    EXPECT_EQ(e->Evd, 3);
    EXPECT_EQ(e->Skills.size(), 2u);
}

TEST_F(LearnTimeTest, MissingFighterOrSkillIsIgnored) {
    t->LearnSkill(u, nullptr);
    t->LearnSkill(nullptr, knownSkill("攻击提升"));
    EXPECT_TRUE(u->Skills.empty());
    EXPECT_EQ(u->Power, 9);
}

}  // namespace
