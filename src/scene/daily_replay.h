#pragma once

// A daily result code's run played again from its start, in a headless game of its own that saves nothing:
// the day's run, the strikes and offers of the code taken in turn, each fight begun at the code's phase of
// the frame clock and played to its end; choices that run out at an offer give the run up there.

#include <string>

#include "core/c_fight.h"

// Throws FightCodeError when the code cannot be read or its choices do not fit its run, and DailyCodeForged
// when its run reaches another position than the code claims.
DailyResult replayDailyCode(const std::string& code);
