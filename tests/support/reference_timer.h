#pragma once

// The first scheduler of the game, kept as the reference the production Timer must match call for call:
// three lists, and a tick that walks every pending call, reading the clock again for each one.

#include <cstddef>
#include <vector>

#include "core/timer.h"

namespace platform {
class Clock;
}

class ReferenceTimer {
public:
    explicit ReferenceTimer(const platform::Clock& clock) : clock_(clock) {}
    void Wait(double time, TimerHandle func) { Add(time, std::move(func)); }
    void Add(double time, TimerHandle func);
    void Tick();
    std::size_t PendingCount() const { return mWait.size() + mAdd.size(); }

private:
    const platform::Clock& clock_;
    std::vector<TimerData> mWait;
    std::vector<TimerData> mSave;
    std::vector<TimerData> mAdd;
};
