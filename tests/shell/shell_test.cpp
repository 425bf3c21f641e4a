/*
 * Plays the started game's title, settings, help and quit controls and checks what the player
 * would see, hear or find stored. Each test builds its own TestGame and calls start() before
 * touching the view. Input goes in through click(), which presses a named scene button, or
 * straight through the game's methods and fields. Results are read back from the view's nodes, the
 * stored preferences, where 2000 is the gold found after a start, and the host's quit flag.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/pref_store.h"
#include "support/test_game.h"

namespace {

// The ASSERT macros return from this helper alone, so after a missing node or a node without a
// Button the calling test has a failure recorded but runs on.
void click(TestGame& t, const std::string& name) {
    platform::Node* node = t.scene().find(name);
    ASSERT_TRUE(node) << name;
    ASSERT_TRUE(node->as<platform::Button>()) << name;
    node->as<platform::Button>()->click();
}

// Yields null at whichever step fails: no node, no child called "sound", or a child without a
// Sound.
platform::Sound* templateSound(platform::Node* node) {
    platform::Node* holder = node ? node->find("sound") : nullptr;
    return holder ? holder->as<platform::Sound>() : nullptr;
}

TEST(TitleTest, ChannelsClampAtTheEndsOfTheirRangeAndTurn) {
    TestGame t;
    t.start();
    // The direction after a turn may have size 1 or 2, so the round is repeated from the same
    // start to meet both.
    for (int round = 0; round < 20; ++round) {
        t->color_GameTitle_int = {254, 1, 100};
        t->color_GameTitle_FangXiang = {2, -2, 1};
        // One tick every 0.03 s: exactly one in two frames.
        t.frames(2);
        // 254 + 2 = 256 is held at 255, 1 - 2 = -1 is held at 0, and 100 + 1 = 101 stays inside
        // the range, so the third direction does not turn.
        EXPECT_EQ(t->color_GameTitle_int, (std::array<std::int32_t, 3>{255, 0, 101}));
        EXPECT_TRUE(t->color_GameTitle_FangXiang[0] == -1 || t->color_GameTitle_FangXiang[0] == -2);
        EXPECT_TRUE(t->color_GameTitle_FangXiang[1] == 1 || t->color_GameTitle_FangXiang[1] == 2);
        EXPECT_EQ(t->color_GameTitle_FangXiang[2], 1);
    }
    const auto* image = t->view.image_GameTitle->as<platform::Image>();
    EXPECT_FLOAT_EQ(image->color.r, 1.0f);
    EXPECT_FLOAT_EQ(image->color.g, 0.0f);
    EXPECT_FLOAT_EQ(image->color.b, 101.0f / 255.0f);
}

TEST(TitleTest, DirectionsAreOneOrTwoEitherWay) {
    TestGame t;
    t.start();
    std::set<int> seen;
    // If the four values are about equally likely, 200 draws leave practically no chance of
    // missing one.
    for (int i = 0; i < 200; ++i)
        seen.insert(t->Set_color_GameTitle_FangXiang());
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 1, 2}));
}

TEST(TitleTest, TheChainEndsDuringAFightAndOneChainRestartsAfterIt) {
    TestGame t;
    t.start();
    t->FightIsEnd = false;
    // These frames let a tick already scheduled come due and find the fight running before the
    // colours are set, so it cannot disturb the 100 checked below.
    t.frames(4);
    t->color_GameTitle_int = {100, 100, 100};
    t->color_GameTitle_FangXiang = {1, 1, 1};
    t.frames(20);
    EXPECT_EQ(t->color_GameTitle_int[0], 100);

    // The run ends; a give-up between fights then ends it again while the chain runs: still one chain.
    t->FightLose();
    t->click_GiveUp();
    t->color_GameTitle_int = {100, 100, 100};
    t->color_GameTitle_FangXiang = {1, 1, 1};
    t.frames(20);
    // Twenty frames hold ten ticks, each adding 1: 100 + 10 = 110. A second chain running
    // alongside would give 120.
    EXPECT_EQ(t->color_GameTitle_int[0], 110);
}

TEST(SettingsTest, TheButtonTogglesTheWindowAndOnlyItsCloseButtonSaves) {
    TestGame t;
    t.start();
    EXPECT_FALSE(t->view.image_Setting->visible);
    click(t, "btn_Setting");
    EXPECT_TRUE(t->view.image_Setting->visible);
    EXPECT_TRUE(t->isShowing_Setting);
    // Changed in memory alone, so the stored 2000 shows whether a save took place.
    t->tGold = 777;
    click(t, "btn_Setting");
    EXPECT_FALSE(t->view.image_Setting->visible);
    EXPECT_FALSE(t->isShowing_Setting);
    EXPECT_EQ(t.prefs().getInt("tGold"), 2000);

    click(t, "btn_Setting");
    click(t, "btn_close_Setting");
    EXPECT_FALSE(t->isShowing_Setting);
    EXPECT_EQ(t.prefs().getInt("tGold"), 777);
}

TEST(SettingsTest, OpeningTheWindowClosesTheTrainingAndRosterWindows) {
    TestGame t;
    t.start();
    t.scene().find("image_XunLian")->visible = true;
    t.scene().find("Image_BuyMan")->visible = true;
    click(t, "btn_Setting");
    EXPECT_FALSE(t.scene().find("image_XunLian")->visible);
    EXPECT_FALSE(t.scene().find("Image_BuyMan")->visible);
    EXPECT_TRUE(t->view.image_Setting->visible);
}

TEST(SettingsTest, SlidersSetTheVolumesAndShowWholePercentages) {
    TestGame t;
    t.start();
    // A new game starts silent.
    EXPECT_FLOAT_EQ(t->view.slider_musicVol->value(), 0.0f);
    EXPECT_FLOAT_EQ(t->view.slider_musicVol_2->value(), 0.0f);
    EXPECT_EQ(t->view.text_musicVol->text, "0");
    EXPECT_EQ(t->view.text_musicVol_2->text, "0");
    struct Case {
        float value;
        const char* text;
    };
    // 0.125 is exact in binary, so 12.5 is a true tie and must go up to 13; rounding to even would
    // show 12.
    for (const Case& c : {Case{0.456f, "46"}, Case{0.0f, "0"}, Case{1.0f, "100"}, Case{0.125f, "13"},
                          Case{0.004f, "0"}, Case{0.995f, "100"}}) {
        SCOPED_TRACE(c.value);
        t->view.slider_musicVol->setValue(c.value);
        t->view.slider_musicVol_2->setValue(c.value);
        EXPECT_EQ(t->view.text_musicVol->text, c.text);
        EXPECT_EQ(t->view.text_musicVol_2->text, c.text);
        for (platform::Sound* sound :
             {t->view.tSound_BGM_Main, t->view.tSound_BGM_Fight, t->view.tSound_Gold, t->view.tSound_Upgrade,
              t->view.tSound_BuyMan, t->view.tSound_MapWin, t->view.tSound_FightWin}) {
            ASSERT_TRUE(sound);
            EXPECT_FLOAT_EQ(sound->volume(), c.value);
        }
        EXPECT_FLOAT_EQ(templateSound(t->view.pf_Attack)->volume(), c.value);
        EXPECT_FLOAT_EQ(templateSound(t->view.pf_DamBoom)->volume(), c.value);
    }
    // The two sliders are independent.
    t->view.slider_musicVol_2->setValue(0.3f);
    // Left from the last case of the table: moving the second slider to 0.3 must not reach the
    // sounds of the first.
    EXPECT_FLOAT_EQ(t->view.tSound_Gold->volume(), 0.995f);
    EXPECT_FLOAT_EQ(templateSound(t->view.pf_Attack)->volume(), 0.3f);
}

TEST(SettingsTest, TheMusicFollowsTheEndOfARun) {
    TestGame t;
    t.start();
    EXPECT_TRUE(t->view.tSound_BGM_Main->playing());
    // Puts the music into the state of a fight by hand, so FightLose() has one track to stop and
    // another to start.
    t->view.tSound_BGM_Main->stop();
    t->view.tSound_BGM_Fight->play();
    t->FightLose();
    EXPECT_TRUE(t->view.tSound_Gold->playing());
    EXPECT_FALSE(t->view.tSound_BGM_Fight->playing());
    EXPECT_TRUE(t->view.tSound_BGM_Main->playing());
}

TEST(HelpTest, TheWindowOpensOnTheFightPageAndSwitchesPages) {
    TestGame t;
    t.start();
    t->show_Learn();
    ASSERT_TRUE(t->view.btn_Help->shownInHierarchy() || t->view.btn_Help->visible);
    click(t, "btn_Help");
    EXPECT_TRUE(t->view.image_Help->visible);
    EXPECT_TRUE(t->view.image_Help_Fight->visible);
    click(t, "btn_Help_Other");
    EXPECT_FALSE(t->view.image_Help_Fight->visible);
    EXPECT_TRUE(t->view.image_Help->visible);
    click(t, "btn_CloseHelp");
    EXPECT_FALSE(t->view.image_Help->visible);
    // The fight page keeps its own visibility until the window opens again.
    EXPECT_FALSE(t->view.image_Help_Fight->visible);
    // The window was closed on the other page, so this shows that opening it goes back to the
    // fight page instead of keeping the last one.
    t->click_Help();
    EXPECT_TRUE(t->view.image_Help_Fight->visible);
    click(t, "btn_Help_Other");
    click(t, "btn_Help_Fight");
    EXPECT_TRUE(t->view.image_Help_Fight->visible);
    const auto* fightText = t.scene().find("image_Help_Fight_Text")->as<platform::Label>();
    for (const char* word : {"攻速", "能量", "1000", "护甲", "中毒", "圣盾", "重伤", "眩晕", "60"}) {
        EXPECT_NE(fightText->text.find(word), std::string::npos) << word;
    }
    const auto* otherText = t.scene().find("image_Help_Other_Text")->as<platform::Label>();
    for (const char* word : {"技能", "移除", "世界", "训练", "角色", "装备"}) {
        EXPECT_NE(otherText->text.find(word), std::string::npos) << word;
    }
}

TEST(HelpTest, QuitEndsTheGameAtOnceWithoutSaving) {
    TestGame t;
    t.start();
    // Differs from the stored gold, so a save on quitting would turn the 2000 into 1.
    t->tGold = 1;
    click(t, "btn_Setting");
    click(t, "btn_Quit");
    EXPECT_TRUE(t.host().quitRequested());
    EXPECT_EQ(t.prefs().getInt("tGold"), 2000);
}

TEST(HelpTest, TheBetweenFightButtonsOpenHelpAndSettings) {
    TestGame t;
    t.start();
    t->show_Learn();
    click(t, "btn_Setting_inFight");
    EXPECT_TRUE(t->isShowing_Setting);
    // Starting a fight closes the settings window.
    t->ifCanStartFight = true;
    t.fighter(1)->HpMax = 100;
    t->click_StartFight();
    EXPECT_FALSE(t->isShowing_Setting);
    EXPECT_FALSE(t->view.btn_Help->visible);
    EXPECT_FALSE(t->view.btn_Setting_inFight->visible);
}

}  // namespace
