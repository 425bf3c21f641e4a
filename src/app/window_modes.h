#pragma once

// The game window's modes and what they share. The desktop program offers every mode from its command line
// (app/main.cpp); the page is started without one and only plays (app/page_main.cpp), so the offscreen modes
// (app/offscreen_modes.cpp) stay out of its download.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/fight_code.h"
#include "platform/simulated_ad_service.h"
#include "scene/game_host.h"
#include "startup/common_options.h"

namespace platform {
class Audio;
struct FontFace;
namespace sdl {
class SdlWindow;
}
}  // namespace platform

// What the window is started with: the options both programs share, the simulated adverts, and the mode
// asked for (a screenshot of N frames after the clicks, a frame benchmark, a fight code's replay, or play).
struct WindowOptions {
    startup::CommonOptions common;
    platform::SimulatedAdMode ads = platform::SimulatedAdMode::Ok;
    std::string screenshot;
    int frames = 0;
    std::vector<std::string> clicks;
    int benchFrames = 0;
    std::optional<std::string> replay;
};

// The pieces every mode is built from: the drawing target (a canvas-sized surface offscreen, or a window),
// the options of its host, the host itself, and the start of its game; each returns nothing (null, false)
// once it has told why it cannot.
std::unique_ptr<platform::sdl::SdlWindow> openTarget(bool offscreen, const platform::FontFace& font);
HostOptions hostOptionsFor(const WindowOptions& options, bool offscreen, bool replaying);
std::unique_ptr<GameHost> openHost(const HostOptions& options, platform::Audio& audio);
bool startGame(GameHost& host, const std::optional<FightStart>& replay);

// The modes, each returning the program's exit status.
int play(const WindowOptions& options, const platform::FontFace& font);
int replay(const WindowOptions& options, const platform::FontFace& font, const FightStart& start);
int screenshot(const WindowOptions& options, const platform::FontFace& font,
               const std::optional<FightStart>& replay);
int bench(const WindowOptions& options, const platform::FontFace& font);

// Runs a mode with the game's Chinese font (every mode draws text), tells any failure, and shuts the
// backend down; the exit status.
int runWindow(const std::function<int(const platform::FontFace&)>& mode);
