/*
 * Runs skills that answer to more than one moment of a fight: a timed loop, the change of outgoing
 * damage, the change of incoming damage, or the time after a hit. Registration ties the static
 * actions to those moments by skill name and, for hits, by damage kind. What a loop and a hit
 * reaction share travels through the skill record: SpellCount holds a bank or a count of attacks,
 * SpellCount_Two the ward's on/off state. A loop stays alive by scheduling its own next step.
 * Apart from kCutToOne, incoming modifiers return points to take off, so a negative result makes
 * the hit heavier.
 */
#include "skills/multi_trigger.h"

// Index: shared rules; 万法莫侵; 攻与防; 反击惩戒; 绝地求生; 怒意; 坚毅之躯; registration.

#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "skills/catalogue.h"

namespace {

// 绝地求生 acts strictly below this share of the maximum life, in percent.
constexpr int kNearDeathPercent = 30;
// The comparison is strict: with a maximum of 1000, a life of 299 counts and 300 does not.
// Dividing by 100.0 matters, since 30 / 100 in integers would be 0.
bool nearDeath(const BaseMan& tMan) {
    return tMan.HpMax * (kNearDeathPercent / 100.0) > tMan.Hp;
}

// 万法莫侵: how often the ward comes, and how long it lasts.
constexpr double kWanFaMoQinEvery = 1.5;
// Must stay below kWanFaMoQinEvery. A ward raised at 1.5 s drops at 2.2 s, before the next one at
// 3.0 s; with a longer value, an old switch-off would cut a newer ward short.
constexpr double kWanFaMoQinLasts = 0.7;

// 攻与防: the chance of each half, in percent, and the amount at a level (stepped 3 a level).
constexpr int kGongYuFangChance = 30;
// Shared by the text and both halves of the skill, so the number shown is the number applied.
// Level 4 passes 12 to stepped.
int gongYuFangAmount(int Lv) {
    return stepped(Lv, sat::mul(3, Lv));
}

// 反击惩戒: the share of each attack stored, in percent; how often it strikes back, and with what factor.
constexpr int kFanJiChengJieStoredPercent = 25;
constexpr double kFanJiChengJieEvery = 2.0;
constexpr double kFanJiChengJieFactor = 1.5;

// 绝地求生: how often it shields and heals, and its amounts at a level.
constexpr double kJueDiQiuShengEvery = 0.3;
int jueDiQiuShengPrevented(int Lv) {
    return stepped(Lv, sat::mul(2, Lv));
}
int jueDiQiuShengHeal(int Lv) {
    return stepped(Lv, sat::mul(10, Lv));
}

// 怒意: the damage dealt and taken more per level.
constexpr int kNuYiDealtPerLv = 5;
constexpr int kNuYiTakenPerLv = 2;

}  // namespace

Skill_WanFaMoQin::Skill_WanFaMoQin()
    : SkillOf({.Id = 3, .Type = SkillType::Several, .Name = "万法莫侵", .MaxLv = 1}) {}
void Skill_WanFaMoQin::setInfo() {
    Info = textOf("每{}秒，获得“万法莫侵”状态，在{}秒内使自己受到的所有非攻击、非大招伤害降低到1",
                  kWanFaMoQinEvery, kWanFaMoQinLasts);
}
// Each step turns the ward on, schedules its switch-off and the next step; the switch-off is guarded like
// the step, so a ward left on when the fight ends stays on in that finished record.
void Skill_WanFaMoQin_Action::Action_TimeByTime(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The fight is captured by reference while the skill and owner handles are copied, so the
    // fight has to outlive its pending steps.
    periodicStep(tFight, tMan, kWanFaMoQinEvery, [&tFight, tSkill, tMan] {
        tSkill->SpellCount_Two = 1;
        periodicStep(tFight, tMan, kWanFaMoQinLasts, [tSkill] { tSkill->SpellCount_Two = 0; });
        Action_TimeByTime(tFight, tSkill, tMan);
    });
}
int Skill_WanFaMoQin_Action::Action_BeDamChangeDam(C_Fight& tFight, const SkillPtr& tSkill,
                                                   const ManPtr& /*Damer*/, const ManPtr& BeDamer,
                                                   BaseDam& tDam) {
    // Zero means no change to the hit; it is the answer for the part of the cycle in which the
    // ward is down.
    if (tSkill->SpellCount_Two != 1) return 0;
    // The points prevented are worked out from the damage as it stands when this handler runs: a
    // hit of 80 is recorded as 79 prevented, the last point being the one that still lands.
    addSkillCensus(tFight, *tSkill, sat::sub(tDam.HowDam, 1), CensusKind::Other, "减少伤害", BeDamer->Where);
    return kCutToOne;
}

