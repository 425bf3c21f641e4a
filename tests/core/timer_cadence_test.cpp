// Cadences that pass quietly, one tick at a time or a span of frames in bulk, leave every call in the place
// and every count at the value it has when each of their runs is made: a traced scheduler, which runs
// every cadence turn in full, is the reference.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>

#include "core/timer.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {

class NoTrace : public TimerTrace {
public:
    void added(std::uint64_t, std::uint64_t, std::int64_t, double) override {}
    void ticked(std::int64_t) override {}
    void fired(std::uint64_t) override {}
};

constexpr int kBeats = 6;
// Delays of 1, 2, 2, 3, 4 and 31 frames.
constexpr std::array<double, kBeats> kDelays{0.01, 0.02, 0.025, 0.04, 0.06, 0.5};

// A cadence whose every `every`-th run matters: it writes the log; the runs between only count.
class Beat final : public TimerCadence {
public:
    Beat(int every, bool* stopped) : every_(every), stopped_(stopped) {}
    Beat(Beat&&) noexcept = default;
    ~Beat() = default;
    std::int64_t quietPasses() const override { return *stopped_ ? kOver : every_ - 1 - count % every_; }
    void passQuietly(std::int64_t n) override { count += n; }
    bool loud() const { return count % every_ == every_ - 1; }
    std::int64_t count = 0;

private:
    std::int64_t every_;
    bool* stopped_;
};

// One scheduler with its clock, the cadences' counts as their runs last left them, and the log of every
// run that matters with every count at that moment.
struct World {
    explicit World(bool traced) : timer(clock) {
        if (traced) timer.setTrace(&trace);
    }
    platform::VirtualClock clock;
    NoTrace trace;
    Timer timer;
    std::array<const Beat*, kBeats> beats{};
    std::ostringstream log;
    platform::SeededRandom draw{77};
    bool stopped = false;

    void note(const std::string& what) {
        log << what << '@' << clock.frame();
        for (const Beat* b : beats)
            log << ' ' << (b ? b->count : -1);
        log << '\n';
    }
    // A one-shot call a few frames ahead, which now and then schedules another.
    void shot(int depth) {
        const double delay = draw.range(0, 40) / 600.0;
        timer.Wait(delay, [this, depth] {
            note("shot");
            if (depth < 3 && draw.range(0, 3) == 0) shot(depth + 1);
        });
    }
    // Each cadence is started by a call of its own at a random instant of the first frames, and its first
    // run comes less than two frames later, so the cadences enter their lane in every order.
    void start(int every) {
        for (int id = 0; id < kBeats; ++id) {
            timer.Wait(draw.range(0, 30) / 600.0, [this, id, every] { beat(id, every); });
        }
    }
    void beat(int id, int every) {
        timer.Wait(draw.range(0, 20) / 1000.0, [this, id, beat = Beat(every + id, &stopped)]() mutable {
            beats[static_cast<std::size_t>(id)] = &beat;
            if (stopped) return;
            const bool loud = beat.loud();
            ++beat.count;
            if (loud) {
                note("beat" + std::to_string(id));
                if (draw.range(0, 2) == 0) shot(0);
            }
            timer.Again(kDelays[static_cast<std::size_t>(id)], &beat);
        });
    }
};

TEST(TimerCadence, QuietAndBulkPassesKeepEveryRunInItsPlace) {
    for (int every = 1; every <= 9; ++every) {
        SCOPED_TRACE(every);
        World reference(true);
        World ticked(false);
        World jumping(false);
        for (World* w : {&reference, &ticked, &jumping})
            w->start(every);
        constexpr std::int64_t kFrames = 1500;
        for (std::int64_t f = 1; f <= kFrames; ++f) {
            for (World* w : {&reference, &ticked}) {
                if (f == 1200) w->stopped = true;
                w->clock.advanceFrame();
                w->timer.Tick();
            }
        }
        long long jumps = 0;
        while (jumping.clock.frame() < kFrames) {
            const std::int64_t now = jumping.clock.frame();
            // The cadences stop at frame 1200 (their fight ends), which the jumps do not pass over.
            const std::int64_t limit = now < 1200 ? 1200 : kFrames;
            const std::int64_t busy = std::min(jumping.timer.nextBusyFrame(now), limit);
            if (busy > now + 1) {
                jumping.timer.TickQuietly(now + 1, busy - 1);
                jumping.clock.setFrame(busy - 1);
                ++jumps;
            }
            if (jumping.clock.frame() + 1 == 1200) jumping.stopped = true;
            jumping.clock.advanceFrame();
            jumping.timer.Tick();
        }
        ASSERT_FALSE(reference.log.str().empty());
        EXPECT_EQ(ticked.log.str(), reference.log.str());
        EXPECT_EQ(jumping.log.str(), reference.log.str());
        if (every > 2) {
            EXPECT_GT(jumps, 50);
        }
        EXPECT_EQ(ticked.timer.PendingCount(), reference.timer.PendingCount()) << "stopped cadences go";
        EXPECT_EQ(jumping.timer.PendingCount(), reference.timer.PendingCount());
    }
}

// A cadence that runs at every turn.
class Every final : public TimerCadence {
public:
    std::int64_t quietPasses() const override { return 0; }
    void passQuietly(std::int64_t) override {}
};

// A call that moves the clock on during a tick makes the cadences due at the new frame take their turns in
// the same tick, each in its place: before a later call, even when the walk had passed the cadence while it
// was not due yet.
TEST(TimerCadence, AClockMovedDuringATickBringsCadencesDueInTheirPlace) {
    platform::VirtualClock clock;
    Timer timer(clock);
    std::string order;
    Every every;
    int runs = 0;
    timer.Wait(0.0, [&] {
        order += "C" + std::to_string(clock.frame()) + " ";
        // A run two frames later, strictly past 0.03 s from now.
        if (++runs < 3) timer.Again(0.03, &every);
    });
    clock.advanceFrame();
    timer.Tick();
    timer.Wait(0.0, [&] {
        order += "A" + std::to_string(clock.frame()) + " ";
        clock.setFrame(clock.frame() + 1);
    });
    timer.Wait(0.0, [&] { order += "B" + std::to_string(clock.frame()) + " "; });
    clock.advanceFrame();
    timer.Tick();
    EXPECT_EQ(order, "C1 A2 C3 B3 ");
    clock.advanceFrame();
    timer.Tick();
    EXPECT_EQ(order, "C1 A2 C3 B3 ") << "the cadence took its turn at frame 3 already";
}

}  // namespace
