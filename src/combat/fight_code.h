#pragma once

// Fight codes: everything a fight starts from, as text a person can paste, so the fight can be played
// again exactly. A code is "DR1-" followed by base64url (no padding) of a 4-byte big-endian length and the
// deflated compact JSON of the start state. Reading a code checks every part: a damaged, truncated or
// foreign code is a FightCodeError with a one-line reason, never a crash.

#include <stdexcept>
#include <string>

#include "core/fight_start.h"

// A code that cannot be read, with the reason in words.
class FightCodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string encodeFightCode(const FightStart& start);
// Throws FightCodeError when the code is not a readable fight code of this version.
FightStart decodeFightCode(const std::string& code);
