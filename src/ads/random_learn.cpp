#include <string>

#include "ads/reward_ad.h"
#include "core/c_fight.h"

// The label of the re-roll button in the learn window: re-rolls used and allowed in this run.
void C_Fight::show_text_if_HaveWatchAd_ReadomLearn() {
    if (!view.text_if_HaveWatchAd_ReadomLearn) return;
    view.text_if_HaveWatchAd_ReadomLearn->text = "看简短广告，更换一批技能（" +
                                                 std::to_string(if_HaveWatchAd_ReadomLearn) + "/" +
                                                 std::to_string(if_HaveWatchAd_ReadomLearn_Max) + "）";
}

void C_Fight::click_show_AD_RandomLearn() {
    tRewardAd_RandomLearn->ShowRewardAd();
}
