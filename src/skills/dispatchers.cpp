/*
 * Sends each fight trigger to the effect registered for a skill in that trigger's category. Every
 * Action asks routeFor for the skill's route and does nothing, or returns 0, when there is none.
 * Triggers that carry a BaseDam must also get past gatePasses before the effect runs; the others
 * run it directly. The only state written here is the skill's routes pointer, filled in on demand
 * and reused by later triggers of any category.
 */
#include "skills/dispatchers.h"

#include "skills/catalogue.h"

namespace {

// The route of a skill in one category, or nullptr when the skill or its route in that category is absent.
// A skill made outside the factory finds its routes by its Name at its first trigger.
template <class Fn>
const Route<Fn>* routeFor(const SkillPtr& tSkill, Route<Fn> SkillRoutes::*category) {
    // Has to come first, since the lines below dereference tSkill.
    if (!tSkill) return nullptr;
    // Only the address is stored, so what routesOfName returns must outlive the skill. Once routes
    // is set, a later change of Name no longer affects which effects run.
    if (!tSkill->routes) tSkill->routes = &routesOfName(tSkill->Name);
    // The category is a pointer to member, so one template serves every trigger and Fn follows
    // from the member passed in. Binding by reference matters: the address returned below would
    // dangle if this were a local copy.
    const Route<Fn>& route = tSkill->routes->*category;
    return route ? &route : nullptr;
}

}  // namespace

void Spell_WhenLearn::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) const {
    if (auto* r = routeFor(tSkill, &SkillRoutes::whenLearn)) r->fn(tFight, tSkill, tMan);
}

void Spell_FightStart::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) const {
    if (auto* r = routeFor(tSkill, &SkillRoutes::fightStart)) r->fn(tFight, tSkill, tMan);
}

void Spell_EveryTime::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) const {
    if (auto* r = routeFor(tSkill, &SkillRoutes::everyTime)) r->fn(tFight, tSkill, tMan);
}

void Spell_AfterKill::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) const {
    if (auto* r = routeFor(tSkill, &SkillRoutes::afterKill)) r->fn(tFight, tSkill, tMan);
}

void Spell_AfterDam::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                            const ManPtr& BeDamer, BaseDam& tDam) const {
    auto* r = routeFor(tSkill, &SkillRoutes::afterDam);
    // The null test must precede gatePasses, which takes the route itself. The effect receives
    // tDam by reference, so anything it writes there is seen by the caller.
    if (r && gatePasses(*r, tDam)) r->fn(tFight, tSkill, Damer, BeDamer, tDam);
}

void Spell_AfterBeDam::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                              const ManPtr& BeDamer, BaseDam& tDam) const {
    auto* r = routeFor(tSkill, &SkillRoutes::afterBeDam);
    if (r && gatePasses(*r, tDam)) r->fn(tFight, tSkill, Damer, BeDamer, tDam);
}

void Spell_AfterSpellBig::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& BeDamer, BaseDam& tDam) const {
    auto* r = routeFor(tSkill, &SkillRoutes::afterSpellBig);
    if (r && gatePasses(*r, tDam)) r->fn(tFight, tSkill, Damer, BeDamer, tDam);
}

void Spell_WhenEnemyAtt::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Speller,
                                const ManPtr& BeSpeller, BaseDam& tDam) const {
    auto* r = routeFor(tSkill, &SkillRoutes::whenEnemyAtt);
    if (r && gatePasses(*r, tDam)) r->fn(tFight, tSkill, Speller, BeSpeller, tDam);
}

int Spell_ToDamChangeDam::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& BeDamer, BaseDam& tDam) const {
    auto* r = routeFor(tSkill, &SkillRoutes::toDamChangeDam);
    // The condition groups as (r && gatePasses), so a missing route and a closed gate both give 0,
    // meaning nothing extra is added to the hit.
    return r && gatePasses(*r, tDam) ? r->fn(tFight, tSkill, Damer, BeDamer, tDam) : 0;
}

int Spell_BeDamChangeDam::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& BeDamer, BaseDam& tDam) const {
    auto* r = routeFor(tSkill, &SkillRoutes::beDamChangeDam);
    // The prevented amount goes back unclamped: an effect returning 99999 against a hit of 50
    // yields 99999 here, and the damage pipeline does the raising to 1.
    return r && gatePasses(*r, tDam) ? r->fn(tFight, tSkill, Damer, BeDamer, tDam) : 0;
}

int Spell_ToHealChangeHeal::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer,
                                   int HowHeal) const {
    auto* r = routeFor(tSkill, &SkillRoutes::toHealChangeHeal);
    // No gate applies, as this trigger has no BaseDam to test; an effect that depends on the size
    // of the heal must check HowHeal itself.
    return r ? r->fn(tFight, tSkill, BeHealer, HowHeal) : 0;
}

int Spell_BeAddBuffChangeBuff::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Buffer,
                                      const ManPtr& BeBuffer, BuffSlot whichBuff, int how) const {
    auto* r = routeFor(tSkill, &SkillRoutes::beAddBuffChangeBuff);
    return r ? r->fn(tFight, tSkill, Buffer, BeBuffer, whichBuff, how) : 0;
}
