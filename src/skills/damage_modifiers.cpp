#include "skills/catalogue.h"

void registerDamageModifierSkills(SkillCatalogue& /*c*/) {}
