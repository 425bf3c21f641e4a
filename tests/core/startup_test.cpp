#include <gtest/gtest.h>

#include "skills/factory.h"
#include "support/test_game.h"

namespace {

TEST(StartUpTest, FirstLaunchCreatesTheNewGameDefaults) {
    TestGame t;
    t.start();
    EXPECT_EQ(t->tGold, 2000);
    EXPECT_EQ(t->tEquipSuiPian, 70);
    EXPECT_EQ(t->tMap_ZuiQian, 0);
    EXPECT_EQ(t->which_isU, 70);
    EXPECT_EQ(t->If_Buy_tMan[70], 1);
    EXPECT_EQ(t->If_Buy_tMan_Appear[70], 1);
    EXPECT_EQ(t->ifHaveZengSongSuiPian, 1);
    ASSERT_TRUE(t->tFighter[0]);
    EXPECT_TRUE(t->tFighter[0]->isPlayerMan);
    EXPECT_EQ(t->tFighter[0]->Where, 0);
}

TEST(StartUpTest, ConsentGatesTheGame) {
    TestGame t;
    t.start(false);
    EXPECT_TRUE(t.scene().find("image_YinSiZhengCe")->visible);
    EXPECT_FALSE(t.scene().find("btn_YinSiZhengCe_JinRu")->shownInHierarchy());
    EXPECT_FALSE(t->tFighter[0]);

    auto* toggle = t.scene().find("toggle_YSZC")->as<platform::Toggle>();
    toggle->setIsOn(true);
    EXPECT_TRUE(t.scene().find("btn_YinSiZhengCe_JinRu")->shownInHierarchy());
    toggle->setIsOn(false);
    EXPECT_FALSE(t.scene().find("btn_YinSiZhengCe_JinRu")->shownInHierarchy());

    toggle->setIsOn(true);
    t.scene().find("btn_YinSiZhengCe_JinRu")->as<platform::Button>()->click();
    EXPECT_EQ(t.prefs().getInt("agreeYSZC"), 1);
    EXPECT_FALSE(t.scene().find("image_YinSiZhengCe")->visible);
    EXPECT_TRUE(t->tFighter[0]);
}

TEST(StartUpTest, RefusingQuitsAndStoresNothing) {
    TestGame t;
    t.start(false);
    t.scene().find("btn_YSZC_NoAgree")->as<platform::Button>()->click();
    EXPECT_TRUE(t.host().quitRequested());
    EXPECT_FALSE(t.prefs().hasKey("agreeYSZC"));
}

TEST(StartUpTest, SetUBuildsThePlayerFromTheRosterEntryAndTraining) {
    TestGame t;
    t.start();
    t->which_isU = 14;
    t->Man_HpMax[14] = 1200;
    t->Man_Power[14] = 15;
    t->Man_AttCD[14] = 110;
    t->Man_Crt[14] = 5;
    t->Man_Evd[14] = 3;
    t->XunLian_Lv = {40, 2, 1, 4};
    t->setU(0);
    const ManPtr u = t->tFighter[0];
    EXPECT_EQ(u->HpMax, 1240);
    EXPECT_EQ(u->Hp, 1240);
    EXPECT_EQ(u->Power, 17);
    EXPECT_EQ(u->Attack_CD, 110);
    EXPECT_EQ(u->Crt, 6);
    EXPECT_EQ(u->Evd, 7);
    EXPECT_TRUE(u->Skills.empty());

    // Innate skills are learned (cloned and their learn-time effect applied).
    t->Man_Skill_0[14] = makeSkill("攻击提升");
    t->Man_Skill_1[14] = makeSkill("生命提升");
    t->setU(0);
    const ManPtr v = t->tFighter[0];
    ASSERT_EQ(v->Skills.size(), 2u);
    EXPECT_EQ(v->Skills[0]->Name, "攻击提升");
    EXPECT_NE(v->Skills[0].get(), t->Man_Skill_0[14].get());
    EXPECT_EQ(v->Power, 20);
    EXPECT_EQ(v->HpMax, 1420);
    EXPECT_NE(v.get(), u.get());
}

}  // namespace
