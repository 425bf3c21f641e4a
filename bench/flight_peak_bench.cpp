// How much one fight keeps in flight in play: seeded fights of every world, at every line-up position,
// between a player built as a run builds it (a roster fighter, one learned offer per won fight, now and
// then a few equipment skills) and the enemy the game generates there. Reports the highest count of
// projectiles and pending delayed steps seen in any fight, to set against C_Fight::kMaxInFlight.
//
// Run: build/release/bench/flight_peak_bench --benchmark_filter=BM_FlightPeak (the argument is the number
// of seeded fights of each world).

#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/c_fight.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "scene/game_host.h"
#include "skills/factory.h"

namespace {

struct Peak {
    int inFlight = 0;
    int refused = 0;
    long long frames = 0;
};

// One seeded fight of world `world`; returns the peak of that fight.
Peak seededFight(std::uint64_t seed, int world) {
    platform::NullAudio audio;
    HostOptions options;
    options.seed = seed;
    options.virtualTime = true;
    GameHost host(options, audio);
    host.prefs().setInt("agreeYSZC", 1);
    host.start();
    C_Fight& g = host.game();
    platform::SeededRandom pick(seed * 7919 + static_cast<std::uint64_t>(world));

    g.whichWorld = world;
    g.tMap_Select = world == 0 ? pick.range(0, C_Fight::kFirstWorldMaps) : 0;
    g.num_otherWorld_TongGuan[1] = world == 2 ? pick.range(0, 500) : 0;
    if (const auto* row = g.currentLineUp()) g.tEnemySet = *row;
    const int count = std::max(1, g.tEnemySet[0]);
    g.EnemyLv = pick.range(0, count);

    g.which_isU = pick.range(0, C_Fight::kRosterSize);
    g.setU(1);
    g.FirstSet_AllLearnSkill();
    const ManPtr player = g.tFighter[0];
    for (int i = 0; i < g.EnemyLv; ++i) {
        if (SkillPtr s = g.tGiveLearnSkill(player)) g.LearnSkill(player, s);
    }
    if (pick.range(0, 100) < 40) {
        for (int n = pick.range(1, 4); n > 0; --n) {
            if (SkillPtr s = makeSkillById(pick.range(0, kEquipSkillIds), pick.range(1, 7))) g.LearnSkill(player, s);
        }
    }
    g.beforeFight_SetE();
    g.beforeFight_SetU();
    g.StartFight();
    Peak peak;
    for (; !g.FightIsEnd && peak.frames < 36000; ++peak.frames)
        host.frame();
    peak.inFlight = g.flightLoad->peak;
    peak.refused = g.flightLoad->refused;
    return peak;
}

void BM_FlightPeak(benchmark::State& state) {
    const auto fights = static_cast<std::uint64_t>(state.range(0));
    for (auto _ : state) {
        for (int world = 0; world < 3; ++world) {
            Peak highest;
            for (std::uint64_t seed = 1; seed <= fights; ++seed) {
                const Peak p = seededFight(seed, world);
                highest.inFlight = std::max(highest.inFlight, p.inFlight);
                highest.refused += p.refused;
                highest.frames += p.frames;
            }
            const std::string w = "world" + std::to_string(world);
            state.counters[w + " peak in flight"] = highest.inFlight;
            state.counters[w + " refused"] = highest.refused;
            state.counters[w + " frames/fight"] = static_cast<double>(highest.frames) / static_cast<double>(fights);
        }
    }
}
BENCHMARK(BM_FlightPeak)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
