/*
 * Turns each trigger of a fight into a call of the action registered for one skill. Every Action
 * takes the same path: it picks the catalogue table of its trigger, looks the skill up by Name
 * through routeFor, and calls the function pointer it finds. Triggers that carry a BaseDam also
 * have to pass gatePasses first. The dispatchers hold no state, so what a skill does is decided by
 * the routes in the catalogue.
 */
#include "skills/dispatchers.h"

#include "skills/catalogue.h"

namespace {

// The route for a skill, or nullptr when the name is empty or unknown.
template <class Fn>
const typename RouteTable<Fn>::Route* routeFor(const RouteTable<Fn>& table, const SkillPtr& tSkill) {
    // The null test has to come first, because the Name test reads through the pointer.
    if (!tSkill || tSkill->Name.empty()) return nullptr;
    // The result points into the catalogue's own table, which offers no way to erase an entry.
    return table.find(tSkill->Name);
}

// A damage route acts only on the damage kinds of its gate.
template <class Route>
bool gatePasses(const Route* route, const BaseDam& tDam) {
    // The range test must stay in front: kindBit shifts 1u by the kind, and shifting by a negative
    // count or by the full width of the type is undefined. A Type of 40 stops at the second
    // comparison, before any shift.
    return tDam.Type >= 0 && tDam.Type < 32 && (route->kinds & kindBit(damKindOf(tDam))) != 0;
}

}  // namespace

void Spell_WhenLearn::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) const {
    if (auto* r = routeFor(skillCatalogue().whenLearn, tSkill)) r->fn(tFight, tSkill, tMan);
}

void Spell_FightStart::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) const {
    if (auto* r = routeFor(skillCatalogue().fightStart, tSkill)) r->fn(tFight, tSkill, tMan);
}

void Spell_EveryTime::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) const {
    if (auto* r = routeFor(skillCatalogue().everyTime, tSkill)) r->fn(tFight, tSkill, tMan);
}

void Spell_AfterKill::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) const {
    if (auto* r = routeFor(skillCatalogue().afterKill, tSkill)) r->fn(tFight, tSkill, tMan);
}

// r is tested before gatePasses, which reads route->kinds without a null check. tDam goes on by
// non-const reference, so an action can alter the caller's record.
void Spell_AfterDam::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                            const ManPtr& BeDamer, BaseDam& tDam) const {
    auto* r = routeFor(skillCatalogue().afterDam, tSkill);
    if (r && gatePasses(r, tDam)) r->fn(tFight, tSkill, Damer, BeDamer, tDam);
}

void Spell_AfterBeDam::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                              const ManPtr& BeDamer, BaseDam& tDam) const {
    auto* r = routeFor(skillCatalogue().afterBeDam, tSkill);
    if (r && gatePasses(r, tDam)) r->fn(tFight, tSkill, Damer, BeDamer, tDam);
}

void Spell_AfterSpellBig::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& BeDamer, BaseDam& tDam) const {
    auto* r = routeFor(skillCatalogue().afterSpellBig, tSkill);
    if (r && gatePasses(r, tDam)) r->fn(tFight, tSkill, Damer, BeDamer, tDam);
}

void Spell_WhenEnemyAtt::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Speller,
                                const ManPtr& BeSpeller, BaseDam& tDam) const {
    auto* r = routeFor(skillCatalogue().whenEnemyAtt, tSkill);
    if (r && gatePasses(r, tDam)) r->fn(tFight, tSkill, Speller, BeSpeller, tDam);
}

int Spell_ToDamChangeDam::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& BeDamer, BaseDam& tDam) const {
    auto* r = routeFor(skillCatalogue().toDamChangeDam, tSkill);
    return r && gatePasses(r, tDam) ? r->fn(tFight, tSkill, Damer, BeDamer, tDam) : 0;
}

int Spell_BeDamChangeDam::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& BeDamer, BaseDam& tDam) const {
    auto* r = routeFor(skillCatalogue().beDamChangeDam, tSkill);
    return r && gatePasses(r, tDam) ? r->fn(tFight, tSkill, Damer, BeDamer, tDam) : 0;
}

// A heal has no damage kind, so the route's mask is not read here and a mask given at registration
// has no effect.
int Spell_ToHealChangeHeal::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer,
                                   int HowHeal) const {
    auto* r = routeFor(skillCatalogue().toHealChangeHeal, tSkill);
    return r ? r->fn(tFight, tSkill, BeHealer, HowHeal) : 0;
}

int Spell_BeAddBuffChangeBuff::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Buffer,
                                      const ManPtr& BeBuffer, BuffSlot whichBuff, int how) const {
    auto* r = routeFor(skillCatalogue().beAddBuffChangeBuff, tSkill);
    return r ? r->fn(tFight, tSkill, Buffer, BeBuffer, whichBuff, how) : 0;
}
