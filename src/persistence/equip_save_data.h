#pragma once

// The save's JSON text of equipment (core/equip_save_image.h holds its records: each piece a BaseEquip, its
// three skill places stored as two arrays, Skills_ID and Skills_Lv, -1 and 0 for an empty place): written and
// read back.

#include <string>

#include "core/equip_save_image.h"

// The compact JSON text of a save image.
std::string equipSaveJson(const tEquipSaveData& data);

// A stored text read back. `readable` is false when the text is not JSON or not an object whose
// tInEquipData and AllUEquipData are arrays; then no entry is given. Each piece read holds its skill places
// as they are stored: a plain skill record with the stored Id and Lv in every place, which the load turns
// into the skills themselves. An entry that is not a piece of the right member types (integers within 32
// bits) is counted in `malformed`: a worn one reads as an empty slot (Id -1, so the slots keep their
// places), one of the bag is left out.
struct ParsedEquipSave {
    bool readable = false;
    tEquipSaveData data;
    int malformed = 0;
};
ParsedEquipSave parseEquipSave(const std::string& text);
