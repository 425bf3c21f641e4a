#include "skills/catalogue.h"

void registerMultiTriggerSkills(SkillCatalogue& /*c*/) {}
