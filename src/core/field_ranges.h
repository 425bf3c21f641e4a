#pragma once

// The range of every record field that outside input may set: the driver's `set` and `give`, fight codes,
// the simulator's fight files and saves all hold a value to these, so no source accepts what another
// refuses (a load clamps instead). A field not listed takes any 32-bit value.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/records.h"

// An inclusive range of a 32-bit field.
struct FieldRange {
    std::int32_t min = std::numeric_limits<std::int32_t>::min();
    std::int32_t max = std::numeric_limits<std::int32_t>::max();

    constexpr bool contains(std::int64_t value) const { return value >= min && value <= max; }
    // The nearest value within the range: what a load keeps of a stored value outside it.
    constexpr std::int32_t clamp(std::int32_t value) const { return std::clamp(value, min, max); }
    // "must be 1 to 999", the words of a refusal.
    std::string mustBe() const { return "must be " + std::to_string(min) + " to " + std::to_string(max); }
};

namespace field_range {

inline constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

// A skill's level and cap.
inline constexpr FieldRange kSkillLv{1, kTopSkillLv};
// A fighter's stats: the floors the fight keeps them at.
inline constexpr FieldRange kHpMax{10, kTop};
inline constexpr FieldRange kHp{0, kTop};
inline constexpr FieldRange kPower{1, kTop};
inline constexpr FieldRange kAttackCD{1, kTop};
inline constexpr FieldRange kCrt{0, kTop};
inline constexpr FieldRange kEvd{0, kTop};
// A status slot's stacks.
inline constexpr FieldRange kBuff{0, kTop};
// An equipment piece's stars.
inline constexpr FieldRange kStar{1, 6};
// Wins counted in the third world: they stop counting at 500.
inline constexpr FieldRange kThirdWorldWins{0, 500};

}  // namespace field_range
