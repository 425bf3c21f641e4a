#include "core/timer.h"

// The tick replays the walk "for each call in scheduling order, read the clock, fire it if strictly past
// due" without visiting calls that are not due: at each reading it moves every call past due into a queue
// ordered by scheduling sequence and fires the first one scheduled after the last call fired. A call that
// falls due later in the same tick but was scheduled before the last one fired was passed over by that walk,
// so it waits for the next tick.

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "platform/clock.h"
#include "platform/log.h"

namespace {

constexpr auto kNever = std::numeric_limits<std::int64_t>::max();
// Calls due within this many ticks of a reading live in the near heap.
constexpr std::int64_t kHorizon = 2 * platform::kTicksPerSecond;

std::int64_t horizonOf(std::int64_t now) {
    return now > kNever - kHorizon ? kNever : now + kHorizon;
}

}  // namespace

Timer::Timer(const platform::Clock& clock) : clock_(clock) {}

std::int64_t Timer::dueAt(std::int64_t now, double time) {
    const double delta = time * static_cast<double>(platform::kTicksPerSecond);
    // Only a real overflow counts: a sum of 0 at the very first instant of a virtual clock, or a negative
    // delay, is simply due at the next tick.
    const bool overflows = static_cast<double>(now) + delta >= static_cast<double>(kNever);
    return overflows ? kNever : now + static_cast<std::int64_t>(delta);
}

void Timer::Add(double time, TimerHandle func) {
    std::uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(funcs_.size());
        funcs_.push_back(std::move(func));
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        funcs_[slot] = std::move(func);
    }
    const std::int64_t now = clock_.nowTicks();
    if (trace_) trace_->added(nextSeq_, firing_, now, time);
    mAdd.push_back(Key{dueAt(now, time), nextSeq_++, slot});
}

std::size_t Timer::PendingCount() const {
    return mAdd.size() + near_.size() + far_.size() + ready_.size() + deferred_.size();
}

void Timer::place(const Key& key, std::int64_t now) {
    std::vector<Key>& heap = key.due < horizonOf(now) ? near_ : far_;
    heap.push_back(key);
    std::push_heap(heap.begin(), heap.end(), laterDue);
}

// Moves what comes within the horizon to the near heap, then what is strictly past due to the ready queue.
void Timer::collectDue(std::int64_t now) {
    const std::int64_t horizon = horizonOf(now);
    while (!far_.empty() && far_.front().due < horizon) {
        std::pop_heap(far_.begin(), far_.end(), laterDue);
        near_.push_back(far_.back());
        far_.pop_back();
        std::push_heap(near_.begin(), near_.end(), laterDue);
    }
    while (!near_.empty() && near_.front().due < now) {
        std::pop_heap(near_.begin(), near_.end(), laterDue);
        ready_.push_back(near_.back());
        near_.pop_back();
        std::push_heap(ready_.begin(), ready_.end(), laterSeq);
    }
}

TimerHandle Timer::release(std::uint32_t slot) {
    TimerHandle func = std::move(funcs_[slot]);
    funcs_[slot] = nullptr;
    freeSlots_.push_back(slot);
    return func;
}

void Timer::Tick() {
    const std::int64_t start = clock_.nowTicks();
    if (trace_) trace_->ticked(start);
    for (const Key& key : mAdd)
        place(key, start);
    mAdd.clear();
    if (near_.empty() && far_.empty()) return;

    std::uint64_t lastFired = 0;
    for (;;) {
        collectDue(clock_.nowTicks());
        while (!ready_.empty() && ready_.front().seq < lastFired) {
            std::pop_heap(ready_.begin(), ready_.end(), laterSeq);
            deferred_.push_back(ready_.back());
            ready_.pop_back();
        }
        if (ready_.empty()) break;
        std::pop_heap(ready_.begin(), ready_.end(), laterSeq);
        const Key key = ready_.back();
        ready_.pop_back();
        lastFired = key.seq;
        const TimerHandle func = release(key.slot);
        if (trace_) trace_->fired(key.seq);
        if (!func) continue;
        firing_ = key.seq;
        try {
            func();
        } catch (const std::exception& e) {
            platform::logError(std::string("Timer callback failed: ") + e.what());
        } catch (...) {
            platform::logError("Timer callback failed: unknown exception");
        }
        firing_ = 0;
    }
    const std::int64_t end = clock_.nowTicks();
    for (const Key& key : deferred_)
        place(key, end);
    deferred_.clear();
}
