#include "skills/catalogue.h"

void registerFightStartSkills(SkillCatalogue& /*c*/) {}
