#pragma once

// The three advert wrappers, one per bonus, and their listeners. A wrapper loads its own advert unit,
// knows whether a video is ready, shows it, and calls its success handler on the controller when the
// advert closes. Index: the request; the wrapper template; the listeners; the three wrappers.

#include <memory>
#include <string>

#include "platform/rewarded_video.h"

class C_Fight;

// The request every load sends for an advert unit.
platform::RewardedVideoRequest advertRequest(const std::string& codeId, bool isExpress);

// Load listener of one wrapper (`example`): only "cached" matters, it makes the video ready.
template <class W>
class RewardVideoAdListener : public platform::RewardVideoListener {
public:
    explicit RewardVideoAdListener(W* wrapper) : example(wrapper) {}
    void onReport(const platform::AdEvent& event) override {
        if (event.report == platform::AdReport::Cached) example->rewardVideoAdLoadSuccess = true;
    }
    W* example;
};

// Show listener of one wrapper: "shown" uses the video up, "closed" pays. One show pays at most once,
// however often the service reports its close.
template <class W>
class RewardAdInteractionListener : public platform::RewardVideoListener {
public:
    explicit RewardAdInteractionListener(W* wrapper) : example(wrapper) {}
    void onReport(const platform::AdEvent& event) override {
        if (event.report == platform::AdReport::Shown) {
            example->rewardVideoAdLoadSuccess = false;
        } else if (event.report == platform::AdReport::Closed && !paid_) {
            paid_ = true;
            example->rewardVideoAdLoadSuccess = false;
            example->onAdSuccess();
        }
    }
    W* example;

private:
    bool paid_ = false;
};

// What the three wrappers share; W is the wrapper itself, which gives its success handler.
template <class W>
class RewardAdWrapper {
public:
    RewardAdWrapper(C_Fight& fight, std::string codeId) : fight_(fight), codeId_(std::move(codeId)) {}
    virtual ~RewardAdWrapper() = default;

    // A video is loaded and cached and can be shown now.
    bool rewardVideoAdLoadSuccess = false;

    void LoadNormalRewardAdV() { LoadRewardAd(codeId_, false); }
    void LoadRewardAd(const std::string& codeId, bool isExpress);
    // Shows the ready video, or only the toast when none is ready.
    void ShowRewardAd();
    const std::string& codeId() const { return codeId_; }

protected:
    C_Fight& fight_;

private:
    W* self() { return static_cast<W*>(this); }
    std::string codeId_;
};

// The map-start bonus: pays onShowAdSuccess_FirstADS(1).
class RewardAd : public RewardAdWrapper<RewardAd> {
public:
    explicit RewardAd(C_Fight& fight);
    void onAdSuccess();
};

// The skill re-roll: pays onShowAdSuccess_RandomLearn().
class RewardAd_RandomLearn : public RewardAdWrapper<RewardAd_RandomLearn> {
public:
    explicit RewardAd_RandomLearn(C_Fight& fight);
    void onAdSuccess();
};

// The equipment advert: pays onShowAdSuccess_GetGold().
class RewardAd_GetGold : public RewardAdWrapper<RewardAd_GetGold> {
public:
    explicit RewardAd_GetGold(C_Fight& fight);
    void onAdSuccess();
};

using RewardVideoAdListener_RewardAd = RewardVideoAdListener<RewardAd>;
using RewardVideoAdListener_RewardAd_RandomLearn = RewardVideoAdListener<RewardAd_RandomLearn>;
using RewardVideoAdListener_RewardAd_GetGold = RewardVideoAdListener<RewardAd_GetGold>;
using RewardAdInteractionListener_RewardAd = RewardAdInteractionListener<RewardAd>;
using RewardAdInteractionListener_RewardAd_RandomLearn = RewardAdInteractionListener<RewardAd_RandomLearn>;
using RewardAdInteractionListener_RewardAd_GetGold = RewardAdInteractionListener<RewardAd_GetGold>;
