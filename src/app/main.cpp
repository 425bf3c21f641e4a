// The game window: duelrun [--data-dir DIR] [--seed N] [--ads ok|fail-load|fail-show] [--replay CODE]
// [--screenshot FILE --frames N [--click NAME ...]]. --ads picks how the simulated advertising service
// behaves. Normally a desktop window with the player's store; with --screenshot it renders N frames offscreen
// on virtual time with preferences in memory (unless --data-dir is given) and writes the last one as a PNG;
// --click presses the named buttons or toggles first, in order, as a player would. With --bench-frames N it
// plays N frames of busy fights at x4 back to back (their ends, the learn window and a card's choice
// included), with the store in a temporary folder, drawn offscreen by SDL's software renderer, and prints
// the frame times.
// With --replay it plays a fight code's fight on virtual time, one game frame per shown frame, so it runs
// frame for frame as headless; that game lives in memory, and closing its statistics ends the program.

#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include "app/window_modes.h"
#include "combat/fight_code.h"
#include "platform/simulated_ad_service.h"
#include "startup/command_line.h"

namespace {

constexpr const char* kUsage =
    "usage: duelrun [--data-dir DIR] [--seed N] [--ads ok|fail-load|fail-show] [--replay CODE]\n"
    "               [--screenshot FILE --frames N [--click NAME ...]] [--bench-frames N]";
constexpr int kMaxFrames = 1'000'000;

// The options, or the status to exit with (after --help, or a bad command line).
std::variant<WindowOptions, int> parse(int argc, char** argv) {
    startup::CommandLine line(
        "duelrun", "The duelrun game window.", kUsage,
        "seed of the gameplay and cosmetic random streams (default: a fresh one; 1 with "
        "--screenshot, --bench-frames or --replay)",
        "keep the save in DIR instead of the player's data folder");
    CLI::App& app = line.app;
    WindowOptions options;
    std::string ads = "ok";
    std::string replay;
    app.add_option("--ads", ads, "how the simulated advertising service behaves: ok, fail-load or fail-show")
        ->check(CLI::Validator(
            [](const std::string& value) {
                return platform::parseSimulatedAdMode(value)
                           ? std::string()
                           : "must be ok, fail-load or fail-show, not " + value;
            },
            ""))
        ->type_name("MODE");
    CLI::Option* replayOption =
        app.add_option("--replay", replay, "play the fight of a fight code, frame for frame")
            ->check(startup::kNotEmpty)
            ->type_name("CODE");
    CLI::Option* screenshot = app.add_option("--screenshot", options.screenshot,
                                             "render offscreen and write the last frame as a PNG")
                                  ->check(startup::kNotEmpty)
                                  ->type_name("FILE");
    CLI::Option* frames = app.add_option("--frames", options.frames, "frames to render for --screenshot")
                              ->check(startup::kDigits)
                              ->check(CLI::Range(1, kMaxFrames))
                              ->type_name("N");
    CLI::Option* clicks = app.add_option("--click", options.clicks,
                                         "press this shown button or flip this toggle first (repeatable)")
                              ->check(startup::kNotEmpty)
                              ->type_name("NAME");
    CLI::Option* bench = app.add_option("--bench-frames", options.benchFrames,
                                        "play N frames of a busy fight and print frame times")
                             ->check(startup::kDigits)
                             ->check(CLI::Range(1, kMaxFrames))
                             ->type_name("N");
    screenshot->needs(frames);
    frames->needs(screenshot);
    clicks->needs(screenshot);
    // One mode at a time: a screenshot, a benchmark, a replay, or the window.
    bench->excludes(frames);
    bench->excludes(replayOption);
    // A replay plays in a game of its own, in memory: it has no store to name.
    replayOption->excludes(app.get_option("--data-dir"));

    if (const std::optional<int> status = line.parse(argc, argv)) return *status;
    options.common = line.common;
    options.ads = *platform::parseSimulatedAdMode(ads);
    if (replayOption->count() > 0) options.replay = replay;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    std::variant<WindowOptions, int> parsed = parse(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const WindowOptions* options = &std::get<WindowOptions>(parsed);
    // A code that cannot be read is refused before any window opens: exit status 1, as for a save or a font
    // that cannot be read; 2 stays for a malformed command line.
    std::optional<FightStart> code;
    if (options->replay) {
        try {
            code = decodeFightCode(*options->replay);
        } catch (const FightCodeError& e) {
            std::fprintf(stderr, "duelrun: not a fight code: %s\n", e.what());
            return 1;
        }
    }
    return runWindow([options, &code](const platform::FontFace& font) {
        if (options->benchFrames > 0) return bench(*options, font);
        if (!options->screenshot.empty()) return screenshot(*options, font, code);
        if (code) return replay(*options, font, *code);
        return play(*options, font);
    });
}
