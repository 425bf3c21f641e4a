#pragma once

// The fight the skill tests run in, and the helpers they share: learning skills, forcing draws, dealing
// hits, reading the statistics and comparing the fighters' values.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/test_game.h"

// Forced draws that make an ordinary attack neither critical nor dodged.
constexpr int kNoCrt = 99;
constexpr int kNoDodge = 99;

// Every value of both fighters a skill can change, keyed "u.Hp", "e.Stun" (hundredths of a second) and so
// on; `plus` adds the deltas of `change` to `base`.
using Values = std::map<std::string, int>;
Values valuesOf(const ManPtr& u, const ManPtr& e);
Values plus(Values base, const Values& change);

// The values a case reads from the owner and its opponent, how it prepares them, and the element-wise
// arithmetic on what it read.
using Probe = std::function<std::vector<int>(const BaseMan& u, const BaseMan& e)>;
using Prepare = std::function<void(BaseMan& u, BaseMan& e)>;
std::vector<int> scaled(const std::vector<int>& v, int k);
std::vector<int> minus(const std::vector<int>& a, const std::vector<int>& b);

// One statistics line a skill is expected to write: its statistics kind, amount and label.
struct CensusLine {
    CensusKind kind;
    int amount;
    std::string info;
};

// Every statistics kind, in list order.
constexpr std::array<CensusKind, 3> kAllCensusKinds{CensusKind::Damage, CensusKind::Heal, CensusKind::Other};

// The six statistics lists, player damage/heal/other then enemy damage/heal/other, and the entry of source
// `name` in one of them, or nullptr.
std::vector<std::vector<BaseDamageCensus>*> censusLists(C_Fight& fight);
const BaseDamageCensus* entryOf(const std::vector<BaseDamageCensus>& list, const std::string& name);

// The skill `name` made at `lv`; a name the catalogue does not make fails the test and gives nullptr.
SkillPtr knownSkill(const std::string& name, int lv = 1);

// One skill's record and texts: its identifier and cap; the text setInfo() gives at level 1, which a new
// skill shows unless it shows `firstText`; and the text setInfo() gives at a higher level `lv`, which a
// skill made at that level keeps. expectRecords checks each and the category `type` they share.
struct SkillRecord {
    const char* name;
    int id, maxLv;
    const char* text1;
    int lv;
    const char* textLv;
    const char* firstText = nullptr;
};
void expectRecords(const std::vector<SkillRecord>& records, SkillType type);

// The text setInfo() gives `name` at level `lv`; expectTexts checks each, and at level 1 also the text a
// new skill shows, and the category `type` when it is given.
struct SkillText {
    const char* name;
    int lv;
    const char* text;
};
void expectTexts(const std::vector<SkillText>& texts, std::optional<SkillType> type = std::nullopt);

// A periodic member over its first two steps in a fresh() fight: nothing during the first `period`, then
// each period the same change `step` of what `probe` reads and the same statistics `lines` on the owner's
// side. With `draws`, one is forced for each step, and the step must use it.
struct PeriodicCase {
    const char* name;
    int lv;
    double period;
    Prepare prepare;
    std::vector<int> draws;
    Probe probe;
    std::vector<int> step;
    std::vector<CensusLine> lines;
};

// How fresh() lays out a fight: the enemies on the map (more follow a win, so a win does not end the run),
// the player's life (0 for the full life of a new fighter), and whether each fresh fight is one stage on,
// so that chains left from the last one stop at their stamp.
struct FightSetup {
    int enemies = 5;
    int playerHp = 0;
    bool laterStage = false;
};

// A started game with a running fight between the player u (side 0) and an enemy e (side 1) and no clocks:
// only what a test does acts. Statistics kinds and sides index the six statistics lists.
class SkillFight {
public:
    explicit SkillFight(FightSetup setup = {});

    // New default fighters in a new running fight, with empty statistics, news and forced draws.
    void fresh();

    // Learns `name` at `lv` and returns the fighter's last skill record.
    SkillPtr learn(const ManPtr& man, const std::string& name, int lv = 1);
    // Learns every skill of category `type` at level 1, in catalogue order.
    void learnAllOfType(const ManPtr& man, SkillType type);
    // Forces the next gameplay draws.
    void push(const std::vector<int>& draws);
    // A hit of `amount` and damage kind `kind` on `coster`, credited to `damer`, after forcing `draws`.
    void hit(const ManPtr& coster, const ManPtr& damer, DamKind kind, int amount,
             const std::vector<int>& draws = {});
    // The same hit, but an ordinary attack first has its critical and dodge draws forced to miss, so it
    // lands as it is unless the fighters' values say otherwise.
    void landedHit(const ManPtr& coster, const ManPtr& damer, DamKind kind, int amount,
                   const std::vector<int>& draws = {});
    // Steps frames until `seconds` have passed since fresh().
    void until(double seconds);

    // The statistics: one list, an entry or its amount (`missing` when there is none), the number of
    // entries of a side, and the entries written by skills rather than by ordinary and big attacks.
    std::vector<BaseDamageCensus>& census(int who, CensusKind kind);
    const BaseDamageCensus* entry(int who, CensusKind kind, const std::string& name);
    int amountOf(int who, CensusKind kind, const std::string& name, int missing = 0);
    int entryCount(int who);
    int skillLines();

    // Expects the entry of `name` with `amount` and label `info`; expects exactly `lines` from `name` on
    // the player's side and nothing from it on the enemy's.
    void expectEntry(int who, CensusKind kind, const std::string& name, int amount, const std::string& info);
    void expectOwnLines(const std::string& name, const std::vector<CensusLine>& lines);
    // Checks a periodic member over its first two steps (above) in a fresh() fight.
    void expectTwoSteps(const PeriodicCase& c);
    // In a fresh() fight: learns `name` at `lv` for the player, prepares the fighters with `setup` and runs
    // `act`; expects every value of both fighters to have changed by `change` alone, the forced draws to be
    // taken exactly, and the player's statistics from `name` to be `lines`.
    void expectMemberCase(const std::string& name, int lv, const Prepare& setup, const Values& change,
                          const std::vector<CensusLine>& lines, const std::function<void()>& act);

    // The values of both fighters.
    Values values() const { return valuesOf(u, e); }

    TestGame t;
    ManPtr u, e;

private:
    FightSetup setup_;
    int freshFrame_ = 0;
};

// The gtest fixture of a skill family: one SkillFight per test. A table's cases each start with fresh();
// a family whose cases leave steps scheduled sets `laterStage`, so that nothing of one case acts in the next.
class SkillTest : public ::testing::Test, public SkillFight {
protected:
    explicit SkillTest(FightSetup setup = {}) : SkillFight(setup) {}
};

// The fixture of a family whose table cases leave steps scheduled: each fresh() fight is one stage on, on a
// map long enough for every case.
class StagedSkillTest : public SkillTest {
protected:
    StagedSkillTest() : SkillTest({.enemies = 50, .laterStage = true}) {}
};
