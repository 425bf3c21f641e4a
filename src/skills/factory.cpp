/*
 * Looks up a maker by Name, builds the skill at the level and gives it its routes; an Id is first
 * turned into a Name.
 */
#include "skills/factory.h"

#include "skills/catalogue.h"

SkillPtr makeSkill(const std::string& name, int lv) {
    const SkillCatalogue& catalogue = skillCatalogue();
    auto it = catalogue.makers.find(name);
    if (it == catalogue.makers.end()) return nullptr;
    SkillPtr skill = it->second(lv);
    // Bound here, so routeFor need not search; at() throws without an entry.
    skill->routes = &catalogue.routes.at(name);
    return skill;
}

const std::vector<std::string>& allSkillNames() {
    return skillCatalogue().names;
}

SkillPtr makeSkillById(int id, int lv) {
    const std::string_view name = equipSkillName(id);
    return name.empty() ? nullptr : makeSkill(std::string(name), lv);
}
