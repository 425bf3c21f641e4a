#pragma once

// What a skill runs in each trigger category: the action shapes, the damage kinds an action is gated to,
// and one skill Name's routes. The skill catalogue fills them; a fighter's skill list reads them to walk
// only the skills that act on a trigger.

#include <cstdint>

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

// One action with the damage kinds it is gated to; an absent action is no route.
template <class Fn>
struct Route {
    Fn fn = nullptr;
    KindMask kinds = kAllKinds;
    explicit operator bool() const { return fn != nullptr; }
};

// A damage route acts only on the damage kinds of its gate.
template <class Fn>
bool gatePasses(const Route<Fn>& route, const BaseDam& tDam) {
    return tDam.Type >= 0 && tDam.Type < 32 && (route.kinds & kindBit(damKindOf(tDam))) != 0;
}

// What one skill Name runs in each trigger category: the catalogue's routes for it, copied, so a trigger
// reads its action straight from the skill.
struct SkillRoutes {
    Route<OneManAction> whenLearn, fightStart, everyTime, afterKill;
    Route<DamAction> afterDam, afterBeDam, afterSpellBig, whenEnemyAtt;
    Route<DamModifier> toDamChangeDam, beDamChangeDam;
    Route<HealModifier> toHealChangeHeal;
    Route<BuffModifier> beAddBuffChangeBuff;
    // The Name's interned id as a statistics source (censusSourceId), -1 for no skill.
    int censusSource = -1;

    // The damage kinds these routes act on in `category` (every bit for a category that takes no damage,
    // where there is an action), 0 where there is no action.
    KindMask reach(SkillType category) const {
        switch (category) {
            case SkillType::WhenLearn:
                return whenLearn ? ~0u : 0u;
            case SkillType::FightStart:
                return fightStart ? ~0u : 0u;
            case SkillType::EveryTime:
                return everyTime ? ~0u : 0u;
            case SkillType::AfterKill:
                return afterKill ? ~0u : 0u;
            case SkillType::ToHeal:
                return toHealChangeHeal ? ~0u : 0u;
            case SkillType::BeAddBuff:
                return beAddBuffChangeBuff ? ~0u : 0u;
            case SkillType::AfterDam:
                return afterDam ? afterDam.kinds : 0u;
            case SkillType::AfterBeDam:
                return afterBeDam ? afterBeDam.kinds : 0u;
            case SkillType::AfterSpellBig:
                return afterSpellBig ? afterSpellBig.kinds : 0u;
            case SkillType::WhenEnemyAtt:
                return whenEnemyAtt ? whenEnemyAtt.kinds : 0u;
            case SkillType::ToDam:
                return toDamChangeDam ? toDamChangeDam.kinds : 0u;
            case SkillType::BeDam:
                return beDamChangeDam ? beDamChangeDam.kinds : 0u;
            case SkillType::Several:
                return 0u;
        }
        return 0u;
    }
};
