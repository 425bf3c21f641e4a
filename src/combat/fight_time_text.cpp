#include "combat/fight_time_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace {

// Hundredths are counted exactly below this many seconds; larger or odd values go through printf.
constexpr double kFastLimit = 1e12;

std::string_view general(double seconds, FightTimeBuffer& buffer) {
    const int n = std::snprintf(buffer.data(), buffer.size(), "%.2f", seconds);
    if (n < 0 || static_cast<std::size_t>(n) >= buffer.size()) return {};
    return {buffer.data(), static_cast<std::size_t>(n)};
}

}  // namespace

// fma gives the sign of seconds * 100 - k exactly (one rounding of the exact difference), so the whole
// hundredths and the half-way test are exact, as the decimal expansion printf rounds would give them.
std::string_view fightTimeText(double seconds, FightTimeBuffer& buffer) {
    if (!(seconds >= 0.0 && seconds < kFastLimit)) return general(seconds, buffer);
    auto hundredths = static_cast<long long>(seconds * 100.0);
    while (hundredths > 0 && std::fma(seconds, 100.0, -static_cast<double>(hundredths)) < 0.0)
        --hundredths;
    while (std::fma(seconds, 100.0, -static_cast<double>(hundredths + 1)) >= 0.0)
        ++hundredths;
    const double half = std::fma(seconds, 100.0, -(static_cast<double>(hundredths) + 0.5));
    if (half > 0.0 || (half == 0.0 && hundredths % 2 != 0)) ++hundredths;
    const long long whole = hundredths / 100;
    const auto fraction = static_cast<int>(hundredths % 100);
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 3, whole);
    if (error != std::errc{}) return {};
    end[0] = '.';
    end[1] = static_cast<char>('0' + fraction / 10);
    end[2] = static_cast<char>('0' + fraction % 10);
    return {buffer.data(), static_cast<std::size_t>(end + 3 - buffer.data())};
}
