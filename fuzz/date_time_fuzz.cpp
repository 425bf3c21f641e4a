// A save's time stamp is text read back from the store. Whatever text parses must name an instant that
// the local formatter writes in a form that parses back to the very same instant, in every time zone:
// whole hours, half and quarter hours, far east and far west, a negative summer time, and historical
// offsets with seconds.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace {

constexpr const char* kZones[] = {
    "UTC0",                 // no offset
    "Asia/Shanghai",        // China Standard Time
    "America/St_Johns",     // -3:30 with summer time
    "Asia/Kathmandu",       // +5:45
    "Australia/Lord_Howe",  // a half-hour summer time
    "Pacific/Kiritimati",   // +14, and a day skipped in 1994
    "Pacific/Pago_Pago",    // -11
    "Europe/Dublin",        // a negative summer time in winter
    "Africa/Monrovia",      // -0:44:30 until 1972
};

[[noreturn]] void fail(const std::string& input, const char* zone, const std::string& written,
                       std::int64_t instant) {
    std::fprintf(stderr,
                 "date_time: \"%s\" is %lld ticks, written in %s as \"%s\", which does not read back\n",
                 input.c_str(), static_cast<long long>(instant), zone, written.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int64_t> instant = platform::parseDateTime(text);
    if (!instant) return 0;
    for (const char* zone : kZones) {
        setenv("TZ", zone, 1);
        tzset();
        const std::string written = platform::formatLocalDateTime(*instant);
        const std::optional<std::int64_t> back = platform::parseDateTime(written);
        if (!back || *back != *instant) fail(text, zone, written, *instant);
    }
    return 0;
}
