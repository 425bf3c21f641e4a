#pragma once

// The delayed-call scheduler that drives every clock of one game. One-shot calls only, no cancellation: a
// callback that must not act any more checks that itself when it runs. Each game host owns one and hands it
// to the controller through Services, so games never share pending calls.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/callback.h"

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

// Fires, on each tick, every call strictly past due, in the order the calls were scheduled; calls scheduled
// during a tick wait for the next one. A tick costs what is due, not what is pending: calls due within a
// few seconds sit on a timing wheel of short buckets, later ones in a min-heap keyed by (due instant,
// scheduling sequence), so calls far in the future are never touched until their time comes.
class Timer {
public:
    explicit Timer(const platform::Clock& clock);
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
    // The per-frame tick.
    void Tick();
    std::size_t PendingCount() const;
    // Reports every call and tick to `trace` from now on (nullptr stops).
    void setTrace(TimerTrace* trace) { trace_ = trace; }

    // The due instant of a call made at `now` with a delay of `time` seconds: a sum too large for 64 bits
    // gives the largest instant, which never comes.
    static std::int64_t dueAt(std::int64_t now, double time);

private:
    struct Key {
        std::int64_t due;
        std::uint64_t seq;
        std::uint32_t slot;
    };
    // The far heap's order (the earliest due first, then the earliest scheduled), and the ready list's order
    // (the earliest scheduled last).
    static bool laterDue(const Key& a, const Key& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    static bool laterSeq(const Key& a, const Key& b) { return a.seq > b.seq; }

    // A wheel bucket spans 2^17 ticks (13.1 ms, under a frame); the wheel spans 256 of them (3.4 s).
    static constexpr int kBucketShift = 17;
    static constexpr std::int64_t kBuckets = 256;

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
        mAdd.push_back(Key{dueOf(time), nextSeq_++, slot});
    }
    std::int64_t dueOf(double time);
    void place(const Key& key);
    void collectDue(std::int64_t now);
    void fire(const Key& key);

    const platform::Clock& clock_;
    std::vector<Key> mAdd;  // scheduled since the last tick, in scheduling order
    std::array<std::vector<Key>, kBuckets> wheel_;
    std::int64_t wheelBase_ = 0;  // the earliest bucket not yet swept
    std::size_t onWheel_ = 0;
    std::vector<Key> far_;       // due beyond the wheel
    std::vector<Key> ready_;     // past due in the running tick
    std::vector<Key> deferred_;  // passed over in the running tick, kept for the next
    // Callbacks by slot, in chunks that never move, so a callback stays where it is while it runs and
    // schedules more.
    static constexpr std::uint32_t kChunk = 64;
    using Chunk = std::array<TimerHandle, kChunk>;
    TimerHandle& funcOf(std::uint32_t slot) { return (*chunks_[slot / kChunk])[slot % kChunk]; }
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::uint32_t slots_ = 0;
    std::vector<std::uint32_t> freeSlots_;
    std::uint64_t nextSeq_ = 1;
    std::uint64_t firing_ = 0;
    TimerTrace* trace_ = nullptr;
};
