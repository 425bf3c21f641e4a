#pragma once

// What the next fight of a run depends on, copied out of a game at its learn window, and how a worker game
// plays that fight from the copy: the estimate of each offer's odds plays many such fights, each in a
// worker game of its own, so the live game is only read, never changed and never drawn from.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/c_fight.h"
#include "core/records.h"

// The figures of one offer: the three offered skills, then no new skill.
constexpr int kOddsFigures = 4;
constexpr int kOddsNoSkill = 3;

// A deep copy of what enemy generation and the fight read: the line-up state, the enemies' and the legend
// pools, the roster's stats, the player's record and the three offers. Its records are read by many
// threads at once and written by none, their handles never copied: every worker clones what it uses.
struct OddsState {
    std::array<std::int32_t, 5> tEnemySet{};
    std::int32_t EnemyLv = 0;
    std::int32_t whichWorld = 0;
    std::int32_t tMap_Select = 0;
    std::int32_t which_isU = 0;
    decltype(C_Fight::num_otherWorld_TongGuan) num_otherWorld_TongGuan{};
    std::array<std::int32_t, C_Fight::kRosterSize> Man_HpMax{}, Man_Power{}, Man_AttCD{}, Man_Crt{},
        Man_Evd{};
    // How many minion and boss portraits the roster draw chooses among.
    std::size_t minionPortraits = 0;
    std::size_t bossPortraits = 0;
    std::vector<SkillPtr> allLearnSkill_E, allLearnSkill_Legend;
    ManPtr player;
    // The fighter in the enemy's slot while the window is open (the one just beaten, if any): what a skill
    // learned now finds as its opponent.
    ManPtr lastEnemy;
    std::array<SkillPtr, 3> offers{};
    // Derived from the gameplay stream's state and the offer: the seed of every sample's streams.
    std::uint64_t seed = 0;
};

// Copies the state of a game whose learn window is open. Reads the gameplay stream's state without drawing.
OddsState captureOddsState(const C_Fight& game);

// The state's two pools, cloned for one worker thread. A worker game holds its pools by handle, and a handle
// is copied only on its own thread (core/handle.h), so each thread's games draw from clones of their own.
struct OddsPools {
    std::vector<SkillPtr> enemies, legends;
};
OddsPools cloneOddsPools(const OddsState& state);

// Puts sample `figure` (an offer 0 to 2, or kOddsNoSkill) in a worker game: the state's records cloned in,
// the pools given (the calling thread's clones of the state's), the offer learned through LearnSkill, the
// enemy of the line-up position generated from the worker's own stream and the player made ready, as the
// game does when the offer is chosen. Returns both fighters (0 the player); the fight is ready for
// StartFight.
std::array<ManPtr, 2> placeOddsFight(C_Fight& worker, const OddsState& state, const OddsPools& pools,
                                     int figure);

// The seed of sample `index` of a figure: the same for the same state on any thread.
std::uint64_t oddsSampleSeed(const OddsState& state, int figure, int index);
