// The offscreen modes of the desktop program: a screenshot of the game after a few clicks, and the frame
// benchmark. The page has no command line to ask for them, so they stay out of its download.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/window_modes.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/frame_runner.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/sdl_window.h"
#include "scene/busy_fight.h"

namespace {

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

}  // namespace

// Screenshot mode: N frames offscreen (of the game after the clicks, or of a fight code's fight), the last
// one written as a PNG.
int screenshot(const WindowOptions& options, const platform::FontFace& font,
               const std::optional<FightStart>& replay) {
    const auto window = openTarget(true, font);
    if (!window) return 1;
    platform::NullAudio audio;
    const auto host = openHost(hostOptionsFor(options, true, replay.has_value()), audio);
    if (!host) return 1;
    if (!startGame(*host, replay)) return 1;
    for (const std::string& name : options.clicks) {
        if (!clickWidget(host->scene(), name)) {
            std::fprintf(stderr, "duelrun: --click %s: no shown button or toggle of that name\n",
                         name.c_str());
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
int bench(const WindowOptions& options, const platform::FontFace& font) {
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
