#pragma once

// Varied duel builds drawn from a seed, and a started host for duels.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/audio.h"
#include "scene/duel.h"
#include "scene/game_host.h"

// Two builds of default-sized fighters with a few random skills each: stats near the defaults, zero to
// `maxSkills` skills a side at levels 1 to 5.
std::array<FighterBuild, 2> variedBuilds(std::uint64_t seed, int maxSkills = 3);

class TimerTrace;

// A started game on the virtual clock with its consent given, for duels; `trace`, if given, watches its
// scheduler from before the start.
class DuelHost {
public:
    explicit DuelHost(bool presentation = true, TimerTrace* trace = nullptr);
    GameHost& operator*() { return *host_; }
    GameHost* operator->() { return host_.get(); }

private:
    platform::NullAudio audio_;
    std::unique_ptr<GameHost> host_;
};
