#pragma once

// JSON records whole: building, reading and writing them.

#include <nlohmann/json.hpp>

#include "platform/json_fwd.h"
