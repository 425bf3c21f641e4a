// Worlds and maps through the controller: the map panel, browsing, the unlock rules and messages, the
// third world's line length, and what a map start sets up and opens first.

#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace {

// Each test writes controller fields such as whichWorld, tMap_Select and tMap_ZuiQian directly,
// calls a click or show method, and then reads the labels, pictures and visibility that come out.
// The framework builds a new fixture for every TEST_F, so each test begins with its own freshly
// started game. Tables whose rows start a run mostly build another TestGame per row, because a run
// changes fighters, skills and windows that the next row would inherit. Map indexes count from 0
// while the names on the panel count from 1.
class WorldsTest : public ::testing::Test {
protected:
    void SetUp() override { t.start(); }

    std::string label(platform::Label* l) { return l ? l->text : "<none>"; }
    bool shown(platform::Node* n) { return n && n->shownInHierarchy(); }

    TestGame t;
};

TEST_F(WorldsTest, NewGamePanelShowsTheFirstMapOpenAndTheSecondLocked) {
    EXPECT_EQ(label(t->view.text_Map_Name), "第 1 世界");
    EXPECT_EQ(label(t->view.text_MapPass), "0/30");
    EXPECT_EQ(label(t->view.text_SelectWorldName), "原始世界");
    EXPECT_EQ(t->view.image_World->picture, t->sprite_World[0]);
    EXPECT_EQ(t->view.image_World->node()->tint, platform::kWhite);
    EXPECT_TRUE(shown(t->view.btn_AddAndMin[0]) && shown(t->view.btn_AddAndMin[1]));

    // Moves the selection from index 0 to 1, past a new game's frontier of 0, so the panel must
    // show the locked text and a black tint.
    t->click_Map_Add();
    EXPECT_EQ(label(t->view.text_Map_Name), "第 2 世界");
    EXPECT_EQ(label(t->view.text_MapPass), "锁定");
    EXPECT_EQ(t->view.image_World->node()->tint, (platform::Color{0, 0, 0, 1}));
    // Emptied so that the exact comparison below sees only what the refused start logs.
    t->newsLog.clear();
    t->click_Map_Start();
    EXPECT_EQ(t->newsLog, std::vector<std::string>{"请先通关前面世界"});
    EXPECT_TRUE(shown(t->view.image_Main));
}

TEST_F(WorldsTest, BrowsingStaysWithinTheElevenMaps) {
    struct Case {
        int from;
        bool next;
        int to;
    };
    // Both ends hold instead of wrapping: 10 stays 10 and 0 stays 0. 9 to 10 proves the last map
    // can be reached, and 5 to 4 is an ordinary step back.
    for (const Case& c : {Case{10, true, 10}, Case{9, true, 10}, Case{0, false, 0}, Case{5, false, 4}}) {
        SCOPED_TRACE(c.from);
        t->tMap_Select = c.from;
        c.next ? t->click_Map_Add() : t->click_Map_Min();
        EXPECT_EQ(t->tMap_Select, c.to);
        // In the first row the panel still shows map 1 when the click comes, and the click moves
        // nothing, yet the name must become map 11. A click at a limit therefore still has to
        // redraw the panel.
        EXPECT_EQ(label(t->view.text_Map_Name), "第 " + std::to_string(c.to + 1) + " 世界");
    }
}

TEST_F(WorldsTest, ProgressShownDependsOnTheFrontier) {
    struct Case {
        int select, frontier, pass;
        const char* shownText;
    };
    // A selection below the frontier counts as cleared, one equal to it shows the run's count, and
    // one above it is locked. Frontier 11 is one past the last index, 10, which is how a game with
    // every map cleared looks.
    const Case cases[] = {
        {0, 0, 7, "7/30"},   // the frontier map shows the run's progress
        {0, 2, 7, "30/30"},  // a cleared map shows its count over its count
        {10, 11, 0, "60/60"},
        {3, 2, 0, "锁定"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownText);
        t->tMap_Select = c.select;
        t->tMap_ZuiQian = c.frontier;
        t->tMapPass_ZuiQian = c.pass;
        t->show_MapName();
        EXPECT_EQ(label(t->view.text_MapPass), c.shownText);
    }
}

