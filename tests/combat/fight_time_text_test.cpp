#include "combat/fight_time_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

std::string printed(double seconds) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", seconds);
    return buffer;
}

std::string shown(double seconds) {
    FightTimeBuffer buffer;
    return std::string(fightTimeText(seconds, buffer));
}

// The clock's own values (0.017 a frame for an hour), values exactly half-way between hundredths (rounded
// to even, as printf does), values a hair either side of them, and the ones the exact path leaves to
// printf: printf's digits every time.
TEST(FightTimeText, WritesPrintfsDigits) {
    double clock = 0.0;
    for (int frame = 0; frame < 60 * 60 * 60; ++frame) {
        ASSERT_EQ(shown(clock), printed(clock)) << "frame " << frame;
        clock += 0.017;
    }
    for (const double v : {0.0,
                           0.005,
                           0.015,
                           0.125,
                           0.375,
                           0.625,
                           0.875,
                           1.125,
                           2.675,
                           1.005,
                           99.995,
                           0.994999,
                           0.995,
                           9.999,
                           59.99999,
                           1e11 + 0.125,
                           123456.785,
                           1e12,
                           1e20,
                           -0.001,
                           -2.5,
                           std::nextafter(0.125, 1.0),
                           std::nextafter(0.125, 0.0),
                           std::nextafter(2.5, 0.0)}) {
        EXPECT_EQ(shown(v), printed(v)) << v;
    }
    EXPECT_EQ(shown(0.125), "0.12");
    EXPECT_EQ(shown(0.375), "0.38");
}

}  // namespace
