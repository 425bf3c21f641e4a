#pragma once

// Everything one running game needs, wired together: platform services, the scene with its content,
// the controller and the frame loop. The window, the headless driver and the tests each own one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/c_fight.h"
#include "core/timer.h"
#include "platform/audio.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "platform/random.h"
#include "platform/rewarded_video.h"
#include "platform/scene.h"
#include "platform/scripted_ad_service.h"
#include "platform/simulated_ad_service.h"
#include "platform/tween.h"
#include "scene/odds_estimator.h"

// How a host estimates the odds of each skill offer: not at all (worker games, most tests), in the
// background from the moment an offer shows (the window), or only when asked through waitForOdds
// (headless runs, whose outputs must not depend on how fast threads are).
enum class OddsMode { Off, Background, OnRequest };

struct HostOptions {
    std::uint64_t seed = 1;
    // Virtual time (frame k at floor(k * 10^7 / 60) ticks) instead of the boot clock.
    bool virtualTime = false;
    // The SQLite store in this folder; empty keeps preferences in memory.
    std::string dataDir;
    // A store the caller owns and keeps alive, used instead of either (tests that reopen a game on one
    // store, or wrap a store to make it fail).
    platform::PrefStore* store = nullptr;
    // Forced draws for tests: a ScriptedRandom gameplay stream.
    bool scriptedRandom = false;
    // Off: no scene content, so no widgets, tweens or floating texts; outcomes stay the same.
    bool presentation = true;
    // The simulated advertising service with its overlay (the window); absent, the scripted one that
    // reports nothing by itself (headless runs and tests). A report reaches the game at the start of the
    // next game step (frame), never inside the service's call; only the driver's `ad` command, which queues
    // a report on the scripted service and delivers it at once, makes it arrive between steps.
    std::optional<platform::SimulatedAdOptions> simulatedAds;
    // Called after every change that reached the SQLite store (a commit, or a write outside one).
    std::function<void()> onStoreCommitted;
    // Where this game's warnings and errors go; none sends them to standard error.
    platform::LogSink log;
    // The system clipboard; none keeps copied text in the host's recording clipboard.
    platform::Clipboard* clipboard = nullptr;
    OddsMode odds = OddsMode::Off;
    // Threads that play the odds' fights (the browser build plays them on its one thread).
    int oddsThreads = 1;
    int oddsFights = OddsEstimator::kFightsPerFigure;
    // With virtual time, the UTC date ("YYYY-MM-DD") the wall clock starts on, at midnight; empty: now.
    // The host throws std::invalid_argument for a text that is not such a date.
    std::string date{};
};

// The instant of midnight UTC of a date "YYYY-MM-DD"; nothing for any other text.
std::optional<std::int64_t> midnightOfDate(const std::string& date);

class GameHost {
public:
    // Throws std::runtime_error with a one-line cause and remedy when the store cannot be opened.
    GameHost(const HostOptions& options, platform::Audio& audio);
    ~GameHost();

    // The controller's start-up handler (consent, then the game).
    void start();
    // Restarts both random streams from `seed`, as if the host had been built with it (a scripted gameplay
    // stream keeps its queue and restarts its fallback).
    void reseed(std::uint64_t seed);
    // One shown frame of dt seconds of real time. The game runs on the frame clock: each 1/60 s period runs
    // the game steps the controller asks for (fightSteps: 1 outside a fight, the fight speed during one, 0
    // while paused), each on a clock moved on by exactly one frame: first the advert reports queued since the
    // step before, then a scheduler tick, tweens and destroys, so a fight seen at any speed is the fight its
    // code replays. On virtual time every call is one period; otherwise real time accumulates and only its
    // whole periods run, at most kMaxPeriodsPerFrame of them (the rest of a stall is let go, so a slow frame
    // never makes the next one slower). The wall clock (and what counts real time by it) advances by dt.
    void frame(double dt = 1.0 / platform::FrameLoop::kFramesPerSecond);
    static constexpr long long kMaxPeriodsPerFrame = 4;
    // At most `limit` (at least one) frames on virtual time, exactly as that many frame() calls would run
    // them, stopping after the first frame in which the game has something to do: frames before it in
    // which nothing is due are not stepped one by one but passed in one go (on a host without
    // presentation, traces or background odds; elsewhere this is one frame()), and the saves are tended
    // once, after the last frame, for all of them. Returns the frames run.
    long long advance(long long limit);
    // Called after every game step, for traces.
    void setStepObserver(std::function<void()> observer) { stepObserver_ = std::move(observer); }
    // Sets a fight code's fight up to be played from its start: the virtual clock at the next frame of the
    // code's phase, the gameplay stream at its state, the controller's replayFight; the fight starts with
    // click_StartFight (or StartFight). False (and nothing done) on a host with no virtual time or a scripted
    // stream, or while a fight runs.
    bool replay(const FightStart& start);
    // Waits for the odds of the offer on show, hands them to the game and returns them; nothing when no
    // offer waits for a choice, the setting is off, or the host estimates no odds.
    std::optional<OfferOdds> waitForOdds();
    // The estimator of the odds, or nullptr on a host that estimates none.
    OddsEstimator* odds() { return odds_.get(); }

