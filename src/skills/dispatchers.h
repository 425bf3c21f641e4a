#pragma once

// The twelve trigger dispatchers. Each routes a skill by its exact Name to the action registered for
// that name in the skill catalogue; a name without a route, or a damage kind outside the route's gate,
// does nothing (and a modifier returns 0).

#include <string>
#include <unordered_map>

#include "core/records.h"

class C_Fight;

// Action signatures, one per shape of trigger arguments.
using OneManAction = void (*)(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
using DamAction = void (*)(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                           const ManPtr& BeDamer, BaseDam& tDam);
using DamModifier = int (*)(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                            const ManPtr& BeDamer, BaseDam& tDam);
using HealModifier = int (*)(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer, int HowHeal);
using BuffModifier = int (*)(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Buffer,
                             const ManPtr& BeBuffer, BuffSlot whichBuff, int how);

// The damage kinds a route acts on, as a bit mask of BaseDam::Type values.
using KindMask = unsigned;
constexpr KindMask kindBit(DamKind kind) {
    return 1u << asInt(kind);
}
constexpr KindMask kAllKinds =
    kindBit(DamKind::Attack) | kindBit(DamKind::Big) | kindBit(DamKind::Skill) | kindBit(DamKind::Poison);
constexpr KindMask kAttackOnly = kindBit(DamKind::Attack);

// Name -> action, with the damage kinds the action is gated to.
template <class Fn>
class RouteTable {
public:
    struct Route {
        Fn fn;
        KindMask kinds;
    };
    void route(const std::string& name, Fn fn, KindMask kinds = kAllKinds) {
        table_[name] = Route{fn, kinds};
    }
    const Route* find(const std::string& name) const {
        auto it = table_.find(name);
        return it == table_.end() ? nullptr : &it->second;
    }
    bool knows(const std::string& name) const { return table_.count(name) != 0; }
    std::size_t size() const { return table_.size(); }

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
