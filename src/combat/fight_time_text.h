#pragma once

// The fight clock's text: seconds with two decimals, as printf's "%.2f" writes them in the C locale (the
// exact value rounded half to even), written every frame of a fight without going through printf.

#include <array>
#include <string_view>

using FightTimeBuffer = std::array<char, 32>;

// The text of `seconds` in `buffer`; empty if it does not fit.
std::string_view fightTimeText(double seconds, FightTimeBuffer& buffer);
