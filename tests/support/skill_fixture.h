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

// Checks the text of `name` made at level 1 and raised to `lv`, at level 1 also the constructor's text,
// and the category when `type` is given.
void expectTextAtLevel(const std::string& name, int lv, const std::string& text,
                       std::optional<SkillType> type = std::nullopt);

// One skill's record and texts: made at level 1, its constructor's text and the text setInfo() gives then;
// made at a higher level asked for, the level it keeps and the text setInfo() gives then. expectRecord
// checks them and the skill's category `type`.
struct SkillRecord {
    const char* name;
    int id, maxLv;
    const char* ctorText;
    const char* text1;
    int lv, lvAfter;
    const char* textLv;
};
void expectRecord(const SkillRecord& record, SkillType type);

// A periodic member over its first two steps in a fresh fight: nothing during the first `period`, then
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
void expectTwoSteps(const PeriodicCase& c);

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

    // The values of both fighters.
    Values values() const { return valuesOf(u, e); }

    TestGame t;
    ManPtr u, e;

private:
    FightSetup setup_;
    int freshFrame_ = 0;
};

// The gtest fixture of a skill family: one SkillFight per test.
class SkillTest : public ::testing::Test, public SkillFight {
protected:
    explicit SkillTest(FightSetup setup = {}) : SkillFight(setup) {}
};
