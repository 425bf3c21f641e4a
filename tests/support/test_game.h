#pragma once

// The game on a virtual clock with a memory store and forced gameplay draws, stepped frame by frame.

#include <memory>
#include <optional>

#include "core/c_fight.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "scene/game_host.h"

class TestGame {
public:
    // With `ads`, the simulated advertising service (overlay and all) instead of the scripted one.
    explicit TestGame(std::uint64_t seed = 1, std::optional<platform::SimulatedAdOptions> ads = std::nullopt);
    // The game on a store the test owns: a second TestGame on it is the game opened again.
    explicit TestGame(platform::PrefStore& store, std::uint64_t seed = 1);

    // The controller's start-up handler; with agreed = true the consent is stored first, so the game starts.
    void start(bool agreed = true);
    // Steps n frames; animated nodes then hold what the last one shows.
    void frames(int n);
    // Steps framesOf(seconds) frames.
    void seconds(double seconds);
    // The smallest number of frames covering `seconds` on the frame loop.
    static int framesOf(double seconds);
    // The frames stepped since the game was made.
    int frameCount() const { return frameCount_; }

    C_Fight& game() { return host_->game(); }
    C_Fight* operator->() { return &host_->game(); }
    GameHost& host() { return *host_; }
    platform::ScriptedRandom& random() { return *host_->scripted(); }
    platform::Scene& scene() { return host_->scene(); }
    platform::PrefStore& prefs() { return host_->prefs(); }

    // A new default fighter on side `where` (0 the player), put into tFighter.
    ManPtr fighter(int where);

private:
    platform::NullAudio audio_;
    std::unique_ptr<GameHost> host_;
    int frameCount_ = 0;
};
