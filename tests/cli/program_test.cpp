// The duelrun-cli program: its arguments, where it reads commands from, and its exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "combat/code_text.h"
#include "game/daily_code.h"
#include "platform/json.h"

namespace {

// What one run of the program leaves behind. `status` is the exit code, or -1 when the shell
// running the command did not exit normally, so a crash there cannot pass for a 0, 1 or 2.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as empty text, the same as an empty file.
std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program with these arguments (shell words) and that standard input.
class ProgramTest : public ::testing::Test {
protected:
    // The process id and the test name in the path keep tests that run at the same time from
    // overwriting each other's in, out and err files.
    ProgramTest()
        : dir(std::filesystem::temp_directory_path() /
              ("duelrun_cli_program_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(dir);
    }
    ~ProgramTest() override { std::filesystem::remove_all(dir); }

    // The shell splits `args`, which is why a test can pass an empty argument as '' and must quote
    // any word holding a space. Each call overwrites the same three files, so the Outcome carries
    // copies of their text and two runs can be compared afterwards.
    Outcome run(const std::string& args, const std::string& input = "") {
        // The temporary stream closes at the end of this statement, so the input is fully on disk
        // before the shell opens it.
        std::ofstream(dir / "in") << input;
        const std::string command = std::string(DUELRUN_CLI_EXE) + " " + args + " <" + (dir / "in").string() +
                                    " >" + (dir / "out").string() + " 2>" + (dir / "err").string();
        const int raw = std::system(command.c_str());
        // std::system gives a wait status, not an exit code: an exit with 2 usually arrives as
        // 512, so it has to be unpacked before tests compare it.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out"), slurp(dir / "err")};
    }

    std::filesystem::path dir;
};

constexpr const char* kUsage =
    "usage: duelrun-cli [--seed N] [--data-dir DIR] [--script FILE] [--no-presentation] [--date "
    "YYYY-MM-DD]\n"
    "       duelrun-cli simulate --fight FILE --count N [--threads T] [--seed S]\n"
    "       duelrun-cli simulate --run --world W --map M --policy first|random|greedy --count N [--threads "
    "T] "
    "[--seed S]\n"
    "       duelrun-cli replay CODE\n"
    "       duelrun-cli replay-daily CODE\n";

// The size is checked first because the subtraction is unsigned: for a shorter text it would wrap,
// and compare would throw instead of the test failing.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One line naming the fault, then the usage.
TEST_F(ProgramTest, BadArgumentsPrintTheFaultAndTheUsageAndExit2) {
    // Among the less obvious rows, 99999999999999999999 does not fit in 64 bits, 2027-02-30 has
    // the right shape but is no day of the calendar, and 2027-3-4 is a real day without its zero
    // padding.
    for (const char* args :
         {"--seed", "--seed x", "--seed -1", "--seed 99999999999999999999", "--data-dir ''", "--frames 3",
          "extra", "simulate --count 3", "simulate --fight f --count 0",
          "simulate --fight f --count 2 --threads 1.5", "simulate --fight f --count -5",
          "simulate --fight f --run --count 2", "simulate --run --policy best --count 2",
          "simulate --run --world 3 --count 2", "simulate --fight f --world 1 --count 2", "--date 2027-02-30",
          "--date 2027-3-4", "--date today", "replay-daily"}) {
        // The input is a working script whose `get` would print a line, so the empty output
        // checked below shows that no command ran.
        const Outcome outcome = run(args, "start\nget tGold\n");
        EXPECT_EQ(outcome.status, 2) << args;
        EXPECT_TRUE(outcome.err.starts_with("duelrun-cli: ")) << args << ": " << outcome.err;
        EXPECT_TRUE(endsWith(outcome.err, kUsage)) << args << ": " << outcome.err;
        // One line for the fault and the five lines of kUsage make 6.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 6) << args << ": " << outcome.err;
        EXPECT_EQ(outcome.out, "") << args;
    }
    // A script that cannot be read counts as a bad argument, status 2, while an unreadable fight
    // file given to `simulate` ends with 1.
    const Outcome missing = run("--script " + (dir / "none.txt").string());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos) << missing.err;
}

TEST_F(ProgramTest, HelpListsEveryOptionAndTheSimulator) {
    const Outcome outcome = run("--help");
    EXPECT_EQ(outcome.status, 0);
    for (const char* word : {"--seed", "--data-dir", "--script", "--no-presentation", "simulate"})
        EXPECT_NE(outcome.out.find(word), std::string::npos) << word;
    const Outcome simulate = run("simulate --help");
    EXPECT_EQ(simulate.status, 0);
    for (const char* word :
         {"--fight", "--run", "--world", "--map", "--policy", "--count", "--threads", "--seed"})
        EXPECT_NE(simulate.out.find(word), std::string::npos) << word;
}

// The driver plays the same fight without its scene; only the widgets are gone.
TEST_F(ProgramTest, NoPresentationPlaysTheSameFight) {
    const std::string script =
        "start\nfighter 0\nfighter 1\nset tFighter.0.Crt 40\nset tFighter.1.Evd 30\nfight\ncensus 0 0\n";
    const Outcome shown = run("--seed 3", script);
    const Outcome hidden = run("--seed 3 --no-presentation", script);
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(hidden.status, 0) << hidden.err;
    EXPECT_EQ(hidden.out, shown.out);
    // A press needs a widget, so the command fails here and the program ends with 1.
    const Outcome press = run("--no-presentation", "start\npress btn_StartFight\n");
    EXPECT_EQ(press.status, 1);
}

TEST_F(ProgramTest, SimulatePrintsOneSummaryTheSameOnAnyNumberOfThreads) {
    std::ofstream(dir / "fight.json") << R"({"player": {"HpMax": 1500, "skills": [{"name": "吸血", "lv": 2}]},
                                            "enemy": {"roster": 3}})";
    const std::string args = "simulate --fight " + (dir / "fight.json").string() + " --count 24 --seed 9";
    const Outcome one = run(args + " --threads 1");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.err, "") << "no progress bar when standard error is not a terminal";
    const platform::Json summary = platform::Json::parse(one.out);
    EXPECT_EQ(summary.at("fights"), 24);
    // Every fight lands in exactly one of the three counts, so they add up to --count.
    EXPECT_EQ(
        summary.at("wins")[0].get<int>() + summary.at("wins")[1].get<int>() + summary.at("draws").get<int>(),
        24);
    // The whole text is compared. 24 fights do not divide evenly among 5 threads, so the summary
    // must not depend on how they are shared out.
    EXPECT_EQ(run(args + " --threads 5").out, one.out);
    // Without this, a program that ignored --seed would pass the comparison above.
    EXPECT_NE(run("simulate --fight " + (dir / "fight.json").string() + " --count 24 --seed 10").out,
              one.out);
}

