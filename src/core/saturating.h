#pragma once

// Saturating game arithmetic. The game's integers are 32-bit, but the values it accepts (a maximal life, a
// level far past its cap, a stored total) can push a sum, a product or a truncated real past the 32-bit
// range. These operations stop at the limits instead: the result is the exact value clamped to
// [INT32_MIN, INT32_MAX], and a real is truncated toward zero only after it is clamped (NaN gives 0).

#include <cmath>
#include <cstdint>
#include <limits>

namespace sat {

inline constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A wide integer held to the 32-bit range.
constexpr std::int32_t clamp(std::int64_t value) {
    return value > kMax ? kMax : value < kMin ? kMin : static_cast<std::int32_t>(value);
}

constexpr std::int32_t add(std::int32_t a, std::int32_t b) {
    return clamp(static_cast<std::int64_t>(a) + b);
}

constexpr std::int32_t sub(std::int32_t a, std::int32_t b) {
    return clamp(static_cast<std::int64_t>(a) - b);
}

constexpr std::int32_t mul(std::int32_t a, std::int32_t b) {
    return clamp(static_cast<std::int64_t>(a) * b);
}

// -a; the negation of INT32_MIN is INT32_MAX.
constexpr std::int32_t neg(std::int32_t a) {
    return clamp(-static_cast<std::int64_t>(a));
}

// A real truncated toward zero, clamped first; NaN counts as 0.
constexpr std::int32_t toInt(double value) {
    if (value != value) return 0;
    if (value >= 2147483647.0) return kMax;
    if (value <= -2147483648.0) return kMin;
    return static_cast<std::int32_t>(value);
}

}  // namespace sat
