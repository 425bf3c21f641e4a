/*
 * Advances one frame: callbacks and tweens act first, then the scene applies what they deferred.
 */
#include "platform/frame_loop.h"

#include <utility>

namespace platform {

FrameLoop::FrameLoop(Scene& scene, Tweens& tweens, std::function<void()> timerTick, RewardedVideoService* ads)
    : scene_(scene), tweens_(tweens), timerTick_(std::move(timerTick)), ads_(ads) {}

void FrameLoop::step(double dt) {
    if (ads_) ads_->deliverReports();
    // Calling an empty std::function would throw, hence the test.
    if (timerTick_) timerTick_();
    tweens_.advance(dt);
    scene_.flushDestroys();
    scene_.raiseShownWindows();
    ++frames_;
}

}  // namespace platform