TEST_F(ProgramTest, SimulateRefusesABadFightFile) {
    const Outcome missing = run("simulate --fight " + (dir / "none.json").string() + " --count 1");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read the fight file"), std::string::npos) << missing.err;
    std::ofstream(dir / "bad.json") << "{\"player\": {}, ";
    const Outcome bad = run("simulate --fight " + (dir / "bad.json").string() + " --count 1");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("not valid JSON"), std::string::npos) << bad.err;
}

TEST_F(ProgramTest, ReadsStandardInputOrTheScript) {
    const Outcome piped = run("", "start\nget GameVar\nbogus\n");
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.out, "100\n");
    EXPECT_EQ(piped.err, "error: 3: unknown command \"bogus\"\n");

    std::ofstream(dir / "script.txt") << "start\nget GameVar\n";
    // The standard input holds a command that would fail, so status 0 shows that --script replaces
    // it.
    const Outcome scripted = run("--script " + (dir / "script.txt").string(), "bogus\n");
    EXPECT_EQ(scripted.status, 0);
    EXPECT_EQ(scripted.out, "100\n");
}

// The seed reaches the game: critical hits are gameplay draws.
TEST_F(ProgramTest, TheSeedChoosesTheGame) {
    const std::string script =
        "start\nfighter 0\nfighter 1\nset tFighter.0.Crt 50\nset tFighter.1.Crt 50\nfight\ncensus 0 "
        "0\ncensus 1 0\n";
    const Outcome first = run("--seed 5", script);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(run("--seed 5", script).out, first.out);
    EXPECT_NE(run("--seed 6", script).out, first.out);
}

TEST_F(ProgramTest, ReplayDailyPrintsWhatTheRunReachesAndRefusesABadOrForgedCodeInOneLine) {
    // The run has to be given up before `daily-code` asks for its code, which is the only thing
    // this script prints.
    const Outcome played =
        run("--date 2027-01-01",
            "start\npress toggle_YSZC\npress btn_YinSiZhengCe_JinRu\nset tMap_ZuiQian 1\n"
            "press btn_Daily_Start\npress btn_LearnSkill 2\nframes 7200\ncall click_GiveUp\n"
            "daily-code\n");
    ASSERT_EQ(played.status, 0) << played.err;
    const std::string code = platform::Json::parse(played.out).get<std::string>();
    const int position = decodeDailyCode(code).position;
    const Outcome replayed = run("replay-daily " + code);
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.out, R"({"date":"2027-01-01","position":)" + std::to_string(position) +
                                R"(,"fights":)" + std::to_string(position) + "}\n");
    // The forged code is well formed: the real claim is unpacked, its position raised by 5 and
    // packed again. A run that reached 2 would claim 7, which only replaying it can disprove.
    platform::Json claim = unpackCode("DD1-", "daily result code", "daily challenge", code);
    claim["p"] = position + 5;
    // The other two are a code cut to 12 characters and one with a different prefix.
    for (const std::string& bad :
         {packCode("DD1-", claim.dump()), code.substr(0, 12), std::string("DR1-AAAA")}) {
        const Outcome refused = run("replay-daily " + bad);
        EXPECT_EQ(refused.status, 1) << bad;
        EXPECT_EQ(refused.out, "") << bad;
        EXPECT_TRUE(refused.err.starts_with("duelrun-cli: ")) << refused.err;
        // Only the fault is printed, without the usage that follows bad arguments.
        EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    }
}

}  // namespace
