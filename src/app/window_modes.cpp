// The window's shared part: the drawing target, the host, the start of its game, and the interactive frame
// loop that plays the player's game or a fight code's fight.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

#include "app/window_modes.h"
#include "platform/audio.h"
#include "platform/font_finder.h"
#include "platform/frame_runner.h"
#include "platform/front_end.h"
#include "platform/pref_store.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/sdl/sdl_window.h"

namespace {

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
    return game.FightIsEnd && !game.replaying && game.view.image_DamageCensus &&
           !game.view.image_DamageCensus->visible;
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

// The window (the player's game, or a fight code's fight played back): the frame loop owns the running
// game, and in the browser it outlives this call. The sound device opens once the store is open, so a data
// folder that cannot be used is told before the sound library says anything.
int interactive(const WindowOptions& options, const platform::FontFace& font,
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

}  // namespace

// The drawing target of a mode: a canvas-sized surface offscreen, or a window on the desktop; nullptr once
// the reason it cannot open is told.
std::unique_ptr<platform::sdl::SdlWindow> openTarget(bool offscreen, const platform::FontFace& font) {
    try {
        return offscreen ? platform::sdl::SdlWindow::openOffscreen(font)
                         : platform::sdl::SdlWindow::openWindow(font);
    } catch (const std::runtime_error& e) {
        if (offscreen) {
            std::fprintf(stderr, "duelrun: cannot start offscreen rendering (%s)\n", e.what());
        } else {
            std::fprintf(
                stderr,
                "duelrun: cannot open a window (%s); run it in a desktop session, or under xvfb-run\n",
                e.what());
        }
        return nullptr;
    }
}

// What the host of a mode is built with. An offscreen mode (screenshot, benchmark) and a replay run on
// virtual time from seed 1 and keep nothing unless a data folder is given. A screenshot shows the odds of an
// open offer once they are all in, so the picture is the same every time; the window shows them as they
// come.
HostOptions hostOptionsFor(const WindowOptions& options, bool offscreen, bool replaying) {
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
        std::fprintf(stderr, "duelrun: %s\n", e.what());
        return nullptr;
    }
    if (!host->movedAsideStore().empty()) {
        std::fprintf(stderr,
                     "duelrun: the save could not be read; it was kept at %s and a new one was started\n",
                     host->movedAsideStore().c_str());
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
        std::fputs("duelrun: the fight code could not be played\n", stderr);
        return false;
    }
    host.game().click_StartFight();
    return true;
}

// Play mode: the player's game in a window.
int play(const WindowOptions& options, const platform::FontFace& font) {
    return interactive(options, font, std::nullopt);
}

// Replay mode: a fight code's fight in a window, one game frame per shown frame, so it runs frame for frame
// as headless; closing its statistics ends the program.
int replay(const WindowOptions& options, const platform::FontFace& font, const FightStart& start) {
    return interactive(options, font, start);
}

int runWindow(const std::function<int(const platform::FontFace&)>& mode) {
    int code = 1;
    try {
        const std::optional<platform::FontFace> font = platform::findChineseFont();
        if (font) {
            code = mode(*font);
        } else {
            std::fprintf(stderr, "%s\n", platform::kNoChineseFontMessage);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "duelrun: %s\n", e.what());
    }
    // The reason is on the console; the page must not stay blank.
    if (code != 0) platform::showEndScreen([] { return "游戏无法启动，请刷新页面重试"; });
    platform::sdl::shutDown();
    return code;
}