Skill_GongYuFang::Skill_GongYuFang() : SkillOf({.Id = 20, .Type = SkillType::Several, .Name = "攻与防"}) {}
void Skill_GongYuFang::setInfo() {
    const int amount = gongYuFangAmount(Lv);
    Info = textOf("攻击伤害{}%概率增加{}点，被攻击时{}%概率减少{}点伤害", kGongYuFangChance, amount,
                  kGongYuFangChance, amount);
}
int Skill_GongYuFang_Action::Action_ToDam(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                          const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    // The draw is made anew for each attack, and a failed draw leaves no record.
    if (!chance(tFight, kGongYuFangChance)) return 0;
    const int amount = gongYuFangAmount(tSkill->Lv);
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Damage, "", Damer->Where);
    return amount;
}
int Skill_GongYuFang_Action::Action_BeDam(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                          const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // This draw is separate from the one for outgoing attacks, so the two halves succeed or fail
    // independently. The amount does not depend on the size of the hit, and the record takes it in
    // full.
    if (!chance(tFight, kGongYuFangChance)) return 0;
    const int amount = gongYuFangAmount(tSkill->Lv);
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Other, "减少伤害", BeDamer->Where);
    return amount;
}

Skill_FanJiChengJie::Skill_FanJiChengJie()
    : SkillOf({.Id = 36, .Type = SkillType::Several, .Name = "反击惩戒", .MaxLv = 1}) {}
void Skill_FanJiChengJie::setInfo() {
    Info = textOf("将受到的普攻伤害的{}%储存起来，每{}秒将储存的伤害以{}倍反击回去",
                  kFanJiChengJieStoredPercent, kFanJiChengJieEvery, kFanJiChengJieFactor);
}
// The strike back is recorded before it lands (it may end the fight), and the next step is scheduled in
// every case; its guard stops it once the fight is over.
void Skill_FanJiChengJie_Action::Action_EveryTime(C_Fight& tFight, const SkillPtr& tSkill,
                                                  const ManPtr& tMan) {
    // Attacks taken between two steps pile up in SpellCount. Three attacks of 40 bank 10 each, and
    // the next step passes 30 * 1.5 = 45 to stepped.
    periodicStep(tFight, tMan, kFanJiChengJieEvery, [&tFight, tSkill, tMan] {
        const int c = stepped(tSkill->Lv, sat::toInt(tSkill->SpellCount * kFanJiChengJieFactor));
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        // With nothing to deal or nobody to hit, the bank is left as it is and waits for a later
        // step.
        if (c > 0 && opponent) {
            // Emptied before the strike, not after: damage the owner takes and banks while the
            // strike is being resolved then counts toward the next one instead of being wiped.
            tSkill->SpellCount = 0;
            addSkillCensus(tFight, *tSkill, c, CensusKind::Damage, "", tMan->Where);
            skillHit(tFight, opponent, tMan, c);
        }
        Action_EveryTime(tFight, tSkill, tMan);
    });
}
void Skill_FanJiChengJie_Action::Action_AfterBeDam(C_Fight& /*tFight*/, const SkillPtr& tSkill,
                                                   const ManPtr& /*Damer*/, const ManPtr& /*BeDamer*/,
                                                   BaseDam& tDam) {
    // Each attack is turned into a whole number before it is added, so fractions are not carried
    // from one attack to the next. The saturating sum keeps a long fight from wrapping the bank
    // round to a negative value.
    tSkill->SpellCount =
        sat::add(tSkill->SpellCount, sat::toInt(tDam.HowDam * (kFanJiChengJieStoredPercent / 100.0)));
}

Skill_JueDiQiuSheng::Skill_JueDiQiuSheng()
    : SkillOf({.Id = 85, .Type = SkillType::Several, .Name = "绝地求生", .MaxLv = 10}) {}
void Skill_JueDiQiuSheng::setInfo() {
    Info = textOf("生命值低于{}%时，减少{}点受到的所有伤害，同时每{}秒获得{}层护甲，恢复{}点生命",
                  kNearDeathPercent, jueDiQiuShengPrevented(Lv), kJueDiQiuShengEvery, stepped(Lv, Lv),
                  jueDiQiuShengHeal(Lv));
}
void Skill_JueDiQiuSheng_Action::Action_EveryTime(C_Fight& tFight, const SkillPtr& tSkill,
                                                  const ManPtr& tMan) {
    // The life check sits inside the step and the rescheduling outside the check, so the loop
    // keeps running while the owner is healthy and can act as soon as a step finds its life low.
    periodicStep(tFight, tMan, kJueDiQiuShengEvery, [&tFight, tSkill, tMan] {
        if (nearDeath(*tMan)) {
            tFight.change_Buff(tMan, BuffSlot::Armour, stepped(tSkill->Lv, tSkill->Lv));
            const int heal = jueDiQiuShengHeal(tSkill->Lv);
            tFight.HealHP(tMan, heal);
            // Records the healing requested from HealHP. The armour gained in the same step gets
            // no record.
            addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", tMan->Where);
        }
        Action_EveryTime(tFight, tSkill, tMan);
    });
}
int Skill_JueDiQiuSheng_Action::Action_BeDamChangeDam(C_Fight& tFight, const SkillPtr& tSkill,
                                                      const ManPtr& /*Damer*/, const ManPtr& BeDamer,
                                                      BaseDam& /*tDam*/) {
    // Life is tested again for every hit, independently of the loop, so the block can work before
    // the first armour step and stops once healing lifts the owner to the limit.
    if (!nearDeath(*BeDamer)) return 0;
    const int amount = jueDiQiuShengPrevented(tSkill->Lv);
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Other, "减少伤害", BeDamer->Where);
    return amount;
}

