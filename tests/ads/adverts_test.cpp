// The rewarded-advert bonuses through the scripted service: start-up and consent, the wrappers' ready
// flag and single payout, the map-start bonus, the re-roll, the equipment advert and its clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_settings.h"
#include "ads/reward_ad.h"
#include "core/base_equip.h"
#include "platform/scripted_ad_service.h"
#include "support/test_game.h"

namespace {

using platform::AdReport;

// A started game with its scripted service; every advert loaded and ready unless a test says otherwise.
class Ads : public testing::Test {
protected:
    void SetUp() override { t.start(); }

    platform::ScriptedAdService& service() { return *t.host().scriptedAds(); }
    // Any number other than 1 or 2 gives the third unit, so callers must keep to 1, 2 and 3.
    static std::string unit(int wrapper) {
        return wrapper == 1   ? ad_settings::kAdUnit1
               : wrapper == 2 ? ad_settings::kAdUnit2
                              : ad_settings::kAdUnit3;
    }
    // One report for wrapper 1, 2 or 3, delivered as the frame loop would.
    void report(int wrapper, AdReport r) {
        // A failed ASSERT here leaves only this helper, not the test that called it. The frame
        // that follows is needed because the service holds the report until the game runs one.
        ASSERT_TRUE(service().report(unit(wrapper), platform::AdEvent{r, 0, {}}));
        t.frames(1);
    }
    // Start-up only requests the adverts; none is ready until its Cached report arrives. Tests
    // call this, or report Cached for the one wrapper they need.
    void readyAll() {
        for (int w = 1; w <= 3; ++w)
            report(w, AdReport::Cached);
    }
    // Both counters run from the start of the test and are never reset here, so tests compare them
    // with running totals or with a value taken just before the step.
    int shows(int wrapper) { return service().unit(unit(wrapper)).shows; }
    int loads(int wrapper) { return service().unit(unit(wrapper)).loads; }
    // Empties the log as it reads it, so each call returns only the lines added since the last one
    // and an exact comparison is possible.
    std::vector<std::string> news() {
        std::vector<std::string> lines = t->newsLog;
        t->newsLog.clear();
        return lines;
    }

