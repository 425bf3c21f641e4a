// How fast the headless game plays: whole fights between built fighters, and the scheduler tick.

#include <benchmark/benchmark.h>

#include "core/timer.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "scene/game_host.h"
#include "skills/factory.h"

namespace {

// A started game on the virtual clock with two fighters that carry a handful of skills each.
struct Arena {
    Arena() : host(options(), audio) {
        host.prefs().setInt("agreeYSZC", 1);
        host.start();
    }
    static HostOptions options() {
        HostOptions o;
        o.virtualTime = true;
        return o;
    }
    void fighters() {
        C_Fight& g = host.game();
        for (int side = 0; side < 2; ++side) {
            auto man = std::make_shared<BaseMan>();
            man->Where = side;
            man->isPlayerMan = side == 0;
            man->HpMax = man->Hp = 3000;
            g.tFighter[static_cast<std::size_t>(side)] = man;
            for (const char* name : {"吸血", "连击", "格挡", "自动攻击", "增伤", "反伤"}) {
                if (SkillPtr s = makeSkill(name, 3)) g.LearnSkill(man, s);
            }
        }
    }
    platform::NullAudio audio;
    GameHost host;
};

void BM_WholeFight(benchmark::State& state) {
    Arena arena;
    long long frames = 0;
    for (auto _ : state) {
        arena.fighters();
        arena.host.game().StartFight();
        int n = 0;
        while (!arena.host.game().FightIsEnd && n < 36000) {
            arena.host.frame();
            ++n;
        }
        frames += n;
    }
    state.counters["frames/fight"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeFight)->Unit(benchmark::kMillisecond);

void BM_TimerTick(benchmark::State& state) {
    platform::VirtualClock clock;
    Timer timer(clock);
    const auto pending = static_cast<int>(state.range(0));
    std::function<void()> tick = [&] { timer.Wait(0.5, tick); };
    for (int i = 0; i < pending; ++i)
        timer.Wait(0.5, tick);
    for (auto _ : state) {
        clock.advanceFrame();
        timer.Tick();
    }
    state.SetItemsProcessed(state.iterations() * pending);
}
BENCHMARK(BM_TimerTick)->Arg(100)->Arg(1000);

}  // namespace
