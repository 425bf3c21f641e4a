#pragma once

// The stored form of equipment: the six worn slots and the bag, as plain records that map one to one onto
// the save's JSON text (member names and order are the field names and order).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct EquipData {
    std::string Name;
    std::int32_t Id = 0;
    std::string Info;
    std::int32_t Star = 1;
    std::int32_t HpMax = 0;
    std::int32_t Power = 0;
    double Attack_CD = 0.0;
    std::int32_t Crt = 0;
    std::int32_t Evd = 0;
    std::int32_t whichBuWei = 0;
    std::array<std::int32_t, 3> Skills_ID{};
    std::array<std::int32_t, 3> Skills_Lv{};
};

struct tEquipSaveData {
    std::vector<EquipData> tInEquipData;
    std::vector<EquipData> AllUEquipData;
};

// The compact JSON text of a save image.
std::string equipSaveJson(const tEquipSaveData& data);

// A stored text read back. `readable` is false when the text is not JSON or not an object whose
// tInEquipData and AllUEquipData are arrays; then no entry is given. An entry that is not an EquipData of
// the right member types (integers within 32 bits) is counted in `malformed`: a worn one reads as an empty
// slot (Id -1, so the slots keep their places), one of the bag is left out.
struct ParsedEquipSave {
    bool readable = false;
    tEquipSaveData data;
    int malformed = 0;
};
ParsedEquipSave parseEquipSave(const std::string& text);
