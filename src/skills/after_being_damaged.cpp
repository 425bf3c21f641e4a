#include "skills/catalogue.h"

void registerAfterBeingDamagedSkills(SkillCatalogue& /*c*/) {}