    // Through `t.` a test drives the surroundings, such as frames, seconds and random draws;
    // through `t->` it reaches the game itself.
    TestGame t;
};

TEST_F(Ads, StartUpInitialisesTheServiceThenLoadsTheThreeAdvertsWithTheFixedRequest) {
    ASSERT_EQ(service().initialisations(), std::vector<std::string>{ad_settings::kAdAppClass});
    const auto& requests = service().requests();
    // Asserted rather than expected, because the loop below indexes all three entries. Request w -
    // 1 must belong to wrapper w, so the order of the loads is checked too.
    ASSERT_EQ(requests.size(), 3u);
    for (int w = 1; w <= 3; ++w) {
        platform::RewardedVideoRequest expected;
        expected.unitId = unit(w);
        expected.imageWidth = 1080;
        expected.imageHeight = 1920;
        expected.rewardName = "金币";
        expected.rewardAmount = 3;
        expected.userId = "user123";
        expected.mediaExtra = "media_extra";
        expected.expressMode = false;
        EXPECT_EQ(requests[static_cast<std::size_t>(w - 1)], expected) << "wrapper " << w;
    }
    // A request alone does not make an advert showable: the flag stays false until a Cached
    // report.
    EXPECT_FALSE(t->tRewardAd->rewardVideoAdLoadSuccess);
}

TEST_F(Ads, StartUpRunAgainKeepsTheWrappersThatPendingReportsPointAt) {
    // Only the address is kept, to tell whether the second FirstSet() replaced the wrapper.
    const RewardAd* wrapper = t->tRewardAd.get();
    t->FirstSet();
    EXPECT_EQ(t->tRewardAd.get(), wrapper);
    // The report goes through the service after the second set-up; the flag shows that it still
    // reaches the wrapper the game holds.
    report(1, AdReport::Cached);
    EXPECT_TRUE(t->tRewardAd->rewardVideoAdLoadSuccess);
}

TEST(AdsConsent, NoServiceStartsBeforeTheConsentAndNoneAfterARefusal) {
    TestGame refused;
    refused.start(false);
    platform::ScriptedAdService& service = *refused.host().scriptedAds();
    EXPECT_TRUE(service.initialisations().empty());
    EXPECT_TRUE(service.requests().empty());
    // The refusal asks the host to quit. The service is checked again afterwards because the
    // refusal must not start it on the way out.
    refused->click_YSZC_NoAgree();
    EXPECT_TRUE(refused.host().quitRequested());
    EXPECT_TRUE(service.initialisations().empty());
    EXPECT_TRUE(service.requests().empty());

    TestGame agreed;
    agreed.start(false);
    // Closing the privacy window is the agreement: this one call leads to one initialisation and
    // the three requests.
    agreed->click_closeShow_YinSiZhengCe();
    EXPECT_EQ(agreed.host().scriptedAds()->initialisations().size(), 1u);
    EXPECT_EQ(agreed.host().scriptedAds()->requests().size(), 3u);
}

TEST(AdsConsent, TheConsentTextNamesWhatTheServiceReceives) {
    TestGame t;
    t.start(false);
    const std::string text = t.scene().find("text_YinSiZhengCe")->as<platform::Label>()->text;
    // The expected parts are read from a built request instead of being written out, so changing a
    // size, reward or identifier there without updating the consent text fails this test.
    const platform::RewardedVideoRequest request = advertRequest(ad_settings::kAdUnit1, false);
    for (const std::string& part :
         {std::string("广告位编号"), std::to_string(request.imageWidth), std::to_string(request.imageHeight),
          request.rewardName, std::to_string(request.rewardAmount), request.userId, request.mediaExtra,
          std::string("模板渲染开关")}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

TEST_F(Ads, AShowWithoutAReadyAdvertOnlyToasts) {
    // Kept to show that neither click pays: the re-roll count, the cooldown and the gold must all
    // be as before.
    const int gold = t->tGold;
    t->click_show_AD_RandomLearn();
    t->click_show_AD_GetGold();
    EXPECT_EQ(service().toasts,
              (std::vector<std::string>{"请先加载广告或等广告加载完成", "请先加载广告或等广告加载完成"}));
    // Show counts cannot be negative, so a sum of 0 means neither advert was shown.
    EXPECT_EQ(shows(2) + shows(3), 0);
    EXPECT_EQ(t->if_HaveWatchAd_ReadomLearn, 0);
    EXPECT_EQ(t->time_AD_GetGold, 0);
    EXPECT_EQ(t->tGold, gold);
}

TEST_F(Ads, OneShowPaysOnceOnItsCloseWhateverElseIsReported) {
    t->FirstSet_AllLearnSkill();
    // With room for three re-rolls, a count that stays at 1 after the second close is due to the
    // single payout of a show, not to the allowance running out.
    t->if_HaveWatchAd_ReadomLearn_Max = 3;
    report(2, AdReport::Cached);
    ASSERT_TRUE(t->tRewardAd_RandomLearn->rewardVideoAdLoadSuccess);
    t->click_show_AD_RandomLearn();
    EXPECT_EQ(shows(2), 1);
    EXPECT_FALSE(t->tRewardAd_RandomLearn->rewardVideoAdLoadSuccess) << "a show uses the video up";
    // The diagnostic reports grant nothing; an early close (no "completed") pays.
    for (AdReport r : {AdReport::Shown, AdReport::RewardVerified, AdReport::Skipped, AdReport::VideoError,
                       AdReport::RenderFailed, AdReport::BarClicked, AdReport::FillFailed}) {
        report(2, r);
    }
    // Seven reports have arrived since the show and the count is still 0; the payout hangs on the
    // Closed report alone.
    EXPECT_EQ(t->if_HaveWatchAd_ReadomLearn, 0);
    report(2, AdReport::Closed);
    EXPECT_EQ(t->if_HaveWatchAd_ReadomLearn, 1);
    // One load came from start-up and one from the payout.
    EXPECT_EQ(loads(2), 2) << "the payout asks for the next advert";
    // The next advert is made ready before the stray close, so that the close has a ready flag it
    // could wrongly clear and a video it could wrongly pay for.
    report(2, AdReport::Cached);
    report(2, AdReport::Closed);
    EXPECT_EQ(t->if_HaveWatchAd_ReadomLearn, 1) << "a second close of the same show pays nothing";
    EXPECT_TRUE(t->tRewardAd_RandomLearn->rewardVideoAdLoadSuccess) << "nor spoils the next advert";
}

TEST_F(Ads, AFailedLoadOrShowGrantsNothingUntilALoadEntryPointRuns) {
    report(3, AdReport::LoadFailed);
    // Loaded is not enough to make the advert ready; the flag waits for Cached.
    report(3, AdReport::Loaded);
    EXPECT_FALSE(t->tRewardAd_GetGold->rewardVideoAdLoadSuccess);
    t->click_show_AD_GetGold();
    EXPECT_EQ(shows(3), 0);
    EXPECT_EQ(service().toasts.size(), 1u);
    // The single load is the one from start-up, so neither the failure report nor the refused
    // click retried.
    EXPECT_EQ(loads(3), 1) << "a failure asks for no new load";
    t->vel_load_AD_GetGold();
    EXPECT_EQ(loads(3), 2);
    report(3, AdReport::Cached);
    t->click_show_AD_GetGold();
    // The click has already used up the ready flag, so after a failed show there is no reward, no
    // ready advert and no automatic load. This differs from a close, which pays and loads the next
    // one.
    report(3, AdReport::ShowFailed);
    EXPECT_EQ(t->time_AD_GetGold, 0);
    EXPECT_FALSE(t->tRewardAd_GetGold->rewardVideoAdLoadSuccess);
    EXPECT_EQ(loads(3), 2);

    // Each entry point loads its own wrapper.
    t->vel_load_AD_FirstAD();
    t->vel_load_AD_RandomLearn();
    // Each total is the start-up load plus the one just asked for.
    EXPECT_EQ(loads(1), 2);
    EXPECT_EQ(loads(2), 2);
}

TEST_F(Ads, TheSkipChanceGrowsWithRealWatchesFromTenToNinetyFive) {
    // The chance is 10 plus 5 for each watch, capped at 95: 1 watch gives 15, 16 give 90, 17 reach
    // 95, and 40 would give 210 without the cap.
    const std::pair<int, int> cases[] = {{0, 10}, {1, 15}, {16, 90}, {17, 95}, {40, 95}};
    for (auto [watched, chance] : cases) {
        t->TodayHowTime_AD_FirstADS = watched;
        EXPECT_EQ(t->firstAdsSkipChance(), chance) << watched;
    }
}

TEST_F(Ads, TakingTheOfferSkipsTheAdvertBelowTheChanceAndShowsItOtherwise) {
    readyAll();
    // 10 %: a draw of 9 skips, 10 shows.
    t.random().pushInt(9);
    const int hpMax = t->tFighter[0]->HpMax;
    // The skip pays at once, within the click, so no report or frame is needed before the checks.
    t->click_show_AD_FirstADS_Yes();
    EXPECT_EQ(t->tFighter[0]->HpMax, hpMax + 200);
    EXPECT_EQ(news(), std::vector<std::string>{"好运！跳过了观看广告视频，提升了200点最大生命值！"});
    EXPECT_EQ(t->TodayHowTime_AD_FirstADS, 0) << "a skip is no watch";
    EXPECT_EQ(t->time_TodayHowTime_AD_FirstADS, 0);
    EXPECT_EQ(shows(1), 0);
    EXPECT_TRUE(t->tRewardAd->rewardVideoAdLoadSuccess) << "and leaves the advert loaded";
    EXPECT_EQ(loads(1), 1);

    // The skip was not counted, so the chance is still 10 % and a draw of 10 shows the advert. Had
    // it counted, the chance would be 15 % and the same draw would skip. The advert is still ready
    // from before.
    t.random().pushInt(10);
    t->click_show_AD_FirstADS_Yes();
    EXPECT_EQ(shows(1), 1);
    EXPECT_EQ(t->tFighter[0]->HpMax, hpMax + 200) << "nothing is paid before the close";
    report(1, AdReport::Closed);
    // 200 from the skip and 200 from the watch, added to the maximum read at the start.
    EXPECT_EQ(t->tFighter[0]->HpMax, hpMax + 400);
    // The payout also fills current life up to the new maximum.
    EXPECT_EQ(t->tFighter[0]->Hp, t->tFighter[0]->HpMax);
    EXPECT_EQ(news(), std::vector<std::string>{"观看了广告视频，提升了200点最大生命值！"});
    EXPECT_EQ(t->TodayHowTime_AD_FirstADS, 1);
    // The first real watch opens a window of 86400 seconds, one day.
    EXPECT_EQ(t->time_TodayHowTime_AD_FirstADS, 86400);
    EXPECT_EQ(loads(1), 2);
}

TEST_F(Ads, ARealWatchCountsInTheRunningWindowOrOpensANewOne) {
    struct Case {
        int count, window, countAfter, windowAfter;
    };
    // With the window at 0, an old count of 5 is dropped and restarts at 1 with a full day. With
    // even 1 second left, 5 becomes 6 and the window is not extended.
    const Case cases[] = {{0, 0, 1, 86400}, {5, 0, 1, 86400}, {5, 1, 6, 1}, {17, 3000, 18, 3000}};
    for (const Case& c : cases) {
        t->TodayHowTime_AD_FirstADS = c.count;
        t->time_TodayHowTime_AD_FirstADS = c.window;
        // The payout handler is called directly, without a show or a close, so each case depends
        // only on the count and window set above.
        t->onShowAdSuccess_FirstADS(1);
        EXPECT_EQ(t->TodayHowTime_AD_FirstADS, c.countAfter) << c.count << " " << c.window;
        EXPECT_EQ(t->time_TodayHowTime_AD_FirstADS, c.windowAfter) << c.count << " " << c.window;
    }
}

// A map start allows two re-rolls in the first and third worlds and three in the second; after the last
// one the button is gone until the next map start.
TEST(AdsReRoll, ReRollsRedrawTheOffersUntilTheRunsAllowanceThenTheButtonHides) {
    const std::pair<int, int> cases[] = {{0, 2}, {1, 3}, {2, 2}};
    for (auto [world, max] : cases) {
        SCOPED_TRACE(world);
        TestGame g;
        g.start();
        platform::ScriptedAdService& service = *g.host().scriptedAds();
        g->tMap_ZuiQian = 11;
        g->whichWorld = world;
        g->tMap_Select = 0;
        g->click_Map_Start();
        // The advert offer and the removal window can come before the learn window. Each is
        // dismissed only if it is open, since which of them appears depends on the world and map.
        if (g->view.image_FirstADS->visible) g->click_show_AD_FirstADS_No();
        if (g->view.Image_DestroySkill->visible) g->click_CloseShowDestroySkill();
        ASSERT_TRUE(g->view.image_LearnSkill->visible);
        // The same node is kept for the whole case, including the second map start, so hiding and
        // showing are checked on one button.
        platform::Node* button = g.scene().find("btn_if_HaveWatchAd_ReadomLearn");
        EXPECT_TRUE(button->shownInHierarchy());
        EXPECT_EQ(g->view.text_if_HaveWatchAd_ReadomLearn->text,
                  "看简短广告，更换一批技能（0/" + std::to_string(max) + "）");
        for (int used = 1; used <= max; ++used) {
            // A show uses up the ready advert, so each re-roll needs its own Cached report before
            // the click.
            service.report(ad_settings::kAdUnit2, platform::AdEvent{AdReport::Cached, 0, {}});
            g.frames(1);
            button->as<platform::Button>()->click();
            // The payout draws three new offers.
            g->tLearnSkills = {};
            g->newsLog.clear();
            service.report(ad_settings::kAdUnit2, platform::AdEvent{AdReport::Closed, 0, {}});
            g.frames(1);
            // The offers were emptied after the click and before the close, so every offer found
            // here was drawn by the payout.
            for (const SkillPtr& offer : g->tLearnSkills)
                EXPECT_TRUE(offer);
            EXPECT_EQ(g->if_HaveWatchAd_ReadomLearn, used);
            EXPECT_EQ(g->newsLog, std::vector<std::string>{"重新随机了可学技能"});
            // With an allowance of 2, the button is still visible after the first re-roll and
            // hidden after the second. The label is checked only while the button is shown.
            EXPECT_EQ(button->visible, used < max);
            if (used < max) {
                EXPECT_EQ(
                    g->view.text_if_HaveWatchAd_ReadomLearn->text,
                    "看简短广告，更换一批技能（" + std::to_string(used) + "/" + std::to_string(max) + "）");
            }
        }
        // Using up the re-rolls hides only the button; the learn window stays open for the choice.
        EXPECT_TRUE(g->view.image_LearnSkill->visible);
        // The next map start brings the button back with a fresh allowance.
        g->click_GiveUp();
        g->click_Map_Start();
        EXPECT_TRUE(button->visible);
        EXPECT_EQ(g->if_HaveWatchAd_ReadomLearn, 0);
    }
}

// The equipment advert's refusals, in their order, each before any advert is shown.
TEST_F(Ads, TheEquipmentAdvertIsRefusedByTheFullBagThenTheDailyLimitThenTheCooldown) {
    struct Case {
        int bag, count, cooldown;
        std::string refusal;  // empty: the advert is shown
    };
    const std::string full = "你的装备已达到150件！请分解掉一些再获取";
    // The second row holds the highest values that still pass, 149 items and 11 watches. Rows
    // where several refusals apply fix their order: 150 items, 12 watches and a cooldown give the
    // full-bag text, and without the full bag the daily limit wins over the cooldown.
    const Case cases[] = {
        {0, 0, 0, ""},
        {149, 11, 0, ""},
        {150, 0, 0, full},
        {150, 12, 300, full},
        {0, 12, 0, "今天次数已看完！"},
        {0, 12, 300, "今天次数已看完！"},
        {0, 0, 1, "请等待广告冷却完成！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bag) + " " + std::to_string(c.count) + " " +
                     std::to_string(c.cooldown));
        // The bag is rebuilt with default items for each case, as only its size matters to the
        // refusal.
        t->U_AllEquip.clear();
        for (int i = 0; i < c.bag; ++i)
            t->U_AllEquip.push_back(std::make_shared<BaseEquip>());
        t->TodayHowTime_AD_GetGold = c.count;
        t->time_AD_GetGold = c.cooldown;
        // The advert is made ready in every case, refused ones included, so a missing show can
        // only come from the refusal under test. The empty toast list confirms it.
        report(3, AdReport::Cached);
        // Earlier cases may have shown this advert, so the check is on the increase.
        const int before = shows(3);
        t->click_show_AD_GetGold();
        EXPECT_EQ(shows(3), before + (c.refusal.empty() ? 1 : 0));
        EXPECT_EQ(news(),
                  c.refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refusal});
        EXPECT_TRUE(service().toasts.empty());
    }
}

TEST_F(Ads, TheEquipmentPayoutStartsTheCooldownCountsAndOpensTheWindowOnlyWhenNoneRuns) {
    struct Case {
        int count, window, countAfter, windowAfter;
    };
    // With no window running, the first payout opens one of 56600 seconds. With 1200 seconds left,
    // the count goes from 11 to 12 and the window keeps its 1200.
    const Case cases[] = {{0, 0, 1, 56600}, {11, 1200, 12, 1200}};
    for (const Case& c : cases) {
        t->TodayHowTime_AD_GetGold = c.count;
        t->time_TodayHowTime_AD_GetGold = c.window;
        // The previous case's payout left a cooldown of 300, which would refuse this click.
        t->time_AD_GetGold = 0;
        report(3, AdReport::Cached);
        t->click_show_AD_GetGold();
        // Read after the click, so the one extra load is the close's.
        const int loadsBefore = loads(3);
        report(3, AdReport::Closed);
        EXPECT_EQ(t->time_AD_GetGold, 300);
        EXPECT_EQ(t->TodayHowTime_AD_GetGold, c.countAfter);
        EXPECT_EQ(t->time_TodayHowTime_AD_GetGold, c.windowAfter);
        EXPECT_EQ(loads(3), loadsBefore + 1);
    }
    // The 13th of the window is refused.
    report(3, AdReport::Cached);
    // The last case left the count at 12 with its window running. Clearing the cooldown leaves the
    // daily limit as the only reason to refuse.
    t->time_AD_GetGold = 0;
    t->click_show_AD_GetGold();
    // The log also holds the lines of the two payouts, so only the newest one is compared.
    EXPECT_EQ(news().back(), "今天次数已看完！");
    EXPECT_EQ(t->U_AllEquip.size(), 2u) << "one item per payout";
}

TEST_F(Ads, TheOneSecondClockCountsDownTheCooldownAndBothWindows) {
    // GameStart already started the clock; starting it again adds no second one.
    t->GameStart();
    // A second clock would show in the first check below: the cooldown would fall from 2 to 0 in
    // one second instead of to 1.
    t->TimeByTime_AD_GetGold();
    t->time_AD_GetGold = 2;
    t->TodayHowTime_AD_GetGold = 5;
    t->time_TodayHowTime_AD_GetGold = 3;
    t->TodayHowTime_AD_FirstADS = 4;
    t->time_TodayHowTime_AD_FirstADS = 2;
    // Slightly more than a second, to get past exactly one tick.
    t.seconds(1.02);
    EXPECT_EQ(t->time_AD_GetGold, 1);
    EXPECT_EQ(t->time_TodayHowTime_AD_GetGold, 2);
    EXPECT_EQ(t->TodayHowTime_AD_GetGold, 5);
    EXPECT_EQ(t->time_TodayHowTime_AD_FirstADS, 1);
    // Two more ticks, three in all. The cooldown of 2 and the first-advert window of 2 would reach
    // -1 if they did not stop at 0, while the equipment window of 3 ends exactly on the last tick.
    t.seconds(2.1);
    EXPECT_EQ(t->time_AD_GetGold, 0);
    EXPECT_EQ(t->time_TodayHowTime_AD_GetGold, 0);
    EXPECT_EQ(t->TodayHowTime_AD_GetGold, 0) << "the window ran out and took its count";
    EXPECT_EQ(t->time_TodayHowTime_AD_FirstADS, 0);
    EXPECT_EQ(t->TodayHowTime_AD_FirstADS, 4) << "the map-start count waits for the next watch";
    // No window running means no count, even one set by hand.
    t->TodayHowTime_AD_GetGold = 3;
    t.seconds(1);
    EXPECT_EQ(t->TodayHowTime_AD_GetGold, 0);
}

TEST(AdsTime, TransformIntToTimeString) {
    // Hours appear only from 3600 seconds and are not padded, while minutes and seconds have two
    // digits. 56600 is 15 * 3600 + 43 * 60 + 20, so "15:43:20"; a negative time reads as zero.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},      {9, "00:09"},      {59, "00:59"},       {60, "01:00"},
        {300, "05:00"},    {599, "09:59"},    {600, "10:00"},      {3599, "59:59"},
        {3600, "1:00:00"}, {3660, "1:01:00"}, {56600, "15:43:20"}, {-5, "00:00"},
    };
    for (auto [seconds, text] : cases)
        EXPECT_EQ(C_Fight::transformIntToTimeString(seconds), text) << seconds;
}

}  // namespace