    C_Fight& game() { return *game_; }
    platform::Scene& scene() { return scene_; }
    platform::Tweens& tweens() { return tweens_; }
    Timer& timer() { return timer_; }
    bool presentation() const { return presentation_; }
    platform::RewardedVideoService& ads() { return *ads_; }
    // The scripted advertising service, or nullptr when the host was built with the simulated one.
    platform::ScriptedAdService* scriptedAds() { return scriptedAds_; }
    platform::PrefStore& prefs() { return *prefs_; }
    platform::Random& random() { return *random_; }
    platform::Random& cosmetic() { return cosmetic_; }
    platform::Clipboard& clipboard() { return *clipboard_; }
    const platform::Log& log() const { return log_; }
    // What was copied last, when the host keeps copies itself (no system clipboard given).
    const platform::RecordingClipboard& recordingClipboard() const { return recordingClipboard_; }
    // The scripted gameplay stream, or nullptr when the host was built with a seeded one.
    platform::ScriptedRandom* scripted() { return scripted_; }
    platform::VirtualClock* virtualClock() { return virtualTime_ ? &virtualClock_ : nullptr; }
    platform::FixedWallClock* fixedWall() { return virtualTime_ ? &fixedWall_ : nullptr; }
    bool quitRequested() const { return quit_; }
    // A store that could not be read and was moved aside at start-up (empty if none).
    const std::string& movedAsideStore() const { return movedAside_; }

private:
    // Starts the odds of a new offer and cancels those of an offer no longer open (or when the setting is
    // off); true when the odds of the offer on show are being estimated or ready.
    bool tendOdds();
    void deliverOdds(const OfferOdds& odds);

    // One frame period: the game steps the controller asks for.
    void period(double dt);
    // How many whole frames of `steps` game steps from now on would do nothing but pass the game's quiet
    // clocks.
    long long quietFrames(long long steps) const;

    platform::Log log_;
    bool virtualTime_;
    bool presentation_;
    // Real time shown so far, in ticks, and the frame periods run (or let go) for it: the window's frames.
    std::int64_t realTicks_ = 0;
    long long periods_ = 0;
    std::function<void()> stepObserver_;
    // The game clock, headless and in the window alike: frame k at floor(k * 10^7 / 60) ticks.
    platform::VirtualClock virtualClock_;
    Timer timer_;
    platform::SystemWallClock systemWall_;
    platform::FixedWallClock fixedWall_;
    std::unique_ptr<platform::Random> random_;
    platform::ScriptedRandom* scripted_ = nullptr;
    platform::SeededRandom* seeded_ = nullptr;
    platform::SeededRandom cosmetic_;
    platform::RecordingClipboard recordingClipboard_;
    platform::Clipboard* clipboard_;
    std::unique_ptr<platform::PrefStore> ownedPrefs_;
    platform::PrefStore* prefs_ = nullptr;
    std::string movedAside_;
    platform::Scene scene_;
    platform::Tweens tweens_;
    std::unique_ptr<platform::RewardedVideoService> ads_;
    platform::ScriptedAdService* scriptedAds_ = nullptr;
    std::unique_ptr<platform::FrameLoop> loop_;
    std::unique_ptr<C_Fight> game_;
    OddsMode oddsMode_;
    // Destroyed before the game: its threads read only their own copy of the game's state.
    std::unique_ptr<OddsEstimator> odds_;
    bool quit_ = false;
};
