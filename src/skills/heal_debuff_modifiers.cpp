#include "skills/catalogue.h"

void registerHealDebuffModifierSkills(SkillCatalogue& /*c*/) {}
