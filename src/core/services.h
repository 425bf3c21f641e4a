#pragma once

#include <functional>

#include "core/timer.h"
#include "platform/audio.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "platform/random.h"
#include "platform/rewarded_video.h"
#include "platform/scene.h"
#include "platform/tween.h"

// The platform services the controller is built with. The host owns them; they outlive the controller.
struct Services {
    const platform::Clock& clock;  // the scheduler's monotonic clock
    Timer& timer;                  // this game's delayed-call scheduler
    platform::WallClock& wall;     // local date and time for save stamps
    platform::Random& random;      // gameplay draws
    platform::Random& cosmetic;    // presentation draws: never changes an outcome
    platform::PrefStore& prefs;
    platform::Audio& audio;
    platform::Scene& scene;
    platform::Tweens& tweens;
    platform::RewardedVideoService& ads;  // reports reach the game on the main thread only
    std::function<void()> quit;           // ends the application at once
    platform::Clipboard& clipboard;
    const platform::Log& log;  // this game's warnings and errors
};
