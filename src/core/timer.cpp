#include "core/timer.h"

#include <exception>
#include <limits>
#include <string>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scene.h"

std::unique_ptr<Timer> Timer::mTimer;
const platform::Clock* Timer::sClock = nullptr;
platform::Scene* Timer::sScene = nullptr;

void Timer::Bind(const platform::Clock* clock, platform::Scene* scene) {
    sClock = clock;
    sScene = scene;
    mTimer.reset();
}

void Timer::Init() {
    if (sScene && !sScene->find("Timer")) sScene->root().addChild("Timer");
    mTimer = std::make_unique<Timer>();
}

void Timer::Wait(double time, TimerHandle func) {
    if (!mTimer) Init();
    mTimer->Add(time, std::move(func));
}

void Timer::TickInstance() {
    if (mTimer) mTimer->Tick();
}

void Timer::Add(double time, TimerHandle func) {
    const std::int64_t now = sClock ? sClock->nowTicks() : 0;
    const double delta = time * static_cast<double>(platform::kTicksPerSecond);
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // A delay too large for 64 bits never fires. Only a real overflow counts: a sum of 0 at the very first
    // instant of a virtual clock, or a negative delay, is simply due at the next tick.
    const bool overflows = static_cast<double>(now) + delta >= static_cast<double>(kMax);
    const std::int64_t due = overflows ? kMax : now + static_cast<std::int64_t>(delta);
    mAdd.push_back(TimerData{due, std::move(func)});
}

void Timer::Tick() {
    for (TimerData& entry : mAdd)
        mWait.push_back(std::move(entry));
    mAdd.clear();
    if (mWait.empty()) return;
    for (TimerData& entry : mWait) {
        const std::int64_t now = sClock ? sClock->nowTicks() : 0;
        if (entry.time >= now) {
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
