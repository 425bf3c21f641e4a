// The map-start offer of 200 extra maximum life, shown when a run starts on any map but the first one of
// the first world: taking it (with the chance to skip the advert), declining it, and closing it, which
// continues the map start.

#include <algorithm>
#include <string>

#include "ads/reward_ad.h"
#include "core/c_fight.h"

void C_Fight::Show_Image_FirstADS() {
    if (view.image_FirstADS) view.image_FirstADS->visible = true;
    if (view.text_FirstADS_WatchHowTime) {
        view.text_FirstADS_WatchHowTime->text =
            "(当前免看概率:" + std::to_string(firstAdsSkipChance()) + "%)";
    }
}

void C_Fight::click_show_AD_FirstADS_No() {
    close_Show_Image_FirstADS();
}

// The removal window comes first on the sixth and later maps of the first world and in the third world.
void C_Fight::close_Show_Image_FirstADS() {
    if (view.image_FirstADS) view.image_FirstADS->visible = false;
    if (whichWorld == 1 || (whichWorld != 2 && tMap_Select < 5)) {
        show_Learn();
    } else {
        show_DestroySkill();
    }
}

int C_Fight::firstAdsSkipChance() const {
    // The count only grows by one per watched advert, but a damaged save may hold any value.
    const int watched = std::clamp(TodayHowTime_AD_FirstADS, 0, 17);
    return std::min(5 * watched + 10, 95);
}

void C_Fight::click_show_AD_FirstADS_Yes() {
    if (random().range(0, 100) < firstAdsSkipChance()) {
        onShowAdSuccess_FirstADS(0);
        return;
    }
    tRewardAd->ShowRewardAd();
}

void C_Fight::onShowAdSuccess_FirstADS(int isRealWatchAD) {
    change_HPMax(tFighter[0], 200);
    close_Show_Image_FirstADS();
    if (isRealWatchAD == 0) {
        show_News("好运！跳过了观看广告视频，提升了200点最大生命值！");
        return;
    }
    show_News("观看了广告视频，提升了200点最大生命值！");
    if (time_TodayHowTime_AD_FirstADS < 1) {
        time_TodayHowTime_AD_FirstADS = 86400;
        TodayHowTime_AD_FirstADS = 1;
    } else {
        ++TodayHowTime_AD_FirstADS;
    }
    tRewardAd->LoadNormalRewardAdV();
}
