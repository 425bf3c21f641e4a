// The damage pipeline, healing, and energy with the big attack.

#include <algorithm>
#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "platform/random.h"

namespace {

// A critical hit multiplies an attack by 2.5, and by 0.01 more for each point of critical chance above 100.
constexpr double kCrtMultiplier = 2.5;
constexpr int kCrtBonusFrom = 100;
constexpr double kCrtBonusPerPoint = 0.01;

// Evasion above the threshold cuts an attack by 1 % a point, by at most 80 %; below it, the evasion of both
// sides, each counted up to the threshold, gives the dodge chance, itself at most 80.
constexpr int kEvdThreshold = 80;
constexpr double kEvdCutPerPoint = 0.01;
constexpr double kEvdCutCap = 0.8;
constexpr double kDodgeCap = 80.0;

// The big attack is released at kBigAttackEnergy, costs 650 of it and deals 7 × power + 230.
constexpr int kBigAttackCost = 650;
constexpr int kBigAttackPerPower = 7;
constexpr int kBigAttackBase = 230;

// Whether `owner` holds a skill that acts in `category` on damage `d`. A hit asks before each walk, so a
// trigger with nothing to visit (most of a hit's four) costs only this look at its walk list.
bool actsOn(const ManPtr& owner, SkillType category, const BaseDam& d) {
    return owner && !owner->Skills.walkOf(category, d.Type).empty();
}

}  // namespace

void C_Fight::CostHP(const ManPtr& Coster, const ManPtr& Damer, const BaseDam& tDam) {
    if (!Coster || !Damer) return;
    if (FightIsEnd || !Coster->isLive) return;

    // A holy shield cancels a normal attack outright: one stack is used up and nothing else happens.
    if (tDam.Type == asInt(DamKind::Attack) && Coster->Buffs[asInt(BuffSlot::HolyShield)] > 0) {
        change_Buff(Coster, BuffSlot::HolyShield, -1);
        show_TMP_InMan(Coster, "0!", false, DamKind::Attack);
        return;
    }

    // The caller's record stays as it was; every step below works on this copy.
    BaseDam d = tDam;
    if (d.Type == asInt(DamKind::Attack)) {
        const int crtChance = sat::toInt(Damer->Crt - 0.5 * Coster->Crt);
        if (random().range(0, 100) < crtChance) {
            const double mult = Damer->Crt <= kCrtBonusFrom
                                    ? kCrtMultiplier
                                    : kCrtMultiplier + (Damer->Crt - kCrtBonusFrom) * kCrtBonusPerPoint;
            d.isCrt = true;
            d.HowDam = sat::toInt(mult * d.HowDam);
        }
        addDamageConsus_Attack(d.HowDam, Damer->Where);
        if (Coster->Evd > kEvdThreshold) {
            const double kept = 1.0 - std::min(kEvdCutCap, (Coster->Evd - kEvdThreshold) * kEvdCutPerPoint);
            d.HowDam = sat::toInt(kept * d.HowDam);
        }
    }

    // A modifier's own side effect may end the fight; this hit then has nothing left to do.
    const int added = actsOn(Damer, SkillType::ToDam, d) ? Spell_ToDamChangeDam_All(Damer, Coster, d) : 0;
    if (FightIsEnd) return;
    const int taken = actsOn(Coster, SkillType::BeDam, d) ? Spell_BeDamChangeDam_All(Damer, Coster, d) : 0;
    if (FightIsEnd) return;
    d.HowDam = sat::sub(sat::add(d.HowDam, added), taken);

    if (d.Type == asInt(DamKind::Attack)) {
        const int armour = Coster->Buffs[asInt(BuffSlot::Armour)];
        if (armour > 0) {
            d.HowDam = sat::sub(d.HowDam, armour);
            change_Buff(Coster, BuffSlot::Armour, -(sat::toInt(armour * 0.1) + 1));
        }
        const double dodgeChance = std::min(
            kDodgeCap, std::min(Coster->Evd, kEvdThreshold) - 0.5 * std::min(Damer->Evd, kEvdThreshold));
        if (dodgeChance > random().range(0, 100)) d.HowDam = 1;
    }
    if (d.HowDam <= 0) d.HowDam = 1;

    Coster->Hp = sat::sub(Coster->Hp, d.HowDam);
    // The floating number is only formatted where there is a fight screen to float it on.
    if (hitSprites.bound())
        show_TMP_InMan(Coster, std::string("-").append(std::to_string(d.HowDam)), d.isCrt, damKindOf(tDam));
    if (d.Type == asInt(DamKind::Big)) {
        if (hitSprites.bound()) show_DamBoom_InMan(Coster, true);
        addDamageConsus_BigSkill(d.HowDam, Damer->Where);
    } else if (d.Type == asInt(DamKind::Attack) && hitSprites.bound()) {
        show_DamBoom_InMan(Coster, false);
    }
    if (Coster->Hp < 0) Coster->Hp = 0;
    show_Hp(Coster);

    if (Coster->Hp > 0) {
        if (actsOn(Damer, SkillType::AfterDam, d)) Spell_AfterDam_All(Damer, Coster, d);
        if (FightIsEnd) return;
        if (actsOn(Coster, SkillType::AfterBeDam, d)) Spell_AfterBeDam_All(Damer, Coster, d);
        return;
    }
    Coster->isLive = false;
    if (Coster->Where == 1) {
        FightWin();
    } else {
        FightLose();
    }
}

