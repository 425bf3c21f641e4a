#include "skills/catalogue.h"

void registerLearnTimeSkills(SkillCatalogue& /*c*/) {}
