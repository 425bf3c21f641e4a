#pragma once

// One piece of equipment: the stats it adds to its wearer and up to three skills the wearer receives; the
// same record is the piece as the game holds it and as the save stores it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "core/field_ranges.h"
#include "core/records.h"

struct BaseEquip;
using EquipPtr = std::shared_ptr<BaseEquip>;

struct BaseEquip {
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
    bool isEquiping = false;
    std::array<SkillPtr, 3> Skills{};

    virtual ~BaseEquip() = default;
    // A new piece with every field copied and a clone of each skill: pieces never share skill records.
    EquipPtr Clone() const;
};

// How one field of BaseEquip is carried.
struct EquipField {
    const char* name;
    // Whether the save stores it (whether a piece is worn follows from the worn slots).
    bool stored = true;
    // Whether the driver may set it (name, identifier, text and slot make the piece what it is), and within
    // which range.
    bool settable = true;
    FieldRange range{};
};

// Calls visit(field, member) for every field of BaseEquip in declaration order; member is a pointer to the
// data member. Cloning, the save's equipment text and the driver's snapshot walk this one list.
template <class V>
void forEachEquipField(V&& visit) {
    visit(EquipField{"Name", true, false}, &BaseEquip::Name);
    visit(EquipField{"Id", true, false}, &BaseEquip::Id);
    visit(EquipField{"Info", true, false}, &BaseEquip::Info);
    visit(EquipField{"Star", true, true, field_range::kStar}, &BaseEquip::Star);
    visit(EquipField{"HpMax"}, &BaseEquip::HpMax);
    visit(EquipField{"Power"}, &BaseEquip::Power);
    visit(EquipField{"Attack_CD"}, &BaseEquip::Attack_CD);
    visit(EquipField{"Crt"}, &BaseEquip::Crt);
    visit(EquipField{"Evd"}, &BaseEquip::Evd);
    visit(EquipField{"whichBuWei", true, false}, &BaseEquip::whichBuWei);
    visit(EquipField{"isEquiping", false, false}, &BaseEquip::isEquiping);
    visit(EquipField{"Skills"}, &BaseEquip::Skills);
}

// Whether a member pointer of forEachEquipField points at the skill places, which every use treats apart.
template <class M>
inline constexpr bool isEquipSkillsMember = std::is_same_v<M, std::array<SkillPtr, 3> BaseEquip::*>;

// The grade as shown to the player: "★" once per star (grades run from 1 to 6).
std::string starsOf(std::int32_t star);
