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
    return near_.size() + far_.size() + lane_.size();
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

void Timer::enter(double time, std::uint32_t slot) {
    const std::int64_t now = readClock();
    if (trace_) trace_->added(nextSeq_, firing_, now, time);
    quietSeenValid_ = false;
    const Key key{dueAt(now, time), nextSeq_++, slot};
    if (key.due - now < kNearTicks) {
        near_.push_back(key);
    } else {
        far_.push_back(key);
        std::push_heap(far_.begin(), far_.end(), laterDue);
    }
}

namespace {

// The first frame whose instant is strictly past `due`.
std::int64_t frameAfter(std::int64_t due) {
    return due == kNever ? kNever : platform::VirtualClock::frameAtTicks(due + 1);
}

}  // namespace

bool Timer::Again(double time, TimerCadence* cadence) {
    if (firingSlot_ == kFired || again_) return false;
    again_ = true;
    if (!cadence) {
        if (isCadence(firingSlot_)) cadences_[firingSlot_] = CadenceOf{};
        enter(time, firingSlot_);
        return true;
    }
    if (cadences_.size() <= firingSlot_) cadences_.resize(firingSlot_ + 1);
    CadenceOf& c = cadences_[firingSlot_];
    if (!c.hooks || c.delay != time) c.period = framesBetween(time);
    c.hooks = cadence;
    c.delay = time;
    enterLane(time, firingSlot_);
    return true;
}

void Timer::enterLane(double time, std::uint32_t slot) {
    const std::int64_t now = readClock();
    if (trace_) trace_->added(nextSeq_, firing_, now, time);
    const CadenceOf& c = cadences_[slot];
    lane_.push_back(Lane{nextSeq_++, frameAfter(dueAt(now, time)), c.hooks, slot, c.period});
}

std::int32_t Timer::framesBetween(double delay) {
    std::int64_t period = 0;
    for (std::int64_t frame = 3; frame < 6; ++frame) {
        const std::int64_t due = dueAt(platform::VirtualClock::ticksAtFrame(frame), delay);
        if (due == kNever) return 0;
        const std::int64_t next = platform::VirtualClock::frameAtTicks(due + 1) - frame;
        if (period != 0 && next != period) return 0;
        period = next;
    }
    return period <= INT32_MAX ? static_cast<std::int32_t>(period) : 0;
}

std::int64_t Timer::nextBusyFrame(std::int64_t after) const {
    // The earliest other call is found by its instant, and its frame worked out once; one due by the next
    // frame ends the search.
    quietSeenValid_ = false;
    const std::int64_t soon = platform::VirtualClock::ticksAtFrame(after + 1);
    std::int64_t due = far_.empty() ? kNever : far_.front().due;
    if (due < soon) return after + 1;
    for (const Key& key : near_) {
        if (key.due < soon) return after + 1;
        due = std::min(due, key.due);
    }
    std::int64_t best = frameAfter(due);
    const std::size_t size = lane_.size();
    if (quietSeen_.size() < size) quietSeen_.resize(size);
    std::int64_t* const seen = quietSeen_.data();
    quietSeenValid_ = true;
    for (std::size_t j = 0; j < size; ++j) {
        const Lane& e = lane_[j];
        if (e.frame >= best) {
            seen[j] = kUnasked;
            continue;
        }
        const std::int64_t quiet = seen[j] = e.hooks->quietPasses();
        // A cadence whose fight is over only goes at its next turn.
        if (quiet == TimerCadence::kForever || quiet == TimerCadence::kOver) continue;
        if (e.period == 0) {
            best = e.frame;
        } else if (quiet <= (kNever - e.frame) / e.period) {
            best = std::min(best, e.frame + quiet * e.period);
        }
    }
    return best;
}

void Timer::drop(std::uint32_t slot) {
    cadences_[slot] = CadenceOf{};
    funcOf(slot) = nullptr;
    freeSlots_.push_back(slot);
}

// A cadence taking its turn leaves its place at once (marked, and swept out when the tick ends) and takes its
// new one at the lane's end, where the walk, which stops at the first cadence scheduled after `before`, does
// not meet it.
bool Timer::passLane(std::size_t& at, std::uint64_t before, std::int64_t frame) {
    bool ran = false;
    // What takes a place during the walk goes after `before`.
    const std::size_t size = lane_.size();
    for (; at < size && lane_[at].seq < before; ++at) {
        if (lane_[at].frame > frame || lane_[at].slot == kFired) continue;
        Lane e = lane_[at];
        lane_[at].slot = kFired;
        lanePassed_ = true;
        // A traced scheduler runs every turn, as the calls' own record.
        if (!trace_) {
            const std::int64_t quiet = e.hooks->quietPasses();
            if (quiet == TimerCadence::kOver) {
                drop(e.slot);
                continue;
            }
            if (quiet > 0) {
                e.hooks->passQuietly(1);
                e.frame =
                    e.period > 0 ? frame + e.period : frameAfter(dueAt(readClock(), cadences_[e.slot].delay));
                e.seq = nextSeq_++;
                lane_.push_back(e);
                continue;
            }
        }
        fire(Key{0, e.seq, e.slot});
        ran = true;
    }
    return ran;
}

