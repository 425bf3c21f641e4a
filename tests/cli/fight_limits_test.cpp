// What bounds a `fight`: its frame limit, the winner of a fight cut off at it, and the two fights whose
// skills feed each other without end, which must stay small and end within the limit.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/driver.h"
#include "skills/factory.h"

namespace {

std::string drive(const std::string& script, std::string* errors = nullptr) {
    std::ostringstream out, err;
    cli::Driver driver({}, out, err);
    std::istringstream in(script);
    driver.run(in);
    if (errors) *errors = err.str();
    return out.str();
}

TEST(FightLimits, TheFrameLimitIsTenHoursOfGameTime) {
    std::string err;
    drive("start\nfighter 0\nfighter 1\nfight 2160001\nfight 2147483647\n", &err);
    EXPECT_EQ(err,
              "error: 4: MAX must be from 0 to 2160000, not 2160001\n"
              "error: 5: MAX must be from 0 to 2160000, not 2147483647\n");
}

// A fight cut off at MAX has no winner, whatever its fighters' records say.
TEST(FightLimits, AFightCutOffAtItsLimitHasNoWinner) {
    const struct {
        const char* setup;
        const char* result;
    } cases[] = {
        {"", "{\"winner\":null,\"frames\":30,\"hp\":[100000,100000],"},
        {"set tFighter.1.isLive false\n", "{\"winner\":null,\"frames\":30,\"hp\":[100000,100000],"},
    };
    for (const auto& c : cases) {
        const std::string script = std::string("start\nfighter 0\nfighter 1\n") +
                                   "set tFighter.0.HpMax 100000\nset tFighter.0.Hp 100000\n"
                                   "set tFighter.1.HpMax 100000\nset tFighter.1.Hp 100000\n" +
                                   c.setup + "fight 30\n";
        EXPECT_EQ(drive(script).rfind(c.result, 0), 0u) << c.setup;
    }
}

struct ChildRun {
    std::string out;
    long peakKilobytes = 0;
    bool exited = false;
};

// Runs the driver program on a script in a child process and reads its peak resident memory.
ChildRun runChild(const std::string& script, const std::filesystem::path& dir) {
    const std::filesystem::path scriptFile = dir / "script.txt";
    const std::filesystem::path outFile = dir / "out.txt";
    std::ofstream(scriptFile) << script;
    const pid_t pid = fork();
    if (pid == 0) {
        // A regression must fail this test, not the machine: the child gets a minute of CPU and, outside
        // the AddressSanitizer build (which reserves terabytes of address space), 2 GB of address space.
        const rlimit cpu{60, 60};
        setrlimit(RLIMIT_CPU, &cpu);
#ifndef __SANITIZE_ADDRESS__
        const rlimit space{2UL << 30, 2UL << 30};
        setrlimit(RLIMIT_AS, &space);
#endif
        const std::string out = outFile.string();
        if (!freopen(out.c_str(), "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
        const std::string path = scriptFile.string();
        execl(DUELRUN_CLI_EXE, DUELRUN_CLI_EXE, "--script", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ChildRun run;
    int status = 0;
    rusage usage{};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        run.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.peakKilobytes = usage.ru_maxrss;
    }
    std::ifstream in(outFile);
    std::stringstream text;
    text << in.rdbuf();
    run.out = text.str();
    return run;
}

// Extra attacks paying the energy of further big attacks grew the projectiles in flight exponentially
// (gigabytes within seconds); both fights must now end, well within the limit, in little memory.
TEST(FightLimits, FightsOfSkillsThatFeedEachOtherStaySmallAndEnd) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("duelrun_fight_limits_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string everySkill;
    for (const std::string& name : allSkillNames())
        everySkill += "give 0 " + name + " 999\ngive 1 " + name + " 999\n";
    const struct {
        const char* name;
        std::string gives;
    } cases[] = {
        {"进攻大招 at 999 on both sides", "give 0 进攻大招 999\ngive 1 进攻大招 999\n"},
        {"all 170 skills at 999 on both sides", everySkill},
    };
    for (const auto& c : cases) {
        const ChildRun run = runChild("start\nfighter 0\nfighter 1\n" + c.gives + "fight\n", dir);
        EXPECT_TRUE(run.exited) << c.name;
#ifndef __SANITIZE_ADDRESS__
        // The sanitizer build keeps freed memory in quarantine, so only the ordinary build is measured.
        EXPECT_LT(run.peakKilobytes, 256 * 1024) << c.name;
#endif
        EXPECT_EQ(run.out.rfind("{\"winner\":", 0), 0u) << c.name << ": " << run.out;
        EXPECT_EQ(run.out.find("\"winner\":null"), std::string::npos) << c.name << ": " << run.out;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
