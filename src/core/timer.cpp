#include "core/timer.h"

// The tick replays the walk "for each call in scheduling order, read the clock, fire it if strictly past
// due" over the near list only: every far call past due at a reading first joins the near list at its place
// in scheduling order. One that lands before the walk's position was passed over by that walk, so it waits
// for the next tick.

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

std::int64_t Timer::readClock() const {
    return clock_.nowTicks();
}

std::size_t Timer::PendingCount() const {
    return near_.size() + far_.size();
}

// Moves every far call strictly past due at `now` into the near list at its place in scheduling order, and
// returns how many of them land before position `walked`: those the running tick has already passed by.
std::size_t Timer::bringDue(std::int64_t now, std::size_t walked) {
    if (far_.empty() || far_.front().due >= now) return 0;
    const auto bySeq = [](const Key& a, const Key& b) { return a.seq < b.seq; };
    const std::uint64_t lastWalked = walked > 0 ? near_[walked - 1].seq : 0;
    std::size_t passed = 0;
    arrived_.clear();
    while (!far_.empty() && far_.front().due < now) {
        std::pop_heap(far_.begin(), far_.end(), laterDue);
        arrived_.push_back(far_.back());
        far_.pop_back();
        if (arrived_.back().seq < lastWalked) ++passed;
    }
    // Usually one or two arrive, each near the end of the list.
    if (arrived_.size() > 1) std::sort(arrived_.begin(), arrived_.end(), bySeq);
    const std::size_t old = near_.size();
    near_.resize(old + arrived_.size());
    std::size_t from = old;
    std::size_t to = near_.size();
    for (std::size_t k = arrived_.size(); k > 0;) {
        if (from > 0 && near_[from - 1].seq > arrived_[k - 1].seq) {
            near_[--to] = near_[--from];
        } else {
            near_[--to] = arrived_[--k];
        }
    }
    return passed;
}

void Timer::enter(double time, std::uint32_t slot, bool near) {
    const std::int64_t now = readClock();
    if (trace_) trace_->added(nextSeq_, firing_, now, time);
    const Key key{dueAt(now, time), nextSeq_++, slot};
    // A cadence stays in the near list, where a quiet tick finds it, whatever its delay.
    if (near || key.due - now < kNearTicks) {
        near_.push_back(key);
    } else {
        far_.push_back(key);
        std::push_heap(far_.begin(), far_.end(), laterDue);
    }
}

bool Timer::Again(double time, TimerCadence* cadence) {
    if (firingSlot_ == kFired || again_) return false;
    again_ = true;
    if (cadence || firingSlot_ < cadences_.size()) {
        if (cadences_.size() <= firingSlot_) cadences_.resize(firingSlot_ + 1);
        CadenceOf& c = cadences_[firingSlot_];
        if (!c.hooks && cadence) ++cadenceCount_;
        if (c.hooks && !cadence) --cadenceCount_;
        if (cadence && (!c.hooks || c.delay != time)) c.period = framesBetween(time);
        c.hooks = cadence;
        c.delay = time;
    }
    enter(time, firingSlot_, cadence != nullptr);
    return true;
}

std::int64_t Timer::framesBetween(double delay) {
    std::int64_t period = 0;
    for (std::int64_t frame = 3; frame < 6; ++frame) {
        const std::int64_t due = dueAt(platform::VirtualClock::ticksAtFrame(frame), delay);
        if (due == kNever) return 0;
        const std::int64_t next = platform::VirtualClock::frameAtTicks(due + 1) - frame;
        if (period != 0 && next != period) return 0;
        period = next;
    }
    return period;
}

namespace {

// The first frame whose instant is strictly past `due`.
std::int64_t frameAfter(std::int64_t due) {
    return due == kNever ? kNever : platform::VirtualClock::frameAtTicks(due + 1);
}

}  // namespace

std::int64_t Timer::nextBusyFrame(std::int64_t after) const {
    // The earliest call that is no cadence is found by its instant, and its frame worked out once; one due
    // by the next frame ends the search.
    const std::int64_t soon = platform::VirtualClock::ticksAtFrame(after + 1);
    std::int64_t due = far_.empty() ? kNever : far_.front().due;
    if (due < soon) return after + 1;
    std::int64_t best = kNever;
    for (const Key& key : near_) {
        const CadenceOf* c = key.slot < cadences_.size() ? &cadences_[key.slot] : nullptr;
        if (!c || !c->hooks) {
            if (key.due < soon) return after + 1;
            due = std::min(due, key.due);
            continue;
        }
        // A cadence whose fight is over only goes at its next run.
        if (c->hooks->over()) continue;
        const std::int64_t quiet = c->hooks->quietPasses();
        if (quiet == TimerCadence::kForever) continue;
        const std::int64_t first = frameAfter(key.due);
        if (c->period == 0) {
            best = std::min(best, first);
        } else if (quiet <= (kNever - first) / c->period) {
            best = std::min(best, first + quiet * c->period);
        }
    }
    return std::min(best, frameAfter(due));
}

