// Fight codes replay their fight exactly: seeded fights of varied builds, each played again in a new game
// from its code alone, give the same winner, frames, life and statistics.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/driver.h"
#include "core/c_fight.h"
#include "platform/json.h"
#include "platform/random.h"
#include "skills/factory.h"

namespace {

using platform::Json;

// The result line of the fight and its six statistics lists, as the driver prints them.
struct Played {
    Json result;
    std::string census;
};

Played play(std::uint64_t seed, const std::string& setup, const std::string& fightLine) {
    std::ostringstream out, err;
    cli::Driver driver({seed, ""}, out, err);
    std::istringstream in("start\n" + setup + fightLine +
                          "\ncensus 0 0\ncensus 0 1\ncensus 0 2\ncensus 1 0\ncensus 1 1\ncensus 1 2\n");
    EXPECT_EQ(driver.run(in), 0) << err.str();
    std::istringstream lines(out.str());
    std::string first;
    std::getline(lines, first);
    Played played;
    played.result = Json::parse(first);
    played.census.assign(std::istreambuf_iterator<char>(lines), {});
    return played;
}

// A build drawn from the seed: up to six skills a side at levels 1 to 6, some stats changed, and a few
// frames first so fights start at every phase of the clock.
std::string buildOf(std::uint64_t seed) {
    platform::SeededRandom r(seed * 7919 + 1);
    const std::vector<std::string>& names = allSkillNames();
    std::string setup = "fighter 0\nfighter 1\nframes " + std::to_string(r.range(0, 7)) + "\n";
    for (int side = 0; side < 2; ++side) {
        const int count = r.range(0, 7);
        for (int i = 0; i < count; ++i) {
            setup += "give " + std::to_string(side) + " " +
                     names[static_cast<std::size_t>(r.range(0, static_cast<int>(names.size())))] + " " +
                     std::to_string(r.range(1, 7)) + "\n";
        }
        setup += "set tFighter." + std::to_string(side) + ".Crt " + std::to_string(r.range(0, 60)) + "\n";
        setup += "set tFighter." + std::to_string(side) + ".Evd " + std::to_string(r.range(0, 60)) + "\n";
    }
    return setup;
}

// 1,000 fights in ten shards, so they run side by side.
class ReplayTest : public ::testing::TestWithParam<int> {};

TEST_P(ReplayTest, ACodeReplaysItsFightExactly) {
    for (int i = 0; i < 100; ++i) {
        const auto seed = static_cast<std::uint64_t>(GetParam() * 100 + i + 1);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const Played original = play(seed, buildOf(seed), "fight");
        const Json& code = original.result["code"];
        ASSERT_TRUE(code.is_string());
        // Another seed and another moment: the code alone decides the fight.
        const Played again = play(seed + 100000, "frames 11\n", "replay " + code.get<std::string>());
        EXPECT_EQ(again.result, original.result);
        EXPECT_EQ(again.census, original.census);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ReplayTest, ::testing::Range(0, 10));

// The driver's lines, each required to succeed.
void lines(cli::Driver& driver, const std::vector<std::string>& script) {
    for (const std::string& line : script) {
        EXPECT_TRUE(driver.runLine(line, 1)) << line;
        EXPECT_EQ(driver.exitStatus(), 0) << line;
    }
}

std::vector<std::vector<BaseDamageCensus>> censusOf(const C_Fight& g) {
    return {g.DamageCensus[0], g.DamageCensus[1], g.DamageCensus[2],
            g.DamageCensus[3], g.DamageCensus[4], g.DamageCensus[5]};
}

std::string names(const std::vector<std::vector<BaseDamageCensus>>& lists) {
    std::string out;
    for (const auto& list : lists) {
        for (const BaseDamageCensus& e : list)
            out += e.Name + " " + e.otherInfo + " " + std::to_string(e.tNumber) + "; ";
        out += "| ";
    }
    return out;
}

// Runs the fight in place to its end.
void toTheEnd(cli::Driver& driver) {
    for (int i = 0; i < 7200 && !driver.host()->game().FightIsEnd; ++i)
        driver.runLine("frames 1", 1);
    ASSERT_TRUE(driver.host()->game().FightIsEnd);
}

// Between two fights of a run, a replay pays nothing and leaves the run where it was: the same position,
// gold, fighter, offers and learn window; and nothing of the replay acts in the run's next fight, which its
// own code plays again exactly in a new game.
TEST(Replay, BetweenFightsOfARunItLeavesTheRunAsItWas) {
    std::ostringstream out, err;
    cli::Driver driver({7, ""}, out, err);
    lines(driver, {"start", "press toggle_YSZC", "press btn_YinSiZhengCe_JinRu", "call click_Map_Start",
                   "press btn_LearnSkill 0"});
    toTheEnd(driver);
    C_Fight& g = driver.host()->game();
    ASSERT_EQ(g.EnemyLv, 1) << "seed 7 wins the first fight";
    const std::string code = g.lastFightCode();
    const auto census = names(censusOf(g));
    const int gold = g.tGold;
    const ManPtr player = g.tFighter[0];
    std::vector<std::string> offers;
    for (const SkillPtr& s : g.tLearnSkills)
        offers.push_back(s->Name);

    lines(driver, {"replay " + code, "frames 1"});
    EXPECT_EQ(Json::parse(out.str().substr(out.str().rfind('{'))).at("winner"), 0);
    EXPECT_EQ(names(censusOf(g)), census) << "the replay is the fight again";
    EXPECT_EQ(g.newsLog.back(), "复盘结束");
    EXPECT_TRUE(g.view.image_DamageCensus->visible);
    EXPECT_EQ(g.EnemyLv, 1);
    EXPECT_EQ(g.tGold, gold);
    EXPECT_EQ(g.tFighter[0], player);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(g.tLearnSkills[i]->Name, offers[i]);
    EXPECT_TRUE(g.view.image_LearnSkill->visible);

    // At once, while the replay's clocks are still pending.
    lines(driver, {"press btn_CloseDamageCensus", "press btn_LearnSkill 1"});
    toTheEnd(driver);
    const std::string next = names(censusOf(g));
    const std::string nextCode = g.lastFightCode();
    std::ostringstream out2, err2;
    cli::Driver fresh({1, ""}, out2, err2);
    lines(fresh, {"start", "replay " + nextCode});
    EXPECT_EQ(names(censusOf(fresh.host()->game())), next);
}

TEST(Replay, ABadCodeIsALineErrorAndChangesNothing) {
    struct Case {
        const char* code;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"hello", "not a fight code: this is not a duelrun fight code"},
        {"DR2-AAAA", "not a fight code: the code was made by another version of the game"},
        {"DR1-", "not a fight code: the code is cut off or damaged"},
        {"DR1-AAAA!", "not a fight code: the code has a character that does not belong in it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::ostringstream out, err;
        cli::Driver driver({}, out, err);
        std::istringstream in(std::string("start\nreplay ") + c.code + "\nget FightIsEnd\n");
        EXPECT_EQ(driver.run(in), 1);
        EXPECT_EQ(err.str(), std::string("error: 2: ") + c.message + "\n");
        EXPECT_EQ(out.str(), "true\n");
    }
}

}  // namespace
