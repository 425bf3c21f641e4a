#pragma once

// Daily result codes: the day of a daily challenge and every choice its player made, with the line-up
// position the run claims, as text to paste: "DD1-" and the framing every code of the game shares. The
// date alone makes the run, so the choices make the rest of it: the removal window's entries struck at its
// start, and before each fight the offer taken and the phase of the frame clock when the fight began (a
// fight plays the same only from the same phase). Reading checks every part; a bad code is a FightCodeError.

#include <cstdint>
#include <string>
#include <vector>

#include "combat/fight_code.h"

// A code that reads whole but whose run, played again, does not reach the position it claims.
class DailyCodeForged : public FightCodeError {
public:
    using FightCodeError::FightCodeError;
};

struct DailyChoice {
    std::int32_t offer = 0;  // 0 to 2
    std::int32_t phase = 0;  // 0 to 2
};

struct DailyCode {
    std::string date;  // "YYYY-MM-DD"
    std::int32_t position = 0;
    // Entries of the removal window, by their place in it, in the order struck.
    std::vector<std::int32_t> strikes;
    std::vector<DailyChoice> choices;
};

// The most a code holds: the removal window's entries (36 at most) and fights (a line-up has at most 200).
inline constexpr std::size_t kMaxDailyStrikes = 36;
inline constexpr std::size_t kMaxDailyFights = 1000;

std::string encodeDailyCode(const DailyCode& code);
// Throws FightCodeError when the code is not a readable daily result code of this version.
DailyCode decodeDailyCode(const std::string& code);
