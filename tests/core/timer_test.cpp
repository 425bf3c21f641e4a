#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/timer.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace {

// The scheduler alone on a virtual clock: frame k at floor(k * 10^7 / 60) ticks.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { Timer::Bind(&clock, nullptr); }
    void TearDown() override { Timer::Bind(nullptr, nullptr); }
    void frame() {
        clock.advanceFrame();
        Timer::TickInstance();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    platform::VirtualClock clock;
    std::vector<std::string> fired;
};

TEST_F(TimerTest, EntriesDueInOneFrameFireInSchedulingOrder) {
    Timer::Wait(0.5, [this] { fired.push_back("0.5"); });
    Timer::Wait(0.1, [this] { fired.push_back("0.1"); });
    frames(10);
    ASSERT_EQ(fired, std::vector<std::string>{"0.1"});
    frames(30);
    EXPECT_EQ(fired, (std::vector<std::string>{"0.1", "0.5"}));

    // After a stall both are overdue in the same frame: scheduling order wins.
    fired.clear();
    Timer::Wait(0.5, [this] { fired.push_back("0.5"); });
    Timer::Wait(0.1, [this] { fired.push_back("0.1"); });
    clock.setFrame(clock.frame() + 600);
    frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"0.5", "0.1"}));
}

TEST_F(TimerTest, ZeroDelayNeverFiresInsideWaitAndFromATickFiresNextFrame) {
    int count = 0;
    Timer::Wait(0.0, [&] { ++count; });
    EXPECT_EQ(count, 0);
    frame();
    EXPECT_EQ(count, 1);

    int inner = 0;
    Timer::Wait(0.0, [&] { Timer::Wait(0.0, [&] { ++inner; }); });
    frame();
    EXPECT_EQ(inner, 0);
    frame();
    EXPECT_EQ(inner, 1);
}

TEST_F(TimerTest, SelfReschedulingShortClockFiresOncePerFrame) {
    int count = 0;
    std::function<void()> tick = [&] {
        ++count;
        Timer::Wait(0.01, tick);
    };
    Timer::Wait(0.01, tick);
    frames(60);
    // Each frame is about 0.0167 s, so the entry is always overdue and fires once in every frame.
    EXPECT_EQ(count, 60);
}

TEST_F(TimerTest, FailingCallbackIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> errors;
    auto previous =
        platform::setLogSink([&](platform::LogLevel, const std::string& m) { errors.push_back(m); });
    int after = 0;
    Timer::Wait(0.0, [] { throw std::runtime_error("boom at the clock"); });
    Timer::Wait(0.0, [&] { ++after; });
    Timer::Wait(0.0, nullptr);
    frame();
    platform::setLogSink(previous);
    EXPECT_EQ(after, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom at the clock"), std::string::npos);
    EXPECT_EQ(Timer::Instance()->PendingCount(), 0u);
}

TEST_F(TimerTest, HugeDelayNeverFires) {
    int count = 0;
    Timer::Wait(1e15, [&] { ++count; });
    Timer::Wait(1e300, [&] { ++count; });
    clock.setFrame(60LL * 60 * 60 * 24 * 365 * 100);
    frames(2);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Timer::Instance()->PendingCount(), 2u);
}

}  // namespace
