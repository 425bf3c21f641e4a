#pragma once

// The range of every value the game accepts from outside (the driver's `give` and `set`, fight codes, the
// simulator's fight files, saves), stated once so that every source applies the same one.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/records.h"

struct FieldRange {
    std::int32_t min = std::numeric_limits<std::int32_t>::min();
    std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr bool holds(std::int32_t v) const { return v >= min && v <= max; }
    constexpr std::int32_t clamp(std::int32_t v) const { return std::clamp(v, min, max); }
};

namespace field_ranges {

inline constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Skills: a level from 1 to the highest any skill reaches.
inline constexpr FieldRange kSkillLv{1, kTopSkillLv};
// Equipment: one to six stars; its stats are any 32-bit integer (wearing saturates them).
inline constexpr FieldRange kEquipStar{1, 6};
// Fighters: the floors the stat changes keep.
inline constexpr FieldRange kHpMax{10, kIntMax};
inline constexpr FieldRange kHp{0, kIntMax};
inline constexpr FieldRange kPower{1, kIntMax};
inline constexpr FieldRange kAttackCD{1, kIntMax};
inline constexpr FieldRange kCrt{0, kIntMax};
inline constexpr FieldRange kEvd{0, kIntMax};

}  // namespace field_ranges