TEST_F(WorldsTest, OtherWorldsHideTheArrowsAndShowTheirClears) {
    // The clears are indexed by world number minus one: world 1 reads entry 0 and world 2 reads
    // entry 1. The two values differ so that a mixed-up index would show.
    t->num_otherWorld_TongGuan[0] = 4;
    t->num_otherWorld_TongGuan[1] = 9;
    t->whichWorld = 1;
    t->show_MapName();
    EXPECT_EQ(label(t->view.text_Map_Name), "破碎世界");
    EXPECT_EQ(label(t->view.text_MapPass), "通关次数:4");
    EXPECT_EQ(t->view.image_World->picture, t->sprite_World_OtherWorld[0]);
    EXPECT_FALSE(shown(t->view.btn_AddAndMin[0]) || shown(t->view.btn_AddAndMin[1]));
    t->whichWorld = 2;
    t->show_MapName();
    EXPECT_EQ(label(t->view.text_Map_Name), "遥远的征程");
    EXPECT_EQ(label(t->view.text_MapPass), "-·9·-");
    EXPECT_EQ(label(t->view.text_SelectWorldName), "遥远的征程");
}

TEST_F(WorldsTest, ChooserMarksTheChosenWorldAndConfirmCloses) {
    t->click_SelectWorld();
    EXPECT_TRUE(shown(t->view.image_SelectWorld));
    EXPECT_EQ(label(t->view.text_selectWorld_Selected[0]), "当前选择");
    // Selecting only moves the mark inside the chooser; the panel behind it keeps the old world's
    // name until the confirm click.
    t->click_SelectWorld_Select(2);
    EXPECT_EQ(label(t->view.text_selectWorld_Selected[0]), "");
    EXPECT_EQ(label(t->view.text_selectWorld_Selected[2]), "当前选择");
    EXPECT_EQ(label(t->view.text_SelectWorldName), "原始世界") << "the panel changes on confirm";
    t->click_SelectWorld_OK();
    EXPECT_FALSE(shown(t->view.image_SelectWorld));
    EXPECT_EQ(label(t->view.text_SelectWorldName), "遥远的征程");
}

TEST_F(WorldsTest, UnlockRulesOfTheThreeWorlds) {
    struct Case {
        int world, frontier, select;
        const char* refusal;  // nullptr: the run starts
    };
    // The rows sit on both sides of each threshold. World 0 needs a selection no higher than the
    // frontier, world 1 refuses at frontier 2 and opens at 3, and world 2 refuses at 6 and opens
    // at 7.
    const Case cases[] = {
        {0, 0, 0, nullptr}, {0, 0, 1, "请先通关前面世界"},
        {0, 4, 4, nullptr}, {1, 2, 0, "请先通关原始世界第4世界"},
        {1, 3, 0, nullptr}, {2, 6, 0, "请先通关原始世界第8世界"},
        {2, 7, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.frontier) + "/" +
                     std::to_string(c.select));
        TestGame g;
        g.start();
        g->whichWorld = c.world;
        g->tMap_ZuiQian = c.frontier;
        g->tMap_Select = c.select;
        // A marker value: a refused start must leave the 5 alone, while an accepted one resets it
        // to 0.
        g->EnemyLv = 5;
        g->tFighter[0]->Hp = 1;
        g->newsLog.clear();
        g->click_Map_Start();
        EXPECT_EQ(g->tFighter[0]->Hp, g->tFighter[0]->HpMax) << "both ways the player is refilled";
        if (c.refusal) {
            EXPECT_EQ(g->newsLog, std::vector<std::string>{c.refusal});
            EXPECT_EQ(g->EnemyLv, 5);
            EXPECT_TRUE(g->view.image_Main->visible);
        } else {
            EXPECT_TRUE(g->newsLog.empty());
            EXPECT_EQ(g->EnemyLv, 0);
            EXPECT_FALSE(g->view.image_Main->visible);
        }
    }
}

