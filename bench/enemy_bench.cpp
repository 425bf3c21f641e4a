// How long one enemy's generation takes at line-up positions from those of play to the largest a driver
// may set: the first world's last map (every loop of chances), the second world, and the third with its
// most wins (500). Past a few thousand positions the enemy has learned its whole pool, and the rest of
// each loop of draws is skipped at once, so the cost stops growing.
// Build with the release preset: cmake --preset release && cmake --build build/release --target enemy_bench

#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/c_fight.h"
#include "scene/duel.h"
#include "scene/game_host.h"

namespace {

void BM_EnemyAt(benchmark::State& state) {
    DuelWorker worker;
    C_Fight& g = worker.host->game();
    const int world = static_cast<int>(state.range(0));
    // The pools and line-up row of that world's run, as its start builds them.
    g.whichWorld = world;
    g.tMap_Select = world == 0 ? C_Fight::kFirstWorldMaps - 1 : 0;
    g.num_otherWorld_TongGuan[1] = world == 2 ? 500 : 0;
    g.tEnemySet = world == 0 ? g.tEnemySet_All[static_cast<std::size_t>(g.tMap_Select)]
                             : g.tEnemySet_All_OtherWorld[static_cast<std::size_t>(world - 1)];
    g.FirstSet_AllLearnSkill_E();
    g.FirstSet_AllLearnSkill_Legend();
    const auto position = static_cast<std::int32_t>(state.range(1));
    std::size_t skills = 0;
    for (auto _ : state) {
        g.EnemyLv = position;
        g.beforeFight_SetE();
        skills = g.tFighter[1]->Skills.size();
        benchmark::DoNotOptimize(skills);
    }
    state.counters["skills"] = static_cast<double>(skills);
}
BENCHMARK(BM_EnemyAt)
    ->ArgsProduct({{0, 1, 2}, {10, 10'000, 1'000'000, 2'147'483'647}})
    ->ArgNames({"world", "position"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
