/*
 * Turns equipment between its in-memory pieces and JSON text. Both directions walk the same field
 * list through forEachEquipField, so a stored field is written and read under one name, while the
 * skill places are split into two parallel arrays. Reading goes from the whole text to each entry
 * to each member: a bad outer shape gives up at once, a bad entry costs only itself. Skills come
 * back as bare Id and Lv records, not working skills.
 */
#include "persistence/equip_save_data.h"

#include <array>
#include <limits>
#include <optional>

#include "core/base_equip.h"
#include "platform/json.h"

using platform::Json;

namespace {

// A skill place as it is stored: the identifier and level, with no skill made from them yet.
SkillPtr storedSkill(std::int32_t id, std::int32_t lv) {
    auto skill = makeHandle<BaseSkill>();
    skill->Id = id;
    skill->Lv = lv;
    return skill;
}

// An empty worn slot, stored as every save has stored it: a piece of Id -1 whose places hold 0 at level 0.
BaseEquip emptySlot() {
    BaseEquip e;
    e.Id = -1;
    for (SkillPtr& place : e.Skills)
        place = storedSkill(0, 0);
    return e;
}

Json toJson(const BaseEquip& e) {
    Json j;
    forEachEquipField([&](const EquipField& f, auto member) {
        if (!f.stored) return;
        if constexpr (isEquipSkillsMember<decltype(member)>) {
            std::array<std::int32_t, 3> ids{}, levels{};
            for (std::size_t i = 0; i < e.Skills.size(); ++i) {
                // A null place becomes Id -1 at level 0, so both arrays keep three entries and
                // index i means the same place in each.
                ids[i] = e.Skills[i] ? e.Skills[i]->Id : -1;
                levels[i] = e.Skills[i] ? e.Skills[i]->Lv : 0;
            }
            j["Skills_ID"] = ids;
            j["Skills_Lv"] = levels;
        } else {
            j[f.name] = e.*member;
        }
    });
    return j;
}

// An integer that fits in 32 bits.
bool intOf(const Json& v, std::int32_t& out) {
    if (!v.is_number_integer()) return false;
    // Unsigned values are tested before the signed read, which could wrap them:
    // 18446744073709551615 would turn into -1 and pass the range check. Here it is refused, as is
    // 2147483648, one above the limit.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(u);
        return true;
    }
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(i);
    return true;
}

// Members: a missing one keeps the record's default, one of another type fails the record.
bool read(const Json& v, std::int32_t& out) {
    return intOf(v, out);
}

bool read(const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

bool read(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

// Whole numbers are accepted too, so 5 reads as 5.0.
bool read(const Json& v, double& out) {
    if (!v.is_number()) return false;
    out = v.get<double>();
    return true;
}

// A skill array of up to three integers; missing places keep the record's default.
bool readTriple(const Json& j, const char* name, std::array<std::int32_t, 3>& out) {
    const auto it = j.find(name);
    if (it == j.end()) return true;
    // A fourth entry would have no place in `out`, so a longer array fails the record instead of
    // being cut.
    if (!it->is_array() || it->size() > 3) return false;
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (!intOf((*it)[i], out[i])) return false;
    }
    return true;
}

std::optional<BaseEquip> fromJson(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    BaseEquip e;
    bool ok = true;
    forEachEquipField([&](const EquipField& f, auto member) {
        // After the first failure the remaining fields are skipped, and the half-filled piece is
        // dropped below.
        if (!ok || !f.stored) return;
        if constexpr (isEquipSkillsMember<decltype(member)>) {
            // Places absent from the text stay at Id 0 and level 0, not the -1 written for a null
            // place: Skills_ID [7] gives 7, 0, 0.
            std::array<std::int32_t, 3> ids{}, levels{};
            ok = readTriple(j, "Skills_ID", ids) && readTriple(j, "Skills_Lv", levels);
            for (std::size_t i = 0; i < e.Skills.size(); ++i)
                e.Skills[i] = storedSkill(ids[i], levels[i]);
        } else {
            const auto it = j.find(f.name);
            ok = it == j.end() || read(*it, e.*member);
        }
    });
    if (!ok) return std::nullopt;
    return e;
}

}  // namespace

std::string equipSaveJson(const tEquipSaveData& data) {
    static const BaseEquip kEmptySlot = emptySlot();
    Json j;
    // Set even when there are no pieces: the reader needs both keys to hold arrays, or it treats
    // the whole text as unreadable.
    j["tInEquipData"] = Json::array();
    for (const EquipPtr& e : data.tInEquipData)
        j["tInEquipData"].push_back(toJson(e ? *e : kEmptySlot));
    j["AllUEquipData"] = Json::array();
    for (const EquipPtr& e : data.AllUEquipData)
        j["AllUEquipData"].push_back(toJson(e ? *e : kEmptySlot));
    return j.dump();
}

ParsedEquipSave parseEquipSave(const std::string& text) {
    ParsedEquipSave parsed;
    // With exceptions turned off, bad text yields a discarded value, tested next.
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return parsed;
    const auto worn = j.find("tInEquipData");
    const auto bag = j.find("AllUEquipData");
    if (worn == j.end() || bag == j.end() || !worn->is_array() || !bag->is_array()) return parsed;
    parsed.readable = true;
    for (const Json& entry : *worn) {
        std::optional<BaseEquip> e = fromJson(entry);
        if (!e) {
            ++parsed.malformed;
            e = emptySlot();
        }
        parsed.data.tInEquipData.push_back(std::make_shared<BaseEquip>(std::move(*e)));
    }
    for (const Json& entry : *bag) {
        if (std::optional<BaseEquip> e = fromJson(entry)) {
            parsed.data.AllUEquipData.push_back(std::make_shared<BaseEquip>(std::move(*e)));
        } else {
            ++parsed.malformed;
        }
    }
    return parsed;
}
