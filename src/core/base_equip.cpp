/*
 * Copies a piece of equipment through the shared field list, cloning its skills, and writes a
 * grade as a row of stars.
 */
#include "core/base_equip.h"

#include <algorithm>

EquipPtr BaseEquip::Clone() const {
    auto copy = std::make_shared<BaseEquip>();
    forEachEquipField([&](const EquipField&, auto member) {
        if constexpr (isEquipSkillsMember<decltype(member)>) {
            for (std::size_t i = 0; i < Skills.size(); ++i) {
                // An empty skill place stays null in the copy, at the same index.
                if (Skills[i]) copy->Skills[i] = Skills[i]->Clone();
            }
        } else {
            (*copy).*member = this->*member;
        }
    });
    return copy;
}

std::string starsOf(std::int32_t star) {
    std::string text;
    // A grade of 9 still gives six stars; 0 or less gives an empty text.
    for (std::int32_t i = 0; i < std::min(star, 6); ++i)
        text += "★";
    return text;
}
