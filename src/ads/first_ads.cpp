/*
 * Grants 200 maximum life for the map-start offer, either at once by a lucky draw or after a video
 * closes.
 */
#include <algorithm>

#include "ads/reward_ad.h"
#include "core/c_fight.h"

int C_Fight::firstAdsSkipChance() const {
    // The chance grows with the count: 0 gives 10, 3 gives 25, and from 17 on it stays at 95.
    return std::min(5 * TodayHowTime_AD_FirstADS + 10, 95);
}

void C_Fight::click_show_AD_FirstADS_Yes() {
    if (svc.random.range(0, 100) < firstAdsSkipChance()) {
        onShowAdSuccess_FirstADS(0);
        return;
    }
    tRewardAd->ShowRewardAd();
}

void C_Fight::onShowAdSuccess_FirstADS(int isRealWatchAD) {
    change_HPMax(tFighter[0], 200);
    if (isRealWatchAD == 0) {
        show_News("好运！跳过了观看广告视频，提升了200点最大生命值！");
        // A skipped advert leaves the count, the window and the loaded video untouched.
        return;
    }
    show_News("观看了广告视频，提升了200点最大生命值！");
    // The clock only runs the window down, so an expired count restarts at 1 here.
    if (time_TodayHowTime_AD_FirstADS < 1) {
        time_TodayHowTime_AD_FirstADS = 86400;
        TodayHowTime_AD_FirstADS = 1;
    } else {
        ++TodayHowTime_AD_FirstADS;
    }
    tRewardAd->LoadNormalRewardAdV();
}
