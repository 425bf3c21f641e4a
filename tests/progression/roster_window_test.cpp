// The roster window through the controller: the new game's grid and details, refusals, minion and boss
// purchases, switching fighters and closing.

#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace {

const platform::Color kBlack{0, 0, 0, 1};

// Each test begins in a new game with the roster window open and the news log emptied, so the log
// holds just the messages the test itself causes.
class RosterWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.start();
        t->click_ShowBuyMan();
        t->newsLog.clear();
    }
    const SelfUI_BuyMan& entry(int i) { return t->view.images_All_Buy_Man.at(static_cast<std::size_t>(i)); }
    // This label doubles as the entry's state: "未知" for one not met, a number for one that can be
    // bought, "选用" for one owned and "当前" for the fighter in use.
    std::string price(int i) { return entry(i).text_Price->text; }
    // Reopens the window, as after meeting or buying entries elsewhere.
    void reopen() {
        // Tests that write the met or owned flags directly call this before they read a price
        // label, so that the grid is built from the new flags.
        t->click_ShowBuyMan();
        t->newsLog.clear();
    }

    TestGame t;
};

TEST_F(RosterWindowTest, NewGameKnowsOnlyTheChosenFighter) {
    ASSERT_EQ(t->view.images_All_Buy_Man.size(), 247u);
    EXPECT_EQ(t->view.Content_BuyMan->contentSize, (platform::Vec2{596, 7510}));
    for (int i = 0; i < 247; ++i) {
        // Entry 70 is the fighter a new game starts with, so it is skipped here and checked on its
        // own below.
        if (i == 70) continue;
        ASSERT_EQ(price(i), "未知") << i;
        ASSERT_EQ(entry(i).image_Man->tint, kBlack) << i;
        ASSERT_FALSE(entry(i).image_PriceIcon->visible);
    }
    EXPECT_EQ(price(70), "当前");
    EXPECT_EQ(entry(70).image_Man->tint, platform::kWhite);
    const char* const details[] = {"900", "9", "100%", "0", "0", ""};
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(t->view.BuyMan_ManInfo[k]->text, details[k]);
    EXPECT_EQ(t->view.text_Gold_BuyMan->text, "2000");

    // Covers the first and last entries, the neighbour of the chosen one and two higher up. An
    // unmet entry is refused with a message, and neither purchase window opens.
    for (int i : {0, 71, 196, 197, 246}) {
        t->click_BuyOrUsed(i);
        EXPECT_EQ(t->newsLog.back(), "暂没遇到该角色");
        EXPECT_FALSE(t->view.image_BuyMan_Minion->visible || t->view.image_BuyMan_Boss->visible);
    }
    // A refused click still moves the details to the clicked entry, but they are masked: the
    // numbers are hidden and the portrait is tinted black.
    EXPECT_EQ(t->view.BuyMan_ManInfo[0]->text, "???");
    EXPECT_EQ(t->view.BuyMan_ManInfo[5]->text, "该角色未知");
    EXPECT_EQ(t->view.Image_BuyMan_tMan->node()->tint, kBlack);
}

TEST_F(RosterWindowTest, DetailsListTheInnateSkills) {
    // Having met an entry is enough to read its details; neither of these two is owned. Entry 227
    // has two innate skills and entry 12 has one, whose line still ends with a line break.
    t->If_Buy_tMan_Appear[227] = 1;
    t->If_Buy_tMan_Appear[12] = 1;
    t->click_BuyMan_One(227);
    EXPECT_EQ(t->view.BuyMan_ManInfo[5]->text, t->Man_Skill_0[227]->Name + "：" + t->Man_Skill_0[227]->Info +
                                                   "\n" + t->Man_Skill_1[227]->Name + "：" +
                                                   t->Man_Skill_1[227]->Info);
    t->click_BuyMan_One(12);
    EXPECT_EQ(t->view.BuyMan_ManInfo[0]->text, "850");
    EXPECT_EQ(t->view.BuyMan_ManInfo[5]->text, "毒咬：" + t->Man_Skill_0[12]->Info + "\n");
    EXPECT_EQ(t->view.Image_BuyMan_tMan->picture, t->portraitOf(12));
    EXPECT_EQ(t->view.Image_BuyMan_tMan->node()->tint, platform::kWhite);
}

