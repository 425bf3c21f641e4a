// Learn-time skills: their records and texts, the once-per-learning effect, level merging by LearnSkill,
// and the level-step multiplier the skill families share.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/skill_common.h"
#include "support/skill_fixture.h"

namespace {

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

// A started game outside any fight.
class LearnTimeTest : public ::testing::Test {
protected:
    void SetUp() override { t.start(); }

    TestGame t;
};

TEST_F(LearnTimeTest, RecordsTextsAndOneLearningEachFromDefaults) {
    struct Case {
        const char* name;
        int id, maxLv;
        std::string infoLv1;
        int lvHigh;
        std::string infoHigh;
        int hpMax, power, attCd, crt, evd;  // change of one learning from a default fighter
    };
    const std::vector<Case> cases = {
        {"生命提升", 0, 999, "提升180点最大生命值", 4, "提升720点最大生命值", 180, 0, 0, 0, 0},
        {"大幅增强", 1, 999, "最大生命值提升200点，攻击力提升4点", 3, "最大生命值提升600点，攻击力提升12点",
         200, 4, 0, 0, 0},
        {"攻击提升", 1, 999, "提升3点攻击力", 7, "提升21点攻击力", 0, 3, 0, 0, 0},
        {"攻速提升", 2, 15, "提升10%攻速", 15, "提升150%攻速", 0, 0, 10, 0, 0},
        {"暴击提升", 4, 10, "提升6点暴击率", 10, "提升60点暴击率", 0, 0, 0, 6, 0},
        {"闪避提升", 7, 10, "提升6点闪避率", 2, "提升12点闪避率", 0, 0, 0, 0, 6},
        {"战斗技巧", 22, 10, "提升3点暴击率和3点闪避率", 5, "提升15点暴击率和15点闪避率", 0, 0, 0, 3, 3},
        {"狂热", 53, 999, "提升5点攻击力，降低150点最大生命值", 2, "提升10点攻击力，降低300点最大生命值",
         -150, 5, 0, 0, 0},
        {"进攻训练", 126, 10, "提升1点攻击力和5%攻速", 3, "提升3点攻击力15%攻速", 0, 1, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillPtr s = knownSkill(c.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Type, asInt(SkillType::WhenLearn));
        EXPECT_EQ(s->Id, c.id);
        EXPECT_EQ(s->MaxLv, c.maxLv);
        EXPECT_EQ(s->Lv, 1);
        EXPECT_EQ(s->Info, c.infoLv1);
        SkillPtr high = s->Clone();
        high->Lv = c.lvHigh;
        high->setInfo();
        EXPECT_EQ(high->Info, c.infoHigh);
        EXPECT_EQ(s->Info, c.infoLv1) << "the clone shares no state";

        ManPtr man = t.fighter(0);
        const ManPtr before = man->Clone();
        t->LearnSkill(man, s);
        EXPECT_EQ(man->HpMax - before->HpMax, c.hpMax);
        EXPECT_EQ(man->Hp - before->Hp, c.hpMax);
        EXPECT_EQ(man->Power - before->Power, c.power);
        EXPECT_EQ(man->Attack_CD - before->Attack_CD, c.attCd);
        EXPECT_EQ(man->Crt - before->Crt, c.crt);
        EXPECT_EQ(man->Evd - before->Evd, c.evd);
        ASSERT_EQ(man->Skills.size(), 1u);
        EXPECT_NE(man->Skills[0], s) << "the fighter holds its own copy";
        EXPECT_EQ(man->Skills[0]->Name, c.name);
    }
}

TEST_F(LearnTimeTest, FeverOnALowLifeFighterStopsAtTen) {
    ManPtr man = t.fighter(0);
    man->HpMax = 100;
    man->Hp = 100;
    t->LearnSkill(man, knownSkill("狂热"));
    EXPECT_EQ(man->HpMax, 10);
    EXPECT_EQ(man->Hp, 10);
    EXPECT_EQ(man->Power, 14);
}

TEST_F(LearnTimeTest, LearningTwiceMergesLevelsAndAppliesTwice) {
    ManPtr man = t.fighter(0);
    SkillPtr offer = knownSkill("攻击提升");
    t->LearnSkill(man, offer);
    t->LearnSkill(man, offer);
    ASSERT_EQ(man->Skills.size(), 1u);
    EXPECT_EQ(man->Skills[0]->Lv, 2);
    EXPECT_EQ(offer->Lv, 1) << "the offered record is not changed";
    man->Skills[0]->setInfo();
    EXPECT_EQ(man->Skills[0]->Info, "提升6点攻击力");
    EXPECT_EQ(man->Power, 9 + 6);
}

TEST_F(LearnTimeTest, HigherLevelRecordAppliesOnceAndAddsItsLevels) {
    ManPtr man = t.fighter(0);
    t->LearnSkill(man, knownSkill("攻击提升", 3));
    ASSERT_EQ(man->Skills.size(), 1u);
    EXPECT_EQ(man->Skills[0]->Lv, 3);
    EXPECT_EQ(man->Power, 9 + 3);
    t->LearnSkill(man, knownSkill("攻击提升", 3));
    EXPECT_EQ(man->Skills[0]->Lv, 6);
    EXPECT_EQ(man->Power, 9 + 6);
}

// No cap at learning, and the last record of the name gains the levels.
TEST_F(LearnTimeTest, MergeGoesToTheLastSameNamedRecordWithoutCap) {
    ManPtr man = t.fighter(0);
    SkillPtr first = knownSkill("暴击提升", 10);
    SkillPtr second = knownSkill("暴击提升", 10);
    man->Skills = {first, knownSkill("攻击提升"), second};
    t->LearnSkill(man, knownSkill("暴击提升", 2));
    EXPECT_EQ(first->Lv, 10);
    EXPECT_EQ(second->Lv, 12);
    EXPECT_EQ(man->Skills.size(), 3u);
}

TEST_F(LearnTimeTest, EnemyLearnsTheSameWay) {
    ManPtr enemy = t.fighter(1);
    t->LearnSkill(enemy, knownSkill("大幅增强"));
    t->LearnSkill(enemy, knownSkill("战斗技巧"));
    EXPECT_EQ(enemy->HpMax, 1100);
    EXPECT_EQ(enemy->Hp, 1100);
    EXPECT_EQ(enemy->Power, 13);
    EXPECT_EQ(enemy->Crt, 3);
    EXPECT_EQ(enemy->Evd, 3);
    EXPECT_EQ(enemy->Skills.size(), 2u);
}

TEST_F(LearnTimeTest, MissingFighterOrSkillIsIgnored) {
    ManPtr man = t.fighter(0);
    t->LearnSkill(man, nullptr);
    t->LearnSkill(nullptr, knownSkill("攻击提升"));
    EXPECT_TRUE(man->Skills.empty());
    EXPECT_EQ(man->Power, 9);
}

}  // namespace
