#pragma once

// The one way to make a skill: by its Chinese Name, or by its catalogue Id, at a level.

#include <string>
#include <vector>

#include "core/records.h"

// A new skill of that Name at level lv; nullptr for an unknown name.
SkillPtr makeSkill(const std::string& name, int lv = 1);
// Every skill Name the game knows, in registration order.
const std::vector<std::string>& allSkillNames();
