#pragma once

// One piece of equipment: the stats it adds to its wearer and up to three skills the wearer receives.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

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

// The grade as shown to the player: "★" once per star (grades run from 1 to 6).
std::string starsOf(std::int32_t star);
