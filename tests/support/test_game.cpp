#include "test_game.h"

#include <cmath>

TestGame::TestGame(std::uint64_t seed) {
    HostOptions options;
    options.seed = seed;
    options.virtualTime = true;
    options.scriptedRandom = true;
    host_ = std::make_unique<GameHost>(options, audio_);
}

void TestGame::start(bool agreed) {
    if (agreed) host_->prefs().setInt("agreeYSZC", 1);
    host_->start();
}

void TestGame::frames(int n) {
    for (int i = 0; i < n; ++i) {
        host_->frame();
        ++frameCount_;
    }
}

void TestGame::seconds(double seconds) {
    frames(framesOf(seconds));
}

int TestGame::framesOf(double seconds) {
    return static_cast<int>(std::ceil(seconds * platform::FrameLoop::kFramesPerSecond - 1e-9));
}

ManPtr TestGame::fighter(int where) {
    auto man = std::make_shared<BaseMan>();
    man->Where = where;
    man->isPlayerMan = where == 0;
    game().tFighter[where] = man;
    return man;
}
