// The advert bonuses against the simulated service of the window: the overlay, its close button, and
// the failure modes that leave every bonus with the toast and nothing else.

#include <gtest/gtest.h>

#include <string>

#include "ads/reward_ad.h"
#include "platform/simulated_ad_service.h"
#include "support/test_game.h"

namespace {

using platform::SimulatedAdMode;
using platform::SimulatedAdService;

platform::Node* shownNode(TestGame& t, const char* name) {
    platform::Node* node = t.scene().find(name);
    return node && !node->pendingDestroy() && node->shownInHierarchy() ? node : nullptr;
}

void press(TestGame& t, const char* name) {
    platform::Node* node = shownNode(t, name);
    ASSERT_TRUE(node) << name << " is not shown";
    node->as<platform::Button>()->click();
}

TEST(SimulatedAds, AReRollIsWatchedInTheOverlayAndPaidWhenClosedEarly) {
    TestGame t(1, platform::SimulatedAdOptions{});
    t.start();
    t->FirstSet_AllLearnSkill();
    t->if_HaveWatchAd_ReadomLearn_Max = 2;
    t->show_Learn();
    t.seconds(1.6);
    press(t, "btn_if_HaveWatchAd_ReadomLearn");
    ASSERT_TRUE(shownNode(t, SimulatedAdService::kOverlay));
    t.seconds(1);
    EXPECT_EQ(t.scene().find(SimulatedAdService::kCountdown)->as<platform::Label>()->text, "4 秒");
    EXPECT_EQ(t->if_HaveWatchAd_ReadomLearn, 0) << "nothing is paid while the advert plays";
    press(t, SimulatedAdService::kClose);
    t.frames(2);
    EXPECT_FALSE(shownNode(t, SimulatedAdService::kOverlay));
    EXPECT_EQ(t->if_HaveWatchAd_ReadomLearn, 1);
    EXPECT_EQ(t->newsLog.back(), "重新随机了可学技能");
    // The payout asked for the next advert, ready again after the delay.
    EXPECT_FALSE(t->tRewardAd_RandomLearn->rewardVideoAdLoadSuccess);
    t.seconds(1.6);
    EXPECT_TRUE(t->tRewardAd_RandomLearn->rewardVideoAdLoadSuccess);
}

TEST(SimulatedAds, FailedLoadsAndShowsGiveTheToastAndGrantNothing) {
    for (SimulatedAdMode mode : {SimulatedAdMode::FailLoad, SimulatedAdMode::FailShow}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TestGame t(1, platform::SimulatedAdOptions{mode});
        t.start();
        t.seconds(2);
        // The map-start bonus: a draw above the chance asks for the advert, and nothing is paid.
        t->tMap_ZuiQian = 11;
        t->tMap_Select = 1;
        t->click_Map_Start();
        const int hpMax = t->tFighter[0]->HpMax;
        for (int attempt = 0; attempt < 2; ++attempt) {
            t.random().pushInt(99);
            press(t, "btn_show_AD_FirstADS_Yes");
            t.frames(2);
        }
        EXPECT_EQ(t->tFighter[0]->HpMax, hpMax);
        EXPECT_TRUE(shownNode(t, "image_FirstADS"));
        EXPECT_TRUE(shownNode(t, SimulatedAdService::kToast));
        press(t, "btn_show_AD_FirstADS_No");
        press(t, "btn_if_HaveWatchAd_ReadomLearn");
        t.frames(2);
        t->click_show_AD_GetGold();
        t.frames(2);
        EXPECT_FALSE(shownNode(t, SimulatedAdService::kOverlay));
        // A failed load leaves nothing ready, so the click toasts; a failed show reports, and the next
        // click toasts.
        press(t, "btn_if_HaveWatchAd_ReadomLearn");
        EXPECT_TRUE(shownNode(t, SimulatedAdService::kToast));
        EXPECT_EQ(t.scene().find("text_AdToast")->as<platform::Label>()->text,
                  "请先加载广告或等广告加载完成");
        EXPECT_EQ(t->if_HaveWatchAd_ReadomLearn, 0);
        EXPECT_EQ(t->time_AD_GetGold, 0);
        EXPECT_EQ(t->TodayHowTime_AD_GetGold, 0);
    }
}

}  // namespace
