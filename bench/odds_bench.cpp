// How long the odds of one offer take: its four figures (three offered skills and no new skill), 200 fights
// each, on one thread, for a player who has learned one skill per position of the line-up so far, early
// on the first map, midway through the sixth and late on the last.
// Build with the release preset: cmake --preset release && cmake --build build/release --target odds_bench

#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/c_fight.h"
#include "progression/odds_state.h"
#include "scene/duel.h"
#include "scene/game_host.h"
#include "scene/odds_estimator.h"

namespace {

// A game at the learn window of `position` on first-world map `map`, having taken the first offer at every
// position before it.
OddsState stateAt(int map, int position) {
    DuelWorker worker;
    C_Fight& g = worker.host->game();
    g.tMap_ZuiQian = std::max(g.tMap_ZuiQian, map);
    g.tMap_Select = map;
    g.click_Map_Start();
    if (map != 0) g.click_show_AD_FirstADS_No();
    if (map >= 5) g.click_CloseShowDestroySkill();
    for (int i = 0; i < position; ++i) {
        g.show_Learn();
        g.LearnSkill(g.tFighter[0], g.tLearnSkills[0]);
    }
    g.EnemyLv = position;
    g.show_Learn();
    return captureOddsState(g);
}

void BM_OfferOdds(benchmark::State& state) {
    const OddsState odds = stateAt(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int wins = 0;
    for (auto _ : state) {
        const auto counted = countOddsWins(odds, OddsEstimator::kFightsPerFigure, 1);
        wins = counted ? (*counted)[kOddsNoSkill] : -1;
        benchmark::DoNotOptimize(wins);
    }
    state.counters["no_skill_wins"] = wins;
    state.counters["fights"] = OddsEstimator::kFightsPerFigure * kOddsFigures;
}
BENCHMARK(BM_OfferOdds)->Args({0, 6})->Args({5, 22})->Args({10, 40})->Unit(benchmark::kMillisecond);

}  // namespace
