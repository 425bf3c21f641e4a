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

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "combat/fight_code.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/font_finder.h"
#include "platform/frame_runner.h"
#include "platform/front_end.h"
#include "platform/pref_store.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/sdl/sdl_window.h"
#include "platform/simulated_ad_service.h"
#include "scene/busy_fight.h"
#include "scene/game_host.h"
#include "startup/command_line.h"

namespace {

constexpr const char* kUsage =
    "usage: duelrun [--data-dir DIR] [--seed N] [--ads ok|fail-load|fail-show] [--replay CODE]\n"
    "               [--screenshot FILE --frames N [--click NAME ...]] [--bench-frames N]";
constexpr int kMaxFrames = 1'000'000;

struct Options {
    startup::CommonOptions common;
    platform::SimulatedAdMode ads = platform::SimulatedAdMode::Ok;
    std::string screenshot;
    int frames = 0;
    std::vector<std::string> clicks;
    int benchFrames = 0;
    std::optional<std::string> replay;
};

// The options, or the status to exit with (after --help, or a bad command line).
std::variant<Options, int> parse(int argc, char** argv) {
    startup::CommandLine line(
        "duelrun", "The duelrun game window.", kUsage,
        "seed of the gameplay and cosmetic random streams (default: a fresh one; 1 with "
        "--screenshot, --bench-frames or --replay)",
        "keep the save in DIR instead of the player's data folder");
    CLI::App& app = line.app;
    Options options;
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

// Presses a shown button, or flips a shown toggle, of that name; false when
// there is none.
bool clickWidget(platform::Scene& scene, const std::string& name) {
    for (platform::Node* node : scene.findAll(name)) {
        if (!node->shownInHierarchy()) continue;
        if (auto* button = node->as<platform::Button>(); button && button->interactable) {
            button->click();
            return true;
        }
        if (auto* toggle = node->as<platform::Toggle>()) {
            toggle->setIsOn(!toggle->isOn());
            return true;
        }
    }
    return false;
}

std::uint64_t freshSeed() {
    auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ now;
}

// Everything the interactive game holds, owned by its frame loop.
struct Session {
    std::unique_ptr<platform::Audio> audio;
    std::unique_ptr<platform::sdl::SdlWindow> window;
    std::unique_ptr<platform::sdl::SdlClipboard> clipboard;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<platform::sdl::PointerInput> input;
    // A fight code played back: whole frames of virtual time, and over once its statistics are closed.
    bool replay = false;
};

// A replay is over once its fight has ended and its statistics window was closed.
bool replayOver(GameHost& host) {
    const C_Fight& game = host.game();
    return game.FightIsEnd && !game.replaying && game.image_DamageCensus && !game.image_DamageCensus->visible;
}

// The page's consent key: a game that ended without it was refused the privacy policy.
constexpr const char* kConsentKey = "agreeYSZC";

// One frame of the interactive game; false once it has ended (closed, or quit by the game).
bool frame(Session& s, double dt) {
    const bool open = s.window->pollEvents(*s.input);
    if (open && !s.host->quitRequested()) {
        if (s.replay) {
            s.host->frame();
        } else {
            s.host->frame(dt);
        }
    }
    if (s.replay && replayOver(*s.host)) return false;
    if (s.host->quitRequested()) {
        // A page cannot close itself: it says how the game ended instead of freezing its last frame.
        platform::showEndScreen([&s] {
            return s.host->prefs().hasKey(kConsentKey) ? "游戏已退出，关闭页面即可"
                                                       : "已拒绝隐私政策，关闭页面即可退出";
        });
        return false;
    }
    if (!open) return false;
    s.input->observe(dt);
    s.window->drawAndPresent(s.host->scene(), s.input->pressed());
    return true;
}

// Frame times in milliseconds: mean, 95th and 99th percentiles (the value that share of frames stay at or
// under) and the longest.
void printFrameTimes(std::vector<double> ms) {
    if (ms.empty()) return;
    double sum = 0.0;
    for (double v : ms)
        sum += v;
    std::sort(ms.begin(), ms.end());
    const auto percentile = [&ms](std::size_t p) {
        const std::size_t rank = (ms.size() * p + 99) / 100;
        return ms[std::max<std::size_t>(rank, 1) - 1];
    };
    std::printf("frames %zu mean %.3f ms p95 %.3f ms p99 %.3f ms max %.3f ms\n", ms.size(),
                sum / static_cast<double>(ms.size()), percentile(95), percentile(99), ms.back());
}

// A folder of its own under the system's temporary folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duelrun-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder for the store");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The drawing target of a mode: a canvas-sized surface offscreen, or a window on the desktop; nullptr once
// the reason it cannot open is told.
std::unique_ptr<platform::sdl::SdlWindow> openTarget(bool offscreen, const platform::FontFace& font) {
    try {
        return offscreen ? platform::sdl::SdlWindow::openOffscreen(font)
                         : platform::sdl::SdlWindow::openWindow(font);
    } catch (const std::runtime_error& e) {
        if (offscreen) {
            std::cerr << "duelrun: cannot start offscreen rendering (" << e.what() << ")\n";
        } else {
            std::cerr << "duelrun: cannot open a window (" << e.what()
                      << "); run it in a desktop session, or under xvfb-run\n";
        }
        return nullptr;
    }
}

// What the host of a mode is built with. An offscreen mode (screenshot, benchmark) and a replay run on
// virtual time from seed 1 and keep nothing unless a data folder is given. A screenshot shows the odds of an
// open offer once they are all in, so the picture is the same every time; the window shows them as they
// come.
HostOptions hostOptionsFor(const Options& options, bool offscreen, bool replaying) {
    HostOptions host;
    host.seed = options.common.seed.value_or(offscreen || replaying ? 1 : freshSeed());
    host.virtualTime = offscreen || replaying;
    host.simulatedAds = platform::SimulatedAdOptions{options.ads};
    host.odds = replaying ? OddsMode::Off : offscreen ? OddsMode::OnRequest : OddsMode::Background;
    host.oddsThreads = defaultOddsThreads();
    host.dataDir = options.common.dataDir.value_or(platform::frontEndDataDir(offscreen || replaying));
    host.onStoreCommitted = platform::frontEndStoreCommitted();
    return host;
}

// The game's host; nullptr once the reason it cannot start is told. A store that could not be read was
// moved aside, and the player is told where.
std::unique_ptr<GameHost> openHost(const HostOptions& options, platform::Audio& audio) {
    std::unique_ptr<GameHost> host;
    try {
        host = std::make_unique<GameHost>(options, audio);
    } catch (const std::runtime_error& e) {
        std::cerr << "duelrun: " << e.what() << '\n';
        return nullptr;
    }
    if (!host->movedAsideStore().empty()) {
        std::cerr << "duelrun: the save could not be read; it was kept at " << host->movedAsideStore()
                  << " and a new one was started\n";
    }
    return host;
}

// The game started: a replay's own game asks no consent (it keeps nothing) and starts the code's fight at
// once; false when the code cannot be played.
bool startGame(GameHost& host, const std::optional<FightStart>& replay) {
    if (!replay) {
        host.start();
        return true;
    }
    host.prefs().setInt("agreeYSZC", 1);
    host.start();
    if (!host.replay(*replay)) {
        std::cerr << "duelrun: the fight code could not be played\n";
        return false;
    }
    host.game().click_StartFight();
    return true;
}

// The window (the player's game, or a fight code's fight played back): the frame loop owns the running
// game, and in the browser it outlives this call. The sound device opens once the store is open, so a data
// folder that cannot be used is told before the sound library says anything.
int interactive(const Options& options, const platform::FontFace& font,
                const std::optional<FightStart>& replay) {
    auto session = std::make_shared<Session>();
    session->window = openTarget(false, font);
    if (!session->window) return 1;
    session->audio = platform::openFrontEndAudio();
    platform::sdl::SdlAudio* sound = nullptr;
    if (!session->audio) {
        auto sdl = std::make_unique<platform::sdl::SdlAudio>();
        sound = sdl.get();
        session->audio = std::move(sdl);
    }
    session->clipboard = std::make_unique<platform::sdl::SdlClipboard>();
    HostOptions hostOptions = hostOptionsFor(options, false, replay.has_value());
    hostOptions.clipboard = session->clipboard.get();
    session->host = openHost(hostOptions, *session->audio);
    if (!session->host) return 1;
    if (sound) sound->start();
    if (!startGame(*session->host, replay)) return 1;
    platform::exposeScene(session->host->scene());
    session->replay = replay.has_value();
    session->input = std::make_unique<platform::sdl::PointerInput>(session->host->scene());
    platform::runFrameLoop([session](double dt) { return frame(*session, dt); });
    return 0;
}

// Play mode: the player's game in a window.
int play(const Options& options, const platform::FontFace& font) {
    return interactive(options, font, std::nullopt);
}

// Replay mode: a fight code's fight in a window, one game frame per shown frame, so it runs frame for frame
// as headless; closing its statistics ends the program.
int replay(const Options& options, const platform::FontFace& font, const FightStart& start) {
    return interactive(options, font, start);
}

// Screenshot mode: N frames offscreen (of the game after the clicks, or of a fight code's fight), the last
// one written as a PNG.
int screenshot(const Options& options, const platform::FontFace& font,
               const std::optional<FightStart>& replay) {
    const auto window = openTarget(true, font);
    if (!window) return 1;
    platform::NullAudio audio;
    const auto host = openHost(hostOptionsFor(options, true, replay.has_value()), audio);
    if (!host) return 1;
    if (!startGame(*host, replay)) return 1;
    for (const std::string& name : options.clicks) {
        if (!clickWidget(host->scene(), name)) {
            std::cerr << "duelrun: --click " << name << ": no shown button or toggle of that name\n";
            return 1;
        }
    }
    platform::sdl::PointerInput input(host->scene());
    for (int frame = 0; frame < options.frames && !host->quitRequested(); ++frame) {
        window->pollEvents(input);
        host->frame();
        host->waitForOdds();
        input.observe(1.0 / platform::FrameLoop::kFramesPerSecond);
        window->drawAndPresent(host->scene(), input.pressed());
    }
    window->savePng(options.screenshot);
    return 0;
}

// Bench mode: busy fights at x4 for N frames, drawn offscreen, saving as a game does into a store of its own
// that it leaves nothing of. Each frame is timed whole: the player's part, the game's frame and its drawing.
// The first frame, which makes every picture and text of the screen for the first time, belongs to the
// start-up.
int bench(const Options& options, const platform::FontFace& font) {
    const auto window = openTarget(true, font);
    if (!window) return 1;
    platform::NullAudio audio;
    HostOptions hostOptions = hostOptionsFor(options, true, false);
    std::optional<TemporaryFolder> benchStore;
    if (!options.common.dataDir) {
        benchStore.emplace();
        hostOptions.dataDir = benchStore->path();
    }
    const auto host = openHost(hostOptions, audio);
    if (!host) return 1;
    platform::sdl::PointerInput input(host->scene());
    BusyRun run(*host);
    window->drawAndPresent(host->scene(), input.pressed());
    const platform::BootClock clock;
    std::vector<double> ms;
    for (int frame = 0; frame < options.benchFrames; ++frame) {
        const std::int64_t start = clock.nowTicks();
        window->pollEvents(input);
        run.tend();
        host->frame();
        input.observe(1.0 / platform::FrameLoop::kFramesPerSecond);
        window->drawAndPresent(host->scene(), input.pressed());
        ms.push_back(static_cast<double>(clock.nowTicks() - start) * 1000.0 /
                     static_cast<double>(platform::kTicksPerSecond));
    }
    printFrameTimes(std::move(ms));
    return 0;
}

// The mode the command line asks for; the font comes first, as every mode draws text.
int run(const Options& options, const std::optional<FightStart>& code) {
    const std::optional<platform::FontFace> font = platform::findChineseFont();
    if (!font) {
        std::cerr << platform::kNoChineseFontMessage << '\n';
        return 1;
    }
    if (options.benchFrames > 0) return bench(options, *font);
    if (!options.screenshot.empty()) return screenshot(options, *font, code);
    if (code) return replay(options, *font, *code);
    return play(options, *font);
}

}  // namespace

int main(int argc, char** argv) {
    std::variant<Options, int> parsed = parse(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const Options* options = &std::get<Options>(parsed);
    // A code that cannot be read is refused before any window opens: exit status 1, as for a save or a font
    // that cannot be read; 2 stays for a malformed command line.
    std::optional<FightStart> replay;
    if (options->replay) {
        try {
            replay = decodeFightCode(*options->replay);
        } catch (const FightCodeError& e) {
            std::cerr << "duelrun: not a fight code: " << e.what() << '\n';
            return 1;
        }
    }
    int code = 1;
    try {
        code = run(*options, replay);
    } catch (const std::exception& e) {
        std::cerr << "duelrun: " << e.what() << '\n';
    }
    // The reason is on the console; the page must not stay blank.
    if (code != 0) platform::showEndScreen([] { return "游戏无法启动，请刷新页面重试"; });
    platform::sdl::shutDown();
    return code;
}
