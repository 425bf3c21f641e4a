/*
 * Carries an advert from load to payment through one ready flag per wrapper. A load's listener
 * sets the flag on Cached; a show requires it, and its own listener runs the payment on close.
 */
#include "ads/reward_ad.h"

#include "ads/ad_settings.h"
#include "core/c_fight.h"

// The text shown when an advert is asked for before one is ready.
static constexpr const char* kNotReady = "请先加载广告或等广告加载完成";

platform::RewardedVideoRequest advertRequest(const std::string& codeId, bool isExpress) {
    platform::RewardedVideoRequest request;
    request.unitId = codeId;
    request.imageWidth = 1080;
    request.imageHeight = 1920;
    request.rewardName = "金币";
    request.rewardAmount = 3;
    request.userId = "user123";
    request.mediaExtra = "media_extra";
    request.expressMode = isExpress;
    return request;
}

template <class W>
void RewardAdWrapper<W>::LoadRewardAd(const std::string& codeId, bool isExpress) {
    // The listener keeps a raw pointer to this wrapper, which must outlive any report.
    fight_.ads().load(advertRequest(codeId, isExpress), std::make_shared<RewardVideoAdListener<W>>(self()));
}

template <class W>
void RewardAdWrapper<W>::ShowRewardAd() {
    if (!rewardVideoAdLoadSuccess) {
        fight_.ads().toast(kNotReady);
        return;
    }
    fight_.ads().show(codeId_, std::make_shared<RewardAdInteractionListener<W>>(self()));
    // Cleared without waiting for the Shown report: another press gets the toast until a new load
    // is cached.
    rewardVideoAdLoadSuccess = false;
}

// The template's load and show bodies exist only in this file, so a further wrapper type needs its
// own line here to link.
template class RewardAdWrapper<RewardAd>;
template class RewardAdWrapper<RewardAd_RandomLearn>;
template class RewardAdWrapper<RewardAd_GetGold>;

RewardAd::RewardAd(C_Fight& fight, std::function<void()> paid)
    : RewardAdWrapper(fight, ad_settings::kAdUnit1, std::move(paid)) {}

RewardAd_RandomLearn::RewardAd_RandomLearn(C_Fight& fight, std::function<void()> paid)
    : RewardAdWrapper(fight, ad_settings::kAdUnit2, std::move(paid)) {}

RewardAd_GetGold::RewardAd_GetGold(C_Fight& fight, std::function<void()> paid)
    : RewardAdWrapper(fight, ad_settings::kAdUnit3, std::move(paid)) {}