// Takes its level from the caller, and its amounts are plain multiples of that level, without
// stepped.
Skill_NuYi::Skill_NuYi(int tLv) : SkillOf({.Id = 90, .Type = SkillType::Several, .Name = "怒意"}, tLv) {}
void Skill_NuYi::setInfo() {
    Info = textOf("造成的攻击伤害提升{}点，但是受到的攻击伤害也提升{}点", sat::mul(kNuYiDealtPerLv, Lv),
                  sat::mul(kNuYiTakenPerLv, Lv));
}
int Skill_NuYi_Action::Action_ToDam(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                    const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    const int amount = sat::mul(kNuYiDealtPerLv, tSkill->Lv);
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Damage, "", Damer->Where);
    return amount;
}
int Skill_NuYi_Action::Action_BeDam(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                    const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // The minus sign turns the usual reduction into an increase: level 3 gives -6, so the attack
    // lands 6 points harder, against 15 points more on the owner's own attacks. The record keeps
    // the signed value.
    const int amount = sat::mul(-kNuYiTakenPerLv, tSkill->Lv);
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Other, "受到伤害提升", BeDamer->Where);
    return amount;
}

Skill_JianYiZhiQu::Skill_JianYiZhiQu()
    : SkillOf({.Id = 129, .Type = SkillType::Several, .Name = "坚毅之躯", .MaxLv = 10}) {}
void Skill_JianYiZhiQu::setInfo() {
    const int amount = stepped(Lv, Lv);
    Info = textOf("每秒回复{}点血量。每受到1次攻击，该回复量提升{}点", amount, amount);
}
void Skill_JianYiZhiQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 1.0, [&tFight, tSkill, tMan] {
        // The count is read as the step fires. At level 2 after four attacks the value is 2 * (4 +
        // 1) = 10; before the first attack it is just the level. Adding 1.0 moves the sum into
        // floating point, so even a count at the integer limit cannot overflow here.
        const int heal = stepped(tSkill->Lv, tSkill->Lv * (tSkill->SpellCount + 1.0));
        tFight.HealHP(tMan, heal);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", tMan->Where);
    });
}
void Skill_JianYiZhiQu_Action::Action_AfterBeDam(C_Fight& /*tFight*/, const SkillPtr& tSkill,
                                                 const ManPtr& /*Damer*/, const ManPtr& /*BeDamer*/,
                                                 BaseDam& /*tDam*/) {
    // Counts attacks, not damage, and is not reset by the healing loop, so the healing keeps
    // growing through the fight.
    tSkill->SpellCount = sat::add(tSkill->SpellCount, 1);
}

void registerMultiTriggerSkills(SkillCatalogue& c) {
    // The ward's text leaves out ordinary attacks and ultimates, hence a mask of just these two
    // kinds rather than kAllKinds.
    const KindMask skillOrPoison = kindBit(DamKind::Skill) | kindBit(DamKind::Poison);
    c.add<Skill_WanFaMoQin>();
    c.add<Skill_GongYuFang>();
    c.add<Skill_FanJiChengJie>();
    c.add<Skill_JueDiQiuSheng>();
    c.add<Skill_NuYi>();
    c.add<Skill_JianYiZhiQu>();

    // The route keys repeat the Name strings of the skill records character for character, so a
    // renamed skill needs its routes renamed too.
    c.everyTime.route("万法莫侵", &Skill_WanFaMoQin_Action::Action_TimeByTime);
    c.everyTime.route("反击惩戒", &Skill_FanJiChengJie_Action::Action_EveryTime);
    c.everyTime.route("绝地求生", &Skill_JueDiQiuSheng_Action::Action_EveryTime);
    c.everyTime.route("坚毅之躯", &Skill_JianYiZhiQu_Action::Action);

    // kAttackOnly keeps skill damage and poison out of the bank and out of the attack count.
    c.afterBeDam.route("反击惩戒", &Skill_FanJiChengJie_Action::Action_AfterBeDam, kAttackOnly);
    c.afterBeDam.route("坚毅之躯", &Skill_JianYiZhiQu_Action::Action_AfterBeDam, kAttackOnly);

    c.toDamChangeDam.route("攻与防", &Skill_GongYuFang_Action::Action_ToDam, kAttackOnly);
    c.toDamChangeDam.route("怒意", &Skill_NuYi_Action::Action_ToDam, kAttackOnly);

    c.beDamChangeDam.route("万法莫侵", &Skill_WanFaMoQin_Action::Action_BeDamChangeDam, skillOrPoison);
    // Takes all kinds because its text promises less damage from every source, unlike the two
    // attack modifiers below.
    c.beDamChangeDam.route("绝地求生", &Skill_JueDiQiuSheng_Action::Action_BeDamChangeDam, kAllKinds);
    c.beDamChangeDam.route("攻与防", &Skill_GongYuFang_Action::Action_BeDam, kAttackOnly);
    c.beDamChangeDam.route("怒意", &Skill_NuYi_Action::Action_BeDam, kAttackOnly);
}
