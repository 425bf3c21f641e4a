#pragma once

// The stored form of equipment: the six worn slots and the bag, each piece a BaseEquip whose stored fields
// are its members in field order (core/base_equip.h); persistence/equip_save_data.h writes and reads
// it as one JSON text.

#include <memory>
#include <vector>

struct BaseEquip;
using EquipPtr = std::shared_ptr<BaseEquip>;

// The worn slots (nullptr for an empty one, stored as a piece of Id -1) and the bag.
struct tEquipSaveData {
    std::vector<EquipPtr> tInEquipData;
    std::vector<EquipPtr> AllUEquipData;
};
