#pragma once

#include <nlohmann/json.hpp>

namespace platform {

// Plain records as JSON: members keep field order, output is compact.
using Json = nlohmann::ordered_json;

}  // namespace platform
