// Trigger dispatch: the twelve dispatchers, the walks over a fighter's skills for each trigger category,
// and the single steps that hand one skill to its category's dispatcher.
// Index: FirstSetSpell; learn time; one-fighter categories; damage categories; modifiers.

#include "combat/skill_walk.h"
#include "core/c_fight.h"
#include "skills/catalogue.h"
#include "skills/dispatchers.h"

// The catalogue is built and checked here, at start-up, so a fault in it stops the game before any fight.
void C_Fight::FirstSetSpell() {
    // The single steps below test these pointers before use, so a trigger that fires before this
    // method has run does nothing, and a modifier then contributes 0.
    skillCatalogue();
    tSpell_FightStart = std::make_unique<Spell_FightStart>();
    tSpell_WhenLearn = std::make_unique<Spell_WhenLearn>();
    tSpell_EveryTime = std::make_unique<Spell_EveryTime>();
    tSpell_AfterDam = std::make_unique<Spell_AfterDam>();
    tSpell_AfterBeDam = std::make_unique<Spell_AfterBeDam>();
    tSpell_ToDamChangeDam = std::make_unique<Spell_ToDamChangeDam>();
    tSpell_BeDamChangeDam = std::make_unique<Spell_BeDamChangeDam>();
    tSpell_AfterKill = std::make_unique<Spell_AfterKill>();
    tSpell_AfterSpellBig = std::make_unique<Spell_AfterSpellBig>();
    tSpell_WhenEnemyAtt = std::make_unique<Spell_WhenEnemyAtt>();
    tSpell_ToHealChangeHeal = std::make_unique<Spell_ToHealChangeHeal>();
    tSpell_BeAddBuffChangeBuff = std::make_unique<Spell_BeAddBuffChangeBuff>();
}

// Learning hands over any skill, so this step checks the category itself.
void C_Fight::Spell_WhenLearn_One(const SkillPtr& tSkill, const ManPtr& tMan) {
    if (!tSkill || !tSpell_WhenLearn) return;
    // The walks also ask whether a skill's routes act in the category; here a Several skill is
    // handed on by its Type alone.
    if (tSkill->Type == asInt(SkillType::WhenLearn) || tSkill->Type == asInt(SkillType::Several))
        tSpell_WhenLearn->Action(*this, tSkill, tMan);
}

// The sum of the walk is of no use here, so the step returns 0. A null fighter visits nothing. The
// lambda holds tMan by reference, the same reference the walk rereads, so if a step puts another
// fighter in that slot, the later skills act for the new one.
void C_Fight::Spell_FightStart_All(const ManPtr& tMan) {
    walkSkills(tMan, SkillType::FightStart, [&](const SkillPtr& s) {
        Spell_FightStart_One(s, tMan);
        return 0;
    });
}

// Unlike the learning step, this one tests no category: the walk has already chosen the skill, and
// any other caller has to do so itself.
void C_Fight::Spell_FightStart_One(const SkillPtr& tSkill, const ManPtr& tMan) {
    if (tSpell_FightStart) tSpell_FightStart->Action(*this, tSkill, tMan);
}

void C_Fight::Spell_EveryTime_All(const ManPtr& tMan) {
    walkSkills(tMan, SkillType::EveryTime, [&](const SkillPtr& s) {
        Spell_EveryTime_One(s, tMan);
        return 0;
    });
}

void C_Fight::Spell_EveryTime_One(const SkillPtr& tSkill, const ManPtr& tMan) {
    if (tSpell_EveryTime) tSpell_EveryTime->Action(*this, tSkill, tMan);
}

// FightIsEnd is not passed, so a step that ends the fight does not keep the later skills from
// acting.
void C_Fight::Spell_AfterKill_All(const ManPtr& tMan) {
    walkSkills(tMan, SkillType::AfterKill, [&](const SkillPtr& s) {
        Spell_AfterKill_One(s, tMan);
        return 0;
    });
}

void C_Fight::Spell_AfterKill_One(const SkillPtr& tSkill, const ManPtr& tMan) {
    if (tSpell_AfterKill) tSpell_AfterKill->Action(*this, tSkill, tMan);
}

// The attacker's skills are walked, limited to those that act on this damage's Type. Passing
// FightIsEnd drops the remaining skills once a step ends the fight; a walk that begins after the
// end still runs in full, because the flag counts only if it was false at the start.
void C_Fight::Spell_AfterDam_All(const ManPtr& Damer, const ManPtr& BeDamer, BaseDam& tDam) {
    walkSkills(
        Damer, SkillType::AfterDam,
        [&](const SkillPtr& s) {
            Spell_AfterDam_One(s, Damer, BeDamer, tDam);
            return 0;
        },
        &FightIsEnd, tDam.Type);
}

void C_Fight::Spell_AfterDam_One(const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                                 BaseDam& tDam) {
    if (tSpell_AfterDam) tSpell_AfterDam->Action(*this, tSkill, Damer, BeDamer, tDam);
}

// Here the fighter who was hit owns the skills, yet the arguments keep the order attacker, then
// target, so the owner reaches the dispatcher as the second fighter.
void C_Fight::Spell_AfterBeDam_All(const ManPtr& Damer, const ManPtr& BeDamer, BaseDam& tDam) {
    walkSkills(
        BeDamer, SkillType::AfterBeDam,
        [&](const SkillPtr& s) {
            Spell_AfterBeDam_One(s, Damer, BeDamer, tDam);
            return 0;
        },
        &FightIsEnd, tDam.Type);
}

