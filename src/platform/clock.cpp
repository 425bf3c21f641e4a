#include "platform/clock.h"

// Index: tick helpers; BootClock; VirtualClock; SystemWallClock; civil-date arithmetic; date-time text.

#include <time.h>

#include <cstdio>

namespace platform {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

// Division rounding toward negative infinity (instants before 1970 are negative).
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t ticksOf(const timespec& ts) {
    return static_cast<std::int64_t>(ts.tv_sec) * kTicksPerSecond + ts.tv_nsec / 100;
}

}  // namespace

std::int64_t BootClock::nowTicks() const {
    timespec ts{};
#ifdef CLOCK_BOOTTIME
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0) return ticksOf(ts);
#endif
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ticksOf(ts);
}

// floor(k * 10^7 / 60), split as k = 60q + r so the product never overflows.
std::int64_t VirtualClock::ticksAtFrame(std::int64_t frame) {
    const std::int64_t q = floorDiv(frame, 60);
    const std::int64_t r = frame - q * 60;
    return q * kTicksPerSecond + r * kTicksPerSecond / 60;
}

std::int64_t VirtualClock::frameAtTicks(std::int64_t ticks) {
    // Frame 60q + m is at q seconds and floor(m * 10^7 / 60) ticks, which reaches r ticks once m >= 60r /
    // 10^7.
    const std::int64_t q = floorDiv(ticks, kTicksPerSecond);
    const std::int64_t r = ticks - q * kTicksPerSecond;
    return q * 60 + (r * 60 + kTicksPerSecond - 1) / kTicksPerSecond;
}

std::int64_t SystemWallClock::nowTicks() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ticksOf(ts);
}

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil-date algorithms).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

struct Civil {
    std::int64_t year;
    int month, day, hour, minute, second;
};

Civil civilFromSeconds(std::int64_t seconds) {
    const std::int64_t days = floorDiv(seconds, kSecondsPerDay);
    const std::int64_t secOfDay = seconds - days * kSecondsPerDay;
    const std::int64_t z = days + 719'468;
    const std::int64_t era = floorDiv(z, 146'097);
    const std::int64_t doe = z - era * 146'097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return Civil{year,
                 month,
                 day,
                 static_cast<int>(secOfDay / 3600),
                 static_cast<int>(secOfDay / 60 % 60),
                 static_cast<int>(secOfDay % 60)};
}

bool isLeap(std::int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(std::int64_t y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Exactly `count` ASCII digits at `pos` (no sign, no space, whatever the locale).
bool readDigits(const std::string& text, std::size_t pos, std::size_t count, int& out) {
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

}  // namespace

// The local fields are derived from the instant plus the whole-minute part of the local offset, so the text
// always names the same instant as its own offset says (even for historical offsets with seconds).
// Sub-second ticks are dropped: the text has whole seconds.
std::string formatLocalDateTime(std::int64_t ticks) {
    const std::int64_t seconds = floorDiv(ticks, kTicksPerSecond);
    long offsetMinutes = 0;
    const time_t t = static_cast<time_t>(seconds);
    tm local{};
    if (localtime_r(&t, &local) != nullptr) offsetMinutes = local.tm_gmtoff / 60;
    Civil c = civilFromSeconds(seconds + offsetMinutes * 60);
    // Near the ends of the four-digit years the local date may leave them; UTC keeps the text readable.
    if (c.year < 0 || c.year > 9999) {
        offsetMinutes = 0;
        c = civilFromSeconds(seconds);
    }
    const long absMinutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld",
                  static_cast<long long>(c.year), c.month, c.day, c.hour, c.minute, c.second,
                  offsetMinutes < 0 ? '-' : '+', absMinutes / 60, absMinutes % 60);
    return buf;
}

// Accepts exactly "YYYY-MM-DDTHH:MM:SS" followed by "Z" or "+HH:MM" / "-HH:MM": a real calendar date,
// hours 00-23, minutes and seconds 00-59, offset hours 00-23, naming an instant whose UTC date lies in the
// years 0000 to 9999. Anything else is malformed.
std::optional<std::int64_t> parseDateTime(const std::string& text) {
    if (text.size() != 20 && text.size() != 25) return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!readDigits(text, 0, 4, year) || text[4] != '-' || !readDigits(text, 5, 2, month) || text[7] != '-' ||
        !readDigits(text, 8, 2, day) || text[10] != 'T' || !readDigits(text, 11, 2, hour) ||
        text[13] != ':' || !readDigits(text, 14, 2, minute) || text[16] != ':' ||
        !readDigits(text, 17, 2, second)) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;

    int offsetSeconds = 0;
    if (text.size() == 20) {
        if (text[19] != 'Z') return std::nullopt;
    } else {
        const char sign = text[19];
        int offHours = 0, offMinutes = 0;
        if ((sign != '+' && sign != '-') || !readDigits(text, 20, 2, offHours) || text[22] != ':' ||
            !readDigits(text, 23, 2, offMinutes) || offHours > 23 || offMinutes > 59) {
            return std::nullopt;
        }
        offsetSeconds = (offHours * 60 + offMinutes) * 60 * (sign == '-' ? -1 : 1);
    }
    const std::int64_t local =
        daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    const std::int64_t utc = local - offsetSeconds;
    // The writer falls back to UTC where the local date leaves the four-digit years, so an instant is only
    // readable while its UTC date stays inside them ("9999-12-31T23:59:59-08:30" is in the year 10000).
    const std::int64_t utcYear = civilFromSeconds(utc).year;
    if (utcYear < 0 || utcYear > 9999) return std::nullopt;
    return utc * kTicksPerSecond;
}

}  // namespace platform
