/*
 * Runs each family's registrar in turn on one catalogue, rejecting empty or repeated names, and
 * shares the result read-only.
 */
#include "skills/catalogue.h"

#include <stdexcept>

void SkillCatalogue::addMaker(const std::string& name, Maker maker) {
    if (name.empty()) throw std::logic_error("skill class without a Name");
    // A repeated name throws here, before names grows, so names and makers keep matching entries.
    if (!makers.emplace(name, std::move(maker)).second)
        throw std::logic_error("two skill classes named " + name);
    names.push_back(name);
}

const SkillCatalogue& skillCatalogue() {
    // If a registrar throws, the static stays uninitialised and the next call starts again from an
    // empty catalogue.
    static const SkillCatalogue catalogue = [] {
        SkillCatalogue c;
        registerLearnTimeSkills(c);
        registerFightStartSkills(c);
        registerPeriodicSelfSkills(c);
        registerPeriodicOpponentSkills(c);
        registerKillBigAttackSkills(c);
        registerAfterDamageSkills(c);
        registerAfterBeingDamagedSkills(c);
        registerDamageModifierSkills(c);
        registerHealDebuffModifierSkills(c);
        registerMultiTriggerSkills(c);
        return c;
    }();
    return catalogue;
}
