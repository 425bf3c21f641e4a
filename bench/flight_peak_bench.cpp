// How much one fight keeps in flight in play, to set against C_Fight::kMaxInFlight: the highest count of
// projectiles and pending delayed steps seen in any fight of
// - BM_FlightPeak: seeded single fights of every world, at every line-up position, between a player built
//   as a run builds it (a roster fighter, one learned offer per won fight, now and then a few equipment
//   skills) and the enemy the game generates there;
// - BM_FlightPeakRuns: seeded whole runs of every world from click_Map_Start, a random offer learned after
//   every win, in one process per core.
// The argument is the number of seeded fights or runs of each world.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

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

// A game on virtual time, started past the consent, with the seed given.
struct StartedGame {
    explicit StartedGame(std::uint64_t seed) : host(optionsFor(seed), audio) {
        host.prefs().setInt("agreeYSZC", 1);
        host.start();
    }
    static HostOptions optionsFor(std::uint64_t seed) {
        HostOptions options;
        options.seed = seed;
        options.virtualTime = true;
        return options;
    }
    platform::NullAudio audio;
    GameHost host;
};

// One seeded fight of world `world`; returns the peak of that fight.
Peak seededFight(std::uint64_t seed, int world) {
    StartedGame game(seed);
    GameHost& host = game.host;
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
            if (SkillPtr s = makeSkillById(pick.range(0, kEquipSkillIds), pick.range(1, 7)))
                g.LearnSkill(player, s);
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
            state.counters[w + " frames/fight"] =
                static_cast<double>(highest.frames) / static_cast<double>(fights);
        }
    }
}
BENCHMARK(BM_FlightPeak)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

// One seeded run of world `world` from click_Map_Start: the start offer declined, the removal window closed
// as it is, a random offer learned after every win, until the run ends. The peak of its fights.
Peak seededRun(std::uint64_t seed, int world) {
    StartedGame game(seed);
    GameHost& host = game.host;
    C_Fight& g = host.game();
    platform::SeededRandom pick(seed * 104729 + static_cast<std::uint64_t>(world));
    g.tMap_ZuiQian = C_Fight::kFirstWorldMaps - 1;
    g.whichWorld = world;
    g.tMap_Select = world == 0 ? pick.range(0, C_Fight::kFirstWorldMaps) : 0;
    g.num_otherWorld_TongGuan[1] = world == 2 ? pick.range(0, 500) : 0;
    g.click_Map_Start();
    if (g.view.image_FirstADS && g.view.image_FirstADS->visible) g.click_show_AD_FirstADS_No();
    if (g.view.Image_DestroySkill && g.view.Image_DestroySkill->visible) g.click_CloseShowDestroySkill();
    Peak peak;
    // A run of the longest line-up, each fight cut off at ten minutes, is far below this.
    constexpr long long kMaxFrames = 200LL * 36000;
    // The run is over once the main screen is back, or when nothing has started for ten seconds.
    int idle = 0;
    for (; peak.frames < kMaxFrames && idle < 600; ++peak.frames) {
        if (g.FightIsEnd) {
            if (g.view.image_Main && g.view.image_Main->visible) break;
            if (g.view.image_LearnSkill && g.view.image_LearnSkill->visible && g.ifCanClickLearnSkill)
                g.click_LearnSkill(pick.range(0, 3));
            ++idle;
        } else {
            idle = 0;
        }
        host.frame();
        peak.inFlight = std::max(peak.inFlight, g.flightLoad->peak);
        peak.refused = std::max(peak.refused, g.flightLoad->refused);
    }
    return peak;
}

// Runs [first, last) of world `world` in a child process per share of the machine, and the highest peak.
Peak seededRuns(int world, std::uint64_t runs) {
    const auto workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::pair<pid_t, int>> children;
    for (unsigned w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0) continue;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            Peak highest;
            for (std::uint64_t seed = 1 + w; seed <= runs; seed += workers) {
                const Peak p = seededRun(seed, world);
                highest.inFlight = std::max(highest.inFlight, p.inFlight);
                highest.refused += p.refused;
                highest.frames += p.frames;
            }
            const ssize_t written = write(fds[1], &highest, sizeof highest);
            _exit(written == sizeof highest ? 0 : 1);
        }
        close(fds[1]);
        children.emplace_back(pid, fds[0]);
    }
    Peak highest;
    for (const auto& [pid, fd] : children) {
        Peak p;
        if (read(fd, &p, sizeof p) == sizeof p) {
            highest.inFlight = std::max(highest.inFlight, p.inFlight);
            highest.refused += p.refused;
            highest.frames += p.frames;
        }
        close(fd);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::fprintf(stderr, "worker %d: status %d\n", pid, status);
    }
    return highest;
}

void BM_FlightPeakRuns(benchmark::State& state) {
    const auto runs = static_cast<std::uint64_t>(state.range(0));
    for (auto _ : state) {
        for (int world = 0; world < 3; ++world) {
            const Peak highest = seededRuns(world, runs);
            const std::string w = "world" + std::to_string(world);
            state.counters[w + " peak in flight"] = highest.inFlight;
            state.counters[w + " refused"] = highest.refused;
            state.counters[w + " frames/run"] =
                static_cast<double>(highest.frames) / static_cast<double>(runs);
        }
    }
}
BENCHMARK(BM_FlightPeakRuns)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
