// The duelrun-cli program: its arguments, where it reads commands from, and its exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program with these arguments (shell words) and that standard input.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest()
        : dir(std::filesystem::temp_directory_path() /
              ("duelrun_cli_program_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(dir);
    }
    ~ProgramTest() override { std::filesystem::remove_all(dir); }

    Outcome run(const std::string& args, const std::string& input = "") {
        std::ofstream(dir / "in") << input;
        const std::string command = std::string(DUELRUN_CLI_EXE) + " " + args + " <" + (dir / "in").string() +
                                    " >" + (dir / "out").string() + " 2>" + (dir / "err").string();
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out"), slurp(dir / "err")};
    }

    std::filesystem::path dir;
};

constexpr const char* kUsage = "usage: duelrun-cli [--seed N] [--data-dir DIR] [--script FILE]\n";

TEST_F(ProgramTest, BadArgumentsPrintTheUsageAndExit2) {
    for (const char* args : {"--seed", "--seed x", "--seed -1", "--data-dir ''", "--frames 3", "extra"}) {
        const Outcome outcome = run(args, "start\nget tGold\n");
        EXPECT_EQ(outcome.status, 2) << args;
        EXPECT_EQ(outcome.err, kUsage) << args;
        EXPECT_EQ(outcome.out, "") << args;
    }
    const Outcome missing = run("--script " + (dir / "none.txt").string());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos) << missing.err;
}

TEST_F(ProgramTest, HelpPrintsTheUsage) {
    const Outcome outcome = run("--help");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, kUsage);
}

TEST_F(ProgramTest, ReadsStandardInputOrTheScript) {
    const Outcome piped = run("", "start\nget GameVar\nbogus\n");
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.out, "100\n");
    EXPECT_EQ(piped.err, "error: 3: unknown command \"bogus\"\n");

    std::ofstream(dir / "script.txt") << "start\nget GameVar\n";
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

}  // namespace
