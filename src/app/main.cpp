// The game window: duelrun [--data-dir DIR] [--seed N] [--ads ok|fail-load|fail-show]
// [--screenshot FILE --frames N [--click NAME ...]]. --ads picks how the simulated advertising service
// behaves. Normally a desktop window with the player's store; with --screenshot it renders N frames offscreen
// on virtual time with preferences in memory (unless --data-dir is given) and writes the last one as a PNG;
// --click presses the named buttons or toggles first, in order, as a player would.

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/pref_store.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_window.h"
#include "platform/simulated_ad_service.h"
#include "scene/game_host.h"

namespace {

constexpr const char* kUsage =
    "usage: duelrun [--data-dir DIR] [--seed N] [--ads ok|fail-load|fail-show] [--screenshot FILE --frames N "
    "[--click NAME ...]]";
constexpr int kMaxFrames = 1'000'000;

struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    platform::SimulatedAdMode ads = platform::SimulatedAdMode::Ok;
    std::string screenshot;
    int frames = 0;
    std::vector<std::string> clicks;
    bool help = false;
};

template <class T>
std::optional<T> number(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The options, or nothing when the command line is malformed.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    bool framesGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        std::string_view value = argv[++i];
        if (arg == "--data-dir" && !value.empty()) {
            options.dataDir = std::string(value);
        } else if (arg == "--seed" && number<std::uint64_t>(value)) {
            options.seed = number<std::uint64_t>(value);
        } else if (arg == "--ads" && platform::parseSimulatedAdMode(value)) {
            options.ads = *platform::parseSimulatedAdMode(value);
        } else if (arg == "--screenshot" && !value.empty()) {
            options.screenshot = std::string(value);
        } else if (arg == "--frames" && number<int>(value).value_or(0) > 0 &&
                   *number<int>(value) <= kMaxFrames) {
            options.frames = *number<int>(value);
            framesGiven = true;
        } else if (arg == "--click" && !value.empty()) {
            options.clicks.emplace_back(value);
        } else {
            return std::nullopt;
        }
    }
    if (options.screenshot.empty() == framesGiven) return std::nullopt;
    if (!options.clicks.empty() && options.screenshot.empty()) return std::nullopt;
    return options;
}

// Presses a shown button, or flips a shown toggle, of that name; false when there is none.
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

int run(const Options& options) {
    std::optional<platform::sdl::FontFace> font = platform::sdl::findChineseFont();
    if (!font) {
        std::cerr << platform::sdl::kNoChineseFontMessage << '\n';
        return 1;
    }
    bool screenshot = !options.screenshot.empty();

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
    if (!screenshot) audio = platform::sdl::SdlAudio::open();
    if (!audio) audio = std::make_unique<platform::NullAudio>();

    HostOptions hostOptions;
    hostOptions.seed = options.seed.value_or(screenshot ? 1 : freshSeed());
    hostOptions.virtualTime = screenshot;
    hostOptions.simulatedAds = platform::SimulatedAdOptions{options.ads};
    hostOptions.dataDir = options.dataDir.value_or(screenshot ? std::string() : platform::defaultDataDir());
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

    platform::sdl::PointerInput input(host->scene());
    host->start();
    for (const std::string& name : options.clicks) {
        if (!clickWidget(host->scene(), name)) {
            std::cerr << "duelrun: --click " << name << ": no shown button or toggle of that name\n";
            return 1;
        }
    }
    if (screenshot) {
        for (int frame = 0; frame < options.frames && !host->quitRequested(); ++frame) {
            window->pollEvents(input);
            host->frame();
            window->drawAndPresent(host->scene(), input.pressed());
        }
        window->savePng(options.screenshot);
        return 0;
    }

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const double frameSeconds = 1.0 / platform::FrameLoop::kFramesPerSecond;
    Uint64 last = SDL_GetPerformanceCounter();
    while (window->pollEvents(input) && !host->quitRequested()) {
        Uint64 start = SDL_GetPerformanceCounter();
        // A long stall (a dragged window, a suspended machine) must not fling the tweens to their ends.
        double dt = std::min(static_cast<double>(start - last) / static_cast<double>(frequency), 0.1);
        last = start;
        host->frame(dt);
        if (host->quitRequested()) break;
        window->drawAndPresent(host->scene(), input.pressed());
        double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency);
        if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    if (options->help) {
        std::cout << kUsage << '\n';
        return 0;
    }
    int code = 1;
    try {
        code = run(*options);
    } catch (const std::exception& e) {
        std::cerr << "duelrun: " << e.what() << '\n';
    }
    SDL_Quit();
    return code;
}
