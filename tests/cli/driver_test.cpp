// The headless driver in process: error messages, paths, time, widgets, preferences and the store.

#include "cli/driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "cli/snapshot.h"
#include "platform/json.h"
#include "platform/pref_store.h"
#include "platform/scene.h"

namespace {

// A driver with captured output; `run` feeds it lines.
class DriverTest : public ::testing::Test {
protected:
    // The default options name no data folder, so a test that takes them leaves no store on disk
    // to clean up.
    explicit DriverTest(cli::DriverOptions options = {}) : driver(std::move(options), out, err) {}

    // A call feeds the same driver, so the game and the text in `out` and `err` carry over from
    // one call to the next, while error messages count lines from 1 again with each script.
    int run(const std::string& script) {
        std::istringstream in(script);
        return driver.run(in);
    }
    // Needs a script that has run `start` first; until then the driver has no game to hand out.
    C_Fight& game() { return driver.host()->game(); }

    // Declared before the driver because members are built in declaration order: the constructor
    // passes both streams to it, and they must also outlive it.
    std::ostringstream out, err;
    cli::Driver driver;
};

struct BadLine {
    const char* line;
    // The text after the "error: 2: " prefix, without the closing newline; the test adds both.
    const char* message;
};

// The base brings a new driver for every parameter, so no bad line can see what another one left
// behind.
class BadLineTest : public DriverTest, public ::testing::WithParamInterface<BadLine> {};

// The second line is the bad one; the query after it shows it changed nothing and the run went on.
TEST_P(BadLineTest, ReportsTheLineAndChangesNothing) {
    const BadLine& bad = GetParam();
    const int status = run(std::string("start\n") + bad.line + "\nget tGold\n");
    EXPECT_EQ(err.str(), std::string("error: 2: ") + bad.message + "\n");
    // 900 is the gold right after `start`, so a refused `set tGold` that had still written its
    // value would show here.
    EXPECT_EQ(out.str(), "900\n");
    EXPECT_EQ(status, 1);
}

// The seconds limit follows from 60 frames a second: 35791394 * 60 = 2147483640, and one second
// more would pass 2147483647. Limits belong to single entries, not whole arrays:
// num_otherWorld_TongGuan.1 stops at 500 while entry 0 takes any non-negative integer. An index
// too long for an integer is reported as out of range, but -1 is reported as no index at all.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadLineTest,
    ::testing::Values(
        BadLine{"warp 3", "unknown command \"warp\""}, BadLine{"frames", "usage: frames N"},
        BadLine{"frames 1.5", "N must be an integer, not \"1.5\""},
        BadLine{"seconds inf", "S must be a number of seconds from 0 to 35791394, not \"inf\""},
        BadLine{"seconds +1", "S must be a number of seconds from 0 to 35791394, not \"+1\""},
        BadLine{"seconds 0x10", "S must be a number of seconds from 0 to 35791394, not \"0x10\""},
        BadLine{"seconds 1e", "S must be a number of seconds from 0 to 35791394, not \"1e\""},
        BadLine{"seconds .", "S must be a number of seconds from 0 to 35791394, not \".\""},
        BadLine{"call setU", "setU takes 1 argument, not 0"},
        BadLine{"call GameStart 1", "GameStart takes 0 arguments, not 1"},
        BadLine{"call Nope", "unknown operation \"Nope\""},
        BadLine{"get tFighter.0.Skills.0", "tFighter.0 is empty"},
        BadLine{"get XunLian_Lv.4", "XunLian_Lv has no index 4 (it has 4 entries)"},
        BadLine{"get XunLian_Lv.-1", "XunLian_Lv takes an index, not \"-1\""},
        BadLine{"get XunLian_Lv.99999999999999999999",
                "XunLian_Lv has no index 99999999999999999999 (it has 4 entries)"},
        BadLine{"get tGold..x", "malformed path \"tGold..x\""},
        BadLine{"set tGold 2147483648", "tGold takes an integer from -2147483648 to 2147483647"},
        BadLine{"set tGold \"9\"", "tGold takes an integer"},
        BadLine{"set SavePrefKey 3", "SavePrefKey takes a text"},
        BadLine{"set tFightTime \"x\"", "tFightTime takes a number"},
        BadLine{"set XunLian_Lv.0 -1", "XunLian_Lv.0 takes an integer from 0 to 2147483647"},
        BadLine{"set num_otherWorld_TongGuan.1 501",
                "num_otherWorld_TongGuan.1 takes an integer from 0 to 500"},
        BadLine{"set num_otherWorld_TongGuan.2 1",
                "num_otherWorld_TongGuan has no index 2 (it has 2 entries)"},
        BadLine{"set num_otherWorld_TongGuan.0 -1",
                "num_otherWorld_TongGuan.0 takes an integer from 0 to 2147483647"},
        BadLine{"set XunLian_MaxLv.0 5", "XunLian_MaxLv.0 is read-only"},
        BadLine{"set XunLian_Lv [1,2,3,4]", "XunLian_Lv is not a number, boolean or text field"},
        BadLine{"set tGold 1 2", "VALUE must be JSON, not 1 2"},
        BadLine{"press btn_YinSiZhengCe_JinRu", "\"btn_YinSiZhengCe_JinRu\" is not shown"},
        BadLine{"press text_YinSiZhengCe", "\"text_YinSiZhengCe\" is not a button"},
        BadLine{"text toggle_YSZC", "\"toggle_YSZC\" is neither a label nor a button"},
        BadLine{"give 0 生命提升 1", "no fighter on side 0: `fighter SIDE` first"},
        BadLine{"census 0 -1", "KIND must be from 0 to 2, not -1"},
        BadLine{"fight", "a fight needs a fighter on both sides"},
        BadLine{"odds", "no skill offer waits for a choice"}, BadLine{"odds 1", "usage: odds"}));

