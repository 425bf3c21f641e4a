/*
 * Defines a family of fight skills that take effect once damage has been dealt, and registers them
 * in the skill catalogue. Each skill comes in two halves: a descriptor whose setInfo() renders the
 * player-facing text for the current Lv, and an _Action handler that applies the effect during a
 * fight. Both halves work from the same constants or helper, which keeps text and effect in step
 * except where a note says otherwise. A handler usually draws its chance, works out an amount from
 * tSkill->Lv, changes one of the two fighters through C_Fight or skillHit, and then reports to the
 * census under the attacker's Where. registerAfterDamageSkills() ties it together by adding the
 * descriptors and routing each handler by skill name and damage kind.
 */
#include "skills/after_damage.h"

#include <string>

#include "core/saturating.h"
#include "platform/random.h"
#include "skills/catalogue.h"

// Index: the two-step poison the families share; the members in table order; registration.

void poisonInTwoSteps(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& owner, const ManPtr& target,
                      int how) {
    // The first dose is also scheduled through delayedStep instead of being applied inline, so
    // both doses pass the same end-of-fight test and are reported the same way. With how = 6 the
    // target receives 6 stacks at delay 0 and 6 more at delay 1, 12 in all.
    for (const double time : {0.0, 1.0}) {
        // The fight is captured by reference and must therefore outlive the scheduled steps. The
        // skill, both fighters and the amount are captured by value, because the caller's
        // references and locals may be gone when the step runs. The amount is fixed at trigger
        // time, so a later level change does not alter the second dose.
        delayedStep(tFight, time, [&tFight, tSkill, owner, target, how] {
            // Tested when the step runs, not when it is scheduled: the fight can end between the
            // two doses, and a finished fight must gain neither stacks nor census entries.
            if (tFight.FightIsEnd) return;
            tFight.change_Buff(target, BuffSlot::Poison, how);
            // Reported once per dose, so a dose cancelled by the end of the fight is not counted.
            addSkillCensus(tFight, *tSkill, how, CensusKind::Other, "施加中毒", owner->Where);
        });
    }
}

namespace {

// 冰之拳: the chance in percent, the attack speed taken per level and for how long.
constexpr int kBingZhiQuanChance = 15;
// Kept positive for the text; the handler negates it to slow the opponent.
constexpr int kBingZhiQuanSpeedPerLv = 7;
constexpr double kBingZhiQuanSeconds = 1.0;
// Built from the duration constant during static initialisation, so the census label follows any
// change to the seconds. It is not constexpr, so the handler must not run before this file's
// statics are initialised.
const std::string kBingZhiQuanCensus = textOf("累计降低{}秒攻速", kBingZhiQuanSeconds);

}  // namespace

Skill_BingZhiQuan::Skill_BingZhiQuan()
    : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "冰之拳", .MaxLv = 1}) {}
void Skill_BingZhiQuan::setInfo() {
    Info = textOf("每次攻击，{}%概率降低对方{}%攻速{}秒", kBingZhiQuanChance,
                  sat::mul(kBingZhiQuanSpeedPerLv, Lv), kBingZhiQuanSeconds);
}
// A failed draw returns before anything is touched, so misses leave no trace in the census either.
// The other chance-based handlers below follow the same shape.
void Skill_BingZhiQuan_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kBingZhiQuanChance)) return;
    // The negative sign makes this a slowdown, applied to the one who was hit. Level 1 gives -7
    // for 1 second. The census entry that follows carries the same signed value, whereas 弱化攻击 and
    // 能量亏损 report their reductions as positive amounts.
    tFight.change_AttCD_InTime(BeDamer, sat::mul(-kBingZhiQuanSpeedPerLv, tSkill->Lv), kBingZhiQuanSeconds);
    addSkillCensus(tFight, *tSkill, sat::mul(-kBingZhiQuanSpeedPerLv, tSkill->Lv), CensusKind::Other,
                   kBingZhiQuanCensus, Damer->Where);
}

namespace {

// 传说连击: the chance in percent.
constexpr int kChuanShuoLianJiChance = 28;

}  // namespace

Skill_ChuanShuoLianJi::Skill_ChuanShuoLianJi()
    : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "传说连击", .MaxLv = 1}) {}
void Skill_ChuanShuoLianJi::setInfo() {
    Info = textOf("攻击后{}%概率额外再攻击一次", kChuanShuoLianJiChance);
}
void Skill_ChuanShuoLianJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                          const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kChuanShuoLianJiChance)) return;
    // The attacker and target keep their roles for the extra attack. The census value of 1 counts
    // attacks, not damage; what the extra attack deals is not part of this entry.
    tFight.OneAttack(Damer, BeDamer);
    addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "额外攻击", Damer->Where);
}

