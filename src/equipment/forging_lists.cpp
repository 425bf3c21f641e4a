// The forging lists: one instance of each catalogue item per star, built once at start-up. New items are
// clones of these, so every copy of an item made during one launch carries the same own-skill levels.

#include <array>

#include "core/c_fight.h"
#include "equipment/catalogue.h"

void C_Fight::FirstSet_Equip_canBuy_All() {
    FirstSet_Equip_canBuy_EveryStar();
    // The whole catalogue, one star after the other, for looking an item up by name.
    Equip_canBuy_All.clear();
    for (const auto* list : {&Equip_canBuy_One, &Equip_canBuy_Two, &Equip_canBuy_Three, &Equip_canBuy_Four,
                             &Equip_canBuy_Five, &Equip_canBuy_Six}) {
        Equip_canBuy_All.insert(Equip_canBuy_All.end(), list->begin(), list->end());
    }
}

void C_Fight::FirstSet_Equip_canBuy_EveryStar() {
    const std::array<std::vector<EquipPtr>*, 6> byStar{&Equip_canBuy_One,   &Equip_canBuy_Two,
                                                       &Equip_canBuy_Three, &Equip_canBuy_Four,
                                                       &Equip_canBuy_Five,  &Equip_canBuy_Six};
    for (std::vector<EquipPtr>* list : byStar)
        list->clear();
    for (EquipPtr& item : makeCatalogue(svc.random)) {
        if (item->Star >= 1 && item->Star <= 6)
            byStar[static_cast<std::size_t>(item->Star - 1)]->push_back(item);
    }
}
