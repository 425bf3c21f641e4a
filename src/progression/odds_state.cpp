/*
 * Copies a running game's fight set-up into a separate state, then replays that set-up in worker
 * games to sample the next fight. The capture clones skills and fighters and hashes the random
 * state, position and offers into one seed. Each worker thread clones the pools from that state
 * once, and every sample places a fight from the state and those pools. A sample's own seed is
 * derived from the state's seed, the figure and the index, so it does not depend on which thread
 * runs it.
 */
#include "progression/odds_state.h"

#include <string>

#include "core/c_fight.h"

namespace {

// splitmix64's finaliser: neighbouring inputs give unrelated outputs.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Order counts: each value is mixed into the result of those before it, so swapping two inputs
// gives another hash.
std::uint64_t combine(std::uint64_t hash, std::uint64_t value) {
    return mix(hash ^ value);
}

// Bytes go through unsigned char because plain char may be signed, which would sign-extend the
// non-ASCII bytes of skill names. The closing length marks where one text ends, so "ab" then "c"
// is not fed in like "a" then "bc".
std::uint64_t combine(std::uint64_t hash, const std::string& text) {
    for (const char c : text)
        hash = combine(hash, static_cast<unsigned char>(c));
    return combine(hash, text.size());
}

std::uint64_t stateSeed(const C_Fight& game) {
    std::uint64_t hash = 0x6F646473ull;
    if (const auto random = game.random().state()) {
        for (const std::uint64_t word : *random)
            hash = combine(hash, word);
    }
    // Casting through 32 bits first zero-extends a negative value: -1 enters as 0xFFFFFFFF.
    for (const std::int32_t value : {game.EnemyLv, game.whichWorld, game.tMap_Select})
        hash = combine(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)));
    for (const SkillPtr& offer : game.tLearnSkills) {
        // An empty slot still adds an empty name and level 0, so the slot an offer stands in
        // affects the seed.
        hash = combine(hash, offer ? offer->Name : std::string());
        hash = combine(hash, offer ? static_cast<std::uint64_t>(static_cast<std::uint32_t>(offer->Lv)) : 0);
    }
    return hash;
}

std::vector<SkillPtr> clones(const std::vector<SkillPtr>& pool) {
    std::vector<SkillPtr> out;
    out.reserve(pool.size());
    for (const SkillPtr& s : pool) {
        // Null entries are dropped, the rest keep their order.
        if (s) out.push_back(s->Clone());
    }
    return out;
}

ManPtr cloneOf(const ManPtr& man) {
    return man ? man->Clone() : nullptr;
}

}  // namespace

OddsState captureOddsState(const C_Fight& game) {
    OddsState state;
    state.tEnemySet = game.tEnemySet;
    state.EnemyLv = game.EnemyLv;
    state.whichWorld = game.whichWorld;
    state.tMap_Select = game.tMap_Select;
    state.which_isU = game.which_isU;
    state.num_otherWorld_TongGuan = game.num_otherWorld_TongGuan;
    state.Man_HpMax = game.Man_HpMax;
    state.Man_Power = game.Man_Power;
    state.Man_AttCD = game.Man_AttCD;
    state.Man_Crt = game.Man_Crt;
    state.Man_Evd = game.Man_Evd;
    state.minionPortraits = game.sprite_Minion.size();
    state.bossPortraits = game.sprite_Boss.size();
    state.allLearnSkill_E = clones(game.allLearnSkill_E);
    state.allLearnSkill_Legend = clones(game.allLearnSkill_Legend);
    state.player = cloneOf(game.tFighter[0]);
    state.lastEnemy = cloneOf(game.tFighter[1]);
    for (std::size_t k = 0; k < state.offers.size(); ++k) {
        if (game.tLearnSkills[k]) state.offers[k] = game.tLearnSkills[k]->Clone();
    }
    state.seed = stateSeed(game);
    return state;
}

OddsPools cloneOddsPools(const OddsState& state) {
    return OddsPools{clones(state.allLearnSkill_E), clones(state.allLearnSkill_Legend)};
}

std::array<ManPtr, 2> placeOddsFight(C_Fight& worker, const OddsState& state, const OddsPools& pools,
                                     int figure) {
    worker.tEnemySet = state.tEnemySet;
    worker.EnemyLv = state.EnemyLv;
    worker.whichWorld = state.whichWorld;
    worker.tMap_Select = state.tMap_Select;
    worker.which_isU = state.which_isU;
    worker.num_otherWorld_TongGuan = state.num_otherWorld_TongGuan;
    worker.Man_HpMax = state.Man_HpMax;
    worker.Man_Power = state.Man_Power;
    worker.Man_AttCD = state.Man_AttCD;
    worker.Man_Crt = state.Man_Crt;
    worker.Man_Evd = state.Man_Evd;
    // The roster's innate skills are the worker's own: the same fixed catalogue in every game, and records
    // learned from them must not be shared between threads. Only the count of portraits matters here.
    if (worker.sprite_Minion.size() != state.minionPortraits)
        worker.sprite_Minion.assign(state.minionPortraits, {});
    if (worker.sprite_Boss.size() != state.bossPortraits) worker.sprite_Boss.assign(state.bossPortraits, {});
    // Pool draws clone what they give, so the thread's pools are only read, fight after fight.
    worker.allLearnSkill_E = pools.enemies;
    worker.allLearnSkill_Legend = pools.legends;
    const ManPtr player = cloneOf(state.player);
    // The last enemy must be in place before LearnSkill runs; beforeFight_SetE then puts a newly
    // built enemy in that slot.
    worker.tFighter = {player, cloneOf(state.lastEnemy)};
    // Figure 3 fails this test, so the player goes on without a new skill.
    if (player && figure >= 0 && figure < 3 && state.offers[static_cast<std::size_t>(figure)]) {
        worker.LearnSkill(player, state.offers[static_cast<std::size_t>(figure)]->Clone());
    }
    worker.beforeFight_SetE();
    worker.beforeFight_SetU();
    // Read from the slots again, since slot 1 no longer holds the clone placed above.
    return {worker.tFighter[0], worker.tFighter[1]};
}

std::uint64_t oddsSampleSeed(const OddsState& state, int figure, int index) {
    // Nested so that figure 1, index 2 and figure 2, index 1 take different paths, which a plain
    // sum would merge.
    return combine(combine(state.seed, static_cast<std::uint64_t>(figure)),
                   static_cast<std::uint64_t>(index));
}