namespace {

// 毒咬 and 剧毒咬: the chance in percent, and the poison stacks per level of each of the two steps.
constexpr int kDuYaoChance = 15;
// Stacks for one step, not for the whole effect: level 3 gives 2 * 3 = 6 in each of the two steps,
// 12 in total.
constexpr int kDuYaoStacksPerLv = 2;
constexpr int kJvDuYaoChance = 20;
constexpr int kJvDuYaoStacksPerLv = 4;
// Shared by both bites, whose setInfo() must pass the chance first and the stacks per step second.
// The fixed \"2 seconds\" in the wording mirrors the two steps in poisonInTwoSteps(), so changing
// the number of steps means changing this text as well.
constexpr const char* kDuYaoText = "攻击有{}%概率使对方中毒，每秒中{}层，持续2秒";

}  // namespace

Skill_DuYao::Skill_DuYao() : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "毒咬"}) {}
void Skill_DuYao::setInfo() {
    Info = textOf(kDuYaoText, kDuYaoChance, sat::mul(kDuYaoStacksPerLv, Lv));
}
void Skill_DuYao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kDuYaoChance)) return;
    // No census call here, because poisonInTwoSteps() reports each dose itself; adding one would
    // count the poison twice. Damer is passed as owner, which puts the stacks on the attacker's
    // account.
    poisonInTwoSteps(tFight, tSkill, Damer, BeDamer, sat::mul(kDuYaoStacksPerLv, tSkill->Lv));
}

Skill_JvDuYao::Skill_JvDuYao() : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "剧毒咬"}) {}
void Skill_JvDuYao::setInfo() {
    Info = textOf(kDuYaoText, kJvDuYaoChance, sat::mul(kJvDuYaoStacksPerLv, Lv));
}
void Skill_JvDuYao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                  const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kJvDuYaoChance)) return;
    // Same path as 毒咬 with a higher chance and double the stacks: level 3 gives 4 * 3 = 12 per
    // step, 24 over both.
    poisonInTwoSteps(tFight, tSkill, Damer, BeDamer, sat::mul(kJvDuYaoStacksPerLv, tSkill->Lv));
}

Skill_KanPoShenYing::Skill_KanPoShenYing()
    : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "看破身影", .MaxLv = 1}) {}
void Skill_KanPoShenYing::setInfo() {
    Info = textOf("每次成功攻击到对方时，减少对方{}点闪避", Lv);
}
// There is no chance draw, so each call lowers the target's evasion.
void Skill_KanPoShenYing_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                        const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // Uses the change without a duration, unlike the _InTime calls elsewhere, so repeated hits add
    // up: five hits at level 1 ask for a total of -5. The census receives the positive amount.
    tFight.change_Evd(BeDamer, -tSkill->Lv);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "减少对方闪避", Damer->Where);
}

namespace {

// 怒气: the chance in percent, and how long the critical chance lasts.
constexpr int kNuQiChance = 15;
// Feeds the text, the timed change and the census label, so the three cannot drift apart.
constexpr double kNuQiSeconds = 2.0;
const std::string kNuQiCensus = textOf("提升{}秒暴击", kNuQiSeconds);

}  // namespace

Skill_NuQi::Skill_NuQi() : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "怒气", .MaxLv = 1}) {}
void Skill_NuQi::setInfo() {
    Info = textOf("每次攻击，{}%概率在{}秒内提升{}点暴击", kNuQiChance, kNuQiSeconds, Lv);
}
// The bonus goes to the attacker, which is why the target parameter is unnamed. The strength is
// the level itself, 1 point at level 1, and it is timed, in contrast to the lasting gain of 灼热之手.
void Skill_NuQi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                               const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, kNuQiChance)) return;
    tFight.change_Crt_InTime(Damer, tSkill->Lv, kNuQiSeconds);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, kNuQiCensus, Damer->Where);
}

namespace {

// 双枪速击: the chance its text promises and the chance it triggers at (they differ, as the game has
// them), the attack speed it adds and for how long.
constexpr int kShuangQiangSuJiShownChance = 20;
constexpr int kShuangQiangSuJiChance = 15;
// A flat amount: neither the text nor the handler multiplies it by Lv.
constexpr int kShuangQiangSuJiSpeed = 5;
constexpr double kShuangQiangSuJiSeconds = 1.0;
const std::string kShuangQiangSuJiCensus = textOf("提升{}秒攻速", kShuangQiangSuJiSeconds);

}  // namespace

// Triggers at 15 % although its own text promises 20 %.
Skill_ShuangQiangSuJi::Skill_ShuangQiangSuJi()
    : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "双枪速击", .MaxLv = 1}) {}
void Skill_ShuangQiangSuJi::setInfo() {
    // The one text here that takes its chance from a different constant than its handler. Anyone
    // tuning the skill has two numbers to consider.
    Info = textOf("每次攻击后{}%概率提升{}%攻速，持续{}秒", kShuangQiangSuJiShownChance,
                  kShuangQiangSuJiSpeed, kShuangQiangSuJiSeconds);
}
void Skill_ShuangQiangSuJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                          const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, kShuangQiangSuJiChance)) return;
    // Positive and aimed at the attacker, so it speeds up; 冰之拳 makes the same call with a negative
    // amount on the opponent.
    tFight.change_AttCD_InTime(Damer, kShuangQiangSuJiSpeed, kShuangQiangSuJiSeconds);
    addSkillCensus(tFight, *tSkill, kShuangQiangSuJiSpeed, CensusKind::Other, kShuangQiangSuJiCensus,
                   Damer->Where);
}

