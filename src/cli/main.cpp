// duelrun-cli: the headless driver (one command per line from --script FILE or standard input; the
// protocol is in cli/driver.h and README.md), the balance simulator (`simulate`), `replay CODE`, which
// plays the fight of a fight code and prints its result line and its six statistics lists, and
// `replay-daily CODE`, which plays the run of a daily result code and prints what it reaches.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "cli/driver.h"
#include "cli/simulate.h"
#include "combat/fight_code.h"
#include "game/daily_code.h"
#include "platform/json.h"
#include "scene/daily_replay.h"
#include "startup/command_line.h"

namespace {

constexpr const char* kUsage =
    "usage: duelrun-cli [--seed N] [--data-dir DIR] [--script FILE] [--no-presentation] [--date YYYY-MM-DD]\n"
    "       duelrun-cli simulate --fight FILE --count N [--threads T] [--seed S]\n"
    "       duelrun-cli simulate --run --world W --map M --policy first|random|greedy --count N [--threads "
    "T] [--seed S]\n"
    "       duelrun-cli replay CODE\n"
    "       duelrun-cli replay-daily CODE";

// Filled in by the option parser. An empty `fight` means the option was not given, and 0 `threads`
// means one per core, which optionsOf resolves.
struct SimulateArgs {
    std::string fight;
    bool run = false;
    cli::RunPlan runPlan;
    long long count = 0;
    int threads = 0;
    std::uint64_t seed = 1;
};

// One line that redraws itself, only when standard error is a terminal.
void showProgress(long long done, long long count) {
    // Integer division rounds down, so 999 of 1000 shows 99 % and 100 % waits for the last one. A
    // zero count reads as complete instead of dividing by zero.
    const long long percent = count > 0 ? done * 100 / count : 100;
    // The carriage return goes back to the start of the line. Since `done` grows, the new text
    // covers the old one fully, and the newline is held back until the end.
    std::fprintf(stderr, "\rsimulate: %3lld%% %lld/%lld", percent, done, count);
    if (done >= count) std::fputc('\n', stderr);
    std::fflush(stderr);
}

cli::SimulateOptions optionsOf(const SimulateArgs& args) {
    cli::SimulateOptions options;
    options.count = args.count;
    options.seed = args.seed;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
    options.threads =
        args.threads > 0 ? args.threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // With standard error sent to a file or pipe the callback stays unset, which keeps carriage
    // returns out of logs.
    if (::isatty(STDERR_FILENO)) options.progress = showProgress;
    return options;
}

int simulate(const SimulateArgs& args) {
    // Whole runs take their plan from the options alone, so no file is opened on this path.
    if (args.run) {
        std::cout << cli::simulateRuns(args.runPlan, optionsOf(args)).dump() << '\n';
        return 0;
    }
    std::ifstream file(args.fight);
    if (!file) {
        std::cerr << "duelrun-cli simulate: cannot read the fight file " << args.fight << '\n';
        return 1;
    }
    // Parsing, building the plan and simulating share one try block: a failure in any of them is
    // reported with the file's name. Both handlers fall through to the status 1 at the end.
    try {
        const platform::Json json = platform::Json::parse(file);
        std::cout << cli::simulateFights(cli::parseFightPlan(json), optionsOf(args)).dump() << '\n';
        return 0;
    } catch (const platform::Json::exception& e) {
        std::cerr << "duelrun-cli simulate: " << args.fight << " is not valid JSON: " << e.what() << '\n';
    } catch (const std::invalid_argument& e) {
        std::cerr << "duelrun-cli simulate: " << args.fight << ": " << e.what() << '\n';
    }
    return 1;
}

// The driver's own lines for a replay: the fight, then each side's damage, healing and other statistics.
int replay(const std::string& code) {
    try {
        // The decoded fight is dropped; this call is a check, so that a bad code gives one plain
        // message before a game is built. The driver is handed the text and decodes it in its own
        // `replay` command.
        decodeFightCode(code);
    } catch (const FightCodeError& e) {
        std::cerr << "duelrun-cli: not a fight code: " << e.what() << '\n';
        return 1;
    }
    cli::Driver driver({}, std::cout, std::cerr);
    // `start` has to come first, as there is no game before it, and each `census` reads the fight
    // that `replay` has just played. The six lines pair sides 0 and 1 with lists 0 to 2.
    std::istringstream lines("start\nreplay " + code +
                             "\ncensus 0 0\ncensus 0 1\ncensus 0 2\ncensus 1 0\ncensus 1 1\ncensus 1 2\n");
    return driver.run(lines);
}

// A code that reads and whose run reaches what it claims prints its day, position and fights; any other is
// one line on standard error.
int replayDaily(const std::string& code) {
    try {
        // Printing waits until the replay has returned, so standard output holds the complete line
        // or nothing.
        const DailyResult reached = replayDailyCode(code);
        std::cout << platform::Json{{"date", reached.date},
                                    {"position", reached.position},
                                    {"fights", reached.fights}}
                         .dump()
                  << '\n';
        return 0;
    } catch (const DailyCodeForged& e) {
        std::cerr << "duelrun-cli: a forged daily result code: " << e.what() << '\n';
    } catch (const FightCodeError& e) {
        std::cerr << "duelrun-cli: not a daily result code: " << e.what() << '\n';
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    startup::CommandLine line(
        "duelrun-cli", "The duelrun game without a window: a scripted driver, and a balance simulator.",
        kUsage, "seed of the gameplay and cosmetic random streams (default 1)",
        "keep preferences in the SQLite store in DIR");
    CLI::App& app = line.app;
    // The parser keeps references to these locals and writes into them during parse, so they must
    // outlive it. Their initial values are the defaults for options left out.
    cli::DriverOptions driver;
    std::string script;
    bool noPresentation = false;
    app.add_option("--script", script, "read commands from FILE instead of standard input")
        ->check(startup::kNotEmpty)
        ->type_name("FILE");
    // In a CLI11 validator an empty string means accepted and any other text is the error shown.
    // It runs on given values, so leaving the option out keeps the date empty, which means today.
    app.add_option("--date", driver.date, "the UTC date the game sees, YYYY-MM-DD (default: today)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return midnightOfDate(text) ? std::string()
                                            : "must be a date YYYY-MM-DD, not \"" + text + "\"";
            },
            "YYYY-MM-DD"))
        ->type_name("YYYY-MM-DD");
    app.add_flag("--no-presentation", noPresentation,
                 "build no scene: no widgets, tweens or floating texts (outcomes stay the same)");