void C_Fight::HealHP(const ManPtr& Healer, int healHow) {
    if (!Healer || FightIsEnd) return;
    if (!Healer->Skills.walkOf(SkillType::ToHeal).empty())
        healHow = sat::add(healHow, Spell_ToHealChangeHeal_All(Healer, healHow));
    // A heal that ends up negative heals nothing; it must not turn into added grievous wound.
    if (healHow < 0) healHow = 0;

    // Without grievous wound there is nothing to take from it: its counter is only shown again.
    const int wound = Healer->Buffs[asInt(BuffSlot::Wound)];
    const auto takeFromWound = [&](int how) {
        if (wound != 0) {
            change_Buff(Healer, BuffSlot::Wound, sat::neg(how));
        } else {
            show_Buffs(Healer, BuffSlot::Wound);
        }
    };
    if (wound >= healHow) {
        takeFromWound(healHow);
        return;
    }
    takeFromWound(wound);
    const int healed = sat::sub(healHow, wound);
    Healer->Hp = sat::add(Healer->Hp, healed);
    if (hitSprites.bound())
        show_TMP_InMan(Healer, std::string("+").append(std::to_string(healed)), false, DamKind::Heal);
    if (Healer->Hp > Healer->HpMax) Healer->Hp = Healer->HpMax;
    show_Hp(Healer);
}

void C_Fight::ChangeEnergy(const ManPtr& tMan, int how) {
    if (!tMan) return;
    tMan->Energy = sat::add(tMan->Energy, how);
    show_Energy(tMan);
    if (tMan->Energy < kBigAttackEnergy) return;
    // The big attack needs a target: without an opponent the energy simply waits.
    const ManPtr opponent = GetThe_DuiShou(tMan);
    if (!opponent) return;
    // Skills that give back a big attack's cost would nest releases without end. A chain of one fighter's
    // releases goes at most kMaxBigAttackNesting deep; a deeper release waits, energy kept, for that
    // fighter's first energy change after the whole chain has ended.
    const BaseMan* man = tMan.get();
    BigAttackChain* chain = nullptr;
    for (BigAttackChain& c : bigAttackChains) {
        if (c.man != man) continue;
        chain = &c;
        break;
    }
    if (!chain) {
        // A fighter without a chain under way cannot be held.
        if (!canLaunch(nullptr)) return;
        chain = &bigAttackChains.emplace_back(BigAttackChain{man, 0, false});
    } else {
        if (chain->held || chain->depth >= kMaxBigAttackNesting) {
            chain->held = true;
            return;
        }
        // At the fight's ceiling the release waits too, energy kept, for a later energy change.
        if (!canLaunch(nullptr)) return;
    }
    ++chain->depth;
    // Closes this release in the chain however the release is left (the list may have moved meanwhile).
    struct EndOfRelease {
        std::vector<BigAttackChain>& chains;
        const BaseMan* man;
        ~EndOfRelease() {
            for (auto it = chains.begin(); it != chains.end(); ++it) {
                if (it->man != man) continue;
                if (--it->depth == 0) chains.erase(it);
                return;
            }
        }
    } endOfRelease{bigAttackChains, man};
    tMan->Energy = sat::sub(tMan->Energy, kBigAttackCost);
    markTimeline(tMan, FightMarkKind::BigAttack);
    auto dam = newFlyingDam();
    dam->Type = asInt(DamKind::Big);
    dam->HowDam = sat::add(sat::mul(kBigAttackPerPower, tMan->Power), kBigAttackBase);
    ManAttackOtherMan_BigAtt(tMan, opponent, dam);
    Spell_AfterSpellBig_All(tMan, opponent, *dam);
    show_Energy(tMan);
}