namespace {

// 小炸弹: the chance in percent and the damage per level.
constexpr int kXiaoZhaDanChance = 3;
constexpr int kXiaoZhaDanPerLv = 20;

}  // namespace

// Info is filled in at construction with the per-level 20, so a text exists before setInfo() has
// run. setInfo() then replaces it with the amount for the actual level, in slightly different
// wording, so a change to the text has to be made in both places.
Skill_XiaoZhaDan::Skill_XiaoZhaDan()
    : SkillOf({.Id = 1,
               .Type = SkillType::AfterDam,
               .Name = "小炸弹",
               .Info = textOf("普通攻击时{}%概率造成额外{}点伤害", kXiaoZhaDanChance, kXiaoZhaDanPerLv)}) {}
void Skill_XiaoZhaDan::setInfo() {
    Info = textOf("普通攻击有{}%概率造成额外{}点伤害", kXiaoZhaDanChance, sat::mul(kXiaoZhaDanPerLv, Lv));
}
void Skill_XiaoZhaDan_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                     const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kXiaoZhaDanChance)) return;
    const int n = sat::mul(kXiaoZhaDanPerLv, tSkill->Lv);
    // skillHit takes the target first and the attacker second, the reverse of OneAttack and of the
    // handler's own parameters. Swapping them would turn the damage on the skill's owner. No
    // damage kind is given, so the default applies.
    skillHit(tFight, BeDamer, Damer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Damer->Where);
}

namespace {

// 远古吸血: the share of the damage healed, in percent.
constexpr int kYuanGuXiXuePercent = 30;

}  // namespace

Skill_YuanGuXiXue::Skill_YuanGuXiXue()
    : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "远古吸血", .MaxLv = 1}) {}
void Skill_YuanGuXiXue::setInfo() {
    Info = textOf("普通攻击造成伤害的{}%回复自身生命", kYuanGuXiXuePercent);
}
// The one lifesteal here that scales with the hit: it reads the damage from tDam, has no chance
// draw and ignores the level.
void Skill_YuanGuXiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    // Dividing by 100.0 keeps the calculation in floating point; with an integer 100 the share 30
    // / 100 would become 0 and nothing would be healed. A hit of 50 heals 15.
    const int heal = sat::toInt(kYuanGuXiXuePercent / 100.0 * tDam.HowDam);
    tFight.HealHP(Damer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", Damer->Where);
}

namespace {

// 灼热之手: the chance in percent.
constexpr int kZhuoReZhiShouChance = 75;

}  // namespace

Skill_ZhuoReZhiShou::Skill_ZhuoReZhiShou()
    : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "灼热之手", .MaxLv = 1}) {}
void Skill_ZhuoReZhiShou::setInfo() {
    Info = textOf("每次成功攻击到对方时，{}%概率提升{}点暴击", kZhuoReZhiShouChance, Lv);
}
void Skill_ZhuoReZhiShou_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                        const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, kZhuoReZhiShouChance)) return;
    // Lasting, as no duration is passed: at level 1, four successful draws ask for 4 points of
    // critical chance in all.
    tFight.change_Crt(Damer, tSkill->Lv);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "增加暴击", Damer->Where);
}

namespace {

// 吸血 and 额外伤害: the chance in percent, and the amount at a level (stepped 7 a level).
constexpr int kXiXueEWaiChance = 30;
// One helper for two skills and for both their texts and handlers, so a change to the 7 shifts 吸血
// and 额外伤害 together. The base at level 3 is 7 * 3 = 21, which stepped() then adjusts for the
// level; sat::mul guards the product against int overflow.
int xiXueEWaiAmount(int Lv) {
    return stepped(Lv, sat::mul(7, Lv));
}

}  // namespace

Skill_XiXue::Skill_XiXue() : SkillOf({.Id = 6, .Type = SkillType::AfterDam, .Name = "吸血"}) {}
void Skill_XiXue::setInfo() {
    Info = textOf("每次攻击，{}%概率回复{}点血量", kXiXueEWaiChance, xiXueEWaiAmount(Lv));
}
// The heal depends on the level alone; the damage of the triggering hit is not read, so a weak hit
// restores as much as a strong one.
void Skill_XiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, kXiXueEWaiChance)) return;
    const int heal = xiXueEWaiAmount(tSkill->Lv);
    tFight.HealHP(Damer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", Damer->Where);
}

Skill_EWaiShangHai::Skill_EWaiShangHai()
    : SkillOf({.Id = 8, .Type = SkillType::AfterDam, .Name = "额外伤害"}) {}
void Skill_EWaiShangHai::setInfo() {
    Info = textOf("普通攻击有{}%概率造成额外{}点伤害", kXiXueEWaiChance, xiXueEWaiAmount(Lv));
}
// The counterpart of 吸血 with the same chance and amount, spent as a separate hit on the opponent
// instead of a heal.
void Skill_EWaiShangHai_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kXiXueEWaiChance)) return;
    const int n = xiXueEWaiAmount(tSkill->Lv);
    skillHit(tFight, BeDamer, Damer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Damer->Where);
}