TEST_F(WorldsTest, ThirdWorldLineLengthFollowsItsClears) {
    struct Case {
        int clears, length;
    };
    // The lowest frontier that opens world 2; with less, the start would be refused and no line
    // would be set up.
    t->tMap_ZuiQian = 7;
    t->whichWorld = 2;
    // The length does not simply grow: it reaches 85 at 41 clears and drops back to 40 at 42.
    // Clears 2 and 3 share one length.
    for (const Case& c : {Case{0, 40}, Case{1, 55}, Case{2, 60}, Case{3, 60}, Case{4, 65}, Case{5, 80},
                          Case{41, 85}, Case{42, 40}}) {
        SCOPED_TRACE(c.clears);
        t->num_otherWorld_TongGuan[1] = c.clears;
        t->click_Map_Start();
        const std::array<std::int32_t, 5> row{c.length, -100, 0, 30, 2};
        EXPECT_EQ(t->tEnemySet, row);
        // The length has to reach both the line in use and the third world's entry in the table,
        // so the two are compared with the same row.
        EXPECT_EQ(t->tEnemySet_All_OtherWorld[1], row);
        // Ends the run so that the next row can start another one in the same game.
        t->click_GiveUp();
    }
}

TEST_F(WorldsTest, MapStartSetsUpTheRun) {
    struct Case {
        int world, select;
        int reRolls;
        const char* enemyLabel;
        bool extraSkill;
    };
    // World 1 alone gets three re-rolls. In world 0 the extra skill begins at index 6, hence the
    // neighbouring rows 5 and 6; world 1 has it from its only row, and world 2 goes without.
    const Case cases[] = {
        {0, 0, 2, "即将启程", false}, {0, 5, 2, "即将启程", false},   {0, 6, 2, "即将启程", true},
        {1, 0, 3, "破碎世界", true},  {2, 0, 2, "遥远的征程", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.select));
        TestGame g;
        g.start();
        g->tMap_ZuiQian = 10;
        g->whichWorld = c.world;
        g->tMap_Select = c.select;
        // Non-zero beforehand, like the flag below, so that the resets made by the start can be
        // seen.
        g->tMapPass_ZuiQian = 4;
        g->if_HaveWatchAd_ReadomLearn = 1;
        g->click_Map_Start();
        EXPECT_EQ(g->if_HaveWatchAd_ReadomLearn, 0);
        EXPECT_EQ(g->if_HaveWatchAd_ReadomLearn_Max, c.reRolls);
        EXPECT_EQ(g->view.text_Hp[1]->text, c.enemyLabel);
        EXPECT_EQ(g->view.image_Enemy->picture, g->sprite_MapIcon);
        EXPECT_EQ(g->view.slider_Energy[1]->value(), 0.0f);
        EXPECT_EQ(g->view.slider_Hp[1]->value(), g->view.slider_Hp[1]->maxValue);
        // Starting a map that is not the frontier still clears the frontier's shown progress.
        if (c.world == 0) {
            EXPECT_EQ(g->tMapPass_ZuiQian, 0);
        }
        // Counts matches instead of stopping at the first, so a skill granted twice fails as well
        // as one that is absent.
        int extra = 0;
        for (const SkillPtr& s : g->tFighter[0]->Skills) {
            if (s->Name == "小成长一") {
                ++extra;
                EXPECT_EQ(s->Lv, 1);
            }
        }
        EXPECT_EQ(extra, c.extraSkill ? 1 : 0);
        EXPECT_FALSE(g->allLearnSkill.empty());
        EXPECT_TRUE(g->FightIsEnd) << "the first fight starts with the first pick";
    }
}

