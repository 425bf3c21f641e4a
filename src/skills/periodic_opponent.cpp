#include "skills/catalogue.h"

void registerPeriodicOpponentSkills(SkillCatalogue& /*c*/) {}
