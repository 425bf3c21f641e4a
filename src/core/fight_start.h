#pragma once

// What one fight starts from, kept by the controller at each fight's start so the fight can be played again
// exactly: both fighters as they enter it, the gameplay stream's state, and the frame of the headless clock
// at its start (the clock's steps of 166666 or 166667 ticks repeat every three frames, so the phase decides
// which clocks fire in the same frame).

#include <array>
#include <cstdint>

#include "core/records.h"
#include "platform/random.h"

struct FightStart {
    std::array<ManPtr, 2> fighters{};
    platform::Random::State random{};
    std::int64_t frame = 0;
    // False when the gameplay stream had forced draws pending: such a fight cannot be played again.
    bool replayable = false;
};
