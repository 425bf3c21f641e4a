// A fight code built from fields: two fighters with stats anywhere in their ranges (often at an end),
// skills at any level, worn pieces of any stats, any random state and clock phase. The code must read
// back, and its fight plays for at most kMaxFrames frames without a fault: no effect chain may overflow
// the stack or run without end, and no sum may overflow. The first byte forces "生命溢击" on either side.

#include <cstddef>
#include <cstdint>

#include "fight_fields.h"
#include "platform/log.h"
#include "scene/duel.h"

namespace {

// Ten seconds of game time a fight: past the first sudden-death blows.
constexpr int kMaxFrames = 600;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static DuelWorker worker;
    fight_fields::FieldReader in(data, size);
    const std::uint8_t force = in.byte();
    fight_fields::playFields(*worker.host, in, force & 1, force & 2, kMaxFrames);
    return 0;
}