    SimulateArgs sim;
    CLI::App* simulateCommand =
        app.add_subcommand("simulate", "play many seeded fights on every core and print a JSON summary");
    CLI::Option* fight =
        simulateCommand->add_option("--fight", sim.fight, "the two builds, as JSON (see README.md)")
            ->check(startup::kNotEmpty)
            ->type_name("FILE");
    CLI::Option* run = simulateCommand->add_flag("--run", sim.run, "play whole runs from a new game instead");
    // CLI11 makes the exclusion mutual, so giving both is refused during parsing. Giving neither
    // passes the parser and is caught after it.
    fight->excludes(run);
    simulateCommand->add_option("--world", sim.runPlan.world, "world of the runs: 0, 1 or 2")
        ->check(CLI::Range(0, 2))
        ->needs(run)
        ->type_name("W");
    simulateCommand->add_option("--map", sim.runPlan.map, "map of the first world: 0 to 10")
        ->check(CLI::Range(0, 10))
        ->needs(run)
        ->type_name("M");
    // The transformer swaps the word for its enum value before conversion, so "greedy" arrives as
    // Policy::Greedy and an unknown word is refused.
    const std::map<std::string, cli::Policy> policies{
        {"first", cli::Policy::First}, {"random", cli::Policy::Random}, {"greedy", cli::Policy::Greedy}};
    simulateCommand
        ->add_option("--policy", sim.runPlan.policy, "how skills are picked: first, random or greedy")
        ->transform(CLI::CheckedTransformer(policies))
        ->needs(run)
        ->type_name("P");
    // The upper bound also protects showProgress, which multiplies by 100: 10^12 becomes 10^14,
    // well inside 64 bits.
    simulateCommand->add_option("--count", sim.count, "number of fights")
        ->required()
        ->check(startup::kDigits)
        ->check(CLI::Range(1LL, 1'000'000'000'000LL))
        ->type_name("N");
    // Typing 0 is refused, which leaves 0 free to mean that the option was absent.
    simulateCommand
        ->add_option("--threads", sim.threads, "threads to play on, 1 to 256 (default: every core)")
        ->check(startup::kDigits)
        ->check(CLI::Range(1, 256))
        ->type_name("T");
    // Separate from the program's own --seed: that one goes to the driver's options, while this
    // one goes to the simulation, and neither overrides the other.
    simulateCommand->add_option("--seed", sim.seed, "seed of the simulation; fight i gets a seed of its own")
        ->check(startup::kDigits)
        ->type_name("S");

    std::string code;
    CLI::App* replayCommand =
        app.add_subcommand("replay", "play the fight of a fight code and print its result and statistics");
    replayCommand->add_option("CODE", code, "the fight code (DR1-...)")->required()->type_name("CODE");

    std::string dailyCode;
    CLI::App* replayDailyCommand = app.add_subcommand(
        "replay-daily", "play the run of a daily result code and print the position it really reaches");
    replayDailyCommand->add_option("CODE", dailyCode, "the daily result code (DD1-...)")
        ->required()
        ->type_name("CODE");

    // A value here means the program is to end now with that status; otherwise the options are
    // filled in and the work starts.
    if (const std::optional<int> status = line.parse(argc, argv)) return *status;
    // value_or keeps the defaults of DriverOptions, seed 1 and no data folder, when the option is
    // absent.
    driver.seed = line.common.seed.value_or(driver.seed);
    driver.dataDir = line.common.dataDir.value_or(driver.dataDir);

    if (simulateCommand->parsed()) {
        if (sim.fight.empty() && !sim.run) {
            return line.refuse("simulate needs --fight FILE or --run");
        }
        return simulate(sim);
    }
    if (replayCommand->parsed()) return replay(code);
    if (replayDailyCommand->parsed()) return replayDaily(dailyCode);
    // Set after the subcommands have returned, so it concerns scripted sessions alone; `replay`
    // builds its driver with default options and keeps the presentation.
    driver.presentation = !noPresentation;
    cli::Driver session(driver, std::cout, std::cerr);
    // Without a script the commands come from standard input until it ends or the driver stops
    // reading. Either way the exit status is the driver's own, 1 once a line has failed.
    if (script.empty()) return session.run(std::cin);
    std::ifstream in(script);
    // A script that cannot be opened is refused before any command has run.
    if (!in) {
        return line.refuse("cannot read the script " + script);
    }
    return session.run(in);
}
