#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/timer.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "support/reference_timer.h"

namespace {

// The timing rules, held by the production scheduler and by the reference it replaced, on a virtual clock:
// frame k at floor(k * 10^7 / 60) ticks.
template <class T>
class TimerRules : public ::testing::Test {
protected:
    void frame() {
        clock.advanceFrame();
        timer.Tick();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    platform::VirtualClock clock;
    T timer{clock};
    std::vector<std::string> fired;
};

using Schedulers = ::testing::Types<Timer, ReferenceTimer>;
TYPED_TEST_SUITE(TimerRules, Schedulers);

TYPED_TEST(TimerRules, EntriesDueInOneFrameFireInSchedulingOrder) {
    auto& fired = this->fired;
    this->timer.Wait(0.5, [&] { fired.push_back("0.5"); });
    this->timer.Wait(0.1, [&] { fired.push_back("0.1"); });
    this->frames(10);
    ASSERT_EQ(fired, std::vector<std::string>{"0.1"});
    this->frames(30);
    EXPECT_EQ(fired, (std::vector<std::string>{"0.1", "0.5"}));

    // After a stall both are overdue in the same frame: scheduling order wins.
    fired.clear();
    this->timer.Wait(0.5, [&] { fired.push_back("0.5"); });
    this->timer.Wait(0.1, [&] { fired.push_back("0.1"); });
    this->clock.setFrame(this->clock.frame() + 600);
    this->frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"0.5", "0.1"}));
}

TYPED_TEST(TimerRules, ZeroDelayNeverFiresInsideWaitAndFromATickFiresNextFrame) {
    int count = 0;
    this->timer.Wait(0.0, [&] { ++count; });
    EXPECT_EQ(count, 0);
    this->frame();
    EXPECT_EQ(count, 1);

    int inner = 0;
    this->timer.Wait(0.0, [&] { this->timer.Wait(0.0, [&] { ++inner; }); });
    this->frame();
    EXPECT_EQ(inner, 0);
    this->frame();
    EXPECT_EQ(inner, 1);
}

TYPED_TEST(TimerRules, ZeroDelayOnAStillClockWaitsForTheClockToMove) {
    int count = 0;
    this->timer.Wait(0.0, [&] { ++count; });
    this->timer.Tick();
    EXPECT_EQ(count, 0);
    this->frame();
    EXPECT_EQ(count, 1);
}

TYPED_TEST(TimerRules, SelfReschedulingShortClockFiresOncePerFrame) {
    int count = 0;
    std::function<void()> tick = [&] {
        ++count;
        this->timer.Wait(0.01, tick);
    };
    this->timer.Wait(0.01, tick);
    this->frames(60);
    // Each frame is about 0.0167 s, so the entry is always overdue and fires once in every frame.
    EXPECT_EQ(count, 60);
}