void C_Fight::Spell_AfterBeDam_One(const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                                   BaseDam& tDam) {
    if (tSpell_AfterBeDam) tSpell_AfterBeDam->Action(*this, tSkill, Damer, BeDamer, tDam);
}

// The null flag lets every matching skill act even when one of them ends the fight; it has to be
// written out because the damage kind comes after it in the parameter list.
void C_Fight::Spell_AfterSpellBig_All(const ManPtr& Damer, const ManPtr& BeDamer, BaseDam& tDam) {
    walkSkills(
        Damer, SkillType::AfterSpellBig,
        [&](const SkillPtr& s) {
            Spell_AfterSpellBig_One(s, Damer, BeDamer, tDam);
            return 0;
        },
        nullptr, tDam.Type);
}

void C_Fight::Spell_AfterSpellBig_One(const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                                      BaseDam& tDam) {
    if (tSpell_AfterSpellBig) tSpell_AfterSpellBig->Action(*this, tSkill, Damer, BeDamer, tDam);
}

// Speller is the owner of the walked skills. All steps share one tDam, so what a skill writes into
// it is seen by the next, while the kind used for choosing skills is read once, before the walk.
void C_Fight::Spell_WhenEnemyAtt_All(const ManPtr& Speller, const ManPtr& BeSpeller, BaseDam& tDam) {
    walkSkills(
        Speller, SkillType::WhenEnemyAtt,
        [&](const SkillPtr& s) {
            Spell_WhenEnemyAtt_One(s, Speller, BeSpeller, tDam);
            return 0;
        },
        nullptr, tDam.Type);
}

void C_Fight::Spell_WhenEnemyAtt_One(const SkillPtr& tSkill, const ManPtr& Speller, const ManPtr& BeSpeller,
                                     BaseDam& tDam) {
    if (tSpell_WhenEnemyAtt) tSpell_WhenEnemyAtt->Action(*this, tSkill, Speller, BeSpeller, tDam);
}

// Returns the saturating sum of the steps' changes and does not add it to tDam itself: steps
// returning 5 and -2 give 3. If a step ends the fight, the sum gathered so far, that step
// included, is still returned.
int C_Fight::Spell_ToDamChangeDam_All(const ManPtr& Damer, const ManPtr& BeDamer, BaseDam& tDam) {
    return walkSkills(
        Damer, SkillType::ToDam,
        [&](const SkillPtr& s) { return Spell_ToDamChangeDam_One(s, Damer, BeDamer, tDam); }, &FightIsEnd,
        tDam.Type);
}

int C_Fight::Spell_ToDamChangeDam_One(const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                                      BaseDam& tDam) {
    // 0 is the neutral value for the walk's sum, so a missing dispatcher leaves the damage as it
    // was.
    return tSpell_ToDamChangeDam ? tSpell_ToDamChangeDam->Action(*this, tSkill, Damer, BeDamer, tDam) : 0;
}

// The counterpart on the receiving side: the target's own skills are walked, with the same kind
// filter and the same stop at the fight's end.
int C_Fight::Spell_BeDamChangeDam_All(const ManPtr& Damer, const ManPtr& BeDamer, BaseDam& tDam) {
    return walkSkills(
        BeDamer, SkillType::BeDam,
        [&](const SkillPtr& s) { return Spell_BeDamChangeDam_One(s, Damer, BeDamer, tDam); }, &FightIsEnd,
        tDam.Type);
}

int C_Fight::Spell_BeDamChangeDam_One(const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                                      BaseDam& tDam) {
    return tSpell_BeDamChangeDam ? tSpell_BeDamChangeDam->Action(*this, tSkill, Damer, BeDamer, tDam) : 0;
}

// HowHeal is passed by value, so each skill sees the original amount and the changes add up
// without compounding: for a heal of 100, two skills returning 10 each give 20. No damage kind
// applies, so none is passed.
int C_Fight::Spell_ToHealChangeHeal_All(const ManPtr& BeHealer, int HowHeal) {
    return walkSkills(BeHealer, SkillType::ToHeal,
                      [&](const SkillPtr& s) { return Spell_ToHealChangeHeal_One(s, BeHealer, HowHeal); });
}

int C_Fight::Spell_ToHealChangeHeal_One(const SkillPtr& tSkill, const ManPtr& BeHealer, int HowHeal) {
    return tSpell_ToHealChangeHeal ? tSpell_ToHealChangeHeal->Action(*this, tSkill, BeHealer, HowHeal) : 0;
}

// The skills walked belong to the fighter receiving the status, not to the one applying it.
// change_Buff calls this for positive changes only and adds the result to its own amount: with 3
// to add and skills returning 1 and 2, the slot rises by 6.
int C_Fight::Spell_BeAddBuffChangeBuff_All(const ManPtr& Buffer, const ManPtr& BeBuffer, BuffSlot whichBuff,
                                           int how) {
    return walkSkills(BeBuffer, SkillType::BeAddBuff, [&](const SkillPtr& s) {
        return Spell_BeAddBuffChangeBuff_One(s, Buffer, BeBuffer, whichBuff, how);
    });
}

int C_Fight::Spell_BeAddBuffChangeBuff_One(const SkillPtr& tSkill, const ManPtr& Buffer,
                                           const ManPtr& BeBuffer, BuffSlot whichBuff, int how) {
    return tSpell_BeAddBuffChangeBuff
               ? tSpell_BeAddBuffChangeBuff->Action(*this, tSkill, Buffer, BeBuffer, whichBuff, how)
               : 0;
}
