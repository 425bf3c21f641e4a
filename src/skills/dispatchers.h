#pragma once

// The twelve trigger dispatchers. Each runs the action a skill's routes hold for its category, found once
// by the skill's exact Name in the skill catalogue; a name without a route, or a damage kind outside the
// route's gate, does nothing (and a modifier returns 0). They are inline: a trigger's walk calls the action
// with no step between.

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "core/records.h"
#include "core/skill_routes.h"

class C_Fight;

// Name -> action, with the damage kinds the action is gated to. A name is routed once per table: a second
// route for it is a fault of the catalogue.
template <class Fn>
class RouteTable {
public:
    using Route = ::Route<Fn>;
    void route(const std::string& name, Fn fn, KindMask kinds = kAllKinds) {
        if (!table_.emplace(name, Route{fn, kinds}).second)
            throw std::logic_error("two routes of one trigger category for the skill " + name);
    }
    const Route* find(const std::string& name) const {
        auto it = table_.find(name);
        return it == table_.end() ? nullptr : &it->second;
    }
    bool knows(const std::string& name) const { return table_.count(name) != 0; }
    std::size_t size() const { return table_.size(); }
    const std::unordered_map<std::string, Route>& entries() const { return table_; }

private:
    std::unordered_map<std::string, Route> table_;
};

// The routes of a Name; a Name the catalogue does not know has none.
const SkillRoutes& routesOfName(const std::string& name);

// The route of a skill in one category, or nullptr when the skill or its route in that category is absent.
// A skill made outside the factory finds its routes by its Name at its first trigger.
template <class Fn>
const Route<Fn>* routeFor(const SkillPtr& tSkill, Route<Fn> SkillRoutes::*category) {
    if (!tSkill) return nullptr;
    if (!tSkill->routes) tSkill->routes = &routesOfName(tSkill->Name);
    const Route<Fn>& route = tSkill->routes->*category;
    return route ? &route : nullptr;
}

// The dispatchers of the categories without damage: the action runs when the skill has one.
template <Route<OneManAction> SkillRoutes::*category>
class OneManDispatcher {
public:
    void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) const {
        if (auto* r = routeFor(tSkill, category)) r->fn(tFight, tSkill, tMan);
    }
};
class Spell_WhenLearn : public OneManDispatcher<&SkillRoutes::whenLearn> {};
class Spell_FightStart : public OneManDispatcher<&SkillRoutes::fightStart> {};
class Spell_EveryTime : public OneManDispatcher<&SkillRoutes::everyTime> {};
class Spell_AfterKill : public OneManDispatcher<&SkillRoutes::afterKill> {};

// The dispatchers of the categories of a damage: the action runs when the skill has one and the damage's
// kind passes its gate.
template <Route<DamAction> SkillRoutes::*category>
class DamDispatcher {
public:
    void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                BaseDam& tDam) const {
        auto* r = routeFor(tSkill, category);
        if (r && gatePasses(*r, tDam)) r->fn(tFight, tSkill, Damer, BeDamer, tDam);
    }
};
class Spell_AfterDam : public DamDispatcher<&SkillRoutes::afterDam> {};
class Spell_AfterBeDam : public DamDispatcher<&SkillRoutes::afterBeDam> {};
class Spell_AfterSpellBig : public DamDispatcher<&SkillRoutes::afterSpellBig> {};
class Spell_WhenEnemyAtt : public DamDispatcher<&SkillRoutes::whenEnemyAtt> {};

// The dispatchers of the damage modifiers: what the action adds to (or prevents of) the damage, 0 without
// an action or outside its gate.
template <Route<DamModifier> SkillRoutes::*category>
class DamModifierDispatcher {
public:
    int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
               BaseDam& tDam) const {
        auto* r = routeFor(tSkill, category);
        return r && gatePasses(*r, tDam) ? r->fn(tFight, tSkill, Damer, BeDamer, tDam) : 0;
    }
};
class Spell_ToDamChangeDam : public DamModifierDispatcher<&SkillRoutes::toDamChangeDam> {};
class Spell_BeDamChangeDam : public DamModifierDispatcher<&SkillRoutes::beDamChangeDam> {};

class Spell_ToHealChangeHeal {
public:
    int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer, int HowHeal) const {
        auto* r = routeFor(tSkill, &SkillRoutes::toHealChangeHeal);
        return r ? r->fn(tFight, tSkill, BeHealer, HowHeal) : 0;
    }
};
class Spell_BeAddBuffChangeBuff {
public:
    int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Buffer, const ManPtr& BeBuffer,
               BuffSlot whichBuff, int how) const {
        auto* r = routeFor(tSkill, &SkillRoutes::beAddBuffChangeBuff);
        return r ? r->fn(tFight, tSkill, Buffer, BeBuffer, whichBuff, how) : 0;
    }
};
