#pragma once

// What one fight starts from, kept by the controller at each fight's start so the fight can be played again
// exactly: both fighters as they enter it, the gameplay stream's state, and the phase of the headless
// clock's frame at its start. Frames are 166666 or 166667 ticks long in a pattern that repeats every three
// frames (500000 ticks), so the phase decides which clocks fire in the same frame, and a fight started at
// any frame of the same phase runs the same.

#include <array>
#include <cstdint>

#include "core/records.h"
#include "platform/random.h"

struct FightStart {
    std::array<ManPtr, 2> fighters{};
    platform::Random::State random{};
    // The start frame modulo 3.
    std::int32_t phase = 0;
    // False when the gameplay stream had forced draws pending: such a fight cannot be played again.
    bool replayable = false;
};
