#pragma once

// The one registry of skill names: which class makes each skill, and which action each trigger
// category runs for it. Built once, from every skill family, and checked once; never changed afterwards.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "skills/dispatchers.h"

struct SkillCatalogue {
    // A new skill of one class at a level.
    using Maker = std::function<SkillPtr(int lv)>;

    RouteTable<OneManAction> whenLearn, fightStart, everyTime, afterKill;
    RouteTable<DamAction> afterDam, afterBeDam, afterSpellBig, whenEnemyAtt;
    RouteTable<DamModifier> toDamChangeDam, beDamChangeDam;
    RouteTable<HealModifier> toHealChangeHeal;
    RouteTable<BuffModifier> beAddBuffChangeBuff;

    // Names in registration order, and the maker of each.
    std::vector<std::string> names;
    std::map<std::string, Maker> makers;
    // Every Name's routes in all twelve categories, gathered by resolve().
    std::unordered_map<std::string, SkillRoutes> routes;

    // Registers skill class T under the Name its descriptor gives.
    template <class T>
    void add() {
        addMaker(make<T>(1)->Name, &make<T>);
    }

    // A new skill of class T at level lv, its text built. A class with a level constructor is built at the
    // level and shows the text of level 1; any other shows the text of its level (at level 1 its
    // descriptor's text where it has one).
    template <class T>
    static SkillPtr make(int lv) {
        if constexpr (std::is_constructible_v<T, int>) {
            auto skill = makeHandle<T>(lv);
            if (skill->Info.empty()) {
                const int kept = skill->Lv;
                skill->Lv = 1;
                skill->setInfo();
                skill->Lv = kept;
            }
            return skill;
        } else {
            auto skill = makeHandle<T>();
            if (skill->Info.empty() || lv != skill->Lv) {
                skill->Lv = lv;
                skill->setInfo();
            }
            return skill;
        }
    }
    void addMaker(const std::string& name, Maker maker);
    // Gathers the routes of every Name, then checks the whole catalogue: each route belongs to a registered
    // skill, each skill is made under its Name and has a route in its own trigger category (one at least for
    // a skill of several), and each equipment skill identifier names a skill of its own whose Id it is.
    // Throws std::logic_error naming the first skill at fault. (Names and routes refuse repeats as they are
    // registered.)
    void resolve();
};

// Every skill family registered, not yet resolved or checked: what the start-up check is run on.
SkillCatalogue registeredSkills();
// The catalogue, built, resolved and checked on first use (the game's start-up makes that use).
const SkillCatalogue& skillCatalogue();

// Statistics sources by interned id, so a line is found without comparing names: the controller's built-in
// sources, then every skill Name in registration order.
enum class CensusSource : int { Attack = 0, Poison, Big, FlightCap, FirstSkill };
extern const std::string kCensusAttackName, kCensusPoisonName, kCensusBigName, kCensusFlightCapName;
// The id of a source name; -1 for a name that is neither built in nor a skill's.
int censusSourceId(const std::string& name);

// The families, each registering its classes and routes (one file pair per family).
void registerLearnTimeSkills(SkillCatalogue& c);
void registerFightStartSkills(SkillCatalogue& c);
void registerPeriodicSelfSkills(SkillCatalogue& c);
void registerPeriodicOpponentSkills(SkillCatalogue& c);
void registerKillBigAttackSkills(SkillCatalogue& c);
void registerAfterDamageSkills(SkillCatalogue& c);
void registerAfterBeingDamagedSkills(SkillCatalogue& c);
void registerDamageModifierSkills(SkillCatalogue& c);
void registerHealDebuffModifierSkills(SkillCatalogue& c);
void registerMultiTriggerSkills(SkillCatalogue& c);
