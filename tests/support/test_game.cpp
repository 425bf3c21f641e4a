/*
 * Builds a game host on virtual time with scripted random draws and steps it by hand. Every
 * constructor goes through one options helper, and all stepping goes through frames(), which keeps
 * the frame count.
 */
#include "test_game.h"

#include <cmath>

namespace {

HostOptions testOptions(std::uint64_t seed, platform::PrefStore* store,
                        std::optional<platform::SimulatedAdOptions> ads = std::nullopt) {
    HostOptions options;
    options.seed = seed;
    options.virtualTime = true;
    options.scriptedRandom = true;
    options.store = store;
    options.simulatedAds = ads;
    return options;
}

}  // namespace

TestGame::TestGame(std::uint64_t seed, std::optional<platform::SimulatedAdOptions> ads) {
    host_ = std::make_unique<GameHost>(testOptions(seed, nullptr, ads), audio_);
}

TestGame::TestGame(platform::PrefStore& store, std::uint64_t seed) {
    host_ = std::make_unique<GameHost>(testOptions(seed, &store), audio_);
}

void TestGame::start(bool agreed) {
    if (agreed) host_->prefs().setInt("agreeYSZC", 1);
    host_->start();
}

// The scene is then settled, as drawing it would: tests read what the last frame shows.
void TestGame::frames(int n) {
    for (int i = 0; i < n; ++i) {
        host_->frame();
        ++frameCount_;
    }
    // Runs once after the loop, even for n = 0.
    host_->scene().settle();
}

// Each call rounds up by itself, so several short calls can step more frames than one call for
// their sum.
void TestGame::seconds(double seconds) {
    frames(framesOf(seconds));
}

int TestGame::framesOf(double seconds) {
    // The small subtraction absorbs floating-point noise: a product of 3.0000000000000004 gives 3
    // frames, not 4, while 3.2 still gives 4.
    return static_cast<int>(std::ceil(seconds * platform::FrameLoop::kFramesPerSecond - 1e-9));
}

ManPtr TestGame::fighter(int where) {
    auto man = makeHandle<BaseMan>();
    man->Where = where;
    man->isPlayerMan = where == 0;
    game().tFighter[where] = man;
    return man;
}
