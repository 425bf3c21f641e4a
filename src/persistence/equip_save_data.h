#pragma once

// The save's JSON text of equipment (core/equip_save_image.h holds its records): written and read back.

#include <string>

#include "core/equip_save_image.h"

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