// Drops the cadence in `slot`, as its last run would.
void Timer::drop(std::uint32_t slot) {
    CadenceOf& c = cadences_[slot];
    if (c.hooks) --cadenceCount_;
    c = CadenceOf{};
    funcOf(slot) = nullptr;
    freeSlots_.push_back(slot);
}

void Timer::replace(std::vector<std::size_t>& passed) {
    if (passed.empty()) return;
    arrived_.clear();
    for (const std::size_t index : passed) {
        arrived_.push_back(near_[index]);
        arrived_.back().seq = nextSeq_++;
        near_[index].slot = kFired;
    }
    std::erase_if(near_, [](const Key& k) { return k.slot == kFired; });
    near_.insert(near_.end(), arrived_.begin(), arrived_.end());
    passed.clear();
}

// Each cadence passes at its first frame in the span and every `period` frames after; those that passed
// take their new places in the order of their last passes (and of their places before, within a frame).
void Timer::TickQuietly(std::int64_t first, std::int64_t last) {
    if (last < first || cadenceCount_ == 0) return;
    using Pass = QuietPass;
    std::vector<Pass>& passes = quietPasses_;
    passes.clear();
    for (std::size_t i = 0; i < near_.size(); ++i) {
        Key& key = near_[i];
        const CadenceOf* c = key.slot < cadences_.size() ? &cadences_[key.slot] : nullptr;
        if (!c || !c->hooks || c->period == 0) continue;
        const std::int64_t from = std::max(first, frameAfter(key.due));
        if (from > last) continue;
        if (c->hooks->over()) {
            drop(key.slot);
            key.slot = kFired;
            continue;
        }
        const std::int64_t count = std::min((last - from) / c->period + 1, c->hooks->quietPasses());
        c->hooks->passQuietly(count);
        const std::int64_t lastFrame = from + (count - 1) * c->period;
        key.due = dueAt(platform::VirtualClock::ticksAtFrame(lastFrame), c->delay);
        passes.push_back({lastFrame, key.seq, i});
    }
    std::sort(passes.begin(), passes.end(), [](const Pass& a, const Pass& b) {
        return a.lastFrame != b.lastFrame ? a.lastFrame < b.lastFrame : a.seq < b.seq;
    });
    passed_.clear();
    for (const Pass& pass : passes)
        passed_.push_back(pass.index);
    if (passed_.empty()) {
        std::erase_if(near_, [](const Key& k) { return k.slot == kFired; });
    } else {
        replace(passed_);
    }
}

// Runs the callback where it lies; its slot is freed only afterwards, so what it schedules lands elsewhere,
// unless the callback scheduled itself again.
void Timer::fire(const Key& key) {
    TimerHandle& func = funcOf(key.slot);
    if (trace_) trace_->fired(key.seq);
    again_ = false;
    if (func) {
        firing_ = key.seq;
        firingSlot_ = key.slot;
        try {
            func();
        } catch (const std::exception& e) {
            log_->error(std::string("Timer callback failed: ") + e.what());
        } catch (...) {
            log_->error("Timer callback failed: unknown exception");
        }
        firing_ = 0;
        firingSlot_ = kFired;
    }
    if (again_) {
        again_ = false;
        return;
    }
    if (key.slot < cadences_.size() && cadences_[key.slot].hooks) {
        drop(key.slot);
        return;
    }
    func = nullptr;
    freeSlots_.push_back(key.slot);
}

// The walk over the near list in scheduling order, reading the clock again after every call that ran; calls
// scheduled from here on sort after every older one, so the walk stops at the first of them.
void Timer::Tick() {
    const std::int64_t start = readClock();
    if (trace_) trace_->ticked(start);
    const std::uint64_t firstNew = nextSeq_;
    std::int64_t now = start;
    bringDue(now, 0);
    bool firedAny = false;
    for (std::size_t i = 0; i < near_.size() && near_[i].seq < firstNew; ++i) {
        const Key key = near_[i];
        if (key.due >= now) continue;
        near_[i].slot = kFired;
        firedAny = true;
        // A cadence whose run would be quiet passes without running, and takes its new place as its run
        // would have by scheduling itself again (traced schedulers run every call).
        if (!trace_ && key.slot < cadences_.size() && cadences_[key.slot].hooks) {
            CadenceOf& c = cadences_[key.slot];
            if (c.hooks->over()) {
                drop(key.slot);
                continue;
            }
            if (c.hooks->quietPasses() > 0) {
                c.hooks->passQuietly(1);
                near_.push_back(Key{dueAt(now, c.delay), nextSeq_++, key.slot});
                continue;
            }
        }
        fire(key);
        // A clock that moved while the callback ran may have brought more calls due. The game's clocks move
        // only between ticks or from inside a callback, so a reading after each call sees every move.
        if (const std::int64_t reading = readClock(); reading != now) {
            now = reading;
            i += bringDue(now, i + 1);
        }
    }
    if (firedAny) std::erase_if(near_, [](const Key& k) { return k.slot == kFired; });
}
