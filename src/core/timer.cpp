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

}  // namespace

Timer::Timer(const platform::Clock& clock) : clock_(clock) {}

std::int64_t Timer::dueAt(std::int64_t now, double time) {
    const double delta = time * static_cast<double>(platform::kTicksPerSecond);
    // Only a real overflow counts: a sum of 0 at the very first instant of a virtual clock, or a negative
    // delay, is simply due at the next tick.
    const bool overflows = static_cast<double>(now) + delta >= static_cast<double>(kNever);
    return overflows ? kNever : now + static_cast<std::int64_t>(delta);
}

std::int64_t Timer::dueOf(double time) {
    const std::int64_t now = clock_.nowTicks();
    if (trace_) trace_->added(nextSeq_, firing_, now, time);
    return dueAt(now, time);
}

std::size_t Timer::PendingCount() const {
    return mAdd.size() + onWheel_ + far_.size() + ready_.size() + deferred_.size();
}

// A call due in a bucket already swept goes to the earliest bucket still open, where it is checked on its
// own instant.
void Timer::place(const Key& key) {
    const std::int64_t bucket = std::max(key.due >> kBucketShift, wheelBase_);
    if (bucket - wheelBase_ < kBuckets) {
        wheel_[static_cast<std::size_t>(bucket % kBuckets)].push_back(key);
        ++onWheel_;
    } else {
        far_.push_back(key);
        std::push_heap(far_.begin(), far_.end(), laterDue);
    }
}

// Moves every call strictly past due to the ready list, which is kept sorted by scheduling sequence, the
// earliest at the back: whole buckets before the one holding `now` are due; in that one each call is checked.
void Timer::collectDue(std::int64_t now) {
    const std::int64_t nowBucket = now >> kBucketShift;
    const std::size_t before = ready_.size();
    for (;;) {
        if (onWheel_ == 0) {
            // Nothing on the wheel: it moves straight on to the first far call, or to now.
            const std::int64_t next = far_.empty() ? nowBucket : std::min(nowBucket, far_.front().due >> kBucketShift);
            wheelBase_ = std::max(wheelBase_, next);
        }
        while (!far_.empty() && (far_.front().due >> kBucketShift) - wheelBase_ < kBuckets) {
            std::pop_heap(far_.begin(), far_.end(), laterDue);
            const Key key = far_.back();
            far_.pop_back();
            place(key);
        }
        if (wheelBase_ >= nowBucket) break;
        std::vector<Key>& bucket = wheel_[static_cast<std::size_t>(wheelBase_ % kBuckets)];
        ready_.insert(ready_.end(), bucket.begin(), bucket.end());
        onWheel_ -= bucket.size();
        bucket.clear();
        ++wheelBase_;
    }
    std::vector<Key>& current = wheel_[static_cast<std::size_t>(nowBucket % kBuckets)];
    for (std::size_t i = 0; i < current.size();) {
        if (current[i].due < now) {
            ready_.push_back(current[i]);
            current[i] = current.back();
            current.pop_back();
            --onWheel_;
        } else {
            ++i;
        }
    }
    if (ready_.size() != before) std::sort(ready_.begin(), ready_.end(), laterSeq);
}

// Runs the callback where it lies; its slot is freed only afterwards, so what it schedules lands elsewhere.
void Timer::fire(const Key& key) {
    TimerHandle& func = funcOf(key.slot);
    if (trace_) trace_->fired(key.seq);
    if (func) {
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
    func = nullptr;
    freeSlots_.push_back(key.slot);
}

void Timer::Tick() {
    const std::int64_t start = clock_.nowTicks();
    if (trace_) trace_->ticked(start);
    for (const Key& key : mAdd)
        place(key);
    mAdd.clear();
    if (onWheel_ == 0 && far_.empty()) return;

    std::uint64_t lastFired = 0;
    std::int64_t now = start;
    collectDue(now);
    for (;;) {
        // A clock that moved while a callback ran may have brought more calls due.
        if (const std::int64_t reading = clock_.nowTicks(); reading != now) {
            now = reading;
            collectDue(now);
        }
        while (!ready_.empty() && ready_.back().seq < lastFired) {
            deferred_.push_back(ready_.back());
            ready_.pop_back();
        }
        if (ready_.empty()) break;
        const Key key = ready_.back();
        ready_.pop_back();
        lastFired = key.seq;
        fire(key);
    }
    for (const Key& key : deferred_)
        place(key);
    deferred_.clear();
}
