/*
 * Copies a piece of equipment together with its skills, and turns a grade into a row of stars for
 * display.
 */
#include "equipment/base_equip.h"

#include <algorithm>

EquipPtr BaseEquip::Clone() const {
    // The copy is a plain BaseEquip even when the source is a catalogue item, so no constructor
    // runs that would roll the skill levels again.
    auto copy = std::make_shared<BaseEquip>();
    copy->Name = Name;
    copy->Id = Id;
    copy->Info = Info;
    copy->Star = Star;
    copy->HpMax = HpMax;
    copy->Power = Power;
    copy->Attack_CD = Attack_CD;
    copy->Crt = Crt;
    copy->Evd = Evd;
    copy->whichBuWei = whichBuWei;
    copy->isEquiping = isEquiping;
    for (std::size_t i = 0; i < Skills.size(); ++i) {
        if (Skills[i]) copy->Skills[i] = Skills[i]->Clone();
    }
    return copy;
}

std::string starsOf(std::int32_t star) {
    std::string text;
    // Grades above 6 still show six stars, and zero or less gives an empty text.
    for (std::int32_t i = 0; i < std::min(star, 6); ++i)
        text += "★";
    return text;
}
