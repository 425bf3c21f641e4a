#pragma once

// The delayed-call scheduler that drives every clock of one game. One-shot calls only, no cancellation: a
// callback that must not act any more checks that itself when it runs. Each game host owns one and hands it
// to the controller through Services, so games never share pending calls.

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {
class Clock;
}

using TimerHandle = std::function<void()>;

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
// during a tick wait for the next one. A tick costs what is due, not what is pending: the calls sit in two
// min-heaps keyed by (due instant, scheduling sequence), the near one holding what falls due within a short
// horizon, so calls far in the future are never touched until their time comes.
class Timer {
public:
    explicit Timer(const platform::Clock& clock);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // The one entry point: run func once, on the first tick strictly after `time` seconds from now.
    void Wait(double time, TimerHandle func) { Add(time, std::move(func)); }
    // Schedules without firing anything, even for a zero or negative delay.
    void Add(double time, TimerHandle func);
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
    // Heap orders: the earliest due first (then the earliest scheduled), and the earliest scheduled first.
    static bool laterDue(const Key& a, const Key& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    static bool laterSeq(const Key& a, const Key& b) { return a.seq > b.seq; }

    void place(const Key& key, std::int64_t now);
    void collectDue(std::int64_t now);
    TimerHandle release(std::uint32_t slot);

    const platform::Clock& clock_;
    std::vector<Key> mAdd;       // scheduled since the last tick, in scheduling order
    std::vector<Key> near_;      // due within the horizon of the last reading
    std::vector<Key> far_;       // due later
    std::vector<Key> ready_;     // past due in the running tick, by scheduling order
    std::vector<Key> deferred_;  // passed over in the running tick, kept for the next
    std::vector<TimerHandle> funcs_;
    std::vector<std::uint32_t> freeSlots_;
    std::uint64_t nextSeq_ = 1;
    std::uint64_t firing_ = 0;
    TimerTrace* trace_ = nullptr;
};
