#include "scene/game_host.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/log.h"
#include "scene/daily_replay.h"
#include "scene/game_scene.h"

std::optional<std::int64_t> midnightOfDate(const std::string& date) {
    if (date.size() != 10) return std::nullopt;
    return platform::parseDateTime(date + "T00:00:00Z");
}

GameHost::GameHost(const HostOptions& options, platform::Audio& audio)
    : log_(options.log),
      virtualTime_(options.virtualTime),
      presentation_(options.presentation),
      timer_(virtualClock_),
      fixedWall_(platform::SystemWallClock().nowTicks()),
      cosmetic_(platform::cosmeticSeed(options.seed)),
      clipboard_(options.clipboard ? options.clipboard : &recordingClipboard_),
      tweens_(scene_),
      oddsMode_(options.odds) {
    timer_.setLog(log_);
    if (options.scriptedRandom) {
        auto scripted = std::make_unique<platform::ScriptedRandom>(platform::gameplaySeed(options.seed));
        scripted_ = scripted.get();
        random_ = std::move(scripted);
    } else {
        auto seeded = std::make_unique<platform::SeededRandom>(platform::gameplaySeed(options.seed));
        seeded_ = seeded.get();
        random_ = std::move(seeded);
    }
    if (options.store) {
        prefs_ = options.store;
    } else if (options.dataDir.empty()) {
        ownedPrefs_ = std::make_unique<platform::MemoryPrefStore>();
    } else {
        auto store = std::make_unique<platform::SqlitePrefStore>(platform::prefStorePath(options.dataDir));
        movedAside_ = store->movedAside();
        if (options.onStoreCommitted) store->onCommitted(options.onStoreCommitted);
#ifdef __EMSCRIPTEN__
        // The browser has no threads: its saves land before the frame goes on, and the copy to lasting
        // storage follows each of them.
        ownedPrefs_ = std::move(store);
#else
        // A save costs the frame no disk time: a writer thread commits it.
        ownedPrefs_ = std::make_unique<platform::BackgroundPrefStore>(std::move(store));
#endif
    }
    if (!prefs_) prefs_ = ownedPrefs_.get();
    if (!options.date.empty()) {
        const std::optional<std::int64_t> midnight = midnightOfDate(options.date);
        if (!midnight)
            throw std::invalid_argument("the date must be YYYY-MM-DD, not \"" + options.date + "\"");
        fixedWall_.set(*midnight);
    }
    const platform::Clock& clock = virtualClock_;
    platform::WallClock& wall = virtualTime_ ? static_cast<platform::WallClock&>(fixedWall_) : systemWall_;
    if (presentation_) {
        scene_.root().addChild("Timer");
        buildScene(scene_, audio);
    }
    if (options.simulatedAds) {
        ads_ = std::make_unique<platform::SimulatedAdService>(scene_, clock, *options.simulatedAds);
    } else {
        auto scripted = std::make_unique<platform::ScriptedAdService>();
        scriptedAds_ = scripted.get();
        ads_ = std::move(scripted);
    }
    loop_ = std::make_unique<platform::FrameLoop>(
        scene_, tweens_, [this] { timer_.Tick(); }, ads_.get());
    Services services{clock,
                      timer_,
                      wall,
                      *random_,
                      cosmetic_,
                      *prefs_,
                      audio,
                      scene_,
                      tweens_,
                      *ads_,
                      [this] { quit_ = true; },
                      *clipboard_,
                      log_};
    game_ = std::make_unique<C_Fight>(services);
    if (presentation_) bindScene(scene_, *game_);
    game_->replayInHost = [this](const FightStart& start) {
        if (!replay(start)) return false;
        game_->click_StartFight();
        return true;
    };
    game_->setRandomInHost = [this](const platform::Random::State& state) {
        if (!seeded_) return false;
        seeded_->setState(state);
        return true;
    };
    game_->replayDailyInHost = [](const std::string& code) { return replayDailyCode(code); };
    if (oddsMode_ != OddsMode::Off)
        odds_ = std::make_unique<OddsEstimator>(options.oddsThreads, options.oddsFights, log_);
}

// The odds' threads are stopped first; the controller goes before the scheduler whose pending callbacks refer
// to it, which are dropped unrun.
GameHost::~GameHost() {
    odds_.reset();
    game_->finishSaves();
}

void GameHost::start() {
    game_->Start();
    // Without presentation the scene is empty by design; with it, a missing name is a fault of the scene.
    if (!presentation_) return;
    for (const std::string& name : game_->missingWidgets)
        log_.warning("scene: nothing named '" + name + "' to bind; what it shows stays blank");
}

void GameHost::reseed(std::uint64_t seed) {
    // The generator is overwritten in place because the game was handed this very object. Gameplay
    // and cosmetic draws have separate streams, so one does not shift the other.
    if (seeded_) *seeded_ = platform::SeededRandom(platform::gameplaySeed(seed));
    if (scripted_) scripted_->reseed(platform::gameplaySeed(seed));
    cosmetic_ = platform::SeededRandom(platform::cosmeticSeed(seed));
}

