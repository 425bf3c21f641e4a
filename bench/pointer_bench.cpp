// What the pointer's look at each shown frame costs (PointerInput::observe: which controls are on show,
// uncovered, and where): on the roster, the screen with the most controls (247 entries, two each), and on
// a busy fight at x4.

#include <benchmark/benchmark.h>

#include "platform/audio.h"
#include "platform/frame_loop.h"
#include "platform/sdl/pointer_input.h"
#include "scene/busy_fight.h"
#include "scene/game_host.h"

namespace {

HostOptions options() {
    HostOptions o;
    o.virtualTime = true;
    return o;
}

void BM_ObserveTheRoster(benchmark::State& state) {
    platform::NullAudio audio;
    GameHost host(options(), audio);
    host.prefs().setInt("agreeYSZC", 1);
    host.start();
    host.game().click_ShowBuyMan();
    host.frame();
    platform::sdl::PointerInput input(host.scene());
    for (auto _ : state)
        input.observe(1.0 / platform::FrameLoop::kFramesPerSecond);
}

void BM_ObserveABusyFight(benchmark::State& state) {
    platform::NullAudio audio;
    GameHost host(options(), audio);
    startBusyFight(host);
    platform::sdl::PointerInput input(host.scene());
    for (auto _ : state) {
        state.PauseTiming();
        host.frame();
        state.ResumeTiming();
        input.observe(1.0 / platform::FrameLoop::kFramesPerSecond);
    }
}

}  // namespace

BENCHMARK(BM_ObserveTheRoster);
BENCHMARK(BM_ObserveABusyFight)->Iterations(2000);
