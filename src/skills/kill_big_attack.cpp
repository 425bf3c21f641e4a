#include "skills/catalogue.h"

void registerKillBigAttackSkills(SkillCatalogue& /*c*/) {}