namespace {

// The countdowns across a restart: the save's catch-up (the counts as loaded) and then the one-second clock,
// together. A window that ends at the very second of the start closes at the load, not a second later.
TEST_F(Ads, ARestartCatchesTheCountdownsUpAndTheClockGoesOnFromThere) {
    // The two loaded counts are checked straight after Load(), before the clock can touch them;
    // the other values are checked one tick later.
    struct Case {
        double away;  // seconds between the save and the next start
        int loadedGetGoldCount, loadedFirstCount;
        int cooldown, getGoldCount, getGoldWindow, firstCount, firstWindow;
    };
    // In the first row 100 seconds pass and then one tick: 300 becomes 200 and then 199, 56500
    // becomes 56399, and 86300 becomes 86199. The last row is longer than both windows, so
    // everything stops at 0. A first-advert window that ends while away also clears its count at
    // the load, which the running clock does not do.
    const Case cases[] = {
        {100, 7, 3, 199, 7, 56399, 3, 86199},
        {56500, 0, 3, 0, 0, 0, 3, 29799},  // the equipment window ends at the very second
        {86300, 0, 0, 0, 0, 0, 0, 0},      // the first-advert window ends at the very second
        {30 * 3600, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        // Every case sets all five values again, because the previous load and tick changed them.
        t->time_AD_GetGold = 300;
        t->TodayHowTime_AD_GetGold = 7;
        t->time_TodayHowTime_AD_GetGold = 56500;
        t->TodayHowTime_AD_FirstADS = 3;
        t->time_TodayHowTime_AD_FirstADS = 86300;
        t->Save();
        // The wall clock moves between the save and the load, so the time away is what the load
        // has to catch up.
        t.host().fixedWall()->advanceSeconds(c.away);
        t->Load();
        EXPECT_EQ(t->TodayHowTime_AD_GetGold, c.loadedGetGoldCount);
        EXPECT_EQ(t->TodayHowTime_AD_FirstADS, c.loadedFirstCount);
        t.seconds(1.02);
        EXPECT_EQ(t->time_AD_GetGold, c.cooldown);
        EXPECT_EQ(t->TodayHowTime_AD_GetGold, c.getGoldCount);
        EXPECT_EQ(t->time_TodayHowTime_AD_GetGold, c.getGoldWindow);
        EXPECT_EQ(t->TodayHowTime_AD_FirstADS, c.firstCount);
        EXPECT_EQ(t->time_TodayHowTime_AD_FirstADS, c.firstWindow);
    }
}

}  // namespace

namespace {

// Taking the map-start offer, skipped or watched, continues the map start as declining it does: to the
// removal window on the sixth and later maps of the first world and in the third world, else to the
// learn window; either way with 200 more maximum life than declining gives.
TEST(AdsMapStart, TakingTheOfferPaysAndContinuesToTheSameWindowAsDeclining) {
    // Decline must come first: its maximum life is the baseline that the other two takes are
    // compared with.
    enum class Take { Decline, Skip, Watch };
    struct Case {
        int world, select;
        bool removal;
    };
    // Map numbers count from 0, so in world 0 select 4 is the fifth map and still goes to the
    // learn window, while 5 is the sixth and goes to the removal window.
    const Case cases[] = {{0, 1, false}, {0, 4, false}, {0, 5, true},
                          {0, 10, true}, {1, 0, false}, {2, 0, true}};
    for (const Case& c : cases) {
        int declinedHpMax = 0;
        for (Take take : {Take::Decline, Take::Skip, Take::Watch}) {
            SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.select) + " take " +
                         std::to_string(static_cast<int>(take)));
            // Each take starts from a new game, so life and watch count begin equal and the
            // difference of 200 comes from the offer alone.
            TestGame g;
            g.start();
            platform::ScriptedAdService& service = *g.host().scriptedAds();
            // The advert is ready in all three takes, so declining is compared under the same
            // conditions.
            service.report(ad_settings::kAdUnit1, platform::AdEvent{AdReport::Cached, 0, {}});
            g.frames(1);
            g->tMap_ZuiQian = 11;
            g->whichWorld = c.world;
            g->tMap_Select = c.select;
            g->click_Map_Start();
            ASSERT_TRUE(g->view.image_FirstADS->visible);
            if (take == Take::Decline) {
                g.scene().find("btn_show_AD_FirstADS_No")->as<platform::Button>()->click();
                declinedHpMax = g->tFighter[0]->HpMax;
            } else {
                // The chance is 10 %: a draw of 9 skips the advert, 10 shows it.
                g.random().pushInt(take == Take::Skip ? 9 : 10);
                // The real button is clicked, so its wiring in the scene is tested along with the
                // handler.
                g.scene().find("btn_show_AD_FirstADS_Yes")->as<platform::Button>()->click();
                if (take == Take::Watch) {
                    EXPECT_TRUE(g->view.image_FirstADS->visible) << "the offer waits for the advert's close";
                    service.report(ad_settings::kAdUnit1, platform::AdEvent{AdReport::Closed, 0, {}});
                    g.frames(1);
                }
                EXPECT_EQ(g->tFighter[0]->HpMax, declinedHpMax + 200);
                // Only the watched advert counts towards the skip chance; the lucky skip pays the
                // same life but leaves the count at 0.
                EXPECT_EQ(g->TodayHowTime_AD_FirstADS, take == Take::Watch ? 1 : 0);
            }
            EXPECT_FALSE(g->view.image_FirstADS->visible);
            // Exactly one of the two windows may be open, and which one depends on the map, not on
            // the take.
            EXPECT_EQ(g->view.Image_DestroySkill->visible, c.removal);
            EXPECT_EQ(g->view.image_LearnSkill->visible, !c.removal);
        }
    }
}

