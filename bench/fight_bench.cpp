// How fast the game plays headless: a 60 s fight with and without presentation for 0, 10 and 30 skills a
// side in catalogue order and for random skill sets of 0 to 60 skills a side at mixed levels, the set of
// reflected damage that chains the most, the scheduler tick with 10 to 10,000 calls pending, and the
// simulator on 1 to 8 threads with its CPU time a fight. Every fight benchmark reports `game_s` (mean game
// seconds a fight) and `x_realtime` (game time over CPU time).
// Build with the release preset: cmake --preset release && cmake --build build/release --target fight_bench

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cli/simulate.h"
#include "core/timer.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/frame_loop.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"
#include "scene/duel.h"
#include "scene/game_host.h"
#include "skills/factory.h"

namespace {

constexpr int kFightFrames = 60 * 60;

// The skills that strike by a share of the opponent's life, left out of the long fights.
bool strikesByLifeShare(const std::string& name) {
    static const std::set<std::string> kLifeShare{"以守取攻", "死亡射线", "自动激光", "屠龙"};
    return kLifeShare.count(name) != 0;
}

// Fighters of default stats with `skills` skills each, taken in catalogue order at level 3 and shared out
// between the sides. The few skills that strike by a share of the opponent's life are left out, so a fighter
// with life enough lasts the whole 60 s.
std::array<FighterBuild, 2> builds(int skills, int hp = 900) {
    std::vector<std::string> names;
    for (const std::string& name : allSkillNames()) {
        if (!strikesByLifeShare(name)) names.push_back(name);
    }
    std::array<FighterBuild, 2> b;
    std::size_t next = 0;
    for (int i = 0; i < skills; ++i) {
        for (FighterBuild& side : b)
            side.skills.push_back(SkillLevel{names[next++ % names.size()], 3});
    }
    for (FighterBuild& side : b)
        side.HpMax = hp;
    return b;
}

// The CPU time the process has used so far, on every thread, user and system.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Host {
    explicit Host(bool presentation) {
        // The fights with most skills reach the cap of what is in flight; its warnings are not figures.
        platform::setLogSink([](platform::LogLevel, const std::string&) {});
        HostOptions o;
        o.virtualTime = true;
        o.presentation = presentation;
        host = std::make_unique<GameHost>(o, audio);
        host->prefs().setInt("agreeYSZC", 1);
        host->start();
    }
    platform::NullAudio audio;
    std::unique_ptr<GameHost> host;
};

// Fighters with `skills` skills each, drawn from the catalogue by `seed` at levels 1 to 10, with life enough
// to last the whole 60 s.
std::array<FighterBuild, 2> randomBuilds(int skills, std::uint64_t seed) {
    std::vector<std::string> names;
    for (const std::string& name : allSkillNames()) {
        if (!strikesByLifeShare(name)) names.push_back(name);
    }
    platform::SeededRandom r(seed);
    std::array<FighterBuild, 2> b;
    for (FighterBuild& side : b) {
        for (int i = 0; i < skills; ++i) {
            side.skills.push_back(SkillLevel{
                names[static_cast<std::size_t>(r.range(0, static_cast<int>(names.size())))], r.range(1, 11)});
        }
        side.HpMax = 2'000'000;
    }
    return b;
}

// Plays one duel of `sets` per iteration in turn and reports the fights' mean length and speed.
void playFights(benchmark::State& state, bool presentation,
                const std::vector<std::array<FighterBuild, 2>>& sets) {
    Host h(presentation);
    long long frames = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const DuelResult r = playDuel(*h.host, sets[seed % sets.size()], seed, kFightFrames);
        ++seed;
        frames += r.frames;
    }
    const double seconds = static_cast<double>(frames) / platform::FrameLoop::kFramesPerSecond;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["game_s"] = seconds / static_cast<double>(state.iterations());
    // Seconds of fight played per second of work.
    state.counters["x_realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}

// One 60 s fight: 3,600 frames (or fewer if a side falls first).
void BM_Fight60s(benchmark::State& state) {
    playFights(state, state.range(0) != 0, {builds(static_cast<int>(state.range(1)), 2'000'000)});
}
BENCHMARK(BM_Fight60s)
    ->ArgNames({"presentation", "skills"})
    ->ArgsProduct({{0, 1}, {0, 10, 30}})
    ->Unit(benchmark::kMillisecond);

// A 60 s fight of random skill sets: six sets of `skills` skills a side, one after the other.
void BM_FightRandom(benchmark::State& state) {
    std::vector<std::array<FighterBuild, 2>> sets;
    for (std::uint64_t k = 1; k <= 6; ++k)
        sets.push_back(randomBuilds(static_cast<int>(state.range(1)), k));
    playFights(state, state.range(0) != 0, sets);
}
BENCHMARK(BM_FightRandom)
    ->ArgNames({"presentation", "skills"})
    ->ArgsProduct({{0, 1}, {0, 5, 10, 20, 30, 60}})
    ->Unit(benchmark::kMillisecond);

// Thirty random skills a side with every skill that answers damage with damage (反伤, 反震, 反击, 传说连击,
// 冰之拳): the hits that reflect and chain the most, the costliest fight of the random sets.
void BM_FightReflectChain(benchmark::State& state) {
    auto b = randomBuilds(25, 20);
    for (FighterBuild& side : b) {
        for (const char* name : {"反伤", "反震", "反击", "传说连击", "冰之拳"})
            side.skills.push_back(SkillLevel{name, 5});
    }
    playFights(state, state.range(0) != 0, {b});
}
BENCHMARK(BM_FightReflectChain)->ArgName("presentation")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One tick with `pending` calls waiting: ten clocks of 0.01 s that fire every frame, the rest far ahead.
void BM_TimerTick(benchmark::State& state) {
    platform::VirtualClock clock;
    Timer timer(clock);
    const auto pending = static_cast<int>(state.range(0));
    std::function<void()> tick = [&] { timer.Wait(0.01, tick); };
    for (int i = 0; i < 10; ++i)
        timer.Wait(0.01, tick);
    for (int i = 10; i < pending; ++i)
        timer.Wait(1e6 + i, [] {});
    for (auto _ : state) {
        clock.advanceFrame();
        timer.Tick();
    }
    state.counters["pending"] = static_cast<double>(timer.PendingCount());
}
BENCHMARK(BM_TimerTick)->Arg(10)->Arg(1000)->Arg(10000);

// 2,048 ten-skill fights through the simulator.
// The simulator's fights on 1 to 8 threads. `cpu_us` is the CPU time of the whole process (every thread, user
// and system) per fight: flat across the thread counts when the threads share nothing, whatever else runs on
// the machine, where `fights/s` moves with the machine's load.
void BM_Simulate(benchmark::State& state) {
    cli::FightPlan plan{builds(10, 3000)};
    cli::SimulateOptions options;
    options.count = 2048;
    options.threads = static_cast<int>(state.range(0));
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(cli::simulateFights(plan, options));
    const double fights = static_cast<double>(options.count) * static_cast<double>(state.iterations());
    state.counters["fights/s"] =
        benchmark::Counter(static_cast<double>(options.count), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["cpu_us"] = (processCpuSeconds() - cpuBefore) * 1e6 / fights;
}
BENCHMARK(BM_Simulate)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
