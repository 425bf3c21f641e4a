// Each game's log is its own: two games side by side never see each other's lines, and a sink one thread
// installs for code outside any game never receives another thread's lines.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/records.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "scene/game_host.h"

namespace {

TEST(LogTest, TwoGamesSideBySideEachKeepTheirOwnLines) {
    platform::NullAudio audio;
    std::vector<std::string> first, second;
    HostOptions options;
    options.virtualTime = true;
    options.log = [&first](platform::LogLevel, const std::string& line) { first.push_back(line); };
    GameHost a(options, audio);
    options.log = [&second](platform::LogLevel, const std::string& line) { second.push_back(line); };
    GameHost b(options, audio);
    // A scheduled callback that fails is its own game's error.
    a.timer().Wait(0, [] { throw std::runtime_error("boom"); });
    b.timer().Wait(0, [] {});
    a.frame();
    b.frame();
    a.game().change_Buff(makeHandle<BaseMan>(), static_cast<BuffSlot>(9), 1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], "Timer callback failed: boom");
    EXPECT_NE(first[1].find("change_Buff: status slot 9"), std::string::npos);
    EXPECT_TRUE(second.empty());
}

TEST(LogTest, AThreadsSinkReceivesOnlyItsOwnThreadsLines) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build has no threads";
#endif
    std::vector<std::string> mine;
    const platform::LogSink previous =
        platform::setLogSink([&mine](platform::LogLevel, const std::string& line) { mine.push_back(line); });
    std::thread other([] {
        // Without a sink of its own the line goes to standard error.
        testing::internal::CaptureStderr();
        platform::logError("from the other thread");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: from the other thread\n");
    });
    other.join();
    platform::logWarning("from this thread");
    platform::setLogSink(previous);
    EXPECT_EQ(mine, std::vector<std::string>{"from this thread"});
}

}  // namespace
