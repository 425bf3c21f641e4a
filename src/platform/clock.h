#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Time in 100-nanosecond ticks, the unit of every due instant and stored time stamp.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// The scheduler's clock: monotonic, never jumps with a wall-clock change, keeps counting while suspended.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowTicks() const = 0;
};

// CLOCK_BOOTTIME on Linux (CLOCK_MONOTONIC where boot time is missing).
class BootClock : public Clock {
public:
    std::int64_t nowTicks() const override;
};

// The game's frame clock, headless and in the window alike: frame k is at floor(k * 10^7 / 60) ticks.
class VirtualClock : public Clock {
public:
    std::int64_t nowTicks() const override { return ticks_; }
    void advanceFrame() { setFrame(frame_ + 1); }
    void setFrame(std::int64_t frame) {
        frame_ = frame;
        ticks_ = ticksAtFrame(frame);
    }
    std::int64_t frame() const { return frame_; }
    static std::int64_t ticksAtFrame(std::int64_t frame);
    // The first frame at or after `ticks`: the inverse of ticksAtFrame on the instants it gives.
    static std::int64_t frameAtTicks(std::int64_t ticks);

private:
    std::int64_t frame_ = 0;
    std::int64_t ticks_ = 0;  // ticksAtFrame(frame_), read far more often than the frame moves
};

// The local wall clock for save time stamps: date-time text in ISO 8601 with the UTC offset.
class WallClock {
public:
    virtual ~WallClock() = default;
    // Seconds since the Unix epoch (UTC), in ticks.
    virtual std::int64_t nowTicks() const = 0;
};

class SystemWallClock : public WallClock {
public:
    std::int64_t nowTicks() const override;
};

// A wall clock that tests and headless runs set by hand.
class FixedWallClock : public WallClock {
public:
    explicit FixedWallClock(std::int64_t ticks = 0) : ticks_(ticks) {}
    std::int64_t nowTicks() const override { return ticks_; }
    void set(std::int64_t ticks) { ticks_ = ticks; }
    void advanceSeconds(double seconds) { ticks_ += static_cast<std::int64_t>(seconds * kTicksPerSecond); }

private:
    std::int64_t ticks_;
};

// "2026-12-23T14:05:09+01:00" for an instant, in the machine's local time zone.
std::string formatLocalDateTime(std::int64_t ticks);
// The instant of such a text (any UTC offset, or "Z"); nothing for a malformed text.
std::optional<std::int64_t> parseDateTime(const std::string& text);

}  // namespace platform
