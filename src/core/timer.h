#pragma once

// The delayed-call scheduler that drives every clock of the game. One-shot calls only, no cancellation:
// a callback that must not act any more checks that itself when it runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Clock;
class Scene;
}  // namespace platform

using TimerHandle = std::function<void()>;

struct TimerData {
    std::int64_t time = 0;  // due instant in 100-ns ticks of the scheduler clock
    TimerHandle func;
};

class Timer {
public:
    // The one entry point: run func once, on the first tick strictly after `time` seconds from now.
    static void Wait(double time, TimerHandle func);
    // Creates the scheduler (its scene object is named "Timer").
    static void Init();
    // The host binds the clock and scene the scheduler uses; a new binding drops every pending entry.
    static void Bind(const platform::Clock* clock, platform::Scene* scene);
    // The per-frame tick of the one instance, if there is one.
    static void TickInstance();
    static Timer* Instance() { return mTimer.get(); }

    void Add(double time, TimerHandle func);
    void Tick();
    std::size_t PendingCount() const { return mWait.size() + mAdd.size(); }

private:
    std::vector<TimerData> mWait;
    std::vector<TimerData> mSave;
    std::vector<TimerData> mAdd;

    static std::unique_ptr<Timer> mTimer;
    static const platform::Clock* sClock;
    static platform::Scene* sScene;
};