namespace {

// 光明圣击: the chance in percent.
constexpr int kGuangMingShengJiChance = 50;

}  // namespace

// SpellCount: the successes so far in this fight; the n-th success deals stepped n * Lv.
Skill_GuangMingShengJi::Skill_GuangMingShengJi()
    : SkillOf({.Id = 8, .Type = SkillType::AfterDam, .Name = "光明圣击"}) {}
void Skill_GuangMingShengJi::setInfo() {
    // The same number fills both the starting damage and the growth, because each success adds one
    // more Lv to the base, and the base starts at one Lv.
    const int n = stepped(Lv, Lv);
    Info = textOf("每次攻击{}%概率造成额外{}点伤害。然后该伤害提升{}点", kGuangMingShengJiChance, n, n);
}
void Skill_GuangMingShengJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                           const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kGuangMingShengJiChance)) return;
    // The base is Lv * (SpellCount + 1). At level 2 the first three successes give 2, 4 and 6
    // before stepping. The cast to double moves the product out of int arithmetic, where a high
    // level and a long run of successes could overflow.
    const int n = stepped(tSkill->Lv, tSkill->Lv + static_cast<double>(tSkill->Lv) * tSkill->SpellCount);
    skillHit(tFight, BeDamer, Damer, n);
    // Raised after the amount has been computed, so the first success deals the plain starting
    // damage shown in the text. Failed draws return earlier and do not advance it. The count lives
    // on the skill object itself, which makes this handler stateful, and the saturating add stops
    // it from wrapping to a negative value.
    tSkill->SpellCount = sat::add(tSkill->SpellCount, 1);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Damer->Where);
}

namespace {

// 额外能量: the chance in percent, and the energy at a level (stepped 10 a level).
constexpr int kEWaiNengLiangChance = 30;
// Used by the text and the handler alike. Level 2 starts from 10 * 2 = 20 before the level step.
int eWaiNengLiangEnergy(int Lv) {
    return stepped(Lv, sat::mul(10, Lv));
}

}  // namespace

Skill_EWaiNengLiang::Skill_EWaiNengLiang()
    : SkillOf({.Id = 9, .Type = SkillType::AfterDam, .Name = "额外能量"}) {}
void Skill_EWaiNengLiang::setInfo() {
    Info = textOf("普通攻击有{}%概率获得额外{}点能量", kEWaiNengLiangChance, eWaiNengLiangEnergy(Lv));
}
void Skill_EWaiNengLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                        const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, kEWaiNengLiangChance)) return;
    const int energy = eWaiNengLiangEnergy(tSkill->Lv);
    // The sign decides between gain and loss: positive on the attacker here, negative on the
    // opponent in 能量亏损 and 清幽封印.
    tFight.ChangeEnergy(Damer, energy);
    addSkillCensus(tFight, *tSkill, energy, CensusKind::Other, "获得能量", Damer->Where);
}

namespace {

// 连击: the chance in percent.
constexpr int kLianJiChance = 15;

}  // namespace

Skill_LianJi::Skill_LianJi() : SkillOf({.Id = 13, .Type = SkillType::AfterDam, .Name = "连击", .MaxLv = 1}) {}
void Skill_LianJi::setInfo() {
    // Unlike the text of 传说连击, this one promises that the extra attack can trigger the skill
    // again.
    Info = textOf("攻击后{}%概率额外再攻击一次（这个再攻击亦可触发连击）", kLianJiChance);
}
void Skill_LianJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kLianJiChance)) return;
    // The handler keeps no depth counter, so a chain is bounded here by the draw alone. At 15 %
    // per attack, two successes in a row come up in about 2.25 % of cases.
    tFight.OneAttack(Damer, BeDamer);
    addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "额外攻击", Damer->Where);
}

namespace {

// 弱化攻击: the chance in percent, and how long the power stays lowered.
constexpr int kRuoHuaGongJiChance = 7;
constexpr double kRuoHuaGongJiSeconds = 2.0;
const std::string kRuoHuaGongJiCensus = textOf("降低对方{}秒攻击", kRuoHuaGongJiSeconds);

}  // namespace

Skill_RuoHuaGongJi::Skill_RuoHuaGongJi()
    : SkillOf({.Id = 29, .Type = SkillType::AfterDam, .Name = "弱化攻击"}) {}
void Skill_RuoHuaGongJi::setInfo() {
    Info = textOf("每次攻击有{}%概率降低对方{}点攻击力，持续{}秒", kRuoHuaGongJiChance, stepped(Lv, Lv),
                  kRuoHuaGongJiSeconds);
}
void Skill_RuoHuaGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kRuoHuaGongJiChance)) return;
    // Held as a positive number for the census and negated only for the power change, so
    // statistics show the size of the reduction. The base is the level itself, 4 at level 4 before
    // stepping.
    const int n = stepped(tSkill->Lv, tSkill->Lv);
    tFight.change_Power_InTime(BeDamer, -n, kRuoHuaGongJiSeconds);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, kRuoHuaGongJiCensus, Damer->Where);
}

