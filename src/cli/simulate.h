#pragma once

// The balance simulator: many seeded duels between two builds, played on every core, summed into one JSON
// object. Each duel is seeded by its index, so the summary is the same for any number of threads.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/json_fwd.h"
#include "scene/duel.h"

namespace cli {

// The two sides of a simulated fight.
struct FightPlan {
    std::array<FighterBuild, 2> builds;
};

// Reads {"player": BUILD, "enemy": BUILD}. A BUILD holds either "roster" (an entry 0 to 246) or any of
// "HpMax", "Power", "Attack_CD", "Crt", "Evd", then optional "skills" ([{"name": ..., "lv": ...}]) and
// "items" ([{"HpMax": ..., ..., "skills": [...]}]). Throws std::invalid_argument naming the place of the
// first fault.
FightPlan parseFightPlan(const platform::Json& json);

struct SimulateOptions {
    long long count = 1;
    int threads = 1;
    std::uint64_t seed = 1;
    int maxFrames = 36000;
    // Called now and then, from a reporting thread, with the duels done so far, and once at the end.
    std::function<void(long long done, long long count)> progress;
};

// The seed of duel `index` of a simulation seeded with `seed`.
std::uint64_t duelSeed(std::uint64_t seed, long long index);

// Plays the duels and returns the summary: wins per side, draws at the frame limit, fight length (mean and
// percentiles, in seconds), mean hit points left per side, mean damage per statistics line per side.
platform::Json simulateFights(const FightPlan& plan, const SimulateOptions& options);

// How a simulated player picks one of the three skills on offer: always the first, one at random, or the one
// that raises a skill it already has the most (else the first).
enum class Policy { First, Random, Greedy };

// Whole runs from a new game state, one map opened for them.
struct RunPlan {
    int world = 0;  // 0 the first world, 1 the broken world, 2 the distant journey
    int map = 0;    // the map of the first world (0 to 10)
    Policy policy = Policy::First;
};

// Plays the runs: each declines the map-start advert, strikes nothing from the pool, picks its skills by the
// policy and fights until it loses or clears the line-up. The summary gives the clear rate, the mean line-up
// position reached (enemies beaten) and how many runs were lost at each position.
platform::Json simulateRuns(const RunPlan& plan, const SimulateOptions& options);

}  // namespace cli
