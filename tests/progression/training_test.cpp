// Training through the controller: the opening rule, prices and labels, both refusals, and the levels
// in a freshly built fighter.

#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace {

TEST(TrainingTest, OpensOnlyAfterTheFirstMapWithNewGamePrices) {
    TestGame t;
    t.start();
    t->click_showXunLian();
    EXPECT_EQ(t->newsLog, std::vector<std::string>{"通关第一世界后开放！"});
    EXPECT_FALSE(t->view.image_XunLian->visible);

    // A value of 0 here keeps training closed with a message, and 1 is enough to open it.
    t->tMap_ZuiQian = 1;
    t->click_showXunLian();
    EXPECT_TRUE(t->view.image_XunLian->visible);
    const char* const levels[] = {"0/300", "0/5", "0/6", "0/6"};
    const char* const prices[] = {"100", "3000", "1000", "2000"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(t->view.text_XunLian_Lv[i]->text, levels[i]);
        EXPECT_EQ(t->view.text_XunLian_Price[i]->text, prices[i]);
    }
    EXPECT_EQ(t->view.text_XunLian_Gold->text, "2000");
}

TEST(TrainingTest, BuyingALevel) {
    struct Case {
        int line, level, gold;
        const char* refusal;  // nullptr: bought
        int goldAfter;
        const char* levelText;
        const char* nextPrice;
    };
    const Case cases[] = {
        {0, 299, 399, nullptr, 0, "300/300", "400"}, {0, 300, 5000, "该项已满级！", 5000, "300/300", "400"},
        {1, 4, 4200, nullptr, 0, "5/5", "4500"},     {1, 5, 9000, "该项已满级！", 9000, "5/5", "4500"},
        {2, 0, 999, "金币不足", 999, "0/6", "1000"}, {3, 5, 3001, nullptr, 1, "6/6", "3200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " at " + std::to_string(c.level));
        TestGame t;
        t.start();
        t->tMap_ZuiQian = 1;
        t->XunLian_Lv[static_cast<std::size_t>(c.line)] = c.level;
        t->tGold = c.gold;
        t->click_showXunLian();
        t->newsLog.clear();
        t->click_XunLian(c.line);
        const auto i = static_cast<std::size_t>(c.line);
        EXPECT_EQ(t->tGold, c.goldAfter);
        if (c.refusal) {
            EXPECT_EQ(t->newsLog, std::vector<std::string>{c.refusal});
            EXPECT_EQ(t->XunLian_Lv[i], c.level);
        } else {
            EXPECT_TRUE(t->newsLog.empty());
            EXPECT_EQ(t->XunLian_Lv[i], c.level + 1);
            EXPECT_EQ(t->view.text_XunLian_Gold->text, std::to_string(c.goldAfter));
        }
        EXPECT_EQ(t->view.text_XunLian_Lv[i]->text, c.levelText);
        EXPECT_EQ(t->view.text_XunLian_Price[i]->text, c.nextPrice);
    }
}

// The price is the one of the current level even when the window was never opened.
TEST(TrainingTest, APurchaseWithoutTheWindowPaysTheRealPrice) {
    TestGame t;
    t.start();
    // One coin less than the first level's price of 100, so a purchase that used an unset price of
    // 0 would show up as a raised level.
    t->tGold = 99;
    t->click_XunLian(0);
    EXPECT_EQ(t->XunLian_Lv[0], 0);
    EXPECT_EQ(t->newsLog.back(), "金币不足");
    // Valid lines are 0 to 3; an index on either side of that range is ignored and costs nothing.
    t->click_XunLian(4);
    t->click_XunLian(-1);
    EXPECT_EQ(t->tGold, 99);
}

TEST(TrainingTest, LevelsReachTheFighterWhenItIsBuilt) {
    TestGame t;
    t.start();
    t->XunLian_Lv = {10, 2, 3, 4};
    EXPECT_EQ(t->tFighter[0]->HpMax, 900) << "until the fighter is built again";
    t->setU(1);
    const ManPtr& man = t->tFighter[0];
    EXPECT_EQ(man->HpMax, 910);
    EXPECT_EQ(man->Hp, 910);
    EXPECT_EQ(man->Power, 11);
    EXPECT_EQ(man->Crt, 3);
    EXPECT_EQ(man->Evd, 4);
    // A run start builds it too.
    t->XunLian_Lv[1] = 5;
    t->click_Map_Start();
    EXPECT_EQ(t->tFighter[0]->Power, 14);
}

}  // namespace
