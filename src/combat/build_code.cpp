/*
 * Turns a fighter and its worn pieces into one text and back. Encoding puts the version under "v",
 * the fighter under "m" and [name, star] pairs under "e", and packCode frames the dump. Decoding
 * checks the same keys in that order and throws at the first fault, so no half-read build is
 * returned.
 */
#include "combat/build_code.h"

#include "combat/code_text.h"
#include "platform/json.h"

namespace {

using platform::Json;

constexpr const char* kPrefix = "DB1-";
constexpr int kVersion = 1;
// The six worn slots, and the longest item name the game could have.
constexpr std::size_t kMaxItems = 6;
constexpr std::size_t kMaxItemName = 200;

}  // namespace

std::string encodeBuildCode(const BaseMan& fighter,
                            const std::vector<std::pair<std::string, std::int32_t>>& worn) {
    Json items = Json::array();
    for (const auto& [name, star] : worn)
        items.push_back(Json::array({name, star}));
    return packCode(kPrefix,
                    Json{{"v", kVersion}, {"m", fighterJson(fighter)}, {"e", std::move(items)}}.dump());
}

BuildCode decodeBuildCode(const std::string& code) {
    const Json root = unpackCode(kPrefix, "build code", "fighter", code);
    if (!root.contains("v") || root["v"] != kVersion)
        throw FightCodeError("the code was made by another version of the game");
    if (!root.contains("m")) throw FightCodeError("the code holds no fighter");
    BuildCode build;
    build.fighter = fighterOf(root["m"], 0);
    // A missing "e" becomes a null value and fails the array test below; a fighter wearing nothing
    // carries an empty list instead.
    const Json& items = root.contains("e") ? root["e"] : Json();
    if (!items.is_array() || items.size() > kMaxItems)
        throw FightCodeError("the code's worn pieces are not a list of at most 6");
    for (const Json& item : items) {
        // Types are tested before values are read. The star is compared as 64 bits, since
        // 4294967297 cut to 32 bits would pass as 1.
        if (!item.is_array() || item.size() != 2 || !item[0].is_string() ||
            item[0].get<std::string>().size() > kMaxItemName || !item[1].is_number_integer() ||
            item[1].get<std::int64_t>() < 1 || item[1].get<std::int64_t>() > 6)
            throw FightCodeError("the code's worn pieces are damaged");
        build.items.emplace_back(item[0].get<std::string>(), item[1].get<std::int32_t>());
    }
    return build;
}