TEST_F(RosterWindowTest, AMetMinionIsBoughtWithEnoughGold) {
    t->If_Buy_tMan_Appear[5] = 1;
    reopen();
    EXPECT_EQ(price(5), "1000");
    EXPECT_TRUE(entry(5).image_PriceIcon->visible);
    t->click_BuyOrUsed(5);
    ASSERT_TRUE(t->view.image_BuyMan_Minion->visible);
    EXPECT_EQ(t->view.text_BuyMan_Minion_Price->text, "花费 1000 ");
    EXPECT_EQ(t->view.image_BuyMan_Minion_tMan->picture, t->portraitOf(5));

    // One coin short of the price of 1000 must change nothing and keep the window open. The exact
    // price is then enough and leaves 0 gold.
    t->tGold = 999;
    t->click_BuyMan_Minion_Yes();
    EXPECT_EQ(t->newsLog.back(), "金币不足！");
    EXPECT_TRUE(t->view.image_BuyMan_Minion->visible) << "the window stays open";
    EXPECT_EQ(t->If_Buy_tMan[5], 0);

    t->tGold = 1000;
    t->click_BuyMan_Minion_Yes();
    EXPECT_EQ(t->newsLog.back(), "购买成功！");
    EXPECT_EQ(t->tGold, 0);
    EXPECT_EQ(t->view.text_Gold_BuyMan->text, "0");
    EXPECT_EQ(t->If_Buy_tMan[5], 1);
    EXPECT_EQ(price(5), "选用");
    EXPECT_FALSE(entry(5).image_PriceIcon->visible);
    EXPECT_FALSE(t->view.image_BuyMan_Minion->visible);
}

TEST_F(RosterWindowTest, BossWindowShowsItsNeededMinions) {
    struct Case {
        int boss;
        std::vector<int> needed;
    };
    // Entry 24 is both met and owned, entry 34 is met but not owned, and the other needed minions
    // are neither. This keeps the two flags apart: the tint follows the met flag and the text
    // follows the owned flag.
    t->If_Buy_tMan_Appear[24] = 1;
    t->If_Buy_tMan[24] = 1;
    t->If_Buy_tMan_Appear[34] = 1;
    // The boss with four needed minions comes first, so the next one, with two, must hide pictures
    // that were just in use, and the last one, with three, must bring the third back.
    for (const Case& c : {Case{207, {37, 38, 39, 40}}, Case{203, {24, 25}}, Case{206, {34, 35, 36}}}) {
        SCOPED_TRACE(c.boss);
        t->If_Buy_tMan_Appear[static_cast<std::size_t>(c.boss)] = 1;
        t->click_BuyOrUsed(c.boss);
        ASSERT_TRUE(t->view.image_BuyMan_Boss->visible);
        EXPECT_EQ(t->view.text_BuyMan_Boss_Price->text, "花费 6000 ");
        for (std::size_t j = 0; j < 4; ++j) {
            platform::Node* picture = t->view.image_BuyMan_Boss_tNeedMan[j]->node();
            if (j >= c.needed.size()) {
                EXPECT_FALSE(picture->shownInHierarchy()) << j;
                continue;
            }
            const int m = c.needed[j];
            EXPECT_TRUE(picture->visible);
            EXPECT_EQ(t->view.image_BuyMan_Boss_tNeedMan[j]->picture, t->portraitOf(m));
            EXPECT_EQ(picture->tint,
                      t->If_Buy_tMan_Appear[static_cast<std::size_t>(m)] ? platform::kWhite : kBlack);
            EXPECT_EQ(t->view.text_BuyMan_Boss_ifHave[j]->text, m == 24 ? "已拥有" : "未拥有");
        }
        t->click_BuyMan_Boss_No();
    }
}

