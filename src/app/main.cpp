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

#include <SDL.h>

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
#include "platform/pref_store.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/frame_runner.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/sdl/sdl_window.h"
#include "platform/simulated_ad_service.h"
#include "scene/busy_fight.h"
#include "scene/game_host.h"
#include "startup/command_line.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/browser.h"
#endif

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
// there is none. What is shown is what the scene shows once settled, as a player sees it.
bool clickWidget(platform::Scene& scene, const std::string& name) {
    scene.settle();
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

#ifdef __EMSCRIPTEN__
// The page's consent key: a game that ended without it was refused the privacy
// policy.
constexpr const char* kConsentKey = "agreeYSZC";
#endif

// One frame of the interactive game; false once it has ended (closed, or quit
// by the game).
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
#ifdef __EMSCRIPTEN__
        // A page cannot close itself: it says how the game ended instead of freezing its last frame.
        platform::web::showEndScreen(s.host->prefs().hasKey(kConsentKey)
                                         ? "游戏已退出，关闭页面即可"
                                         : "已拒绝隐私政策，关闭页面即可退出");
#endif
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

int run(const Options& options, const std::optional<FightStart>& replay) {
    std::optional<platform::sdl::FontFace> font = platform::sdl::findChineseFont();
    if (!font) {
        std::cerr << platform::sdl::kNoChineseFontMessage << '\n';
        return 1;
    }
    const bool bench = options.benchFrames > 0;
    bool screenshot = !options.screenshot.empty() || bench;

    std::unique_ptr<platform::Audio> audio;
    std::unique_ptr<platform::sdl::SdlWindow> window;
    try {
        window = screenshot ? platform::sdl::SdlWindow::openOffscreen(*font)
                            : platform::sdl::SdlWindow::openWindow(*font);
    } catch (const std::runtime_error& e) {
        if (screenshot) {
            std::cerr << "duelrun: cannot start offscreen rendering (" << e.what() << ")\n";
        } else {
            std::cerr << "duelrun: cannot open a window (" << e.what()
                      << "); run it in a desktop session, or under xvfb-run\n";
        }
        return 1;
    }
    // The window's sound device opens once the store is open, so a data folder that cannot be used is told
    // before the sound library says anything. The page mixes its sound in an AudioWorklet where the browser
    // has one.
    platform::sdl::SdlAudio* sound = nullptr;
    if (screenshot) {
        audio = std::make_unique<platform::NullAudio>();
    } else {
#ifdef __EMSCRIPTEN__
        audio = platform::web::openPageAudio();
#endif
        if (!audio) {
            auto sdl = std::make_unique<platform::sdl::SdlAudio>();
            sound = sdl.get();
            audio = std::move(sdl);
        }
    }

    // An offscreen target has no desktop to copy to.
    auto clipboard = std::make_unique<platform::sdl::SdlClipboard>();
    HostOptions hostOptions;
    hostOptions.seed = options.common.seed.value_or(screenshot || replay ? 1 : freshSeed());
    hostOptions.virtualTime = screenshot || replay;
    if (!screenshot) hostOptions.clipboard = clipboard.get();
    hostOptions.simulatedAds = platform::SimulatedAdOptions{options.ads};
    // A screenshot shows the odds of an open offer once they are all in, so the picture is the same every
    // time; the window shows them as they come.
    hostOptions.odds = replay ? OddsMode::Off : screenshot ? OddsMode::OnRequest : OddsMode::Background;
    hostOptions.oddsThreads = defaultOddsThreads();
#ifdef __EMSCRIPTEN__
    // The page keeps the save folder in IndexedDB: every committed write is copied there at once.
    hostOptions.dataDir = options.common.dataDir.value_or(platform::web::kSaveDir);
    hostOptions.onStoreCommitted = platform::web::flushSaves;
#else
    hostOptions.dataDir =
        options.common.dataDir.value_or(screenshot || replay ? std::string() : platform::defaultDataDir());
#endif
    // The benchmark saves as a game does, into a store of its own that it leaves nothing of.
    std::optional<TemporaryFolder> benchStore;
    if (bench && !options.common.dataDir) {
        benchStore.emplace();
        hostOptions.dataDir = benchStore->path();
    }
    std::unique_ptr<GameHost> host;
    try {
        host = std::make_unique<GameHost>(hostOptions, *audio);
    } catch (const std::runtime_error& e) {
        std::cerr << "duelrun: " << e.what() << '\n';
        return 1;
    }
    if (!host->movedAsideStore().empty()) {
        std::cerr << "duelrun: the save could not be read; it was kept at " << host->movedAsideStore()
                  << " and a new one was started\n";
    }
    if (sound) sound->start();

    if (bench) {
        // Each frame is timed whole: the player's part, the game's frame and its drawing. The first frame,
        // which makes every picture and text of the screen for the first time, belongs to the start-up.
        platform::sdl::PointerInput input(host->scene());
        BusyRun run(*host);
        window->drawAndPresent(host->scene(), input.pressed());
        std::vector<double> ms;
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        for (int frame = 0; frame < options.benchFrames; ++frame) {
            const Uint64 start = SDL_GetPerformanceCounter();
            window->pollEvents(input);
            run.tend();
            host->frame();
            input.observe(1.0 / platform::FrameLoop::kFramesPerSecond);
            window->drawAndPresent(host->scene(), input.pressed());
            ms.push_back(static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                         static_cast<double>(frequency));
        }
        printFrameTimes(std::move(ms));
        return 0;
    }
    if (replay) {
        // The replay's own game asks no consent: it keeps nothing.
        host->prefs().setInt("agreeYSZC", 1);
        host->start();
        if (!host->replay(*replay)) {
            std::cerr << "duelrun: the fight code could not be played\n";
            return 1;
        }
        host->game().click_StartFight();
    } else {
        host->start();
    }
    for (const std::string& name : options.clicks) {
        if (!clickWidget(host->scene(), name)) {
            std::cerr << "duelrun: --click " << name << ": no shown button or toggle of that name\n";
            return 1;
        }
    }
    if (screenshot) {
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

#ifdef __EMSCRIPTEN__
    platform::web::exposeScene(host->scene());
#endif
    // The frame loop owns the running game: in the browser it outlives this call.
    auto session = std::make_shared<Session>();
    session->audio = std::move(audio);
    session->window = std::move(window);
    session->clipboard = std::move(clipboard);
    session->host = std::move(host);
    session->replay = replay.has_value();
    session->input = std::make_unique<platform::sdl::PointerInput>(session->host->scene());
    platform::sdl::runFrameLoop([session](double dt) { return frame(*session, dt); });
    return 0;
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
#ifdef __EMSCRIPTEN__
    // The reason is on the console; the page must not stay blank.
    if (code != 0) platform::web::showEndScreen("游戏无法启动，请刷新页面重试");
#endif
    SDL_Quit();
    return code;
}
