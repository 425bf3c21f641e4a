// A daily result code is text a player pastes. Any text is refused with a FightCodeError or read; a code
// that reads writes a code that reads back to the very same code.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/daily_code.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    DailyCode code;
    try {
        code = decodeDailyCode(text);
    } catch (const FightCodeError&) {
        return 0;
    }
    const std::string written = encodeDailyCode(code);
    if (encodeDailyCode(decodeDailyCode(written)) != written) {
        std::fprintf(stderr, "daily_code: \"%s\" does not write back the same code\n", text.c_str());
        std::abort();
    }
    return 0;
}