namespace {

// 刺疗: the chance in percent, and the life healed at a level (stepped 5 a level).
constexpr int kCiLiaoChance = 20;
// Level 3 starts from 5 * 3 = 15 before the level step. Text and handler both call this.
int ciLiaoHeal(int Lv) {
    return stepped(Lv, sat::mul(5, Lv));
}

}  // namespace

Skill_CiLiao::Skill_CiLiao() : SkillOf({.Id = 39, .Type = SkillType::AfterDam, .Name = "刺疗"}) {}
void Skill_CiLiao::setInfo() {
    Info = textOf("每当你造成伤害，{}%概率你回复{}点血量", kCiLiaoChance, ciLiaoHeal(Lv));
}
// Routed for all damage kinds, so the draw is made for damage that is not an ordinary attack too.
// The heal does not depend on the size or kind of that damage.
void Skill_CiLiao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, kCiLiaoChance)) return;
    const int heal = ciLiaoHeal(tSkill->Lv);
    tFight.HealHP(Damer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", Damer->Where);
}

namespace {

// 暴击回血: the life healed per level.
constexpr int kBaoJiHuiXuePerLv = 15;

}  // namespace

Skill_BaoJiHuiXue::Skill_BaoJiHuiXue()
    : SkillOf({.Id = 43, .Type = SkillType::AfterDam, .Name = "暴击回血", .MaxLv = 1}) {}
void Skill_BaoJiHuiXue::setInfo() {
    Info = textOf("暴击时，回复{}点生命", sat::mul(kBaoJiHuiXuePerLv, Lv));
}
void Skill_BaoJiHuiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    // The critical flag of the triggering hit takes the place of a chance draw: every critical hit
    // that reaches this handler heals, 15 points at level 1.
    if (!tDam.isCrt) return;
    const int heal = sat::mul(kBaoJiHuiXuePerLv, tSkill->Lv);
    tFight.HealHP(Damer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", Damer->Where);
}

namespace {

// 能量亏损: the chance in percent, and the energy taken at a level (stepped 7 a level).
constexpr int kNengLiangKuiSunChance = 40;
// The energy removed, as a positive number; the handler supplies the minus sign. Level 2 starts
// from 7 * 2 = 14 before the level step.
int nengLiangKuiSunEnergy(int Lv) {
    return stepped(Lv, sat::mul(7, Lv));
}

}  // namespace

Skill_NengLiangKuiSun::Skill_NengLiangKuiSun()
    : SkillOf({.Id = 47, .Type = SkillType::AfterDam, .Name = "能量亏损"}) {}
void Skill_NengLiangKuiSun::setInfo() {
    Info = textOf("每次攻击有{}%概率减少对方{}点能量", kNengLiangKuiSunChance, nengLiangKuiSunEnergy(Lv));
}
void Skill_NengLiangKuiSun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                          const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kNengLiangKuiSunChance)) return;
    const int energy = nengLiangKuiSunEnergy(tSkill->Lv);
    // The energy is taken from the opponent and not handed to the attacker.
    tFight.ChangeEnergy(BeDamer, -energy);
    addSkillCensus(tFight, *tSkill, energy, CensusKind::Other, "减少对方能量", Damer->Where);
}

namespace {

// 攻击之盾: the chance in percent.
constexpr int kGongJiZhiDunChance = 8;

}  // namespace

Skill_GongJiZhiDun::Skill_GongJiZhiDun()
    : SkillOf({.Id = 60, .Type = SkillType::AfterDam, .Name = "攻击之盾", .MaxLv = 5}) {}
void Skill_GongJiZhiDun::setInfo() {
    Info = textOf("每次攻击有{}%概率获得{}层圣盾", kGongJiZhiDunChance, stepped(Lv, Lv));
}
void Skill_GongJiZhiDun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, kGongJiZhiDunChance)) return;
    const int layers = stepped(tSkill->Lv, tSkill->Lv);
    // The shield layers go to the attacker. This is a buff on a different slot and side from the
    // poison, wound and armour changes below, which hit the opponent.
    tFight.change_Buff(Damer, BuffSlot::HolyShield, layers);
    addSkillCensus(tFight, *tSkill, layers, CensusKind::Other, "获得圣盾", Damer->Where);
}

namespace {

// 致伤攻击: the wound stacks at a level (stepped 5 a level).
int zhiShangGongJiStacks(int Lv) {
    // Level 2 starts from 5 * 2 = 10 layers before the level step.
    return stepped(Lv, sat::mul(5, Lv));
}

}  // namespace

Skill_ZhiShangGongJi::Skill_ZhiShangGongJi()
    : SkillOf({.Id = 63, .Type = SkillType::AfterDam, .Name = "致伤攻击"}) {}