// Taking the offer while its advert is not ready gives the toast and leaves the offer open.
TEST(AdsMapStart, TakingTheOfferWithoutAReadyAdvertKeepsTheOfferOpen) {
    TestGame g;
    g.start();
    g->tMap_ZuiQian = 11;
    g->tMap_Select = 3;
    g->click_Map_Start();
    // Read once the map start has opened the offer, so only a payout could change it.
    const int hpMax = g->tFighter[0]->HpMax;
    // No Cached report was given, and 50 is above the 10 % chance, so the click tries to show an
    // advert that is not ready.
    g.random().pushInt(50);
    g->click_show_AD_FirstADS_Yes();
    EXPECT_TRUE(g->view.image_FirstADS->visible);
    EXPECT_EQ(g->tFighter[0]->HpMax, hpMax);
    EXPECT_EQ(g.host().scriptedAds()->toasts, std::vector<std::string>{"请先加载广告或等广告加载完成"});
}

}  // namespace

namespace {

// The equipment advert in the forge window: its button pays one item; the labels show today's count and
// the countdown, the cooldown until today's twelve are used up and then the day window, and go quiet once
// the window is closed.
TEST_F(Ads, TheForgeWindowsAdvertPaysAnItemAndItsLabelsCountDown) {
    // Finds the label again on each call and returns a copy of its text, so every check sees the
    // current value.
    auto label = [this](const char* name) { return t.scene().find(name)->as<platform::Label>()->text; };
    t->click_show_MakeEquip();
    EXPECT_EQ(label("text_AD_GetGold"), "今日 0/12");
    EXPECT_EQ(label("text_AD_GetGold_CD"), "00:00");
    report(3, AdReport::Cached);
    const std::size_t bag = t->U_AllEquip.size();
    t.scene().find("btn_AD_GetGold")->as<platform::Button>()->click();
    report(3, AdReport::Closed);
    EXPECT_EQ(t->U_AllEquip.size(), bag + 1);
    // rfind with position 0 tests only whether the line begins with this text; the rest of the
    // line is left open.
    EXPECT_EQ(t->newsLog.back().rfind("获得了", 0), 0u) << t->newsLog.back();
    EXPECT_EQ(t.prefs().getInt("TodayHowTime_AD_GetGold"), 1) << "the payout is saved";
    // One tick takes the payout's cooldown of 300 to 299, shown as 04:59.
    t.seconds(1.02);
    EXPECT_EQ(label("text_AD_GetGold"), "今日 1/12");
    EXPECT_EQ(label("text_AD_GetGold_CD"), "04:59");

    t->TodayHowTime_AD_GetGold = 12;
    // After one tick 3601 becomes 3600, shown as 1:00:00. The cooldown is still running at under
    // five minutes, so this text proves that at 12 of 12 the label has switched to the day window.
    t->time_TodayHowTime_AD_GetGold = 3601;
    t.seconds(1);
    EXPECT_EQ(label("text_AD_GetGold"), "今日 12/12");
    EXPECT_EQ(label("text_AD_GetGold_CD"), "1:00:00");

    t->click_CloseShow_MakeEquip();
    // The day window has a second less by now, so an updated label would read 59:59; the old text
    // shows that the closed window is no longer refreshed.
    t.seconds(1);
    EXPECT_EQ(label("text_AD_GetGold_CD"), "1:00:00");
}

}  // namespace
