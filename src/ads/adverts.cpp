/*
 * Initialises the advert service and has the three wrappers load their videos, all together or one
 * at a time.
 */
#include "ads/ad_settings.h"
#include "ads/reward_ad.h"
#include "core/c_fight.h"

void C_Fight::FirstSet_ADS() {
    ads().initialise(ad_settings::kAdAppClass);
    // Loads go through the service initialised above, so they must follow it.
    tRewardAd->LoadNormalRewardAdV();
    tRewardAd_RandomLearn->LoadNormalRewardAdV();
    tRewardAd_GetGold->LoadNormalRewardAdV();
}

void C_Fight::vel_load_AD_FirstAD() {
    tRewardAd->LoadNormalRewardAdV();
}

void C_Fight::vel_load_AD_RandomLearn() {
    tRewardAd_RandomLearn->LoadNormalRewardAdV();
}

void C_Fight::vel_load_AD_GetGold() {
    tRewardAd_GetGold->LoadNormalRewardAdV();
}

void C_Fight::bindAdWidgets() {
    scene().bind("text_AD_GetGold", view.text_AD_GetGold);
    scene().bind("text_AD_GetGold_CD", view.text_AD_GetGold_CD);
    // This label is not bound here; while its pointer is null the call does nothing.
    show_text_if_HaveWatchAd_ReadomLearn();
}