TEST_F(DriverTest, NeedsStartFirstAndStartsOnce) {
    EXPECT_EQ(run("dump\nstart\nstart\n"), 1);
    EXPECT_EQ(err.str(), "error: 1: no game yet: `start` first\nerror: 3: the game is already started\n");
    EXPECT_EQ(out.str(), "");
}

TEST_F(DriverTest, AFightDoesNotStartOverARunningOne) {
    // `call StartFight` leaves the fight running because no frames follow it. The final query
    // prints false, so the refused `fight` did not end the one under way.
    const int status = run("start\nfighter 0\nfighter 1\ncall StartFight\nfight\nget FightIsEnd\n");
    EXPECT_EQ(err.str(), "error: 5: a fight is already running\n");
    EXPECT_EQ(out.str(), "false\n");
    EXPECT_EQ(status, 1);
}

TEST_F(DriverTest, CommentsAndBlankLinesCountButDoNothing) {
    // Carriage returns, doubled spaces and trailing spaces must not become part of a command or a
    // path. The script holds no error, so a comment or blank line taken for a command would turn
    // the status to 1.
    EXPECT_EQ(run("# a comment\n\n   \n  # indented\r\nstart\r\nget  GameVar \r\n"), 0);
    EXPECT_EQ(out.str(), "100\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(DriverTest, AnExceptionFromTheGameIsALineError) {
    ASSERT_EQ(run("start\n"), 0);
    platform::Node* node = driver.host()->scene().root().addChild("btn_Throws");
    // The node takes ownership of the button, and setWidget's result gives access to it for
    // setting the handler.
    node->setWidget(std::make_unique<platform::Button>())->onClick = [] { throw std::runtime_error("boom"); };
    EXPECT_EQ(run("press btn_Throws\nget GameVar\n"), 1);
    EXPECT_EQ(err.str(), "error: 1: the game failed: boom\n");
    EXPECT_EQ(out.str(), "100\n");
}

TEST_F(DriverTest, SecondsRunTheFramesThatCoverThem) {
    struct Case {
        const char* seconds;
        long long frames;
    };
    ASSERT_EQ(run("start\n"), 0);
    // The frame counter runs on between scripts, so the expected value is a running sum: 0, 1, 7,
    // 67, 217, 218. The first case also shows that `start` runs no frame.
    long long total = 0;
    // Part of a frame counts as a whole one: 0.01 s is 0.6 of a frame and gives 1, and even 1e-9 s
    // gives 1. Exact multiples gain nothing: 0.1 s stays at 6.
    for (const Case& c :
         {Case{"0", 0}, Case{"0.01", 1}, Case{"0.1", 6}, Case{"1", 60}, Case{"2.5", 150}, Case{"1e-9", 1}}) {
        run(std::string("seconds ") + c.seconds + "\n");
        total += c.frames;
        EXPECT_EQ(driver.host()->virtualClock()->frame(), total) << c.seconds;
    }
    run("frames 7\n");
    EXPECT_EQ(driver.host()->virtualClock()->frame(), total + 7);
}

TEST_F(DriverTest, SetThenGetKeepsEachKind) {
    // The value is the rest of the line, so the quoted name keeps its inner space while the spaces
    // around it are dropped. XuanYun is set as 2 and read as 2.0, since a fractional field keeps
    // its kind when printed. An array can be read whole although only its entries can be set.
    // 2147483647 is the largest gold accepted; one more is refused among the bad lines.
    const int status =
        run("start\nfighter 0\n"
            "set tGold -5\nget tGold\n"
            "set ifCanStartFight true\nget ifCanStartFight\n"
            "set tFightTime 1.25\nget tFightTime\n"
            "set tFighter.0.XuanYun 2\nget tFighter.0.XuanYun\n"
            "set tFighter.0.Name  \"张 三\" \nget tFighter.0.Name\n"
            "set XunLian_Lv.2 7\nget XunLian_Lv\n"
            "set tFighter.0.Buffs.1 20\nget tFighter.0.Buffs.1\n"
            "set tGold 2147483647\nget tGold\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out.str(), "-5\ntrue\n1.25\n2.0\n\"张 三\"\n[0,0,7,0]\n20\n2147483647\n");
}

TEST_F(DriverTest, EveryFieldOfTheDumpIsReadableByItsName) {
    ASSERT_EQ(run("start\nfighter 0\nfighter 1\ngive 1 攻击提升 2\n"), 0);
    const platform::Json dump = cli::snapshot(game());
    ASSERT_TRUE(dump.is_object());
    // Ties the two ways of reading state together: a field added to the snapshot without a
    // matching path in readPath fails here under its own name.
    for (const auto& [name, value] : dump.items())
        EXPECT_EQ(cli::readPath(game(), name), value) << name;
    EXPECT_EQ(dump["tFighter"][1]["Skills"][0]["Name"], "攻击提升");
    EXPECT_EQ(cli::readPath(game(), "tFighter.1.Skills.0.Lv"), 2);
    // Widgets and dispatchers are no game state.
    EXPECT_FALSE(dump.contains("image_Main"));
    EXPECT_FALSE(dump.contains("tSpell_WhenLearn"));
    // The comparison covers order as well as names, so moving a field within the fighter's
    // snapshot fails the test just as adding or removing one does.
    const std::vector<std::string> fighterFields{"Name",
                                                 "Id",
                                                 "Info",
                                                 "Lv",
                                                 "HpMax",
                                                 "Hp",
                                                 "Power",
                                                 "Attack_CD",
                                                 "Crt",
                                                 "Evd",
                                                 "Energy",
                                                 "XuanYun",
                                                 "Buffs",
                                                 "Where",
                                                 "isLive",
                                                 "isPlayerMan",
                                                 "Skills",
                                                 "ChangeShuXing_YiChu",
                                                 "ChangeShuXing_YiChu_Attack_CD"};
    std::vector<std::string> keys;
    for (const auto& [name, value] : dump["tFighter"][0].items())
        keys.push_back(name);
    EXPECT_EQ(keys, fighterFields);
}

TEST_F(DriverTest, PressPicksAmongSameNamedButtonsInSceneOrder) {
    ASSERT_EQ(run("start\n"), 0);
    platform::Node& root = driver.host()->scene().root();
    platform::Node* list = root.addChild("test_list");
    // -1 means that no entry has been pressed yet; the handlers store their own index here.
    int pressed = -1;
    for (int i = 0; i < 3; ++i) {
        platform::Node* entry = list->addChild("btn_Entry");
        // `i` is captured by value, so each button keeps its own number after the loop ends;
        // `pressed` is captured by reference and must outlive the presses.
        entry->setWidget(std::make_unique<platform::Button>())->onClick = [&pressed, i] { pressed = i; };
        // The caption sits on a child node, so `text btn_Entry.1` has to find a button's text
        // below the button itself.
        entry->addChild("caption")->setWidget(std::make_unique<platform::Label>())->text =
            "第" + std::to_string(i);
    }
    EXPECT_EQ(run("press btn_Entry 2\ntext btn_Entry.1\nshown btn_Entry.0\n"), 0);
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(out.str(), "\"第1\"\ntrue\n");

    list->children()[0]->as<platform::Button>()->interactable = false;
    // Hiding the parent is enough to make its entries count as not shown, though their own flags
    // are untouched. They still count towards the index: entry 3 is refused because there are 3,
    // not because there are none.
    list->visible = false;
    EXPECT_EQ(run("shown btn_Entry\npress btn_Entry 1\npress btn_Entry 3\n"), 1);
    EXPECT_EQ(err.str(),
              "error: 2: \"btn_Entry\" is not shown\nerror: 3: \"btn_Entry\" has no index 3 (there are 3)\n");
    // The list must be shown again to reach the next check; otherwise entry 0 would be refused as
    // not shown before its interactable flag mattered.
    list->visible = true;
    EXPECT_EQ(run("press btn_Entry 0\n"), 1);
    // `err` still holds the messages of the script before, so this looks for a part instead of
    // comparing the whole text.
    EXPECT_NE(err.str().find("\"btn_Entry\" is not interactable"), std::string::npos);
    EXPECT_EQ(pressed, 2);

    // A node marked for destruction is gone for the driver before the frame removes it.
    driver.host()->scene().destroy(list->children()[2].get());
    run("press btn_Entry 2\n");
    EXPECT_NE(err.str().find("\"btn_Entry\" has no index 2 (there are 2)"), std::string::npos);
}

TEST_F(DriverTest, PrefKeepsTheStoredKind) {
    ASSERT_EQ(run("start\n"), 0);
    platform::PrefStore& prefs = driver.host()->prefs();
    // The pairs are chosen to be easily confused: integer 0 and float 1.0 must print differently,
    // 0.3f must not show the digits it gains when widened to double, and an empty text must differ
    // from a missing key, which prints null.
    prefs.setInt("i", -3);
    prefs.setInt("zero", 0);
    prefs.setFloat("f", 0.3f);
    prefs.setFloat("one", 1.0f);
    prefs.setString("s", "文本");
    prefs.setString("empty", "");
    EXPECT_EQ(run("pref i\npref zero\npref f\npref one\npref s\npref empty\npref missing\n"), 0);
    EXPECT_EQ(out.str(), "-3\n0\n0.3\n1.0\n\"文本\"\n\"\"\nnull\n");
}

TEST_F(DriverTest, NewsIsReadAndCleared) {
    ASSERT_EQ(run("start\n"), 0);
    game().show_News("第一条");
    // The line break inside the message is escaped in the output, so one `news` still prints one
    // line.
    game().show_News("第二\n条");
    EXPECT_EQ(run("news\nnews\n"), 0);
    EXPECT_EQ(out.str(), "[\"第一条\",\"第二\\n条\"]\n[]\n");
}

// A failure the game only logs (here a fight started with an empty slot) fails its line like any error.
TEST_F(DriverTest, AnErrorTheGameLogsIsALineError) {
    EXPECT_EQ(run("start\n# the enemy slot is empty\ncall StartFight\nget FightIsEnd\n"), 1);
    EXPECT_EQ(
        err.str(),
        "error: 3: StartFight: both fighter slots must be filled before a fight starts; no fight started\n");
    EXPECT_EQ(out.str(), "true\n");
}

TEST_F(DriverTest, AGameThatQuitsSaysSoAndFailsTheLinesAfter) {
    // The notice of quitting carries no line count and is printed once. The blank line and the
    // comment after it raise no error but are counted, which puts the two refused commands at 5
    // and 6.
    EXPECT_EQ(run("start\ncall click_YSZC_NoAgree\n\n# gone\nget tGold\nframes 1\n"), 1);
    EXPECT_EQ(err.str(),
              "quit: the game has quit\nerror: 5: the game has quit\nerror: 6: the game has quit\n");
    EXPECT_EQ(out.str(), "");
}

TEST_F(DriverTest, AGameThatQuitsAtTheEndExitsCleanly) {
    // Quitting is not an error in itself: the status becomes 1 when a command follows, and a
    // comment is not a command.
    EXPECT_EQ(run("start\npress btn_YSZC_NoAgree\n# nothing follows\n"), 0);
    EXPECT_EQ(err.str(), "quit: the game has quit\n");
}

TEST_F(DriverTest, QuitStopsReading) {
    // Unlike a game that quits, the driver's own `quit` ends the reading, so `bogus` is never
    // looked at and the status stays 0.
    EXPECT_EQ(run("start\nquit\nbogus\n"), 0);
    EXPECT_EQ(err.str(), "");
    // The stop also holds for lines passed in one by one: the call returns false and prints
    // nothing.
    EXPECT_FALSE(driver.runLine("get tGold", 4));
    EXPECT_EQ(out.str(), "");
}

// A data folder of its own for each test.
class DataDirTest : public ::testing::Test {
protected:
    // The process id and the test name keep tests that run at the same time apart. Clearing the
    // folder first removes what a crashed process with the same id may have left. The folder
    // itself is not created here.
    DataDirTest()
        : dir(std::filesystem::temp_directory_path() /
              ("duelrun_cli_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(dir);
    }
    ~DataDirTest() override { std::filesystem::remove_all(dir); }

    int run(const std::string& dataDir, const std::string& script, std::string& output, std::string& errors) {
        std::ostringstream out, err;
        int status = 0;
        {
            // The inner block destroys the driver before the results are copied, so a second call
            // on the same folder starts from what is on disk and not from a driver still alive.
            cli::Driver driver({7, dataDir}, out, err);
            std::istringstream in(script);
            status = driver.run(in);
        }
        output = out.str();
        errors = err.str();
        return status;
    }

    std::filesystem::path dir;
};

TEST_F(DataDirTest, TheStoreOutlivesTheRun) {
    std::string out, err;
    // Neither this folder nor its parent exists yet, so the driver has to create both levels.
    const std::string data = (dir / "nested").string();
    ASSERT_EQ(run(data, "start\npress toggle_YSZC\npress btn_YinSiZhengCe_JinRu\n", out, err), 0) << err;
    EXPECT_TRUE(std::filesystem::is_directory(data));
    // A new driver on the same folder: the consent given in the first run is read back as 1, and
    // the consent window is no longer shown.
    ASSERT_EQ(run(data, "start\nshown image_YinSiZhengCe\npref agreeYSZC\n", out, err), 0) << err;
    EXPECT_EQ(out, "false\n1\n");
}

TEST_F(DataDirTest, AStoreThatCannotBeOpenedEndsTheRun) {
    std::filesystem::create_directories(dir);
    const std::string notAFolder = (dir / "file").string();
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // driver tries to use its path as a folder.
    std::ofstream(notAFolder) << "not a folder";
    std::string out, err;
    EXPECT_EQ(run(notAFolder, "start\nget tGold\n", out, err), 1);
    EXPECT_EQ(out, "");
    // The message starts with the program's name instead of "error: N:", because the failure
    // belongs to the whole run. Exactly one line break proves that `get tGold` was not tried and
    // reported as well.
    EXPECT_EQ(err.rfind("duelrun-cli: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