TEST_F(RosterWindowTest, ABossNeedsItsWholeGroupAndItsPrice) {
    t->If_Buy_tMan_Appear[203] = 1;
    reopen();
    EXPECT_EQ(price(203), "6000");
    // Gold is enough from the start, so the first two refusals come from the group alone: none of
    // 24 and 25 is owned, then just one. With both owned and 5999 gold the refusal changes to the
    // one about gold.
    t->tGold = 6000;
    t->click_BuyOrUsed(203);
    t->click_BuyMan_Boss_Yes();
    EXPECT_EQ(t->newsLog.back(), "未达到购买条件！");
    t->If_Buy_tMan[24] = 1;
    t->click_BuyMan_Boss_Yes();
    EXPECT_EQ(t->newsLog.back(), "未达到购买条件！");
    t->If_Buy_tMan[25] = 1;
    t->tGold = 5999;
    t->click_BuyMan_Boss_Yes();
    EXPECT_EQ(t->newsLog.back(), "金币不足！");
    EXPECT_EQ(t->If_Buy_tMan[203], 0);
    t->tGold = 6000;
    t->click_BuyMan_Boss_Yes();
    EXPECT_EQ(t->newsLog.back(), "购买成功！");
    EXPECT_EQ(t->If_Buy_tMan[203], 1);
    EXPECT_EQ(t->tGold, 0);
    EXPECT_EQ(price(203), "选用");
    EXPECT_FALSE(t->view.image_BuyMan_Boss->visible);
}

TEST_F(RosterWindowTest, SwitchingFighters) {
    t->If_Buy_tMan_Appear[12] = 1;
    t->If_Buy_tMan[12] = 1;
    reopen();
    EXPECT_EQ(price(12), "选用");
    // For an owned entry the same click switches fighters instead of opening a purchase window.
    // The labels of the old and the new entry both change at once.
    t->click_BuyOrUsed(12);
    EXPECT_EQ(t->which_isU, 12);
    EXPECT_EQ(price(12), "当前");
    EXPECT_EQ(price(70), "选用");
    EXPECT_EQ(t->newsLog, std::vector<std::string>{"成功切换！"});
    EXPECT_EQ(t->view.BuyMan_ManInfo[0]->text, "850");
    t->click_BuyOrUsed(12);
    EXPECT_EQ(t->newsLog.size(), 1u) << "choosing the chosen entry again does nothing";
    // The fighter is rebuilt from the new entry the next time it is set up.
    EXPECT_EQ(t->tFighter[0]->HpMax, 900);
    // Starting a run builds the player's fighter again, which is when health goes from entry 70's
    // 900 to entry 12's 850 and the portrait changes with it.
    t->click_CloseShowBuyMan();
    t->click_Map_Start();
    EXPECT_EQ(t->tFighter[0]->HpMax, 850);
    EXPECT_EQ(t->view.image_ManPortrait[0]->picture, t->portraitOf(12));
}

TEST_F(RosterWindowTest, ClosingDestroysTheGrid) {
    t->click_CloseShowBuyMan();
    EXPECT_TRUE(t->view.images_All_Buy_Man.empty());
    EXPECT_FALSE(t->view.Image_BuyMan->visible);
    // The entry list is empty as soon as the window closes, but the child nodes are counted only
    // after a frame has run. Reopening must then give exactly 247 children, with none left over
    // from the first grid.
    t.frames(1);
    EXPECT_TRUE(t->view.Content_BuyMan->node()->children().empty());
    t->click_ShowBuyMan();
    EXPECT_EQ(t->view.Content_BuyMan->node()->children().size(), 247u);
}

}  // namespace