void GameHost::frame(double dt) {
    if (virtualTime_) {
        fixedWall_.advanceSeconds(dt);
        period(dt);
    } else {
        realTicks_ += std::llround(std::max(dt, 0.0) * static_cast<double>(platform::kTicksPerSecond));
        const long long due = platform::VirtualClock::frameAtTicks(realTicks_ + 1) - 1;
        if (due - periods_ > kMaxPeriodsPerFrame) periods_ = due - kMaxPeriodsPerFrame;
        for (; periods_ < due; ++periods_)
            period(1.0 / platform::FrameLoop::kFramesPerSecond);
    }
    if (oddsMode_ == OddsMode::Background && tendOdds()) {
        if (const auto odds = odds_->poll()) deliverOdds(*odds);
    }
}

// The advert reports are asked last: the service locks to count them.
long long GameHost::quietFrames(long long steps) const {
    if (!virtualTime_ || presentation_ || stepObserver_ || oddsMode_ == OddsMode::Background) return 0;
    if (timer_.traced() || !scriptedAds_ || steps <= 0) return 0;
    const std::int64_t now = virtualClock_.frame();
    // Frames before the one whose steps reach the busy frame, and in which no tween starts or ends.
    const long long frames = (timer_.nextBusyFrame(now) - now - 1) / steps;
    if (frames <= 0) return 0;
    const double dt = 1.0 / platform::FrameLoop::kFramesPerSecond;
    const long long idle = tweens_.idleAdvances(dt, frames * steps) / steps;
    return idle > 0 && ads_->pendingReports() == 0 ? idle : 0;
}

// The skipped frames would each tend the saves, with nothing changed between them: the busy frame's own
// tending after its steps stands for them.
long long GameHost::advance(long long limit) {
    if (limit <= 0) return 0;
    const long long steps = game_->fightSteps();
    const long long quiet = limit > 1 ? std::min(quietFrames(steps), limit - 1) : 0;
    if (quiet > 0) {
        const std::int64_t now = virtualClock_.frame();
        const double dt = 1.0 / platform::FrameLoop::kFramesPerSecond;
        timer_.TickQuietly(now + 1, now + quiet * steps);
        virtualClock_.setFrame(now + quiet * steps);
        tweens_.advanceIdle(quiet * steps, dt);
        for (long long i = 0; i < quiet; ++i)
            fixedWall_.advanceSeconds(dt);
    }
    frame();
    return quiet + 1;
}

void GameHost::period(double dt) {
    const int steps = game_->fightSteps();
    for (int i = 0; i < steps; ++i) {
        // A fight that ended within the period leaves the rest of it to the game's own pace.
        if (i > 0 && game_->FightIsEnd) break;
        virtualClock_.advanceFrame();
        loop_->step(dt);
        if (stepObserver_) stepObserver_();
    }
    // A save that failed in the background because the store file vanished is made good at once.
    game_->tendSaves();
    // Paused: nothing of the game moves, but what was destroyed still goes.
    if (steps == 0) scene_.flushDestroys();
}

// Returns true when the estimator is set to the offer now awaiting a choice. A new offer serial
// starts a new estimate; the same serial leaves the present one alone. Hidden odds or no pending
// choice cancel it.
bool GameHost::tendOdds() {
    if (!odds_) return false;
    C_Fight& g = *game_;
    if (!g.showOdds || !g.offerAwaitsChoice()) {
        odds_->cancel();
        return false;
    }
    if (odds_->offer() != g.offerSerial) odds_->start(captureOddsState(g), g.offerSerial);
    return true;
}

void GameHost::deliverOdds(const OfferOdds& odds) {
    std::array<int, kOddsFigures> percents{};
    // Win rates become whole percents, halves rounded away from zero: 0.125 gives 13.
    for (int k = 0; k < kOddsFigures; ++k)
        percents[static_cast<std::size_t>(k)] = static_cast<int>(std::lround(odds.winRate(k) * 100.0));
    game_->receiveOfferOdds(odds.offer, percents);
}

// Unlike the poll in frame(), this waits for the estimate. It returns nothing if there is no offer
// to estimate.
std::optional<OfferOdds> GameHost::waitForOdds() {
    if (!tendOdds()) return std::nullopt;
    const auto odds = odds_->wait();
    if (odds) deliverOdds(*odds);
    return odds;
}

bool GameHost::replay(const FightStart& start) {
    // Refused before anything changes: a replay needs the virtual clock, a seeded generator whose
    // state can be set, and no fight or replay under way.
    if (!virtualTime_ || !seeded_ || !game_->FightIsEnd || game_->replaying) return false;
    // The next frame of the code's phase: the clock only moves on, and the fight runs as it did.
    const std::int64_t now = virtualClock_.frame();
    // The remainder can be negative, hence the added 3. At frame 100 with phase 0, (0 - 1) % 3 is
    // -1, which becomes 2, so the clock goes to 102; with phase 1 it stays at 100.
    virtualClock_.setFrame(now + ((start.phase - now % 3) % 3 + 3) % 3);
    seeded_->setState(start.random);
    game_->replayFight(start);
    return true;
}