void Skill_ZhiShangGongJi::setInfo() {
    Info = textOf("每次攻击对对方施加{}层重伤", zhiShangGongJiStacks(Lv));
}
// No draw is made, so each call adds layers, and repeated attacks keep asking for more.
void Skill_ZhiShangGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                         const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    const int layers = zhiShangGongJiStacks(tSkill->Lv);
    tFight.change_Buff(BeDamer, BuffSlot::Wound, layers);
    addSkillCensus(tFight, *tSkill, layers, CensusKind::Other, "施加重伤", Damer->Where);
}

namespace {

// 毒攻击: the chance in percent.
constexpr int kDuGongJiChance = 80;

}  // namespace

Skill_DuGongJi::Skill_DuGongJi() : SkillOf({.Id = 76, .Type = SkillType::AfterDam, .Name = "毒攻击"}) {}
void Skill_DuGongJi::setInfo() {
    Info = textOf("普通攻击{}%概率使对方中{}层毒", kDuGongJiChance, stepped(Lv, Lv));
}
void Skill_DuGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kDuGongJiChance)) return;
    const int layers = stepped(tSkill->Lv, tSkill->Lv);
    // Applied at once and in one go, without the delayed second dose that 毒咬 and 剧毒咬 schedule.
    tFight.change_Buff(BeDamer, BuffSlot::Poison, layers);
    addSkillCensus(tFight, *tSkill, layers, CensusKind::Other, "施加中毒", Damer->Where);
}

Skill_PoJiaGongJi::Skill_PoJiaGongJi()
    : SkillOf({.Id = 78, .Type = SkillType::AfterDam, .Name = "破甲攻击"}) {}
void Skill_PoJiaGongJi::setInfo() {
    Info = textOf("每次攻击，额外减少对方{}层护甲", stepped(Lv, Lv));
}
void Skill_PoJiaGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    const int layers = stepped(tSkill->Lv, tSkill->Lv);
    // A negative amount on the armour slot strips layers. The full amount is requested without
    // looking at how much armour the target has, and the census records that requested amount.
    tFight.change_Buff(BeDamer, BuffSlot::Armour, -layers);
    addSkillCensus(tFight, *tSkill, layers, CensusKind::Other, "减少对方护甲", Damer->Where);
}

namespace {

// 食毒术: the factor of the poison damage healed per level.
constexpr double kShiDuShuPerLv = 0.2;

}  // namespace

// Routed for every damage kind, acts on poison damage only.
Skill_ShiDuShu::Skill_ShiDuShu() : SkillOf({.Id = 79, .Type = SkillType::AfterDam, .Name = "食毒术"}) {}
void Skill_ShiDuShu::setInfo() {
    // The text shows the whole factor, level step included.
    Info = textOf("每当对方受到毒伤害时，你回复{}倍该伤害血量", kShiDuShuPerLv * Lv * stepFactor(Lv));
}
void Skill_ShiDuShu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    // Needed because the route lets every damage kind through; without it, ordinary hits would
    // heal as well. Type is stored as an integer, hence asInt() on the enumerator.
    if (tDam.Type != asInt(DamKind::Poison)) return;
    // The product is brought to an int first and stepped afterwards. At level 2, 50 poison damage
    // gives 0.2 * 2 * 50 = 20 before the level step.
    const int heal = stepped(tSkill->Lv, sat::toInt(kShiDuShuPerLv * tSkill->Lv * tDam.HowDam));
    tFight.HealHP(Damer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", Damer->Where);
}

namespace {

// 涂毒武器: the chance in percent, and the poison damage at a level (stepped 3 a level).
constexpr int kTuDuWuQiChance = 60;
// Level 4 starts from 3 * 4 = 12 before the level step.
int tuDuWuQiDamage(int Lv) {
    return stepped(Lv, sat::mul(3, Lv));
}

}  // namespace

Skill_TuDuWuQi::Skill_TuDuWuQi() : SkillOf({.Id = 86, .Type = SkillType::AfterDam, .Name = "涂毒武器"}) {}
void Skill_TuDuWuQi::setInfo() {
    Info = textOf("攻击时{}%概率额外造成{}点毒伤害", kTuDuWuQiChance, tuDuWuQiDamage(Lv));
}
void Skill_TuDuWuQi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kTuDuWuQiChance)) return;
    const int n = tuDuWuQiDamage(tSkill->Lv);
    // Passing DamKind::Poison marks the hit as poison damage, the kind 食毒术 looks for. It deals
    // damage only and adds no poison stacks, in contrast to 涂毒.
    skillHit(tFight, BeDamer, Damer, n, DamKind::Poison);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Damer->Where);
}

namespace {

// 清幽封印: the chance in percent, and the share of the opponent's energy taken, in percent.
constexpr int kQingYouFengYinChance = 7;
constexpr int kQingYouFengYinEnergyPercent = 20;

}  // namespace

// The level plays no part in the effect.
Skill_QingYouFengYin::Skill_QingYouFengYin(int tLv)
    : SkillOf({.Id = 97, .Type = SkillType::AfterDam, .Name = "清幽封印", .MaxLv = 1}, tLv) {}
