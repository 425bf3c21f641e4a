// What each rewarded advert pays when it closes (the wrappers in ads/ report it here): 200 extra maximum
// life at a map start, a new draw of the offer, or one piece of equipment; each restarts its advert's load.

#include <string>

#include "ads/reward_ad.h"
#include "core/c_fight.h"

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

void C_Fight::onShowAdSuccess_RandomLearn() {
    show_Learn();
    ++if_HaveWatchAd_ReadomLearn;
    if (if_HaveWatchAd_ReadomLearn < if_HaveWatchAd_ReadomLearn_Max) {
        show_text_if_HaveWatchAd_ReadomLearn();
    } else if (view.btn_if_HaveWatchAd_ReadomLearn) {
        view.btn_if_HaveWatchAd_ReadomLearn->visible = false;
    }
    show_News("重新随机了可学技能");
    tRewardAd_RandomLearn->LoadNormalRewardAdV();
}

void C_Fight::onShowAdSuccess_GetGold() {
    time_AD_GetGold = 300;
    GetEquip_AD();
    ++TodayHowTime_AD_GetGold;
    if (time_TodayHowTime_AD_GetGold <= 0) time_TodayHowTime_AD_GetGold = 56600;
    Save();
    tRewardAd_GetGold->LoadNormalRewardAdV();
}
