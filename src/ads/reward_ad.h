#pragma once

// The three advert wrappers, one per bonus, and their listeners. A wrapper loads its own advert unit,
// knows whether a video is ready, shows it, and reports the advert's close to the payment it was made
// with (game/advert_rewards.cpp). Index: the request; the wrapper template; the listeners; the three
// wrappers.

#include <functional>
#include <memory>
#include <string>
#include <utility>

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

// What the three wrappers share; W is the wrapper itself. `paid` runs when a shown advert closes.
template <class W>
class RewardAdWrapper {
public:
    RewardAdWrapper(C_Fight& fight, std::string codeId, std::function<void()> paid)
        : fight_(fight), codeId_(std::move(codeId)), paid_(std::move(paid)) {}
    virtual ~RewardAdWrapper() = default;

    // A video is loaded and cached and can be shown now.
    bool rewardVideoAdLoadSuccess = false;

    void LoadNormalRewardAdV() { LoadRewardAd(codeId_, false); }
    void LoadRewardAd(const std::string& codeId, bool isExpress);
    // Shows the ready video, or only the toast when none is ready.
    void ShowRewardAd();
    const std::string& codeId() const { return codeId_; }
    void onAdSuccess() {
        if (paid_) paid_();
    }

protected:
    C_Fight& fight_;

private:
    W* self() { return static_cast<W*>(this); }
    std::string codeId_;
    std::function<void()> paid_;
};

// The map-start bonus (advert unit 1), the skill re-roll (unit 2) and the equipment advert (unit 3).
class RewardAd : public RewardAdWrapper<RewardAd> {
public:
    RewardAd(C_Fight& fight, std::function<void()> paid);
};

class RewardAd_RandomLearn : public RewardAdWrapper<RewardAd_RandomLearn> {
public:
    RewardAd_RandomLearn(C_Fight& fight, std::function<void()> paid);
};

class RewardAd_GetGold : public RewardAdWrapper<RewardAd_GetGold> {
public:
    RewardAd_GetGold(C_Fight& fight, std::function<void()> paid);
};

using RewardVideoAdListener_RewardAd = RewardVideoAdListener<RewardAd>;
using RewardVideoAdListener_RewardAd_RandomLearn = RewardVideoAdListener<RewardAd_RandomLearn>;
using RewardVideoAdListener_RewardAd_GetGold = RewardVideoAdListener<RewardAd_GetGold>;
using RewardAdInteractionListener_RewardAd = RewardAdInteractionListener<RewardAd>;
using RewardAdInteractionListener_RewardAd_RandomLearn = RewardAdInteractionListener<RewardAd_RandomLearn>;
using RewardAdInteractionListener_RewardAd_GetGold = RewardAdInteractionListener<RewardAd_GetGold>;