void Skill_QingYouFengYin::setInfo() {
    Info = textOf("攻击时{}%概率减少对方{}%当前能量，并且施加等值重伤", kQingYouFengYinChance,
                  kQingYouFengYinEnergyPercent);
}
void Skill_QingYouFengYin_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                         const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kQingYouFengYinChance)) return;
    // Computed once as a negative number and reused, so the energy lost, the wound layers and the
    // census value all match. With 50 energy, e is -10: the target loses 10 energy and gains 10
    // wound layers. It must be read before ChangeEnergy(), since the share is taken from the
    // current energy. At 0 energy all three amounts are 0.
    const int e = sat::toInt(BeDamer->Energy * -(kQingYouFengYinEnergyPercent / 100.0));
    tFight.ChangeEnergy(BeDamer, e);
    tFight.change_Buff(BeDamer, BuffSlot::Wound, -e);
    addSkillCensus(tFight, *tSkill, -e, CensusKind::Other, "减少对方能量和施加重伤", Damer->Where);
}

namespace {

// 涂毒 and 汲血: the least and the most per level, and 汲血's chance in percent.
constexpr int kTuDuLeastPerLv = 2;
constexpr int kTuDuMostPerLv = 5;
constexpr int kJiXueChance = 60;
constexpr int kJiXueLeastPerLv = 5;
constexpr int kJiXueMostPerLv = 9;

}  // namespace

// tLv is handed straight to the SkillOf base, as in the other constructors here that take a level.
Skill_TuDu::Skill_TuDu(int tLv) : SkillOf({.Id = 113, .Type = SkillType::AfterDam, .Name = "涂毒"}, tLv) {}
void Skill_TuDu::setInfo() {
    Info = textOf("攻击额外造成{}~{}点毒伤害，并且加上同等层毒", sat::mul(kTuDuLeastPerLv, Lv),
                  sat::mul(kTuDuMostPerLv, Lv));
}
void Skill_TuDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                               const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // The upper argument is one past the most the text promises: level 3 calls range(6, 16) for
    // the displayed 6~15. The saturating calls keep a very high level from overflowing the bounds.
    // There is no chance draw, only this roll for the amount.
    const int n = tFight.random().range(sat::mul(kTuDuLeastPerLv, tSkill->Lv),
                                        sat::add(sat::mul(kTuDuMostPerLv, tSkill->Lv), 1));
    // A single roll serves both the damage and the stacks, which is what the text means by an
    // equal number of layers. Rolling again for the buff would break that promise.
    skillHit(tFight, BeDamer, Damer, n, DamKind::Poison);
    tFight.change_Buff(BeDamer, BuffSlot::Poison, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Damer->Where);
    // A second entry for the same skill, because the damage and the stacks belong to different
    // census kinds.
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "施加中毒", Damer->Where);
}

Skill_JiXue::Skill_JiXue(int tLv) : SkillOf({.Id = 114, .Type = SkillType::AfterDam, .Name = "汲血"}, tLv) {}
void Skill_JiXue::setInfo() {
    Info = textOf("每次攻击{}%概率窃取{}~{}点生命", kJiXueChance, sat::mul(kJiXueLeastPerLv, Lv),
                  sat::mul(kJiXueMostPerLv, Lv));
}
void Skill_JiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kJiXueChance)) return;
    // Level 2 calls range(10, 19) for the displayed 10~18. The amount is rolled after the chance
    // has succeeded, so a failed draw consumes no second random number.
    const int n = tFight.random().range(sat::mul(kJiXueLeastPerLv, tSkill->Lv),
                                        sat::add(sat::mul(kJiXueMostPerLv, tSkill->Lv), 1));
    skillHit(tFight, BeDamer, Damer, n);
    // Heals the rolled amount, not the damage that actually landed. Damage and heal are reported
    // together as one theft entry instead of one Damage and one Heal entry.
    tFight.HealHP(Damer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "窃取生命", Damer->Where);
}

namespace {

// 屠龙: the share of the opponent's maximum life dealt per level, in percent.
constexpr double kTuLongPercentPerLv = 0.3;

}  // namespace

// Levels stop mattering beyond a small range here: MaxLv is 3, and this is the one descriptor in
// the family that also sets CapLv.
Skill_TuLong::Skill_TuLong(int tLv)
    : SkillOf({.Id = 115, .Type = SkillType::AfterDam, .Name = "屠龙", .MaxLv = 3, .CapLv = true}, tLv) {}
void Skill_TuLong::setInfo() {
    Info = textOf("攻击额外造成对方{}%最大生命值点伤害", kTuLongPercentPerLv * Lv);
}
void Skill_TuLong_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // Based on maximum life, not current life, so the damage does not shrink as the target
    // weakens. The constant is a percentage, hence the division by 100: 1000 maximum life at level
    // 3 gives 1000 * 0.003 * 3 = 9.
    const int n = sat::toInt(BeDamer->HpMax * (kTuLongPercentPerLv / 100) * tSkill->Lv);
    skillHit(tFight, BeDamer, Damer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Damer->Where);
}

