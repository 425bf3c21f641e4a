#pragma once

// Build codes: a fighter as the player has built it (stats, skills with their levels, the names and stars
// of the pieces it wears), as text to paste, "DB1-" and the framing every code of the game shares. The
// fighter is read with the same checks as the fighters of a fight code; a bad code is a FightCodeError.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "combat/fight_code.h"
#include "core/records.h"

struct BuildCode {
    ManPtr fighter;
    // The worn pieces the fighter's stats and skills include: name and star.
    std::vector<std::pair<std::string, std::int32_t>> items;
};

// `worn` lists the pieces whose effects the fighter carries, name and star (none for a fighter built
// without them).
std::string encodeBuildCode(const BaseMan& fighter,
                            const std::vector<std::pair<std::string, std::int32_t>>& worn);
// Throws FightCodeError when the code is not a readable build code of this version.
BuildCode decodeBuildCode(const std::string& code);
