// The run history as the driver sees it: runs recorded at their end with what they ended with, kept
// across a restart, a damaged row skipped (and left as it was) while the others and later runs stay.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "cli/driver.h"
#include "combat/fight_code.h"
#include "platform/json.h"
#include "platform/pref_store.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

const std::string kConsent = "start\npress toggle_YSZC\npress btn_YinSiZhengCe_JinRu\n";
// A first-map run that wins its first fight and gives up between fights.
const std::string kGivenUp = "call click_Map_Start\npress btn_LearnSkill 0\nseconds 40\ncall click_GiveUp\n";
// A first-map run lost in its first fight.
const std::string kLost = "call click_Map_Start\npress btn_LearnSkill 0\nset tFighter.0.Hp 1\nseconds 40\n";

class HistoryTest : public ::testing::Test {
protected:
    HistoryTest()
        : dir(fs::temp_directory_path() / ("duelrun_history_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(dir);
    }
    ~HistoryTest() override { fs::remove_all(dir); }

    // The `history` line a script ends with.
    Json history(const std::string& script) {
        std::ostringstream out;
        err.str("");
        cli::DriverOptions options{1, dir.string()};
        options.date = "2027-03-04";
        cli::Driver driver(options, out, err);
        std::istringstream in(script + "history\n");
        EXPECT_EQ(driver.run(in), 0) << err.str();
        const std::string text = out.str();
        const std::size_t last = text.rfind('\n', text.size() - 2);
        return Json::parse(text.substr(last == std::string::npos ? 0 : last + 1));
    }

    fs::path dir;
    std::ostringstream err;
};

TEST_F(HistoryTest, ARunIsRecordedAtItsEndWithWhatItEndedWith) {
    const Json runs = history(kConsent + kGivenUp + kLost);
    ASSERT_EQ(runs.size(), 2u);
    const Json& lost = runs[0];
    const Json& givenUp = runs[1];
    EXPECT_EQ(lost["result"], "lost");
    EXPECT_EQ(lost["position"], 0);
    EXPECT_EQ(lost["gold"], 0);
    EXPECT_EQ(givenUp["result"], "giveup");
    EXPECT_EQ(givenUp["position"], 1);
    // The first map's consolation: (0 x 2 + 12) x 1 enemy beaten.
    EXPECT_EQ(givenUp["gold"], 12);
    for (const Json& run : runs) {
        EXPECT_EQ(run["world"], 0);
        EXPECT_EQ(run["map"], 0);
        EXPECT_EQ(run["fighter"], 70);
        EXPECT_EQ(run["daily"], false);
        EXPECT_EQ(run["date"].get<std::string>().substr(0, 11), "2027-03-04T");
        // The last fight's code is a real one: the fight it holds is that run's.
        ASSERT_TRUE(run["code"].is_string());
        EXPECT_NO_THROW(decodeFightCode(run["code"].get<std::string>()));
    }
    // The skill of the first offer, at level 1: the offer after the win was given up.
    ASSERT_EQ(givenUp["skills"].size(), 1u);
    EXPECT_EQ(givenUp["skills"][0][1], 1);
}

TEST_F(HistoryTest, HistorySurvivesARestartAndADamagedRowIsSkippedAndKept) {
    ASSERT_EQ(history(kConsent + kGivenUp + kGivenUp + "restart\n").size(), 2u);
    const std::string store = platform::prefStorePath(dir.string());
    {
        platform::SqlitePrefStore prefs(store);
        prefs.setString("history_run0", "{\"date\":\"2027-03-04T00:00:01Z\",\"world\":9}");
    }
    const Json runs = history("start\n" + kLost);
    EXPECT_NE(err.str().find("history_run0 is damaged"), std::string::npos) << err.str();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]["result"], "lost");
    EXPECT_EQ(runs[1]["result"], "giveup");
    platform::SqlitePrefStore prefs(store);
    EXPECT_EQ(prefs.getString("history_run0"), "{\"date\":\"2027-03-04T00:00:01Z\",\"world\":9}");
    EXPECT_EQ(prefs.getInt("history_runs"), 3);
}

}  // namespace