// The first window of a run, and where declining the map-start offer leads.
TEST_F(WorldsTest, FirstWindowOfTheRun) {
    enum class Next { Learn, Removal };
    struct Case {
        int world, select;
        bool offer;
        Next next;
    };
    // Only the first map of world 0 skips the offer and opens the learn window directly. Declining
    // leads to learning up to index 4 and in world 1, and to removal at indexes 5 and 10 and in
    // world 2.
    const Case cases[] = {
        {0, 0, false, Next::Learn},  {0, 1, true, Next::Learn},    {0, 4, true, Next::Learn},
        {0, 5, true, Next::Removal}, {0, 10, true, Next::Removal}, {1, 0, true, Next::Learn},
        {2, 0, true, Next::Removal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.select));
        TestGame g;
        g.start();
        // One past the last index, so every selection in the table is open.
        g->tMap_ZuiQian = 11;
        g->whichWorld = c.world;
        g->tMap_Select = c.select;
        g->click_Map_Start();
        EXPECT_EQ(g->view.image_FirstADS->visible, c.offer);
        EXPECT_EQ(g->view.image_LearnSkill->visible, !c.offer);
        if (!c.offer) continue;
        EXPECT_EQ(g->view.text_FirstADS_WatchHowTime->text, "(当前免看概率:10%)");
        g->click_show_AD_FirstADS_No();
        EXPECT_FALSE(g->view.image_FirstADS->visible);
        EXPECT_EQ(g->view.image_LearnSkill->visible, c.next == Next::Learn);
        EXPECT_EQ(g->view.Image_DestroySkill->visible, c.next == Next::Removal);
    }
}

TEST_F(WorldsTest, OfferChanceGrowsWithWatchedAdvertsUpTo95) {
    // The chance is 10 plus 5 per watched advert, capped at 95: 3 gives 25, 17 gives exactly 95,
    // and 40 would give 210 without the cap.
    for (const auto& [watched, text] : std::vector<std::pair<int, std::string>>{{0, "(当前免看概率:10%)"},
                                                                                {3, "(当前免看概率:25%)"},
                                                                                {17, "(当前免看概率:95%)"},
                                                                                {40, "(当前免看概率:95%)"}}) {
        t->TodayHowTime_AD_FirstADS = watched;
        t->Show_Image_FirstADS();
        EXPECT_EQ(t->view.text_FirstADS_WatchHowTime->text, text);
    }
}

// The end of a run shows the main screen with the panel refreshed: after a loss on the frontier map the
// run's progress is what the panel shows.
TEST_F(WorldsTest, TheEndOfARunRefreshesThePanel) {
    t->click_Map_Start();
    EXPECT_FALSE(t->view.image_Main->visible);
    // Set after the start, because starting a map in world 0 resets this progress to 0.
    t->tMapPass_ZuiQian = 3;
    t->EnemyLv = 3;
    t->click_GiveUp();
    EXPECT_TRUE(t->view.image_Main->visible);
    EXPECT_EQ(label(t->view.text_MapPass), "3/30");
    EXPECT_EQ(label(t->view.text_Main_Gold), std::to_string(t->tGold));
}

TEST_F(WorldsTest, WorldButtonClosesTheMainScreenWindows) {
    t->tMap_ZuiQian = 1;
    t->click_showXunLian();
    EXPECT_TRUE(t->view.image_XunLian->visible);
    t->click_World();
    EXPECT_FALSE(t->view.image_XunLian->visible);
    t->click_ShowBuyMan();
    EXPECT_TRUE(t->view.Image_BuyMan->visible);
    t->click_World();
    EXPECT_FALSE(t->view.Image_BuyMan->visible);
    // Closing this window must also empty its list of entries, not just hide it.
    EXPECT_TRUE(t->view.images_All_Buy_Man.empty());
}

}  // namespace
