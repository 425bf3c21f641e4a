// The saturating game arithmetic: exact inside the 32-bit range, held at its limits outside it.

#include "core/saturating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Each row is computed while the table is built, and its label names the row that fails. The limit
// rows sit just past the range as well as far beyond it: 0 minus the minimum is 2147483648, one
// above the maximum, so it is held at 2147483647.
TEST(Saturating, IntegerOperationsStopAtTheLimits) {
    const struct {
        const char* what;
        std::int32_t got, want;
    } cases[] = {
        {"add inside", sat::add(2, 3), 5},
        {"add over the top", sat::add(kMax, 4), kMax},
        {"add two maxima", sat::add(kMax, kMax), kMax},
        {"add under the bottom", sat::add(kMin, -1), kMin},
        {"add back from the top", sat::add(kMax, -1), kMax - 1},
        {"sub inside", sat::sub(10, 650), -640},
        {"sub under the bottom", sat::sub(kMin, 650), kMin},
        {"sub a minimum", sat::sub(0, kMin), kMax},
        {"mul inside", sat::mul(7, 1000), 7000},
        {"mul of a maximal power", sat::mul(7, kMax), kMax},
        {"mul negative", sat::mul(-7, kMax), kMin},
        {"mul two minima", sat::mul(kMin, kMin), kMax},
        {"neg inside", sat::neg(5), -5},
        {"neg of the minimum", sat::neg(kMin), kMax},
        {"clamp above", sat::clamp(std::int64_t{1} << 40), kMax},
        {"clamp below", sat::clamp(-(std::int64_t{1} << 40)), kMin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

// The order matters because converting a double outside the 32-bit range to an integer is
// undefined in C++. Truncation goes toward zero, so -2.9 gives -2, and 489.99999999999994 stays
// 489 instead of being rounded up. NaN compares false with both limits, so it needs a result of
// its own, which is 0.
TEST(Saturating, RealsAreClampedBeforeTheyAreTruncated) {
    const struct {
        double value;
        std::int32_t want;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {489.99999999999994, 489},
        {2147483646.9, kMax - 1},
        {2147483647.5, kMax},
        {2.28e9, kMax},
        {-2147483648.9, kMin},
        {-1e300, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    // The comparison is between integers, so the NaN row works like the others; the double is only
    // printed on failure.
    for (const auto& c : cases)
        EXPECT_EQ(sat::toInt(c.value), c.want) << c.value;
}

}  // namespace
