#pragma once

// What every code of the game that a person pastes shares: its text form, PREFIX followed by base64url (no
// padding) of a 4-byte big-endian length and the deflated compact JSON it carries, and the fighter as such
// a code holds it. Fight codes, build codes and daily result codes differ only in their prefix and in what
// their JSON holds. Reading checks every part; a fault is a FightCodeError with a one-line reason.

#include <string>

#include "combat/fight_code.h"
#include "core/records.h"
#include "platform/json_fwd.h"

// `prefix` is the kind's letters, version and dash ("DR1-"); `kind` names it in messages ("fight code").
std::string packCode(const std::string& prefix, const std::string& json);
// The JSON object a code carries (`holds` names what it carries in the message of a code whose text is not
// JSON: "fight"). Throws FightCodeError when the text is not a readable code of this kind and version.
platform::Json unpackCode(const std::string& prefix, const std::string& kind, const std::string& holds,
                          const std::string& code);

// A code as a row of a window shows it: the prefix and the code's end around an ellipsis (what follows the
// prefix is much the same in every code); the whole code is far wider than the window.
std::string shortenedCode(const std::string& code);

// A fighter as codes hold it: its stats, status and skills with their levels and counters.
platform::Json fighterJson(const BaseMan& m);
// The fighter of `value` on `side` (0 the player); every field checked, with its place in the message.
ManPtr fighterOf(const platform::Json& value, int side);
