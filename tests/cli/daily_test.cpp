// The daily challenge as the driver plays it: the date alone makes the run, whatever the store holds; its
// result code plays its run again to the position it reached and refuses a claim its run does not reach;
// the normal save comes out of a daily run as it went in; the day's first finished attempt is its score.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/driver.h"
#include "combat/code_text.h"
#include "game/daily_code.h"
#include "platform/json.h"
#include "platform/pref_store.h"
#include "scene/daily_replay.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

const std::string kConsent = "start\npress toggle_YSZC\npress btn_YinSiZhengCe_JinRu\n";

// A daily run of up to `fights` fights: the offers taken in turn, each fight begun after a count of frames
// that moves the clock's phase (two minutes of game time and a frame or two: every fight ends within it),
// then given up at the next offer (nothing, once the run has ended).
std::string dailyFights(int fights) {
    std::string script = "press btn_Daily_Start\n";
    for (int i = 0; i < fights; ++i) {
        script += "text text_LearnSkill_Info.0\ntext text_LearnSkill_Info.1\ntext text_LearnSkill_Info.2\n";
        script += "call click_LearnSkill " + std::to_string(i % 3) + "\nframes " +
                  std::to_string(7199 + i % 3) + "\n";
    }
    return script + "call click_GiveUp\n";
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Every row of a store file: key to kind and value as text.
std::map<std::string, std::string> storeRows(const fs::path& dir) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(
        sqlite3_open_v2(platform::prefStorePath(dir.string()).c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT key, kind || ':' || ifnull(ivalue, '') || ifnull(rvalue, '') || "
                       "ifnull(tvalue, '') FROM prefs",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// The newest daily run of a `history` line (a give-up after the run had ended is a run of its own).
Json newestDaily(const std::string& history) {
    for (const Json& run : Json::parse(history))
        if (run["daily"] == true) return run;
    ADD_FAILURE() << "no daily run in " << history;
    return Json::object();
}

// The code of a daily run with the claimed position (or anything else) edited.
std::string edited(const std::string& code, const std::string& key, const Json& value) {
    Json json = unpackCode("DD1-", "daily result code", "daily challenge", code);
    json[key] = value;
    return packCode("DD1-", json.dump());
}

class DailyTest : public ::testing::Test {
protected:
    DailyTest()
        : dir(fs::temp_directory_path() / ("duelrun_daily_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(dir);
    }
    ~DailyTest() override { fs::remove_all(dir); }

    // The output lines of a script on the store of `store` (none: in memory), on that date and seed.
    std::vector<std::string> play(const std::string& script, const std::string& date,
                                  const fs::path& store = {}, std::uint64_t seed = 1) {
        std::ostringstream out, err;
        cli::DriverOptions options{seed, store.string()};
        options.date = date;
        cli::Driver driver(options, out, err);
        std::istringstream in(script);
        EXPECT_EQ(driver.run(in), 0) << err.str();
        return lines(out.str());
    }

    fs::path dir;
};

TEST_F(DailyTest, TheDateAloneMakesTheRunWhateverTheStoreHolds) {
    // A player who has cleared one map, and one far on: other maps, world, training, fighter, gold and seed.
    const std::string fresh = kConsent + "set tMap_ZuiQian 1\n";
    const std::string farOn =
        kConsent +
        "set tMap_ZuiQian 9\nset tMap_Select 8\nset whichWorld 1\nset tGold 50000\n"
        "set XunLian_Lv.0 40\nset XunLian_Lv.1 30\nset If_Buy_tMan.5 1\nset which_isU 5\n"
        "set num_otherWorld_TongGuan.1 300\nset tEquipSuiPian 500\ncall setU 1\n";
    const std::string run = dailyFights(6) + "daily-code\nhistory\n";
    const std::vector<std::string> first = play(fresh + run, "2027-01-03", dir / "a");
    const std::vector<std::string> second = play(farOn + run, "2027-01-03", dir / "b", 99);
    ASSERT_GT(first.size(), 6u);
    EXPECT_EQ(first, second);
    const Json row = newestDaily(first.back());
    EXPECT_EQ(row["daily"], true);
    EXPECT_EQ(row["fighter"], 70);
    EXPECT_EQ(row["gold"], 0);

    // 2027-01-04 plays the same map as 2027-01-03, with other offers and other enemies.
    const std::vector<std::string> nextDay = play(fresh + run, "2027-01-04", dir / "c");
    EXPECT_EQ(newestDaily(nextDay.back())["map"], row["map"]);
    EXPECT_NE(std::vector(nextDay.begin(), nextDay.begin() + 3),
              std::vector(first.begin(), first.begin() + 3));
    EXPECT_NE(newestDaily(nextDay.back())["code"], row["code"]);
}

TEST_F(DailyTest, AResultCodeReplaysToItsPositionAndAnEditedClaimIsRefused) {
    // 2027-01-02 opens on the removal window: three skills struck, then fights given up at an offer.
    const std::vector<std::string> struck =
        play(kConsent +
                 "set tMap_ZuiQian 1\npress btn_Daily_Start\npress pf_Image_DestroySkillInfo 2\n"
                 "press pf_Image_DestroySkillInfo 5\npress pf_Image_DestroySkillInfo 7\npress "
                 "btn_CloseShowDestroySkill\n" +
                 dailyFights(5).substr(std::string("press btn_Daily_Start\n").size()) +
                 "daily-code\ntext text_Daily_Position\n",
             "2027-01-02");
    // 2027-01-01 is played until it is lost.
    const std::vector<std::string> lost =
        play(kConsent + "set tMap_ZuiQian 1\n" + dailyFights(60) + "daily-code\nhistory\n", "2027-01-01");
    const std::string struckCode = Json::parse(struck[struck.size() - 2]).get<std::string>();
    const std::string lostCode = Json::parse(lost[lost.size() - 2]).get<std::string>();
    const Json lostRun = newestDaily(lost.back());
    ASSERT_EQ(lostRun["result"], "lost");

    const DailyCode struckRun = decodeDailyCode(struckCode);
    EXPECT_EQ(struckRun.strikes, (std::vector<std::int32_t>{2, 5, 7}));
    ASSERT_EQ(struckRun.choices.size(), 5u);
    EXPECT_NE(struckRun.choices[0].phase, struckRun.choices[1].phase);
    const DailyResult again = replayDailyCode(struckCode);
    EXPECT_EQ(again.date, "2027-01-02");
    EXPECT_EQ(Json::parse(struck.back()), std::to_string(again.position) + "/45");
    EXPECT_EQ(again.fights, 5);
    const DailyResult lostAgain = replayDailyCode(lostCode);
    EXPECT_EQ(lostAgain.position, lostRun["position"]);
    EXPECT_EQ(lostAgain.fights, lostAgain.position + 1);

    // A claimed position edited either way is refused as forged; strikes past what the window allows are
    // no run at all.
    const int position = lostAgain.position;
    ASSERT_GT(position, 0);
    EXPECT_THROW(replayDailyCode(edited(lostCode, "p", position + 1)), DailyCodeForged);
    EXPECT_THROW(replayDailyCode(edited(lostCode, "p", position - 1)), DailyCodeForged);
    EXPECT_THROW(replayDailyCode(edited(struckCode, "s", Json::array({2, 5, 7, 9, 11}))), FightCodeError);
    // Choices past the fight it was lost in belong to no run.
    Json more = unpackCode("DD1-", "daily result code", "daily challenge", lostCode)["c"];
    more.push_back(0);
    try {
        replayDailyCode(edited(lostCode, "c", more));
        ADD_FAILURE() << "a code that goes on after its run ended was read";
    } catch (const DailyCodeForged& e) {
        ADD_FAILURE() << e.what();
    } catch (const FightCodeError& e) {
        EXPECT_STREQ(e.what(), "the code goes on after its run ended");
    }
}

TEST(DailyCode, ABadCodeIsOneLineNeverARun) {
    const std::string good = packCode("DD1-", R"({"v":1,"d":"2027-01-01","p":0,"s":[],"c":[]})");
    EXPECT_EQ(decodeDailyCode(good).date, "2027-01-01");
    for (const char* json :
         {R"({"v":2,"d":"2027-01-01","p":0,"s":[],"c":[]})",
          R"({"v":1,"d":"2027-02-30","p":0,"s":[],"c":[]})", R"({"v":1,"d":"27-1-1","p":0,"s":[],"c":[]})",
          R"({"v":1,"d":"2027-01-01","p":-1,"s":[],"c":[]})",
          R"({"v":1,"d":"2027-01-01","p":0,"s":[36],"c":[]})",
          R"({"v":1,"d":"2027-01-01","p":0,"s":[],"c":[9]})",
          R"({"v":1,"d":"2027-01-01","p":0,"s":[],"c":[1.5]})", R"({"v":1,"d":"2027-01-01","s":[],"c":[]})",
          R"({"v":1,"d":"2027-01-01","p":0,"s":{},"c":[]})", R"({"v":1,"d":"2027-01-01","p":0,"s":[]})",
          R"({"v":1,"d":"2027-01-01","p":99999999999999999999,"s":[],"c":[]})", R"([1,2])"}) {
        EXPECT_THROW(decodeDailyCode(packCode("DD1-", json)), FightCodeError) << json;
    }
    Json tooMany = Json::parse(R"({"v":1,"d":"2027-01-01","p":0,"s":[]})");
    tooMany["c"] = Json::array();
    for (std::size_t i = 0; i <= kMaxDailyFights; ++i)
        tooMany["c"].push_back(0);
    EXPECT_THROW(decodeDailyCode(packCode("DD1-", tooMany.dump())), FightCodeError);
    // Another kind of code, another version, text that is no code, a cut and a claimed size past the cap.
    std::string huge = packCode("DD1-", std::string(100, ' '));
    for (const std::string& text :
         {std::string(), std::string("DD1-"), std::string("DD2-AAAA"), packCode("DR1-", "{}"),
          good.substr(0, good.size() - 3), std::string("DD1-////AAAA"), std::string("DD1-_____wAAAAA")}) {
        try {
            decodeDailyCode(text);
            ADD_FAILURE() << text;
        } catch (const FightCodeError& e) {
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << text;
        }
    }
}

TEST_F(DailyTest, TheNormalSaveComesOutOfADailyRunAsItWentIn) {
    const std::string progress =
        kConsent +
        "set tMap_ZuiQian 3\nset tMapPass_ZuiQian 7\nset tMap_Select 2\nset tGold 12345\n"
        "set XunLian_Lv.0 5\nset If_Buy_tMan.5 1\nset which_isU 5\ncall Save\n";
    const std::string normal =
        "get tGold\nget tMap_Select\nget tMapPass_ZuiQian\nget which_isU\nget XunLian_Lv\n"
        "get If_Buy_tMan_Appear\nget EnemyLv\n";
    play(progress, "2027-01-05", dir);
    // The store as a game's start-up leaves it: its load saves again.
    const std::vector<std::string> before = play("start\n" + normal, "2027-01-05", dir);
    const std::map<std::string, std::string> saved = storeRows(dir);

    // A run quit part way (the game closed mid-fight), its manual save refused, leaves the store as the
    // start-up's load left it (its save stamps the time of the start).
    EXPECT_EQ(play("start\npress btn_Daily_Start\ncall click_Save\ncall click_LearnSkill 0\nframes 30\n"
                   "get FightIsEnd\nnews\n",
                   "2027-01-05", dir),
              (std::vector<std::string>{"false", R"(["每日挑战中不存档，结束后自动保存"])"}));
    std::map<std::string, std::string> quit = storeRows(dir);
    quit["string_dateTime"] = saved.at("string_dateTime");
    EXPECT_EQ(quit, saved);

    // A finished run adds its score, its history row and a new time stamp, and the game is as it was.
    const std::vector<std::string> after = play("start\n" + dailyFights(3) + normal, "2027-01-05", dir);
    EXPECT_EQ(std::vector(after.end() - 7, after.end()), std::vector(before.end() - 7, before.end()));
    std::map<std::string, std::string> changed = storeRows(dir);
    EXPECT_TRUE(changed.contains("daily_date") && changed.contains("history_run0"));
    for (const char* key :
         {"daily_date", "daily_position", "history_run0", "history_runs", "string_dateTime"}) {
        changed.erase(key);
        if (saved.contains(key)) changed[key] = saved.at(key);
    }
    EXPECT_EQ(changed, saved);
}

TEST_F(DailyTest, TheFirstFinishedAttemptOfTheDayIsItsScore) {
    const std::vector<std::string> locked =
        play(kConsent + "shown btn_Daily_Start\ncall click_Daily_Start\nnews\nshown image_Main\n",
             "2027-01-01", dir);
    EXPECT_EQ(locked, (std::vector<std::string>{"false", R"(["通关第 1 世界后开放每日挑战"])", "true"}));

    const std::string score = "pref daily_position\ntext text_Daily_Score\ntext text_Daily_Outcome\n";
    // The first attempt is given up at its first offer; the second, of the same run, wins two fights.
    const std::vector<std::string> first =
        play("start\nset tMap_ZuiQian 1\ncall Save\ntext text_Daily_Score\n" + dailyFights(0) + score,
             "2027-01-01", dir);
    const std::vector<std::string> second =
        play("start\n" + dailyFights(2) + "text text_Daily_Position\n" + score, "2027-01-01", dir);
    EXPECT_EQ(first[0], R"("今日未挑战")");
    EXPECT_EQ(first[1], "0");
    EXPECT_EQ(first[2], R"("今日 0/40")");
    EXPECT_EQ(first[3], R"("放弃 · 今日首次完成，已计入成绩")");
    ASSERT_EQ(second[second.size() - 4], R"("2/40")");
    EXPECT_EQ(second[second.size() - 3], "0");
    EXPECT_EQ(second[second.size() - 2], R"("今日 0/40")");
    EXPECT_EQ(second.back(), R"("放弃 · 今日成绩 0/40，以首次为准")");

    // The next day has no score until its own first attempt.
    const std::vector<std::string> nextDay =
        play("start\ntext text_Daily_Score\n" + dailyFights(1) +
                 "text text_Daily_Position\ntext text_Daily_Score\nhistory\n",
             "2027-01-02", dir);
    EXPECT_EQ(nextDay[0], R"("今日未挑战")");
    EXPECT_EQ(nextDay[nextDay.size() - 2],
              "\"今日 " + Json::parse(nextDay[nextDay.size() - 3]).get<std::string>() + "\"");
    const Json runs = Json::parse(nextDay.back());
    ASSERT_EQ(runs.size(), 3u);
    for (const Json& run : runs)
        EXPECT_EQ(run["daily"], true);
}

// A fight the challenge did not start from one of its offers would make its code no run of its day.
TEST(DailyDriver, FightsOfTheDriverAreRefusedWhileAChallengeRuns) {
    std::ostringstream out, err;
    cli::DriverOptions options;
    options.date = "2027-01-01";
    cli::Driver driver(options, out, err);
    std::istringstream in(kConsent +
                          "set tMap_ZuiQian 1\ncall click_Daily_Start\nfight\nreplay DR1-AAAA\n"
                          "duel DB1-AAAA\nget tMap_Select\n");
    EXPECT_EQ(driver.run(in), 1);
    EXPECT_EQ(out.str(), "4\n");
    for (int line : {6, 7, 8}) {
        EXPECT_NE(err.str().find("error: " + std::to_string(line) +
                                 ": a daily challenge is under way: its fights start from its offers"),
                  std::string::npos)
            << err.str();
    }
}

}  // namespace
