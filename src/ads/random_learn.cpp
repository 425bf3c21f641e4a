#include "ads/reward_ad.h"
#include "core/c_fight.h"

void C_Fight::click_show_AD_RandomLearn() {
    tRewardAd_RandomLearn->ShowRewardAd();
}

void C_Fight::onShowAdSuccess_RandomLearn() {
    show_Learn();
    ++if_HaveWatchAd_ReadomLearn;
    if (if_HaveWatchAd_ReadomLearn < if_HaveWatchAd_ReadomLearn_Max) {
        show_text_if_HaveWatchAd_ReadomLearn();
    } else if (btn_if_HaveWatchAd_ReadomLearn) {
        btn_if_HaveWatchAd_ReadomLearn->visible = false;
    }
    show_News("重新随机了可学技能");
    tRewardAd_RandomLearn->LoadNormalRewardAdV();
}
