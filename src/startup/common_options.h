#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace startup {

// The options both programs take; empty where the command line does not give them.
struct CommonOptions {
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
};

}  // namespace startup
