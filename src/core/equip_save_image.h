#pragma once

// The stored form of equipment: the six worn slots and the bag, as plain records that map one to one onto
// the save's JSON text (member names and order are the field names and order); persistence/equip_save_data.h
// writes and reads that text.

#include <array>
#include <cstdint>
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
