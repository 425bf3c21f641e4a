// A fight file for `simulate --fight` is outside text: any text is refused with the place of its fault
// (std::invalid_argument), or read; a file that reads plays one short simulated fight without a fault.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "cli/simulate.h"
#include "platform/json.h"

namespace {

// Ten seconds of game time: the fight is what is fuzzed, not its length.
constexpr int kMaxFrames = 600;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const platform::Json json = platform::Json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    cli::FightPlan plan;
    try {
        plan = cli::parseFightPlan(json);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    cli::SimulateOptions options;
    options.count = 1;
    options.threads = 1;
    options.maxFrames = kMaxFrames;
    cli::simulateFights(plan, options);
    return 0;
}