// Each cadence passes at its first frame in the span and every `period` frames after. Those that passed
// take new places after every other call, in the order their last passes came: by the frame of the last
// pass, then of the one before (a cadence whose pass before was ahead of the span comes first), then by
// their places before the span.
void Timer::TickQuietly(std::int64_t first, std::int64_t last) {
    const bool seen = std::exchange(quietSeenValid_, false);
    if (last < first || lane_.empty()) return;
    quietPasses_.clear();
    std::size_t kept = 0;
    const std::size_t size = lane_.size();
    for (std::size_t j = 0; j < size; ++j) {
        Lane e = lane_[j];
        if (e.frame > last || e.period == 0) {
            lane_[kept++] = e;
            continue;
        }
        const std::int64_t quiet = seen && quietSeen_[j] != kUnasked ? quietSeen_[j] : e.hooks->quietPasses();
        if (quiet == TimerCadence::kOver) {
            drop(e.slot);
            continue;
        }
        const std::int64_t from = std::max(first, e.frame);
        const std::int64_t span = e.period == 1 ? last - from + 1 : (last - from) / e.period + 1;
        const std::int64_t count = std::min(span, quiet);
        if (count <= 0) {
            lane_[kept++] = e;
            continue;
        }
        e.hooks->passQuietly(count);
        const std::int64_t lastPass = from + (count - 1) * e.period;
        e.frame = lastPass + e.period;
        quietPasses_.push_back({e, lastPass, count > 1 ? lastPass - e.period : INT64_MIN, j});
    }
    lane_.resize(kept);
    // A handful at most: sorted in place.
    const auto before = [](const QuietPass& a, const QuietPass& b) {
        if (a.last != b.last) return a.last < b.last;
        if (a.previous != b.previous) return a.previous < b.previous;
        return a.place < b.place;
    };
    for (std::size_t i = 1; i < quietPasses_.size(); ++i) {
        for (std::size_t k = i; k > 0 && before(quietPasses_[k], quietPasses_[k - 1]); --k)
            std::swap(quietPasses_[k], quietPasses_[k - 1]);
    }
    for (QuietPass& pass : quietPasses_) {
        pass.lane.seq = nextSeq_++;
        lane_.push_back(pass.lane);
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
    if (isCadence(key.slot)) {
        drop(key.slot);
        return;
    }
    func = nullptr;
    freeSlots_.push_back(key.slot);
}

// The walk over the near list in scheduling order, reading the clock again after every call that ran; calls
// scheduled from here on sort after every older one, so the walk stops at the first of them. The cadences
// due take their turns between, each before the first call scheduled after it: the lane, in scheduling order
// too, is walked once beside the list (again from its start when the clock moved and more may be due).
void Timer::Tick() {
    quietSeenValid_ = false;
    const std::int64_t start = readClock();
    if (trace_) trace_->ticked(start);
    const std::uint64_t firstNew = nextSeq_;
    std::int64_t now = start;
    std::int64_t frame = lane_.empty() ? 0 : platform::VirtualClock::frameAtTicks(now);
    std::size_t at = 0;
    lanePassed_ = false;
    // A clock that moved while a callback ran may have brought more calls due. The game's clocks move only
    // between ticks or from inside a callback, so a reading after each call sees every move.
    const auto moved = [&](std::size_t walked) {
        const std::int64_t reading = readClock();
        if (reading == now) return std::size_t{0};
        now = reading;
        frame = platform::VirtualClock::frameAtTicks(now);
        at = 0;
        return bringDue(now, walked);
    };
    bringDue(now, 0);
    bool firedAny = false;
    for (std::size_t i = 0; i < near_.size() && near_[i].seq < firstNew; ++i) {
        if (near_[i].due >= now) continue;
        if (at < lane_.size() && lane_[at].seq < near_[i].seq && passLane(at, near_[i].seq, frame)) {
            i += moved(i);
            if (near_[i].due >= now) continue;
        }
        const Key key = near_[i];
        near_[i].slot = kFired;
        firedAny = true;
        fire(key);
        i += moved(i + 1);
    }
    passLane(at, firstNew, frame);
    if (lanePassed_) std::erase_if(lane_, [](const Lane& e) { return e.slot == kFired; });
    if (firedAny) std::erase_if(near_, [](const Key& k) { return k.slot == kFired; });
}
