// The enemy's generation skips what can no longer change the enemy (pool draws once the pool is learned
// whole, loops of draws once nothing in them can be learned). These tests hold it to the straightforward
// generation it replaced: the same enemy, the same met flags and the same gameplay stream afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "progression/enemy_reference.h"
#include "skills/factory.h"
#include "support/test_game.h"

namespace {

// Everything generation sets on the enemy.
std::string describe(const ManPtr& man) {
    if (!man) return "none";
    std::ostringstream out;
    out << man->HpMax << '/' << man->Hp << ' ' << man->Power << ' ' << man->Attack_CD << ' ' << man->Crt
        << ' ' << man->Evd << ' ' << man->Where << man->isLive << man->isPlayerMan << ':';
    for (const SkillPtr& s : man->Skills)
        out << ' ' << s->Name << '@' << s->Lv << '/' << s->MaxLv << ',' << s->SpellCount << ','
            << s->SpellCount_Two;
    return out.str();
}

// Two games in the same state, one generating as the game does, one as the reference does.
struct Pair {
    Pair(std::uint64_t seed, int world, int map, int wins) : game(seed), reference(seed) {
        for (TestGame* t : {&game, &reference}) {
            t->start();
            C_Fight& g = t->game();
            g.whichWorld = world;
            g.tMap_Select = map;
            g.num_otherWorld_TongGuan[1] = wins;
            g.tEnemySet = world == 0 ? g.tEnemySet_All[static_cast<std::size_t>(map)]
                                     : g.tEnemySet_All_OtherWorld[static_cast<std::size_t>(world - 1)];
            // The third world's line-up length follows its wins, as at the start of its run.
            if (world == 2) g.tEnemySet[0] = ((wins % 2) + (wins % 7) + (wins % 3)) * 5 + 40;
            g.FirstSet_AllLearnSkill();
            g.FirstSet_AllLearnSkill_E();
            g.FirstSet_AllLearnSkill_Legend();
            if (world == 1) g.FirstSet_AllLearnSkill_deleteChengZhangSkill();
        }
    }
    void setPools(const std::vector<std::string>& enemies, const std::vector<std::string>& legends) {
        for (TestGame* t : {&game, &reference}) {
            t->game().allLearnSkill_E.clear();
            for (const std::string& name : enemies)
                t->game().allLearnSkill_E.push_back(makeSkill(name));
            t->game().allLearnSkill_Legend.clear();
            for (const std::string& name : legends)
                t->game().allLearnSkill_Legend.push_back(makeSkill(name));
        }
    }
    // Generates at line-up position L in both and expects the same outcome.
    void expectSameAt(int L) {
        SCOPED_TRACE("position " + std::to_string(L));
        game->EnemyLv = reference->EnemyLv = L;
        game->beforeFight_SetE();
        reference::beforeFight_SetE(reference.game());
        EXPECT_EQ(describe(game->tFighter[1]), describe(reference->tFighter[1]));
        EXPECT_EQ(game->If_Buy_tMan_Appear, reference->If_Buy_tMan_Appear);
        ASSERT_TRUE(game.random().state().has_value());
        EXPECT_EQ(game.random().state(), reference.random().state());
    }
    TestGame game, reference;
};

struct Map {
    int world, map, wins;
};

// Every world and the first world's kinds of map (no chance loops below map 4, the 飞舞 chain from map 7),
// with the third world's wins at none, few and its most, at positions of play (elites and bosses included)
// and far past them; the enemies' pool of play is not learned whole at any of these.
TEST(EnemyGeneration, RealPoolsGiveTheSameEnemyAsTheStraightforwardGeneration) {
    const Map maps[] = {{0, 0, 0}, {0, 2, 0}, {0, 5, 0},  {0, 7, 0},  {0, 10, 0},
                        {1, 0, 0}, {2, 0, 0}, {2, 0, 37}, {2, 0, 500}};
    const int positions[] = {0,  1,  2,  3,  9,  14, 15, 16, 21, 26,  29,
                             30, 31, 34, 39, 40, 44, 54, 59, 64, 199, 1000};
    std::uint64_t seed = 11;
    for (const Map& m : maps) {
        SCOPED_TRACE("world " + std::to_string(m.world) + " map " + std::to_string(m.map) + " wins " +
                     std::to_string(m.wins));
        Pair pair(++seed, m.world, m.map, m.wins);
        for (int L : positions)
            pair.expectSameAt(L);
    }
}

// Small pools are learned whole within a few positions, so these reach the skipped draws: exhaustion in
// the middle of a loop, loops skipped draw by draw (up to 2^16) and by a jump of the stream (beyond),
// bosses whose pools were learned by name first, and a pool without "飞舞" or "光之盾", whose chance loops
// go on draw by draw.
TEST(EnemyGeneration, LearnedPoolsSkipTheirDrawsAndGiveTheSameEnemy) {
    const std::vector<std::string> small = {"暴击提升", "连击", "攻击之盾", "飞舞", "光之盾"};
    const std::vector<std::string> noOffers = {"暴击提升", "连击"};
    const std::vector<std::string> legends = {"完美反射", "反击惩戒"};
    struct Case {
        Map map;
        const std::vector<std::string>* pool;
        std::vector<int> positions;
    };
    const std::vector<Case> cases = {
        {{0, 10, 0}, &small, {0, 20, 29, 59, 80, 3000, 210000}},
        {{0, 7, 0}, &noOffers, {40, 26, 54, 3000}},
        {{0, 5, 0}, &small, {50, 21, 44, 210000}},
        {{1, 0, 0}, &small, {30, 39, 199, 5000, 210000}},
        {{1, 0, 0}, &noOffers, {3000, 39, 199}},
        {{2, 0, 500}, &small, {31, 64, 90, 25000}},
        {{2, 0, 140}, &small, {14, 24, 49, 8000}},
    };
    std::uint64_t seed = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.map.world) + " map " + std::to_string(c.map.map) + " wins " +
                     std::to_string(c.map.wins));
        Pair pair(++seed, c.map.world, c.map.map, c.map.wins);
        pair.setPools(*c.pool, legends);
        for (int L : c.positions)
            pair.expectSameAt(L);
    }
}

}  // namespace
