// The forging lists: one instance of each catalogue item per star, built once at start-up. New items are
// clones of these, so every copy of an item made during one launch carries the same own-skill levels.

#include <array>

#include "core/c_fight.h"
#include "equipment/catalogue.h"

void C_Fight::FirstSet_Equip_canBuy_All() {
    FirstSet_Equip_canBuy_EveryStar();
    // The whole catalogue, one star after the other, for looking an item up by name.
    Equip_canBuy_All.clear();
    for (const std::vector<EquipPtr>& list : Equip_canBuy_ByStar)
        Equip_canBuy_All.insert(Equip_canBuy_All.end(), list.begin(), list.end());
}

void C_Fight::FirstSet_Equip_canBuy_EveryStar() {
    for (std::vector<EquipPtr>& list : Equip_canBuy_ByStar)
        list.clear();
    for (EquipPtr& item : makeCatalogue(random())) {
        if (item->Star >= 1 && item->Star <= 6)
            Equip_canBuy_ByStar[static_cast<std::size_t>(item->Star - 1)].push_back(item);
    }
}
