// The equipment skill registry: place i holds a level-1 skill whose Id is i, so a saved (Id, Lv) pair
// rebuilds an item's skill as a clone of its place.

#include "core/c_fight.h"
#include "skills/factory.h"

void C_Fight::FirstSet_All_Equip_Skills() {
    All_Equip_Skills.fill(nullptr);
    for (int i = 0; i < kEquipSkillIds; ++i)
        All_Equip_Skills[static_cast<std::size_t>(i)] = makeSkillById(i, 1);
}
