#pragma once

// The one way to make a skill: by its Chinese Name, or by its catalogue Id, at a level.

#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

// A new skill of that Name at level lv; nullptr for an unknown name.
SkillPtr makeSkill(const std::string& name, int lv = 1);
// Every skill Name the game knows, in registration order.
const std::vector<std::string>& allSkillNames();

// The Name of the skill at equipment skill identifier id; empty outside 0 to kEquipSkillIds - 1.
std::string_view equipSkillName(int id);
// A new skill of the equipment skill identifier id at level lv; nullptr outside the identifiers.
SkillPtr makeSkillById(int id, int lv = 1);
