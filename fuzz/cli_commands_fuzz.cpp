// A script for the headless driver is outside text: whatever its lines, the driver answers each one
// (a result, nothing, or an error line) and never crashes. The game keeps its preferences in memory.
//
// Time is the one thing bounded here: a `frames`, `seconds` or `fight` line that would run more frames
// than the input has left (kFrameBudget per input) is cut to what is left, so one input runs in
// milliseconds, not hours. Lines the driver rejects reach it untouched.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/driver.h"
#include "platform/log.h"

namespace {

// The frames one input may run: a minute of game time.
constexpr long long kFrameBudget = 3600;
// The driver's rules: 60 frames a second, counts up to the largest int, 36000 frames for a bare `fight`.
constexpr long long kFramesPerSecond = 60;
constexpr long long kMaxCount = std::numeric_limits<int>::max();
constexpr long long kDefaultFightFrames = 36000;

// A line's first two words, split as the driver splits them, and whether more words follow.
struct Line {
    std::string_view command;
    std::string_view argument;
    bool extraWords = false;
};

Line split(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r";
    Line line;
    std::size_t begin = text.find_first_not_of(kBlank);
    if (begin == std::string_view::npos) return line;
    std::size_t end = std::min(text.find_first_of(kBlank, begin), text.size());
    line.command = text.substr(begin, end - begin);
    begin = text.find_first_not_of(kBlank, end);
    if (begin == std::string_view::npos) return line;
    end = std::min(text.find_first_of(kBlank, begin), text.size());
    line.argument = text.substr(begin, end - begin);
    line.extraWords = text.find_first_not_of(kBlank, end) != std::string_view::npos;
    return line;
}

// The frames a time line runs, or -1 for a line that runs none: not a time line, or one the driver
// rejects (its counts stop at kMaxCount).
long long framesRunBy(const Line& line) {
    if (line.extraWords) return -1;
    if (line.command == "fight" && line.argument.empty()) return kDefaultFightFrames;
    const char* first = line.argument.data();
    const char* last = first + line.argument.size();
    if (line.command == "frames" || line.command == "fight") {
        long long count = 0;
        const auto [end, error] = std::from_chars(first, last, count);
        return error == std::errc() && end == last && count >= 0 && count <= kMaxCount ? count : -1;
    }
    if (line.command == "seconds") {
        double value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last || !std::isfinite(value) || value < 0) return -1;
        const double count = std::ceil(value * kFramesPerSecond - 1e-9);
        return count <= static_cast<double>(kMaxCount) ? static_cast<long long>(std::max(count, 0.0)) : -1;
    }
    return -1;
}

// The script with its time lines held to the budget.
std::string bounded(std::string_view script) {
    std::string out;
    long long left = kFrameBudget;
    while (!script.empty()) {
        const std::size_t newline = std::min(script.find('\n'), script.size());
        const std::string_view text = script.substr(0, newline);
        script.remove_prefix(std::min(newline + 1, script.size()));
        const Line line = split(text);
        const long long asked = framesRunBy(line);
        if (asked > left) {
            out += line.command == "fight" ? "fight " : "frames ";
            out += std::to_string(left);
        } else {
            out += text;
        }
        if (asked > 0) left -= std::min(asked, left);
        out += '\n';
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::setLogSink([](platform::LogLevel, const std::string&) {});
    std::istringstream script(bounded(std::string_view(reinterpret_cast<const char*>(data), size)));
    // The answers are dropped: a stream without a buffer swallows them.
    std::ostream out(nullptr);
    cli::Driver driver(cli::DriverOptions{}, out, out);
    driver.run(script);
    return 0;
}
