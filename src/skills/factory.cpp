/*
 * Builds skills through the catalogue's makers, keyed by Name; an Id is first turned into a Name,
 * so both ways share one lookup.
 */
#include "skills/factory.h"

#include "skills/catalogue.h"

SkillPtr makeSkill(const std::string& name, int lv) {
    const auto& makers = skillCatalogue().makers;
    auto it = makers.find(name);
    return it == makers.end() ? nullptr : it->second(lv);
}

const std::vector<std::string>& allSkillNames() {
    return skillCatalogue().names;
}

SkillPtr makeSkillById(int id, int lv) {
    const std::string_view name = equipSkillName(id);
    return name.empty() ? nullptr : makeSkill(std::string(name), lv);
}
