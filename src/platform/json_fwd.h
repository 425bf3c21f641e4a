#pragma once

// The JSON record type by name, for headers that only pass records on: a file that builds or reads one
// includes platform/json.h, which parses far slower.

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Plain records as JSON: members keep field order, output is compact.
using Json = nlohmann::ordered_json;

}  // namespace platform
