#pragma once

// The twelve trigger dispatchers. Each runs the action a skill's routes hold for its category, found once
// by the skill's exact Name in the skill catalogue; a name without a route, or a damage kind outside the
// route's gate, does nothing (and a modifier returns 0).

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

class Spell_WhenLearn {
public:
    void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) const;
};
class Spell_FightStart {
public:
    void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) const;
};
class Spell_EveryTime {
public:
    void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) const;
};
class Spell_AfterKill {
public:
    void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) const;
};
class Spell_AfterDam {
public:
    void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                BaseDam& tDam) const;
};
class Spell_AfterBeDam {
public:
    void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                BaseDam& tDam) const;
};
class Spell_AfterSpellBig {
public:
    void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                BaseDam& tDam) const;
};
class Spell_WhenEnemyAtt {
public:
    void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Speller, const ManPtr& BeSpeller,
                BaseDam& tDam) const;
};
class Spell_ToDamChangeDam {
public:
    int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
               BaseDam& tDam) const;
};
class Spell_BeDamChangeDam {
public:
    int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
               BaseDam& tDam) const;
};
class Spell_ToHealChangeHeal {
public:
    int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer, int HowHeal) const;
};
class Spell_BeAddBuffChangeBuff {
public:
    int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Buffer, const ManPtr& BeBuffer,
               BuffSlot whichBuff, int how) const;
};
