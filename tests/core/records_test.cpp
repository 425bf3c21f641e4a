/*
 * Checks the starting values of a fighter record and that cloning a fighter or a damage record
 * gives an independent object. The clone tests fill a record with values unlike the defaults, copy
 * it, change the copy and then read the original again, so a shared skill or a forgotten field
 * shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include "core/records.h"
#include "skills/factory.h"

namespace {

TEST(BaseManTest, DefaultsOfAFreshFighter) {
    BaseMan man;
    EXPECT_EQ(man.HpMax, 900);
    EXPECT_EQ(man.Hp, 900);
    EXPECT_EQ(man.Power, 9);
    EXPECT_EQ(man.Attack_CD, 100);
    EXPECT_TRUE(man.Skills.empty());
    EXPECT_EQ(man.Buffs, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(man.isLive);
    EXPECT_FALSE(man.isPlayerMan);
}

TEST(BaseManTest, CloneIsDeepAndKeepsConcreteSkillClasses) {
    BaseMan man;
    man.Buffs = {1, 2, 3, 4};
    man.XuanYun = 1.5;
    man.Energy = 640;
    man.isLive = false;
    man.ChangeShuXing_YiChu = {5, 6, 7};
    man.ChangeShuXing_YiChu_Attack_CD = 8;
    for (const char* name : {"生命提升", "攻击提升", "暴击提升"})
        man.Skills.push_back(makeSkill(name));
    // An empty skill slot must not break the copy, and it shifts nothing here because it comes
    // last.
    man.Skills.push_back(nullptr);

    ManPtr copy = man.Clone();
    EXPECT_EQ(copy->Buffs, man.Buffs);
    EXPECT_EQ(copy->XuanYun, 1.5);
    EXPECT_EQ(copy->Energy, 640);
    EXPECT_FALSE(copy->isLive);
    EXPECT_EQ(copy->ChangeShuXing_YiChu, man.ChangeShuXing_YiChu);
    EXPECT_EQ(copy->ChangeShuXing_YiChu_Attack_CD, 8);
    ASSERT_EQ(copy->Skills.size(), 3u);  // the empty entry is skipped

    // Writes go to the copy and reads to the original: a skill shared through its pointer would
    // show level 4 and count 7 in both.
    copy->Buffs[1] = 99;
    copy->Skills[1]->Lv = 4;
    copy->Skills[1]->SpellCount = 7;
    EXPECT_EQ(man.Buffs[1], 2);
    EXPECT_EQ(man.Skills[1]->Lv, 1);
    EXPECT_EQ(man.Skills[1]->SpellCount, 0);
    EXPECT_NE(copy->Skills[1].get(), man.Skills[1].get());

    // The copy is still the concrete class: its own text is rebuilt from the new level.
    copy->Skills[1]->setInfo();
    // Level 4 gives 12 points in the text, which a copy cut down to the base class could not
    // produce.
    EXPECT_EQ(copy->Skills[1]->Info, "提升12点攻击力");
}

TEST(BaseDamTest, CloneCopiesEveryField) {
    BaseDam dam{37, asInt(DamKind::Skill), true};
    DamPtr copy = dam.Clone();
    copy->HowDam = 1;
    EXPECT_EQ(dam.HowDam, 37);
    EXPECT_EQ(copy->Type, asInt(DamKind::Skill));
    EXPECT_TRUE(copy->isCrt);
}

}  // namespace