// A new skill needs two entries: add<>() for its descriptor and a route() for its handler. The
// route strings repeat the .Name given in the constructors, so a renamed skill has to be changed
// in both places. The routes follow their own order, not that of the add calls.
void registerAfterDamageSkills(SkillCatalogue& c) {
    c.add<Skill_BingZhiQuan>();
    c.add<Skill_ChuanShuoLianJi>();
    c.add<Skill_DuYao>();
    c.add<Skill_JvDuYao>();
    c.add<Skill_KanPoShenYing>();
    c.add<Skill_NuQi>();
    c.add<Skill_ShuangQiangSuJi>();
    c.add<Skill_XiaoZhaDan>();
    c.add<Skill_YuanGuXiXue>();
    c.add<Skill_ZhuoReZhiShou>();
    c.add<Skill_XiXue>();
    c.add<Skill_EWaiShangHai>();
    c.add<Skill_GuangMingShengJi>();
    c.add<Skill_EWaiNengLiang>();
    c.add<Skill_LianJi>();
    c.add<Skill_RuoHuaGongJi>();
    c.add<Skill_CiLiao>();
    c.add<Skill_BaoJiHuiXue>();
    c.add<Skill_NengLiangKuiSun>();
    c.add<Skill_GongJiZhiDun>();
    c.add<Skill_ZhiShangGongJi>();
    c.add<Skill_DuGongJi>();
    c.add<Skill_PoJiaGongJi>();
    c.add<Skill_ShiDuShu>();
    c.add<Skill_TuDuWuQi>();
    c.add<Skill_QingYouFengYin>();
    c.add<Skill_TuDu>();
    c.add<Skill_JiXue>();
    c.add<Skill_TuLong>();

    // Every damage kind first; then the members that need an ordinary attack.
    c.afterDam.route("刺疗", &Skill_CiLiao_Action::Action, kAllKinds);
    // Must stay on kAllKinds: the handler acts on poison damage alone, which an attack-only route
    // would keep from it.
    c.afterDam.route("食毒术", &Skill_ShiDuShu_Action::Action, kAllKinds);
    c.afterDam.route("攻击之盾", &Skill_GongJiZhiDun_Action::Action, kAttackOnly);
    c.afterDam.route("汲血", &Skill_JiXue_Action::Action, kAttackOnly);
    c.afterDam.route("清幽封印", &Skill_QingYouFengYin_Action::Action, kAttackOnly);
    c.afterDam.route("屠龙", &Skill_TuLong_Action::Action, kAttackOnly);
    c.afterDam.route("致伤攻击", &Skill_ZhiShangGongJi_Action::Action, kAttackOnly);
    c.afterDam.route("涂毒武器", &Skill_TuDuWuQi_Action::Action, kAttackOnly);
    c.afterDam.route("破甲攻击", &Skill_PoJiaGongJi_Action::Action, kAttackOnly);
    c.afterDam.route("暴击回血", &Skill_BaoJiHuiXue_Action::Action, kAttackOnly);
    c.afterDam.route("传说连击", &Skill_ChuanShuoLianJi_Action::Action, kAttackOnly);
    c.afterDam.route("小炸弹", &Skill_XiaoZhaDan_Action::Action, kAttackOnly);
    c.afterDam.route("双枪速击", &Skill_ShuangQiangSuJi_Action::Action, kAttackOnly);
    c.afterDam.route("剧毒咬", &Skill_JvDuYao_Action::Action, kAttackOnly);
    c.afterDam.route("冰之拳", &Skill_BingZhiQuan_Action::Action, kAttackOnly);
    c.afterDam.route("连击", &Skill_LianJi_Action::Action, kAttackOnly);
    c.afterDam.route("毒咬", &Skill_DuYao_Action::Action, kAttackOnly);
    c.afterDam.route("涂毒", &Skill_TuDu_Action::Action, kAttackOnly);
    c.afterDam.route("光明圣击", &Skill_GuangMingShengJi_Action::Action, kAttackOnly);
    c.afterDam.route("吸血", &Skill_XiXue_Action::Action, kAttackOnly);
    c.afterDam.route("看破身影", &Skill_KanPoShenYing_Action::Action, kAttackOnly);
    c.afterDam.route("怒气", &Skill_NuQi_Action::Action, kAttackOnly);
    c.afterDam.route("弱化攻击", &Skill_RuoHuaGongJi_Action::Action, kAttackOnly);
    c.afterDam.route("额外伤害", &Skill_EWaiShangHai_Action::Action, kAttackOnly);
    c.afterDam.route("能量亏损", &Skill_NengLiangKuiSun_Action::Action, kAttackOnly);
    c.afterDam.route("灼热之手", &Skill_ZhuoReZhiShou_Action::Action, kAttackOnly);
    c.afterDam.route("额外能量", &Skill_EWaiNengLiang_Action::Action, kAttackOnly);
    c.afterDam.route("毒攻击", &Skill_DuGongJi_Action::Action, kAttackOnly);
    c.afterDam.route("远古吸血", &Skill_YuanGuXiXue_Action::Action, kAttackOnly);
}
