#include "skills/catalogue.h"

void registerPeriodicSelfSkills(SkillCatalogue& /*c*/) {}
