/*
 * Keeps callbacks with their due times and runs those that are overdue at each tick.
 */
#include "reference_timer.h"

#include <exception>
#include <string>

#include "platform/clock.h"
#include "platform/log.h"

void ReferenceTimer::Add(double time, TimerHandle func) {
    mAdd.push_back(TimerData{Timer::dueAt(clock_.nowTicks(), time), std::move(func)});
}

void ReferenceTimer::Tick() {
    // Callbacks that call Add() fill mAdd, so mWait does not change while it is walked and new
    // entries wait for the next tick.
    for (TimerData& entry : mAdd)
        mWait.push_back(std::move(entry));
    mAdd.clear();
    if (mWait.empty()) return;
    for (TimerData& entry : mWait) {
        // An entry due exactly now still waits.
        if (entry.time >= clock_.nowTicks()) {
            mSave.push_back(std::move(entry));
            continue;
        }
        if (!entry.func) continue;
        try {
            entry.func();
        } catch (const std::exception& e) {
            platform::logError(std::string("Timer callback failed: ") + e.what());
        } catch (...) {
            platform::logError("Timer callback failed: unknown exception");
        }
    }
    mWait.swap(mSave);
    mSave.clear();
}
