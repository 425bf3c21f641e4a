// Fight codes replay their fight exactly: seeded fights of varied builds, each played again in a new game
// from its code alone, give the same winner, frames, life and statistics.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/driver.h"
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
