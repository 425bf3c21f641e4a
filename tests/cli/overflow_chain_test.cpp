// Chains of "生命溢击": a blow whose "刺疗" heals its owner spends the new bank inside the blow, so a chain
// nests. Spending is bounded (C_Fight::OverflowStrikes): chains of play keep the result and order of the
// unbounded spending they replaced, which these fights, recorded with it, prove; a chain past the bounds
// ends instead of overflowing the stack.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "cli/driver.h"

namespace {

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string drive(std::uint64_t seed, const std::string& script, int* status = nullptr) {
    std::ostringstream out, err;
    cli::Driver driver({seed, "", false}, out, err);
    std::istringstream in(script);
    const int rc = driver.run(in);
    if (status) *status = rc;
    return out.str();
}

constexpr const char* kStatistics = "census 0 0\ncensus 0 1\ncensus 1 0\ncensus 1 1\n";

// Both sides bank heals and strike back, "刺疗" at level `ciLiao` on both; the enemy has 30,000 life.
std::string crossChains(int ciLiao) {
    const std::string lv = std::to_string(ciLiao);
    return "start\nfighter 0\nfighter 1\nset tFighter.1.HpMax 30000\nset tFighter.1.Hp 30000\n"
           "give 0 生命溢击 2\ngive 0 刺疗 " +
           lv + "\ngive 0 回血 4\ngive 1 受伤痊愈 5\ngive 1 生命溢击 1\ngive 1 刺疗 " + lv + "\nfight\n" +
           kStatistics;
}

// Only the player chains, against 100,000 life.
std::string oneChain(int ciLiao) {
    return "start\nfighter 0\nfighter 1\nset tFighter.1.HpMax 100000\nset tFighter.1.Hp 100000\n"
           "give 0 生命溢击 1\ngive 0 刺疗 " +
           std::to_string(ciLiao) + "\ngive 0 回血 3\nfight\n" + kStatistics;
}

// The driver's output of each fight (result line, four statistics lists), as the unbounded spending gave
// it. "刺疗" at level 40 alone kills 100,000 life in chains of up to 5,000 blows at one instant.
TEST(OverflowChain, ChainsOfPlayKeepTheirRecordedResults) {
    const struct {
        const char* name;
        bool cross;
        int ciLiao;
        std::uint64_t seed;
        std::uint64_t output;
    } cases[] = {
        {"both sides, 刺疗 9, seed 1", true, 9, 1, 0x3c788662c2b80b4eULL},
        {"both sides, 刺疗 9, seed 2", true, 9, 2, 0xd024f53ef3204ee2ULL},
        {"both sides, 刺疗 9, seed 3", true, 9, 3, 0xca7220f40879f139ULL},
        {"both sides, 刺疗 9, seed 4", true, 9, 4, 0x6f456425c0674811ULL},
        {"both sides, 刺疗 25, seed 1", true, 25, 1, 0xc428d2c0d4b5de76ULL},
        {"both sides, 刺疗 25, seed 2", true, 25, 2, 0xe153c9ff77c9c56fULL},
        {"both sides, 刺疗 25, seed 3", true, 25, 3, 0x63d42585e9a205dbULL},
        {"both sides, 刺疗 25, seed 4", true, 25, 4, 0x42db1937aa14d4c3ULL},
        {"both sides, 刺疗 30, seed 1", true, 30, 1, 0x49d03d095d7dd693ULL},
        {"both sides, 刺疗 30, seed 2", true, 30, 2, 0xa3a70f4ca545eb7eULL},
        {"both sides, 刺疗 30, seed 3", true, 30, 3, 0xac873cdb83b88aacULL},
        {"both sides, 刺疗 30, seed 4", true, 30, 4, 0x8c231b32e5648a2aULL},
        {"the player, 刺疗 30, seed 1", false, 30, 1, 0xe336da7c71bc316dULL},
        {"the player, 刺疗 30, seed 2", false, 30, 2, 0x7dc575113bd39bf8ULL},
        {"the player, 刺疗 30, seed 3", false, 30, 3, 0xb93baa37c44545baULL},
        {"the player, 刺疗 40, seed 1", false, 40, 1, 0xdee1fa8fe09f0253ULL},
        {"the player, 刺疗 40, seed 2", false, 40, 2, 0x3705548dd2db2a4cULL},
        {"the player, 刺疗 40, seed 3", false, 40, 3, 0x99543ca2b53ee6a7ULL},
    };
    for (const auto& c : cases) {
        const std::string out = drive(c.seed, c.cross ? crossChains(c.ciLiao) : oneChain(c.ciLiao));
        EXPECT_EQ(fnv1a(out), c.output) << c.name << ":\n" << out;
    }
}

// The chain that overflowed the stack: the fight runs to its end, in the driver and again, the same, from
// its fight code.
TEST(OverflowChain, TheChainThatOverflowedTheStackEnds) {
    const std::string setup =
        "start\nfighter 0\nfighter 1\nset tFighter.1.HpMax 5000000\nset tFighter.1.Hp 5000000\n"
        "give 0 生命溢击 1\ngive 0 刺疗 50\ngive 0 回血 1\n";
    int status = -1;
    const std::string out = drive(1, setup + "fight\ncensus 0 0\n", &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.rfind("{\"winner\":", 0), 0u) << out;
    const std::size_t at = out.find("\"code\":\"") + 8;
    const std::string code = out.substr(at, out.find('"', at) - at);
    const std::string replayed = drive(1, "start\nreplay " + code + "\ncensus 0 0\n", &status);
    EXPECT_EQ(status, 0) << replayed;
    EXPECT_EQ(replayed.substr(0, replayed.find(",\"code\"")), out.substr(0, out.find(",\"code\"")));
}

}  // namespace

