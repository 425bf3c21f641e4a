#include "persistence/equip_save_data.h"

#include <limits>

#include "platform/json.h"

using platform::Json;

namespace {

Json toJson(const EquipData& e) {
    Json j;
    j["Name"] = e.Name;
    j["Id"] = e.Id;
    j["Info"] = e.Info;
    j["Star"] = e.Star;
    j["HpMax"] = e.HpMax;
    j["Power"] = e.Power;
    j["Attack_CD"] = e.Attack_CD;
    j["Crt"] = e.Crt;
    j["Evd"] = e.Evd;
    j["whichBuWei"] = e.whichBuWei;
    j["Skills_ID"] = e.Skills_ID;
    j["Skills_Lv"] = e.Skills_Lv;
    return j;
}

// An integer that fits in 32 bits.
bool intOf(const Json& v, std::int32_t& out) {
    if (!v.is_number_integer()) return false;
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
bool readInt(const Json& j, const char* name, std::int32_t& out) {
    const auto it = j.find(name);
    return it == j.end() || intOf(*it, out);
}

bool readText(const Json& j, const char* name, std::string& out) {
    const auto it = j.find(name);
    if (it == j.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// A skill array of up to three integers; missing places keep the record's default.
bool readTriple(const Json& j, const char* name, std::array<std::int32_t, 3>& out) {
    const auto it = j.find(name);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() > 3) return false;
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (!intOf((*it)[i], out[i])) return false;
    }
    return true;
}

std::optional<EquipData> fromJson(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    EquipData e;
    bool ok = readText(j, "Name", e.Name) && readInt(j, "Id", e.Id) && readText(j, "Info", e.Info) &&
              readInt(j, "Star", e.Star) && readInt(j, "HpMax", e.HpMax) && readInt(j, "Power", e.Power) &&
              readInt(j, "Crt", e.Crt) && readInt(j, "Evd", e.Evd) &&
              readInt(j, "whichBuWei", e.whichBuWei) && readTriple(j, "Skills_ID", e.Skills_ID) &&
              readTriple(j, "Skills_Lv", e.Skills_Lv);
    if (const auto it = j.find("Attack_CD"); ok && it != j.end()) {
        ok = it->is_number();
        if (ok) e.Attack_CD = it->get<double>();
    }
    if (!ok) return std::nullopt;
    return e;
}

}  // namespace

std::string equipSaveJson(const tEquipSaveData& data) {
    Json j;
    j["tInEquipData"] = Json::array();
    for (const EquipData& e : data.tInEquipData)
        j["tInEquipData"].push_back(toJson(e));
    j["AllUEquipData"] = Json::array();
    for (const EquipData& e : data.AllUEquipData)
        j["AllUEquipData"].push_back(toJson(e));
    return j.dump();
}

ParsedEquipSave parseEquipSave(const std::string& text) {
    ParsedEquipSave parsed;
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return parsed;
    const auto worn = j.find("tInEquipData");
    const auto bag = j.find("AllUEquipData");
    if (worn == j.end() || bag == j.end() || !worn->is_array() || !bag->is_array()) return parsed;
    parsed.readable = true;
    for (const Json& entry : *worn) {
        std::optional<EquipData> e = fromJson(entry);
        if (!e) {
            ++parsed.malformed;
            e = EquipData{};
            e->Id = -1;
        }
        parsed.data.tInEquipData.push_back(std::move(*e));
    }
    for (const Json& entry : *bag) {
        if (std::optional<EquipData> e = fromJson(entry)) {
            parsed.data.AllUEquipData.push_back(std::move(*e));
        } else {
            ++parsed.malformed;
        }
    }
    return parsed;
}
