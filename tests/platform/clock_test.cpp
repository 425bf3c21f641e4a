/*
 * Checks the clocks and the date text functions in ticks, ten million to the second. The virtual
 * clock is tested against tick values worked out by hand, and the two real clocks only for order
 * and closeness, since their readings vary. The date tests go both ways: ticks to local text under
 * a chosen TZ, text to ticks, and then the two chained so that a written date must read back as
 * the same instant. TZ belongs to the whole process, so these tests change it only through a
 * scoped guard.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using platform::formatLocalDateTime;
using platform::kTicksPerSecond;
using platform::parseDateTime;
using platform::VirtualClock;

// Runs a test in a POSIX time zone (no tz database needed) and restores the previous one.
class TimeZone {
public:
    // The old value is copied before setenv runs, because the pointer from getenv may stop being
    // valid once the variable changes. tzset makes the C library take up the new TZ.
    explicit TimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~TimeZone() {
        // An unset TZ and a set one mean different things to the C library, so a variable that was
        // absent is removed again and not set to some text.
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

constexpr std::int64_t seconds(std::int64_t s) {
    return s * kTicksPerSecond;
}

// 2026-12-23T13:05:09Z.
constexpr std::int64_t kSample = seconds(1'798'031'109);

// Frame k starts at floor(k * 10^7 / 60) ticks. Frame 1 gives 166,666.67, so 166,666; frame -1
// gives -166,666.67, which floors down to -166,667 where plain integer division would give
// -166,666. In the last row k * 10^7 would be 6 * 10^19, beyond 64 bits, although the result of
// 10^18 fits.
TEST(VirtualClock, FrameTimesAreFlooredSixtieths) {
    const struct {
        std::int64_t frame;
        std::int64_t ticks;
    } cases[] = {
        {0, 0},
        {1, 166'666},
        {2, 333'333},
        {3, 500'000},
        {59, 9'833'333},
        {60, 10'000'000},
        {61, 10'166'666},
        {-1, -166'667},
        {216'000, 36'000'000'000},                       // one hour
        {6'000'000'000'000, 1'000'000'000'000'000'000},  // no overflow of k * 10^7
    };
    for (const auto& c : cases)
        EXPECT_EQ(VirtualClock::ticksAtFrame(c.frame), c.ticks) << "frame " << c.frame;
}

// The time must follow from the frame number and not from a running sum: 120 steps of 166,666
// ticks would add up to 19,999,920, short of the 20,000,000 expected here.
TEST(VirtualClock, AdvancesOneFrameAtATime) {
    VirtualClock clock;
    EXPECT_EQ(clock.nowTicks(), 0);
    for (int i = 0; i < 120; ++i)
        clock.advanceFrame();
    EXPECT_EQ(clock.frame(), 120);
    EXPECT_EQ(clock.nowTicks(), seconds(2));
    clock.setFrame(7);
    EXPECT_EQ(clock.nowTicks(), VirtualClock::ticksAtFrame(7));
}

TEST(BootClock, NeverGoesBack) {
    platform::BootClock clock;
    std::int64_t last = clock.nowTicks();
    EXPECT_GT(last, 0);
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t now = clock.nowTicks();
        // Equal readings are allowed, since two calls may fall within the same tick.
        EXPECT_GE(now, last);
        last = now;
    }
}

TEST(SystemWallClock, CountsFromTheUnixEpoch) {
    const auto expected =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::int64_t got = platform::SystemWallClock().nowTicks() / kTicksPerSecond;
    EXPECT_NEAR(static_cast<double>(got), static_cast<double>(expected), 5.0);
}

// POSIX zone strings count the offset westward, so "CET-1" is one hour ahead of UTC and prints
// +01:00, while "NST3:30" prints -03:30. The July row falls under the summer rule and prints
// +02:00. Fractions of a second are floored: tick -1 belongs to 23:59:59 of the day before the
// epoch, where rounding toward zero would print 00:00:00.
TEST(DateTime, FormatsLocalTimeWithItsOffset) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "under emscripten the local zone is JavaScript's, fixed at start; TZ is not read";
#endif
    const struct {
        const char* tz;
        std::int64_t ticks;
        const char* text;
    } cases[] = {
        {"UTC0", kSample, "2026-12-23T13:05:09+00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", kSample, "2026-12-23T14:05:09+01:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", seconds(1'782'910'800), "2026-07-01T15:00:00+02:00"},
        {"IST-5:30", kSample, "2026-12-23T18:35:09+05:30"},
        {"NST3:30", kSample, "2026-12-23T09:35:09-03:30"},
        {"UTC0", 0, "1970-01-01T00:00:00+00:00"},
        {"UTC0", -1, "1969-12-31T23:59:59+00:00"},
        {"UTC0", kSample + kTicksPerSecond - 1, "2026-12-23T13:05:09+00:00"},
    };
    for (const auto& c : cases) {
        TimeZone zone(c.tz);
        EXPECT_EQ(formatLocalDateTime(c.ticks), c.text) << c.tz;
    }
}

// The instants are whole seconds because the text holds no fraction and could not give one back.
// Among them are a leap day in 2000, the last second of 2099 and a time before the epoch.
TEST(DateTime, RoundTripsInEveryZone) {
    for (const char* tz : {"UTC0", "CET-1CEST,M3.5.0,M10.5.0/3", "IST-5:30", "NST3:30", "AAA+11"}) {
        TimeZone zone(tz);
        for (std::int64_t t : {std::int64_t{0}, kSample, seconds(951'782'400), seconds(4'102'444'799),
                               seconds(-86'400 * 365)}) {
            EXPECT_EQ(parseDateTime(formatLocalDateTime(t)), t) << tz << " " << formatLocalDateTime(t);
        }
    }
}

// The offset is subtracted from the written time, and the date may change with it: 12:05:09+23:00
// on the 24th is 13:05:09Z on the 23rd. An offset of -00:00 counts as zero.
TEST(DateTime, ParsesAnyOffset) {
    const struct {
        const char* text;
        std::int64_t ticks;
    } cases[] = {
        {"2026-12-23T13:05:09Z", kSample},
        {"2026-12-23T14:05:09+01:00", kSample},
        {"2026-12-23T08:35:09-04:30", kSample},
        {"2026-12-24T12:05:09+23:00", kSample},
        {"2026-12-23T13:05:09-00:00", kSample},
        {"1970-01-01T00:00:00Z", 0},
        {"1969-12-31T23:59:59Z", -kTicksPerSecond},
        {"2024-02-29T00:00:00Z", seconds(1'709'164'800)},
        {"2000-02-29T12:00:00Z", seconds(951'825'600)},
        {"0000-01-01T00:00:00Z", seconds(-62'167'219'200)},
        {"9999-12-31T23:59:59Z", seconds(253'402'300'799)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDateTime(c.text), c.ticks) << c.text;
}

// The form is strict: capital T and Z, a colon in the offset, no fraction, and nothing before or
// after. Ranges follow the calendar, so 29 February is refused in 1900, which was no leap year,
// and second 60 is refused too. The text with an embedded NUL is built with an explicit length, or
// it would end at the NUL.
TEST(DateTime, RejectsMalformedText) {
    const std::string cases[] = {
        "",
        "2026-12-23",
        "2026-12-23T14:05:09",
        "2026-12-23 14:05:09+01:00",
        "2026-12-23t14:05:09+01:00",
        "2026-12-23T14:05:09z",
        "2026-12-23T14:05:09.5Z",
        "2026-12-23T14:05:09+0100",
        "2026-12-23T14:05:09+01",
        "2026-12-23T14:05:09+01:00 ",
        " 2026-12-23T14:05:09+01:00",
        "2026-12-23T14:05:09+01:00Z",
        "2026-12-23T14:05:09UTC",
        "26-12-23T14:05:09+01:00",
        "+2026-12-23T14:05:09Z",
        "2026-1a-23T14:05:09+01:00",
        "2026/12/23T14:05:09+01:00",
        "2026-00-10T00:00:00Z",
        "2026-13-01T00:00:00Z",
        "2026-12-00T00:00:00Z",
        "2026-12-32T00:00:00Z",
        "2026-02-29T00:00:00Z",
        "1900-02-29T00:00:00Z",
        "2026-04-31T00:00:00Z",
        "2026-12-23T24:00:00Z",
        "2026-12-23T23:60:00Z",
        "2026-12-23T23:59:60Z",
        "2026-12-23T14:05:09+24:00",
        "2026-12-23T14:05:09+01:60",
        "2026-12-23T14:05:09*01:00",
        "2026-12-23T14:05:09+-1:00",
        "2026-12-23T14:-5:09+01:00",
        std::string("2026-12-23T14:05:09\0+01:00", 25),
        "２０２６-12-23T14:05:09Z",
        "not a date at all, not at all",
    };
    for (const std::string& text : cases)
        EXPECT_EQ(parseDateTime(text), std::nullopt) << text;
}

// The writer keeps four-digit years by falling back to UTC at their ends, so the reader takes an instant
// only while its UTC date has four digits: just outside, west of 9999 or east of 0000, it is malformed.
TEST(DateTime, InstantsAtTheEndsOfTheYearsReadBackOrAreRefused) {
    const struct {
        const char* text;
        bool readable;
    } cases[] = {
        {"9999-12-31T23:59:59-08:30", false}, {"9999-12-31T23:59:59-00:01", false},
        {"9999-12-31T15:29:59-08:30", true},  {"9999-12-31T23:59:59+08:30", true},
        {"0000-01-01T00:00:00+00:01", false}, {"0000-01-01T05:44:59+05:45", false},
        {"0000-01-01T05:45:00+05:45", true},  {"0000-01-01T00:00:00-11:00", true},
    };
    for (const auto& c : cases) {
        const std::optional<std::int64_t> parsed = parseDateTime(c.text);
        EXPECT_EQ(parsed.has_value(), c.readable) << c.text;
        if (!parsed) continue;
        // These zones push the local year over both ends. 9999-12-31T15:29:59-08:30 is 23:59:59Z,
        // which in BBB-14 would already be year 10000, and the first instant of year 0000 would
        // fall in the year before it in AAA+11.
        for (const char* tz : {"UTC0", "AAA+11", "BBB-14", "NPT-5:45", "HST10"}) {
            TimeZone zone(tz);
            EXPECT_EQ(parseDateTime(formatLocalDateTime(*parsed)), parsed) << c.text << " in " << tz;
        }
    }
}

// Saved text may be damaged anywhere: every truncation and every single-character change is handled.
TEST(DateTime, DamagedTextNeverBreaksTheParser) {
    const std::string valid = "2026-12-23T14:05:09+01:00";
    for (std::size_t n = 0; n < valid.size(); ++n)
        EXPECT_EQ(parseDateTime(valid.substr(0, n)), std::nullopt);
    for (std::size_t i = 0; i < valid.size(); ++i) {
        for (const char c : std::string("09:-+TZ x\0\xff", 11)) {
            std::string damaged = valid;
            damaged[i] = c;
            // Some changes leave a valid date, such as a 9 in the fourth place giving 2029, so
            // acceptance is no failure by itself. What was accepted must then survive being
            // written and read again.
            const std::optional<std::int64_t> parsed = parseDateTime(damaged);
            if (parsed) {
                EXPECT_EQ(parseDateTime(formatLocalDateTime(*parsed)), parsed) << damaged;
            }
        }
    }
}

}  // namespace
