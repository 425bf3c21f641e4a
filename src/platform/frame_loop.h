#pragma once

#include <functional>

#include "platform/rewarded_video.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace platform {

// The per-frame order after input: advert reports queued by the service, the scheduler tick, tweens,
// deferred destroys, windows shown this frame brought to the front. Drawing follows (window only).
class FrameLoop {
public:
    static constexpr int kFramesPerSecond = 60;

    FrameLoop(Scene& scene, Tweens& tweens, std::function<void()> timerTick,
              RewardedVideoService* ads = nullptr);
    void step(double dt);
    long long frames() const { return frames_; }

private:
    Scene& scene_;
    Tweens& tweens_;
    std::function<void()> timerTick_;
    RewardedVideoService* ads_;
    long long frames_ = 0;
};

}  // namespace platform
