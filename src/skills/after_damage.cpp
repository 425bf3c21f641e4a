#include "skills/catalogue.h"

void registerAfterDamageSkills(SkillCatalogue& /*c*/) {}
