#pragma once

// The state snapshot of the headless driver: every game-state field of the controller by its own name,
// fighters with every field and their skills, equipment records and statistics lines, as JSON; and one
// value read or set by its path, field names and indices joined by dots ("tFighter.0.Skills.1.Lv").

#include <string_view>

#include "platform/json_fwd.h"

class C_Fight;

namespace cli {

using Json = platform::Json;

// The whole snapshot (what `dump` prints).
Json snapshot(C_Fight& game);

// The value at a path. Throws CommandError for a malformed path, an unknown field, an empty record on
// the way or an index out of range.
Json readPath(C_Fight& game, std::string_view path);

// Sets the number, boolean or text field at a path. Throws CommandError, and changes nothing, for the
// errors of readPath, a field that is not a number, boolean or text, a read-only field (catalogue tables,
// statistics, a skill's identity, a fighter's side), a value of the wrong type, or one out of the
// field's range (int32, and the floor or index range of fields the game relies on). Setting a field of
// a skill rebuilds its description text.
void writePath(C_Fight& game, std::string_view path, const Json& value);

}  // namespace cli
