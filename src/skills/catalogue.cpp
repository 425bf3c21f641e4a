/*
 * Gathers the classes and routes of the skill families into one catalogue, cross-checks them and
 * answers lookups by skill name. Registration fills the makers and the per-category route tables;
 * resolve() then turns those tables into one SkillRoutes per name, so a lookup needs a single
 * search. The first call of skillCatalogue() runs both steps and keeps the result, which the two
 * name lookups read. Any inconsistency throws std::logic_error.
 */
#include "skills/catalogue.h"

#include <stdexcept>
#include <string_view>

#include "skills/factory.h"

namespace {

// Hands `f` each trigger category with its route table and the member of SkillRoutes it fills.
template <class F>
void forEachCategory(SkillCatalogue& c, F&& f) {
    // A category left out of this list would be neither gathered nor checked by resolve().
    f(SkillType::WhenLearn, c.whenLearn, &SkillRoutes::whenLearn);
    f(SkillType::FightStart, c.fightStart, &SkillRoutes::fightStart);
    f(SkillType::EveryTime, c.everyTime, &SkillRoutes::everyTime);
    f(SkillType::AfterDam, c.afterDam, &SkillRoutes::afterDam);
    f(SkillType::AfterBeDam, c.afterBeDam, &SkillRoutes::afterBeDam);
    f(SkillType::ToDam, c.toDamChangeDam, &SkillRoutes::toDamChangeDam);
    f(SkillType::BeDam, c.beDamChangeDam, &SkillRoutes::beDamChangeDam);
    f(SkillType::AfterKill, c.afterKill, &SkillRoutes::afterKill);
    f(SkillType::AfterSpellBig, c.afterSpellBig, &SkillRoutes::afterSpellBig);
    f(SkillType::WhenEnemyAtt, c.whenEnemyAtt, &SkillRoutes::whenEnemyAtt);
    f(SkillType::ToHeal, c.toHealChangeHeal, &SkillRoutes::toHealChangeHeal);
    f(SkillType::BeAddBuff, c.beAddBuffChangeBuff, &SkillRoutes::beAddBuffChangeBuff);
}

}  // namespace

// The name joins the ordered list only after the map has accepted it, so both hold the same names
// even when a repeat throws.
void SkillCatalogue::addMaker(const std::string& name, Maker maker) {
    if (name.empty()) throw std::logic_error("skill class without a Name");
    if (!makers.emplace(name, std::move(maker)).second)
        throw std::logic_error("two skill classes named " + name);
    names.push_back(name);
}

void SkillCatalogue::resolve() {
    routes.clear();
    // Each registered name gets its entry before any route is read, so a failed find below means
    // that no class makes the skill. FirstSkill is 4, so the first name gets source 4 and the
    // third gets 6.
    for (std::size_t i = 0; i < names.size(); ++i)
        routes[names[i]].censusSource = static_cast<int>(CensusSource::FirstSkill) + static_cast<int>(i);
    std::map<std::string, int> routed;  // how many categories route each Name
    forEachCategory(*this, [&](SkillType type, const auto& table, auto member) {
        for (const auto& [name, route] : table.entries()) {
            auto it = routes.find(name);
            if (it == routes.end()) {
                throw std::logic_error("the skill catalogue routes category " + std::to_string(asInt(type)) +
                                       " for the skill " + name + ", which no class makes");
            }
            it->second.*member = route;
            ++routed[name];
        }
    });
    for (const std::string& name : names) {
        const SkillPtr skill = makers.at(name)(1);
        // A skill of several triggers has no single category to match, so one route anywhere is
        // enough for it.
        bool own = skill->Type == asInt(SkillType::Several) && routed[name] > 0;
        forEachCategory(*this, [&](SkillType type, const auto&, auto member) {
            if (skill->Type == asInt(type) && routes.at(name).*member) own = true;
        });
        if (!own) {
            throw std::logic_error("the skill " + name + " of trigger category " +
                                   std::to_string(skill->Type) + " has no route in its category");
        }
    }
    // An item's saved skills are rebuilt from their Id: each identifier names its own skill, whose Id it is.
    std::map<std::string_view, int> identified;
    for (int id = 0; id < kEquipSkillIds; ++id) {
        const std::string name(equipSkillName(id));
        auto maker = makers.find(name);
        if (maker == makers.end())
            throw std::logic_error("equipment skill identifier " + std::to_string(id) +
                                   " names no skill: " + name);
        // The key views the result of equipSkillName, not the local string, which dies with each
        // iteration and would leave the map's keys dangling.
        if (auto [it, fresh] = identified.emplace(equipSkillName(id), id); !fresh) {
            throw std::logic_error("the skill " + name + " has two equipment skill identifiers, " +
                                   std::to_string(it->second) + " and " + std::to_string(id));
        }
        // Ids may repeat between skills ("炽烈大招" and "啃咬" both carry 29), so the check goes from
        // identifier to skill, not back.
        if (const int made = maker->second(1)->Id; made != id) {
            throw std::logic_error("the skill " + name + " has the Id " + std::to_string(made) +
                                   " but the equipment skill identifier " + std::to_string(id));
        }
    }
}

const SkillRoutes& routesOfName(const std::string& name) {
    static const SkillRoutes kNone;
    // Must not be reached while the catalogue is being built: re-entering the initialization of
    // its static is undefined behaviour.
    const auto& routes = skillCatalogue().routes;
    auto it = routes.find(name);
    return it == routes.end() ? kNone : it->second;
}

const std::string kCensusAttackName = "普通攻击";
const std::string kCensusPoisonName = "毒";
const std::string kCensusBigName = "大招";
const std::string kCensusFlightCapName = "飞行上限";

int censusSourceId(const std::string& name) {
    if (name == kCensusAttackName) return static_cast<int>(CensusSource::Attack);
    if (name == kCensusPoisonName) return static_cast<int>(CensusSource::Poison);
    if (name == kCensusBigName) return static_cast<int>(CensusSource::Big);
    if (name == kCensusFlightCapName) return static_cast<int>(CensusSource::FlightCap);
    // An unknown name gets the default censusSource of an empty SkillRoutes.
    return routesOfName(name).censusSource;
}

SkillCatalogue registeredSkills() {
    // The order of these calls fixes the order of names, so moving one shifts the census ids of
    // the skills registered after it.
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
}

const SkillCatalogue& skillCatalogue() {
    // If resolve() throws, the static stays uninitialized and the next call builds and checks
    // again.
    static const SkillCatalogue catalogue = [] {
        SkillCatalogue c = registeredSkills();
        c.resolve();
        return c;
    }();
    return catalogue;
}
