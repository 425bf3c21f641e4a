/*
 * Starts whole games through TestGame and checks what start-up leaves behind: the new-game values,
 * the widgets bound from the scene, the consent page and the player. A plain start() goes on into
 * the game, while start(false) stops at the consent page with no player until consent is given.
 * Each test builds its own TestGame; only the log sink is set outside it, so the test that swaps
 * it puts the old one back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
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

// Every widget and template start-up binds is in the game's real scene: a missing one would leave its
// display blank without a word.
TEST(StartUpTest, TheSceneHoldsEveryWidgetTheGameBinds) {
    TestGame t;
    t.start();
    // Joins all missing names, so one failure lists every one of them.
    std::string names;
    for (const std::string& name : t->missingWidgets)
        names += " " + name;
    EXPECT_TRUE(t->missingWidgets.empty()) << "not in the scene:" << names;
    ASSERT_NE(t->view.text_Map_Name, nullptr);
}

// A name the scene lacks is reported once at start-up, however many bindings look for it.
TEST(StartUpTest, AWidgetTheSceneLacksIsReportedOnce) {
    TestGame t;
    for (const char* name : {"text_Map_Name", "btn_GiveUp"}) {
        platform::Node* node = t.scene().find(name);
        ASSERT_NE(node, nullptr) << name;
        // The nodes must go before start(), which is when the widgets are looked up.
        node->parent()->removeChild(node);
    }
    std::vector<std::string> warnings;
    const platform::LogSink previous = platform::setLogSink(
        [&warnings](platform::LogLevel, const std::string& line) { warnings.push_back(line); });
    t.start();
    // The sink writes into the local warnings list, so it must be replaced before that list is
    // destroyed.
    platform::setLogSink(previous);
    EXPECT_EQ(t->missingWidgets, (std::vector<std::string>{"btn_GiveUp", "text_Map_Name"}))
        << "each once, in the order bound";
    for (const char* name : {"text_Map_Name", "btn_GiveUp"}) {
        int reports = 0;
        for (const std::string& line : warnings)
            reports += line.find(std::string("'") + name + "'") != std::string::npos ? 1 : 0;
        EXPECT_EQ(reports, 1) << name;
    }
    EXPECT_EQ(t->view.text_Map_Name, nullptr);
}

TEST(StartUpTest, ConsentGatesTheGame) {
    TestGame t;
    t.start(false);
    EXPECT_TRUE(t.scene().find("image_YinSiZhengCe")->visible);
    EXPECT_FALSE(t.scene().find("btn_YinSiZhengCe_JinRu")->shownInHierarchy());
    EXPECT_FALSE(t->tFighter[0]);

    auto* toggle = t.scene().find("toggle_YSZC")->as<platform::Toggle>();
    // Ticking the box only reveals the enter button; the player is not built until that button is
    // clicked.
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
    // Refusal leaves the key absent instead of storing a 0.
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
    // Training levels are added to life, power, critical and evasion in that order: 1200 + 40, 15
    // + 2, 5 + 1 and 3 + 4. Attack speed has no training and stays at 110.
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
    // Builds the player anew, so the skill gains rest on the trained values: power 17 + 3 = 20 and
    // life 1240 + 180 = 1420.
    t->setU(0);
    const ManPtr v = t->tFighter[0];
    ASSERT_EQ(v->Skills.size(), 2u);
    EXPECT_EQ(v->Skills[0]->Name, "攻击提升");
    EXPECT_NE(v->Skills[0].get(), t->Man_Skill_0[14].get());
    EXPECT_EQ(v->Power, 20);
    EXPECT_EQ(v->HpMax, 1420);
    // The old player is still held by u, so its address cannot be reused and the comparison really
    // shows a new fighter.
    EXPECT_NE(v.get(), u.get());
}

}  // namespace