TYPED_TEST(TimerRules, FailingCallbackIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> errors;
    auto previous =
        platform::setLogSink([&](platform::LogLevel, const std::string& m) { errors.push_back(m); });
    int after = 0;
    this->timer.Wait(0.0, [] { throw std::runtime_error("boom at the clock"); });
    this->timer.Wait(0.0, [&] { ++after; });
    this->timer.Wait(0.0, nullptr);
    this->frame();
    platform::setLogSink(previous);
    EXPECT_EQ(after, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom at the clock"), std::string::npos);
    EXPECT_EQ(this->timer.PendingCount(), 0u);
}

TYPED_TEST(TimerRules, HugeDelayNeverFires) {
    int count = 0;
    this->timer.Wait(1e15, [&] { ++count; });
    this->timer.Wait(1e300, [&] { ++count; });
    this->clock.setFrame(60LL * 60 * 60 * 24 * 365 * 100);
    this->frames(2);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(this->timer.PendingCount(), 2u);
}

// A clock that callbacks move, like slow callbacks move the real one during a tick.
class ManualClock : public platform::Clock {
public:
    std::int64_t nowTicks() const override { return now; }
    std::int64_t now = 0;
};

// Calls that fall due while a tick is running: one scheduled after the last call fired still fires in that
// tick, one scheduled before it was passed over and waits for the next tick.
TEST(TimerWalk, CallsFallingDueDuringATickFollowTheWalkOrder) {
    const auto run = [](auto& timer, ManualClock& clock) {
        std::vector<int> fired;
        // (due tick, how far the callback moves the clock)
        const std::vector<std::pair<int, int>> calls{{20, 0}, {5, 20}, {40, 0}, {8, 0}, {23, 30}, {50, 0}};
        for (const auto& call : calls) {
            const int due = call.first;
            const int moves = call.second;
            timer.Wait(due / static_cast<double>(platform::kTicksPerSecond), [&fired, &clock, due, moves] {
                fired.push_back(due);
                clock.now += moves;
            });
        }
        clock.now = 10;
        timer.Tick();
        fired.push_back(-1);
        timer.Tick();
        return fired;
    };
    ManualClock a;
    ManualClock b;
    Timer production(a);
    ReferenceTimer reference(b);
    const std::vector<int> expected = run(reference, b);
    // In the first tick the 20 and 40 calls are looked at before the clock passes them and wait for the
    // next tick; the 23 and 50 calls fall due while it runs and fire in it.
    ASSERT_EQ(expected, (std::vector<int>{5, 8, 23, 50, -1, 20, 40}));
    EXPECT_EQ(run(production, a), expected);
}

// Delays from nothing to beyond the near span, callbacks that schedule more, and stalls of up to a minute.
TEST(TimerWalk, RandomDelaysAndStallsFireAsTheReferenceDoes) {
    const auto run = [](auto& timer, platform::VirtualClock& clock) {
        platform::SeededRandom draw(42);
        std::vector<int> fired;
        int next = 0;
        std::function<void(int)> add = [&](int depth) {
            const int id = next++;
            const double delay = draw.range(0, 4) == 0 ? draw.real(3.0, 12.0) : draw.real(-0.1, 0.5);
            timer.Wait(delay, [&, id, depth] {
                fired.push_back(id);
                if (depth < 3 && draw.range(0, 2) == 0) add(depth + 1);
            });
        };
        for (int frame = 0; frame < 3000; ++frame) {
            if (frame % 3 == 0) add(0);
            const int stall = draw.range(0, 200) == 0 ? draw.range(30, 3600) : 1;
            clock.setFrame(clock.frame() + stall);
            timer.Tick();
            fired.push_back(-1);
        }
        return fired;
    };
    platform::VirtualClock a;
    platform::VirtualClock b;
    Timer production(a);
    ReferenceTimer reference(b);
    const std::vector<int> expected = run(reference, b);
    EXPECT_EQ(run(production, a), expected);
    EXPECT_GT(expected.size(), 4000u);
}

}  // namespace

namespace {

// Clocks of several periods beside one-shots that each clock schedules as it runs: run once with clocks that
// schedule themselves anew and once with clocks that run again, they fire in the same order, frame by frame.
std::vector<std::string> clockOrder(bool again) {
    platform::VirtualClock clock;
    Timer timer(clock);
    std::vector<std::string> fired;
    const double periods[] = {0.01, 0.02, 0.025, 0.1, 0.13, 0.5};
    std::vector<std::function<void()>> clocks(std::size(periods));
    for (std::size_t c = 0; c < clocks.size(); ++c) {
        clocks[c] = [&, c] {
            fired.push_back(std::string("c") + std::to_string(c) + "@" + std::to_string(clock.frame()));
            if (c % 2 == 0)
                timer.Wait(0.005 * static_cast<double>(c),
                           [&, c] { fired.push_back(std::string("o") + std::to_string(c)); });
            if (again) {
                EXPECT_TRUE(timer.Again(periods[c]));
                EXPECT_FALSE(timer.Again(periods[c])) << "once a run";
            } else {
                timer.Wait(periods[c], clocks[c]);
            }
        };
        timer.Wait(periods[c], clocks[c]);
    }
    for (int f = 0; f < 120; ++f) {
        clock.advanceFrame();
        timer.Tick();
    }
    EXPECT_GE(timer.PendingCount(), clocks.size()) << "every clock still waits";
    return fired;
}

TEST(TimerAgain, AClockThatRunsAgainFiresAsOneScheduledAnew) {
    const std::vector<std::string> anew = clockOrder(false);
    ASSERT_GT(anew.size(), 400u);
    EXPECT_EQ(clockOrder(true), anew);
}

TEST(TimerAgain, OnlyARunningCallRunsAgain) {
    platform::VirtualClock clock;
    Timer timer(clock);
    EXPECT_FALSE(timer.Again(0.1)) << "outside a call";
    int runs = 0;
    timer.Wait(0.0, [&] {
        if (++runs < 3) timer.Again(0.0);
    });
    for (int f = 0; f < 5; ++f) {
        clock.advanceFrame();
        timer.Tick();
    }
    EXPECT_EQ(runs, 3) << "once a frame, until it stops asking";
    EXPECT_EQ(timer.PendingCount(), 0u);
}

}  // namespace
