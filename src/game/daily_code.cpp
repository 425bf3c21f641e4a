/*
 * Turns the record of a daily run into text to paste and back. Writing puts the fields into a
 * small JSON object and hands its text to packCode; reading gets the object from unpackCode under
 * the same prefix, then checks the version first and each field before it enters the result. A
 * failed check throws, so a caller never receives a half-filled DailyCode. The run is not played
 * here: a well-formed code may still claim a position it does not reach.
 */
#include "game/daily_code.h"

#include "combat/code_text.h"
#include "persistence/run_history.h"
#include "platform/json.h"

namespace {

using platform::Json;

constexpr const char* kPrefix = "DD1-";
constexpr int kVersion = 1;

// An integer member within [lo, hi]; the place in the message.
std::int32_t boundedOf(const Json& value, const std::string& where, std::int64_t lo, std::int64_t hi) {
    // An unsigned number above INT64_MAX is turned away before the signed read, which would make
    // it negative. The type test comes first, so text or a fraction never reaches that read.
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) ||
        value.get<std::int64_t>() < lo || value.get<std::int64_t>() > hi) {
        throw FightCodeError(where + " is out of range: must be " + std::to_string(lo) + " to " +
                             std::to_string(hi));
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

const Json& listOf(const Json& root, const char* name, const std::string& what, std::size_t most) {
    // The size is tested before an entry is read, which bounds the loops of the caller. The result
    // refers into root, so root must outlive it.
    if (!root.contains(name) || !root[name].is_array() || root[name].size() > most)
        throw FightCodeError("the code's " + what + " are not a list of at most " + std::to_string(most));
    return root[name];
}

}  // namespace

// Each choice is one digit, offer x 3 + phase.
std::string encodeDailyCode(const DailyCode& code) {
    Json choices = Json::array();
    for (const DailyChoice& c : code.choices)
        choices.push_back(c.offer * 3 + c.phase);
    return packCode(kPrefix, Json{{"v", kVersion},
                                  {"d", code.date},
                                  {"p", code.position},
                                  {"s", code.strikes},
                                  {"c", std::move(choices)}}
                                 .dump());
}

DailyCode decodeDailyCode(const std::string& text) {
    const Json root = unpackCode(kPrefix, "daily result code", "daily challenge", text);
    if (!root.contains("v") || root["v"] != kVersion)
        throw FightCodeError("the code was made by another version of the game");
    DailyCode code;
    if (!root.contains("d") || !root["d"].is_string() || !history::isUtcDay(root["d"].get<std::string>()))
        throw FightCodeError("the code's date is not a day YYYY-MM-DD");
    code.date = root["d"].get<std::string>();
    if (!root.contains("p")) throw FightCodeError("the code claims no position");
    code.position =
        boundedOf(root["p"], "the code's position", 0, static_cast<std::int64_t>(kMaxDailyFights));
    const Json& strikes = listOf(root, "s", "strikes", kMaxDailyStrikes);
    for (std::size_t i = 0; i < strikes.size(); ++i) {
        code.strikes.push_back(boundedOf(strikes[i], "the code's strike " + std::to_string(i), 0,
                                         static_cast<std::int64_t>(kMaxDailyStrikes) - 1));
    }
    const Json& choices = listOf(root, "c", "choices", kMaxDailyFights);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const std::int32_t c = boundedOf(choices[i], "the code's choice " + std::to_string(i), 0, 8);
        // The reverse of the encoder's digit: 7 gives offer 2 and phase 1. The limit of 8 is 2 x 3
        // + 2, so both parts land in 0 to 2.
        code.choices.push_back(DailyChoice{c / 3, c % 3});
    }
    return code;
}
