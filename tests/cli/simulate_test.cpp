// The balance simulator in-process: reading fight descriptions, and summaries that do not depend on the
// number of threads.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "cli/simulate.h"
#include "platform/json.h"

namespace {

using platform::Json;

// The player is described by stats with skills and a worn item, the enemy by a roster number
// alone. Index 0 of builds is the player and index 1 the enemy.
TEST(SimulatePlan, ReadsRosterEntriesStatsSkillsAndItems) {
    const cli::FightPlan plan = cli::parseFightPlan(Json::parse(R"({
        "player": {"HpMax": 2000, "Power": 30, "skills": [{"name": "吸血", "lv": 4}, {"name": "连击"}],
                   "items": [{"Power": 5, "skills": [{"name": "格挡", "lv": 2}]}]},
        "enemy": {"roster": 200}})"));
    const FighterBuild& player = plan.builds[0];
    // A side described by stats must leave roster unset, since 0 is itself a valid roster number.
    EXPECT_FALSE(player.roster);
    EXPECT_EQ(player.HpMax, 2000);
    EXPECT_EQ(player.Power, 30);
    // The JSON gives no Attack_CD, so 100 is the value a build keeps when its key is absent.
    EXPECT_EQ(player.Attack_CD, 100);
    ASSERT_EQ(player.skills.size(), 2u);
    EXPECT_EQ(player.skills[0].name, "吸血");
    EXPECT_EQ(player.skills[0].lv, 4);
    // 连击 is given without lv, which must read as level 1.
    EXPECT_EQ(player.skills[1].lv, 1);
    ASSERT_EQ(player.items.size(), 1u);
    EXPECT_EQ(player.items[0].Power, 5);
    EXPECT_EQ(player.items[0].skills[0].name, "格挡");
    EXPECT_EQ(plan.builds[1].roster, 200);
}

// Each description is wrong in one place, and the error must name it by a dotted path with indices
// from 0, such as enemy.skills.0.lv for the enemy's first skill.
TEST(SimulatePlan, NamesThePlaceOfTheFirstFault) {
    const struct {
        const char* json;
        const char* place;
    } cases[] = {
        {R"({"player": {}})", "enemy: is missing"},
        {R"({"player": {}, "enemy": {}, "extra": 1})", "unknown key \"extra\""},
        {R"({"player": {"HpMax": 5}, "enemy": {}})", "player.HpMax: must be 10 to"},
        {R"({"player": {"Power": "9"}, "enemy": {}})", "player.Power: must be an integer"},
        {R"({"player": {"roster": 247}, "enemy": {}})", "player.roster: must be 0 to 246"},
        {R"({"player": {"roster": 1, "Crt": 5}, "enemy": {}})", "roster entry or stats"},
        {R"({"player": {}, "enemy": {"skills": [{"name": "没有这个"}]}})", "no skill is named"},
        {R"({"player": {}, "enemy": {"skills": [{"name": "吸血", "lv": 0}]}})", "enemy.skills.0.lv"},
        {R"({"player": {}, "enemy": {"skills": [{"name": "回血", "lv": 2147483647}]}})",
         "enemy.skills.0.lv: must be 1 to 999"},
        {R"({"player": {"Evd": -1}, "enemy": {}})", "player.Evd: must be 0 to 2147483647"},
        {R"({"player": {"items": [{"Power": 18446744073709551615}]}, "enemy": {}})",
         "player.items.0.Power: must be -2147483648 to 2147483647"},
        {R"({"player": {"items": [{"skills": 3}]}, "enemy": {}})", "player.items.0.skills: must be an array"},
        {R"([1, 2])", "fight: must be an object"},
    };
    // The extreme numbers check that the range test comes before any narrowing.
    // 18446744073709551615 is 2^64 - 1, which would turn into -1 in a 32-bit integer and then pass
    // as a valid item Power.
    for (const auto& c : cases) {
        try {
            cli::parseFightPlan(Json::parse(c.json));
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::invalid_argument& e) {
            // Only a part of the message is compared, so the text around the place or reason may
            // change freely.
            EXPECT_NE(std::string(e.what()).find(c.place), std::string::npos) << c.json << ": " << e.what();
        }
    }
}

// The single-thread summary is the reference, and the runs with more threads must give the same
// text. Comparing dumps also covers key order and the last digit of each average, so results may
// not be added up in the order in which threads happen to finish.
TEST(Simulate, TheSummaryIsTheSameForAnyNumberOfThreads) {
    const cli::FightPlan plan = cli::parseFightPlan(Json::parse(R"({
        "player": {"HpMax": 1200, "Crt": 30, "Evd": 20, "skills": [{"name": "吸血", "lv": 3}]},
        "enemy": {"HpMax": 1200, "Crt": 30, "Evd": 20, "skills": [{"name": "吸血", "lv": 3}]}})"));
    cli::SimulateOptions options;
    options.count = 48;
    options.seed = 4;
    options.threads = 1;
    const Json one = cli::simulateFights(plan, options);
    EXPECT_EQ(one.at("fights"), 48);
    EXPECT_GT(one.at("wins")[0].get<int>(), 0);
    EXPECT_GT(one.at("wins")[1].get<int>(), 0) << "an even match: both sides win some";
    EXPECT_GT(one.at("damage")[0].at("普通攻击").get<double>(), 0.0);
    for (int threads : {2, 3, 8}) {
        options.threads = threads;
        EXPECT_EQ(cli::simulateFights(plan, options).dump(), one.dump()) << threads << " threads";
    }
    // Starting at -1 tells a callback that was never called from one that reported 0. The thread
    // count is still 8 here, left from the loop above.
    long long reported = -1;
    options.progress = [&reported](long long done, long long) { reported = done; };
    cli::simulateFights(plan, options);
    EXPECT_EQ(reported, 48) << "the last report counts every fight";
}

// A fixed fight file and seed give the summary recorded by an earlier version, to the last digit.
TEST(Simulate, AFixedFightFileGivesTheRecordedSummary) {
    // Returns the file's whole text, line ends included. A file that can't be opened reads as an
    // empty string.
    const auto read = [](const char* name) {
        std::ifstream in(std::string(DUELRUN_SOURCE_DIR "/tests/cli/") + name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const cli::FightPlan plan = cli::parseFightPlan(Json::parse(read("recorded_duel.json")));
    cli::SimulateOptions options;
    options.count = 400;
    options.seed = 7;
    options.threads = 3;
    // The dump has no line end of its own, while the recorded file closes with one. Any change to
    // the order or number of random draws in a fight shows up here.
    EXPECT_EQ(cli::simulateFights(plan, options).dump() + "\n", read("recorded_duel.expected"));
}

TEST(Simulate, RunsEndClearedOrLostTheSameForAnyNumberOfThreads) {
    for (const cli::Policy policy : {cli::Policy::First, cli::Policy::Random, cli::Policy::Greedy}) {
        SCOPED_TRACE(static_cast<int>(policy));
        cli::SimulateOptions options;
        options.count = 6;
        options.seed = 2;
        options.threads = 1;
        const cli::RunPlan plan{0, 0, policy};
        const Json one = cli::simulateRuns(plan, options);
        EXPECT_EQ(one.at("runs"), 6);
        long long lost = 0;
        // lost_at maps a position, written as a text key, to the number of runs lost there.
        for (const auto& [position, runs] : one.at("lost_at").items()) {
            EXPECT_LT(std::stoi(position), 30) << "a loss happens inside the 30-enemy line-up";
            lost += runs.get<long long>();
        }
        // A run ends in exactly one of two ways, so the counts must add up to the six runs: 2
        // cleared leave 4 lost, for example.
        EXPECT_EQ(one.at("cleared").get<long long>() + lost, 6);
        const double position = one.at("position").get<double>();
        EXPECT_GT(position, 0.0);
        EXPECT_LE(position, 30.0);
        options.threads = 3;
        EXPECT_EQ(cli::simulateRuns(plan, options).dump(), one.dump());
    }
    // A first field of 3 must be refused with an exception before anything is simulated.
    EXPECT_THROW(cli::simulateRuns(cli::RunPlan{3, 0, cli::Policy::First}, {}), std::invalid_argument);
}

}  // namespace