// Two "复仇反击" whose counts are set far past 30 answered each other's counters without end; each now
// answers once and goes on counting from its remainder.
TEST(OverflowChain, CountersSetPastTheirCountAnswerOnce) {
    int status = -1;
    const std::string out = drive(1,
                                  "start\nfighter 0\nfighter 1\ngive 0 复仇反击 1\ngive 1 复仇反击 1\n"
                                  "set tFighter.0.Skills.0.SpellCount 2147483647\n"
                                  "set tFighter.1.Skills.0.SpellCount 2147483647\nfight 120\n"
                                  "get tFighter.0.Skills.0.SpellCount\nget tFighter.1.Skills.0.SpellCount\n",
                                  &status);
    EXPECT_EQ(status, 0) << out;
    std::istringstream lines(out);
    std::string result;
    int player = -1, enemy = -1;
    std::getline(lines, result);
    lines >> player >> enemy;
    EXPECT_EQ(result.rfind("{\"winner\":null,\"frames\":120,", 0), 0u) << out;
    EXPECT_TRUE(player >= 7 && player < 30) << out;
    EXPECT_TRUE(enemy >= 7 && enemy < 30) << out;
}

// Learning stops at the top level, so the code of a fight the game played always reads back: a skill given
// at 999 twice holds 999, not 1998, and its fight replays.
TEST(OverflowChain, AFightOfTopLevelsReplaysFromItsCode) {
    int status = -1;
    const std::string out = drive(1,
                                  "start\nfighter 0\nfighter 1\ngive 0 回血 999\ngive 0 回血 999\n"
                                  "get tFighter.0.Skills.0.Lv\nfight 60\n",
                                  &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.rfind("999\n", 0), 0u) << out;
    const std::size_t at = out.find("\"code\":\"") + 8;
    const std::string code = out.substr(at, out.find('"', at) - at);
    const std::string replayed = drive(1, "start\nreplay " + code + "\n", &status);
    EXPECT_EQ(status, 0) << replayed;
    EXPECT_EQ(replayed.rfind("{\"winner\":", 0), 0u) << replayed;
}
