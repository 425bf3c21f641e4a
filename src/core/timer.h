#pragma once

// The delayed-call scheduler that drives every clock of one game. One-shot calls only, no cancellation: a
// callback that must not act any more checks that itself when it runs. Each game host owns one and hands it
// to the controller through Services, so games never share pending calls.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/callback.h"
#include "platform/log.h"

namespace platform {
class Clock;
}

// The callback type of the scheduler.
using TimerHandle = platform::Callback;

// One pending call: its due instant in 100-ns ticks of the scheduler clock, and what to run.
struct TimerData {
    std::int64_t time = 0;
    TimerHandle func;
};

// Watches a scheduler call by call; the scheduler's trace tests record through it.
class TimerTrace {
public:
    virtual ~TimerTrace() = default;
    // A call was scheduled at `now` with a delay of `time` seconds, from inside call `parent` (0: outside a
    // tick). Sequence numbers count from 1 in scheduling order.
    virtual void added(std::uint64_t seq, std::uint64_t parent, std::int64_t now, double time) = 0;
    virtual void ticked(std::int64_t now) = 0;
    virtual void fired(std::uint64_t seq) = 0;
};

// A call that runs again and again at one delay and whose runs mostly change only what it can catch up on
// by itself (a fight's clock, its energy): the scheduler may pass it quietly, without running it, for as
// long as it says its runs would change nothing else. A quiet pass keeps its place among the calls exactly
// as a run that scheduled itself again would, so whether a run is skipped never changes the order of
// anything. It lives in the callback it belongs to and is handed over by that callback's Again.
class TimerCadence {
public:
    static constexpr std::int64_t kForever = INT64_MAX;
    // The next run would do nothing and not schedule itself again (its fight has ended).
    static constexpr std::int64_t kOver = -1;
    // How many of the coming runs would only do what passQuietly does (kForever: all of them), or kOver.
    virtual std::int64_t quietPasses() const = 0;
    // What `count` quiet runs change, at once (count is at most quietPasses()).
    virtual void passQuietly(std::int64_t count) = 0;

protected:
    ~TimerCadence() = default;
};

// Fires, on each tick, every call strictly past due, in the order the calls were scheduled; calls scheduled
// during a tick wait for the next one. Cadences wait in a lane of their own, by the frame of their next run
// and their place in scheduling order, and a tick walks them in that order between the other calls. A tick
// costs what is due, not what is pending: calls due within a few frames sit in a short list in scheduling
// order, later ones in a min-heap keyed by (due instant, scheduling sequence) that a tick only looks at the
// top of, so calls far in the future are never touched until their time comes.
class Timer {
public:
    explicit Timer(const platform::Clock& clock);
    // Where a failing callback is reported (its host's log; else standard error).
    void setLog(const platform::Log& log) { log_ = &log; }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // The one entry point: run func once, on the first tick strictly after `time` seconds from now.
    template <class F>
    void Wait(double time, F&& func) {
        Add(time, std::forward<F>(func));
    }
    // Schedules without firing anything, even for a zero or negative delay. The callback is built in its
    // slot, never moved.
    template <class F>
    void Add(double time, F&& func) {
        schedule(time, [&](TimerHandle& slot) { slot = std::forward<F>(func); });
    }
    // From inside a running call only: the same call is scheduled once more, `time` seconds from now, exactly
    // as if it had been scheduled anew at this point (its place among the others is taken now), but without
    // building it again. Returns false (and does nothing) outside a running call or when called twice in one.
    // With a cadence, the call becomes (or stays) that cadence: a tick passes it without running it while
    // its runs would be quiet. Cadences assume the frame clock (ticks at frame instants).
    bool Again(double time, TimerCadence* cadence = nullptr);
    // The per-frame tick.
    void Tick();
    // The first frame after frame `after` of the frame clock at which a tick would run a call (a cadence
    // at its first run that is not quiet); INT64_MAX when nothing would ever run.
    std::int64_t nextBusyFrame(std::int64_t after) const;
    // Exactly what ticks at the frames first to last would do when none of them is busy (nextBusyFrame()
    // is later): every cadence due in them passes quietly, in bulk. Right after nextBusyFrame, with nothing
    // of the game changed between, it takes the cadences' answers that call had.
    void TickQuietly(std::int64_t first, std::int64_t last);
    bool traced() const { return trace_ != nullptr; }
    std::size_t PendingCount() const;
    // Reports every call and tick to `trace` from now on (nullptr stops).
    void setTrace(TimerTrace* trace) { trace_ = trace; }

    // The due instant of a call made at `now` with a delay of `time` seconds: a sum too large for 64 bits
    // gives the largest instant, which never comes.
    static std::int64_t dueAt(std::int64_t now, double time);

private:
    const platform::Log* log_ = &platform::Log::standard();
    struct Key {
        std::int64_t due;
        std::uint64_t seq;
        std::uint32_t slot;
    };
    // The far heap's order: the earliest due first, then the earliest scheduled.
    static bool laterDue(const Key& a, const Key& b) {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }

    // Calls due within 2^20 ticks (0.105 s, six frames) of their scheduling go to the near list: the attack
    // clock, landings of delayed steps, a cadence's first run.
    static constexpr std::int64_t kNearTicks = std::int64_t{1} << 20;
    // Marks a near entry that has fired in the running tick.
    static constexpr std::uint32_t kFired = 0xFFFFFFFFu;

    template <class Fill>
    void schedule(double time, Fill&& fill) {
        std::uint32_t slot;
        if (freeSlots_.empty()) {
            if (slots_ % kChunk == 0) chunks_.push_back(std::make_unique<Chunk>());
            slot = slots_++;
        } else {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        }
        fill(funcOf(slot));
        enter(time, slot);
    }
    // Gives the call in `slot` its due instant and its place in scheduling order.
    void enter(double time, std::uint32_t slot);
    // A cadence's hooks, its delay and the frames between its runs (0 when that depends on the clock's
    // phase, or is beyond 32 bits).
    struct CadenceOf {
        TimerCadence* hooks = nullptr;
        double delay = 0.0;
        std::int32_t period = 0;
    };
    // A cadence waiting in the lane: its slot, its place in scheduling order (the sequence number its last
    // scheduling took, as any call's), the frame of its next run, and its hooks and period (which stay as
    // they are while it waits).
    struct Lane {
        std::uint64_t seq;
        std::int64_t frame;
        TimerCadence* hooks;
        std::uint32_t slot;
        std::int32_t period;
    };
    // Frames between runs at `delay`, when the same from every phase of the frame clock; else 0.
    static std::int32_t framesBetween(double delay);
    // Puts the running cadence in `slot` at the end of the lane, due `time` seconds from now.
    void enterLane(double time, std::uint32_t slot);
    // From lane place `at` on, every cadence due at `frame` whose place comes before `before` takes its
    // turn, in scheduling order: a quiet pass, its run, or its end; `at` ends at the first place not before
    // `before`. True when a call ran.
    bool passLane(std::size_t& at, std::uint64_t before, std::int64_t frame);
    // Ends the cadence in `slot`, as its last run would.
    void drop(std::uint32_t slot);
    bool isCadence(std::uint32_t slot) const { return slot < cadences_.size() && cadences_[slot].hooks; }
    std::int64_t readClock() const;
    std::size_t bringDue(std::int64_t now, std::size_t walked);
    void fire(const Key& key);

    const platform::Clock& clock_;
    // Calls due soon, in scheduling order (the walk of a tick), and the rest in the far heap.
    std::vector<Key> near_;
    std::vector<Key> far_;
    std::vector<Key> arrived_;  // far calls on their way into the near list
    // Callbacks by slot, in chunks that never move, so a callback stays where it is while it runs and
    // schedules more.
    static constexpr std::uint32_t kChunk = 64;
    using Chunk = std::array<TimerHandle, kChunk>;
    TimerHandle& funcOf(std::uint32_t slot) { return (*chunks_[slot / kChunk])[slot % kChunk]; }
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::uint32_t slots_ = 0;
    std::vector<std::uint32_t> freeSlots_;
    // Cadences by slot, the lane of those waiting in scheduling order, and room for a bulk pass.
    std::vector<CadenceOf> cadences_;
    std::vector<Lane> lane_;
    struct QuietPass {
        Lane lane;
        std::int64_t last;      // its last pass in the span
        std::int64_t previous;  // the one before, or INT64_MIN when that was before the span
        std::size_t place;      // its place in the lane before the span
    };
    std::vector<QuietPass> quietPasses_;
    // What each cadence of the lane answered nextBusyFrame (kUnasked: it was not asked), while valid.
    static constexpr std::int64_t kUnasked = INT64_MIN;
    mutable std::vector<std::int64_t> quietSeen_;
    mutable bool quietSeenValid_ = false;
    // A cadence of the lane took its turn in the running tick (its old place is marked).
    bool lanePassed_ = false;
    std::uint64_t nextSeq_ = 1;
    std::uint64_t firing_ = 0;
    // The slot of the running call, and whether it was scheduled again (Again) while it ran.
    std::uint32_t firingSlot_ = kFired;
    bool again_ = false;
    TimerTrace* trace_ = nullptr;
};
