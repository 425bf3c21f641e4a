/*
 * Answers a hit that a fighter has just survived with that fighter's own skills, which strengthen
 * the owner or strike back at the attacker. Each skill pairs a class, holding its table data and
 * building its description, with a static Action that the fight calls for a routed hit. An Action
 * usually passes a gate first (a roll, a hit count, a condition on the hit or on life), then works
 * out an amount from the level, applies it through the fight and records it in the census.
 * Registration at the end ties names, Actions and damage kinds together. Only SpellCount carries
 * over from one hit to the next.
 */
#include "skills/after_being_damaged.h"

#include <string>

#include "core/saturating.h"
#include "skills/after_damage.h"
#include "skills/catalogue.h"

// Index: shared pieces (the hit counter); the members in table order; registration.

namespace {

// Counts one routed hit in SpellCount; true on every n-th, when the count starts again from 0. A count set
// far past n (by a fight code or the driver) acts once and keeps only its remainder: otherwise it would act
// on every hit, and two fighters countering each other's counters would never stop.
bool countHit(BaseSkill& tSkill, int n) {
    // With n = 10, a count of 9 becomes 10, acts and returns to 0; a count set to 37 becomes 38,
    // acts once and leaves 8. The saturating add holds the count at the int limit instead of
    // overflowing. n must be above 0, because the remainder below divides by it.
    tSkill.SpellCount = sat::add(tSkill.SpellCount, 1);
    if (tSkill.SpellCount < n) return false;
    tSkill.SpellCount %= n;
    return true;
}

}  // namespace

namespace {

// 吵醒: the chance in percent, and how long the power lasts.
constexpr int kChaoXingChance = 12;
// Used for the effect, the description and the census label alike, so a change here reaches all
// three.
constexpr double kChaoXingSeconds = 1.5;
const std::string kChaoXingCensus = textOf("提升{}秒攻击", kChaoXingSeconds);

}  // namespace

// Five skills in this family carry Id 1, so the Id alone does not single one out. Routing goes by
// Name, which must equal the string passed to route() at the end. A constructor that leaves out
// MaxLv keeps the default of the data it fills in.
Skill_ChaoXing::Skill_ChaoXing() : SkillOf({.Id = 1, .Type = SkillType::AfterBeDam, .Name = "吵醒"}) {}
// Info is a stored text built from the present Lv, so after a level change it stays out of date
// until setInfo runs again. The same goes for the other descriptions here that show a
// level-dependent amount.
void Skill_ChaoXing::setInfo() {
    Info = textOf("被攻击后，{}%概率提升{}点攻击力，持续{}秒", kChaoXingChance, Lv, kChaoXingSeconds);
}
void Skill_ChaoXing_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                   const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // The roll comes before any change, so a failed one leaves neither an effect nor a census
    // entry. The other chance skills below keep this order.
    if (!chance(tFight, kChaoXingChance)) return;
    // The level is used directly, so level 3 gives 3 power for 1.5 seconds; "激怒" passes its level
    // through stepped() instead.
    tFight.change_Power_InTime(BeDamer, tSkill->Lv, kChaoXingSeconds);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, kChaoXingCensus, BeDamer->Where);
}

namespace {

// 毒点心: the chance in percent, and the poison stacks per level of each of its two steps.
constexpr int kDuDianXinChance = 30;
// This is the amount of one step, not of the whole effect: level 3 gives 6 stacks in each step and
// 12 over both.
constexpr int kDuDianXinStacksPerLv = 2;

}  // namespace

Skill_DuDianXin::Skill_DuDianXin() : SkillOf({.Id = 1, .Type = SkillType::AfterBeDam, .Name = "毒点心"}) {}
void Skill_DuDianXin::setInfo() {
    Info = textOf("被攻击有{}%概率使对方中毒，每秒中{}层，持续2秒", kDuDianXinChance,
                  sat::mul(kDuDianXinStacksPerLv, Lv));
}
void Skill_DuDianXin_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                    const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kDuDianXinChance)) return;
    // The owner is passed before the attacker here, the reverse of skillHit, so take care when
    // copying a call. The skill goes along as an argument, and this Action makes no census entry
    // itself.
    poisonInTwoSteps(tFight, tSkill, BeDamer, Damer, sat::mul(kDuDianXinStacksPerLv, tSkill->Lv));
}

namespace {

// 黏液身躯 and 淤泥身躯: the chance in percent, and how long the attacker's attack speed stays lowered.
constexpr int kNianYeShenQuChance = 35;
// Apart from its name, this chance is all that sets "淤泥身躯" apart from "黏液身躯"; text, duration,
// level cap and effect are the same.
constexpr int kYuNiShenQuChance = 20;
constexpr double kShenQuSeconds = 2.0;
// Both descriptions fill the placeholders in the order chance, level, seconds, so a change of
// wording has to keep that order or change both calls.
constexpr const char* kShenQuText = "每当受到攻击，{}%概率使攻击者降低{}%攻速{}秒";
const std::string kShenQuCensus = textOf("降低对方{}秒攻速", kShenQuSeconds);

}  // namespace

Skill_NianYeShenQu::Skill_NianYeShenQu()
    : SkillOf({.Id = 1, .Type = SkillType::AfterBeDam, .Name = "黏液身躯", .MaxLv = 6}) {}
void Skill_NianYeShenQu::setInfo() {
    Info = textOf(kShenQuText, kNianYeShenQuChance, Lv, kShenQuSeconds);
}
void Skill_NianYeShenQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kNianYeShenQuChance)) return;
    // The minus sign is what makes this a slowdown: level 4 passes -4 for the attacker, while the
    // census below records the positive 4. The entry goes under the owner's Where, although the
    // effect lands on the attacker.
    tFight.change_AttCD_InTime(Damer, -tSkill->Lv, kShenQuSeconds);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, kShenQuCensus, BeDamer->Where);
}

Skill_YuNiShenQu::Skill_YuNiShenQu()
    : SkillOf({.Id = 1, .Type = SkillType::AfterBeDam, .Name = "淤泥身躯", .MaxLv = 6}) {}
void Skill_YuNiShenQu::setInfo() {
    Info = textOf(kShenQuText, kYuNiShenQuChance, Lv, kShenQuSeconds);
}
void Skill_YuNiShenQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                     const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kYuNiShenQuChance)) return;
    // The same effect and census label as "黏液身躯"; the skill passed to the census is what tells the
    // two apart.
    tFight.change_AttCD_InTime(Damer, -tSkill->Lv, kShenQuSeconds);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, kShenQuCensus, BeDamer->Where);
}

namespace {

// 针刺: the chance in percent.
constexpr int kZhenCiChance = 20;

}  // namespace

Skill_ZhenCi::Skill_ZhenCi() : SkillOf({.Id = 1, .Type = SkillType::AfterBeDam, .Name = "针刺"}) {}
void Skill_ZhenCi::setInfo() {
    Info = textOf("被攻击时{}%概率反击{}点伤害", kZhenCiChance, Lv);
}
void Skill_ZhenCi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kZhenCiChance)) return;
    // The one who takes the damage comes first and the owner who deals it second. Swapping them
    // would make the owner hurt itself.
    skillHit(tFight, Damer, BeDamer, tSkill->Lv);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Damage, "", BeDamer->Where);
}

namespace {

// 受伤回血 and 反伤: the chance in percent, and the amount at a level (stepped 7 a level).
constexpr int kHuiXueFanShangChance = 30;
// Shared by "受伤回血" and "反伤", for the effect as well as the description, so a change moves both
// skills. Level 3 puts 3 * 7 = 21 into stepped(). The saturating multiply keeps a very high level
// from overflowing.
int huiXueFanShangAmount(int Lv) {
    return stepped(Lv, sat::mul(7, Lv));
}

}  // namespace

Skill_ShouShangHuiXue::Skill_ShouShangHuiXue()
    : SkillOf({.Id = 11, .Type = SkillType::AfterBeDam, .Name = "受伤回血"}) {}
void Skill_ShouShangHuiXue::setInfo() {
    Info = textOf("受到普通攻击时{}%概率回复{}点血量", kHuiXueFanShangChance, huiXueFanShangAmount(Lv));
}
void Skill_ShouShangHuiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                          const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kHuiXueFanShangChance)) return;
    // The amount is worked out once, so the heal requested and the census entry are the same
    // number.
    const int heal = huiXueFanShangAmount(tSkill->Lv);
    tFight.HealHP(BeDamer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", BeDamer->Where);
}

Skill_FanShang::Skill_FanShang() : SkillOf({.Id = 12, .Type = SkillType::AfterBeDam, .Name = "反伤"}) {}
void Skill_FanShang::setInfo() {
    Info = textOf("受到普通攻击时{}%概率反击{}点伤害", kHuiXueFanShangChance, huiXueFanShangAmount(Lv));
}
// This shares its chance constant with "受伤回血", but each skill makes its own roll, so a fighter
// with both can heal and strike back on the same hit, or do just one of them.
void Skill_FanShang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kHuiXueFanShangChance)) return;
    const int n = huiXueFanShangAmount(tSkill->Lv);
    skillHit(tFight, Damer, BeDamer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", BeDamer->Where);
}

namespace {

// 激怒: the chance in percent, and how long the power lasts.
constexpr int kJiNuChance = 10;
constexpr double kJiNuSeconds = 2.0;
const std::string kJiNuCensus = textOf("持续{}秒的攻击力", kJiNuSeconds);

}  // namespace

Skill_JiNu::Skill_JiNu() : SkillOf({.Id = 17, .Type = SkillType::AfterBeDam, .Name = "激怒"}) {}
void Skill_JiNu::setInfo() {
    // The same stepped() call as in the Action, so the number shown is the number applied; the two
    // have to be changed together.
    Info = textOf("被攻击后，{}%概率提升{}点攻击力，持续{}秒", kJiNuChance, stepped(Lv, Lv), kJiNuSeconds);
}
void Skill_JiNu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                               const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kJiNuChance)) return;
    const int n = stepped(tSkill->Lv, tSkill->Lv);
    // The boost goes to the owner, not to the attacker, and runs for 2 seconds. This code does not
    // check whether an earlier boost is still running; each successful roll makes a new call.
    tFight.change_Power_InTime(BeDamer, n, kJiNuSeconds);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, kJiNuCensus, BeDamer->Where);
}

namespace {

// 反击: the chance in percent.
constexpr int kFanJiChance = 17;

}  // namespace

// With MaxLv 1 there is nothing to scale, which is why neither the description nor the Action uses
// Lv.
Skill_FanJi::Skill_FanJi() : SkillOf({.Id = 36, .Type = SkillType::AfterBeDam, .Name = "反击", .MaxLv = 1}) {}
void Skill_FanJi::setInfo() {
    Info = textOf("被攻击后，{}%概率用普通攻击反击一次", kFanJiChance);
}
void Skill_FanJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kFanJiChance)) return;
    // The roles turn round: the owner becomes the attacker. As this is an ordinary attack, it can
    // set off the other fighter's own skills of this family, including another "反击"; the 17 % roll
    // at each turn is what makes such an exchange die out.
    tFight.OneAttack(BeDamer, Damer);
    // The entry counts extra attacks, 1 for each trigger, and not the damage they deal.
    addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "额外攻击", BeDamer->Where);
}

namespace {

// 警觉: how long the evasion lasts.
constexpr double kJingJueSeconds = 1.5;
const std::string kJingJueCensus = textOf("在{}秒内提升闪避", kJingJueSeconds);

}  // namespace

Skill_JingJue::Skill_JingJue() : SkillOf({.Id = 48, .Type = SkillType::AfterBeDam, .Name = "警觉"}) {}
void Skill_JingJue::setInfo() {
    Info = textOf("每当受到攻击，在{}秒内提升{}点闪避", kJingJueSeconds, stepped(Lv, Lv));
}
void Skill_JingJue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                  const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // There is no roll here: every routed attack asks for the evasion again, even when the
    // previous 1.5 seconds have not run out.
    const int n = stepped(tSkill->Lv, tSkill->Lv);
    tFight.change_Evd_InTime(BeDamer, n, kJingJueSeconds);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, kJingJueCensus, BeDamer->Where);
}

namespace {

// 被暴回血: the life healed per level.
constexpr int kBeiBaoHuiXuePerLv = 20;

}  // namespace

// MaxLv 2 caps the heal at 2 * 20 = 40 life.
Skill_BeiBaoHuiXue::Skill_BeiBaoHuiXue()
    : SkillOf({.Id = 49, .Type = SkillType::AfterBeDam, .Name = "被暴回血", .MaxLv = 2}) {}
void Skill_BeiBaoHuiXue::setInfo() {
    Info = textOf("被暴击时，回复{}点生命", sat::mul(kBeiBaoHuiXuePerLv, Lv));
}
void Skill_BeiBaoHuiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                       const ManPtr& BeDamer, BaseDam& tDam) {
    // The one skill here that reads the hit itself: a hit that was not critical ends it before
    // anything is healed or recorded. No roll follows, so each critical ordinary attack heals.
    if (!tDam.isCrt) return;
    const int heal = sat::mul(kBeiBaoHuiXuePerLv, tSkill->Lv);
    tFight.HealHP(BeDamer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", BeDamer->Where);
}

namespace {

// 反震: the chance in percent, and the stun per level in seconds.
constexpr int kFanZhenChance = 8;
// Fractional seconds, so the product has to stay a double: level 1 stuns for 0.12 s and level 2,
// the cap, for 0.24 s.
constexpr double kFanZhenStunPerLv = 0.12;

}  // namespace

Skill_FanZhen::Skill_FanZhen()
    : SkillOf({.Id = 51, .Type = SkillType::AfterBeDam, .Name = "反震", .MaxLv = 2}) {}
void Skill_FanZhen::setInfo() {
    Info = textOf("被攻击后{}%概率眩晕对方{}秒", kFanZhenChance, kFanZhenStunPerLv * Lv);
}
void Skill_FanZhen_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                  const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kFanZhenChance)) return;
    tFight.change_XuanYun(Damer, kFanZhenStunPerLv * tSkill->Lv);
    // Records the number of stuns, 1 for each trigger, rather than their length in seconds.
    addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "触发次数", BeDamer->Where);
}

namespace {

// 修补匠: the chance in percent.
constexpr int kXiuBuJiangChance = 70;

}  // namespace

Skill_XiuBuJiang::Skill_XiuBuJiang()
    : SkillOf({.Id = 72, .Type = SkillType::AfterBeDam, .Name = "修补匠", .MaxLv = 1}) {}
void Skill_XiuBuJiang::setInfo() {
    Info = textOf("每次被攻击后，{}%概率获得{}层护甲", kXiuBuJiangChance, Lv);
}
void Skill_XiuBuJiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                     const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kXiuBuJiangChance)) return;
    // The layers equal the level, and MaxLv is 1, so a trigger within the cap gives a single
    // layer.
    tFight.change_Buff(BeDamer, BuffSlot::Armour, tSkill->Lv);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "获得护甲", BeDamer->Where);
}

namespace {

// 皮肤涂毒: the chance in percent.
constexpr int kPiFuTuDuChance = 85;

}  // namespace

Skill_PiFuTuDu::Skill_PiFuTuDu() : SkillOf({.Id = 75, .Type = SkillType::AfterBeDam, .Name = "皮肤涂毒"}) {}
void Skill_PiFuTuDu::setInfo() {
    // The wording names the attacker as the one poisoned, in line with the target passed to
    // change_Buff below.
    Info = textOf("受到攻击时，{}%概率使攻击者中{}层毒", kPiFuTuDuChance, stepped(Lv, Lv));
}
void Skill_PiFuTuDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kPiFuTuDuChance)) return;
    const int layers = stepped(tSkill->Lv, tSkill->Lv);
    // All layers go on in one call, unlike the two steps of "毒点心". The target is the attacker,
    // while the census entry is still credited to the owner's Where.
    tFight.change_Buff(Damer, BuffSlot::Poison, layers);
    addSkillCensus(tFight, *tSkill, layers, CensusKind::Other, "施加中毒", BeDamer->Where);
}

namespace {

// 受伤痊愈: the chance in percent, and the life healed at a level (stepped 6 a level).
constexpr int kShouShangQuanYuChance = 20;
// Used by the description and the Action alike. Level 2 puts 2 * 6 = 12 into stepped().
int shouShangQuanYuHeal(int Lv) {
    return stepped(Lv, sat::mul(6, Lv));
}

}  // namespace

Skill_ShouShangQuanYu::Skill_ShouShangQuanYu()
    : SkillOf({.Id = 107, .Type = SkillType::AfterBeDam, .Name = "受伤痊愈"}) {}
void Skill_ShouShangQuanYu::setInfo() {
    Info = textOf("每当受到伤害，{}%概率回复{}点生命", kShouShangQuanYuChance, shouShangQuanYuHeal(Lv));
}
// Routed for every damage kind, so damage that is not an ordinary attack also gets its roll.
// "受伤回血" heals in the same way but answers ordinary attacks only.
void Skill_ShouShangQuanYu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                          const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kShouShangQuanYuChance)) return;
    const int heal = shouShangQuanYuHeal(tSkill->Lv);
    tFight.HealHP(BeDamer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", BeDamer->Where);
}

namespace {

// 应急治疗: the hits counted, and the life healed at a level (stepped 30 a level).
constexpr int kYingJiZhiLiaoHits = 10;
// Level 2 puts 2 * 30 = 60 into stepped(). The number of hits needed stays at 10 whatever the
// level.
int yingJiZhiLiaoHeal(int Lv) {
    return stepped(Lv, sat::mul(30, Lv));
}

}  // namespace

Skill_YingJiZhiLiao::Skill_YingJiZhiLiao()
    : SkillOf({.Id = 120, .Type = SkillType::AfterBeDam, .Name = "应急治疗"}) {}
void Skill_YingJiZhiLiao::setInfo() {
    Info = textOf("每受到{}次攻击，回复{}点生命", kYingJiZhiLiaoHits, yingJiZhiLiaoHeal(Lv));
}
void Skill_YingJiZhiLiao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                        const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // The test itself advances the counter, so it must run exactly once for each routed hit; a
    // second call would count the same hit twice.
    if (!countHit(*tSkill, kYingJiZhiLiaoHits)) return;
    const int heal = yingJiZhiLiaoHeal(tSkill->Lv);
    tFight.HealHP(BeDamer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", BeDamer->Where);
}

namespace {

// 应急护盾: the hits counted, and the armour at a level (stepped 8 a level).
constexpr int kYingJiHuDunHits = 25;
int yingJiHuDunArmour(int Lv) {
    // MaxLv is 3, so the largest input within the cap is 3 * 8 = 24.
    return stepped(Lv, sat::mul(8, Lv));
}

}  // namespace

Skill_YingJiHuDun::Skill_YingJiHuDun()
    : SkillOf({.Id = 121, .Type = SkillType::AfterBeDam, .Name = "应急护盾", .MaxLv = 3}) {}
void Skill_YingJiHuDun::setInfo() {
    Info = textOf("每受到{}次攻击，获得{}层护甲", kYingJiHuDunHits, yingJiHuDunArmour(Lv));
}
void Skill_YingJiHuDun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // The count is kept in the skill object, so a fighter who also has "应急治疗" advances two
    // separate counters with the same hit.
    if (!countHit(*tSkill, kYingJiHuDunHits)) return;
    const int layers = yingJiHuDunArmour(tSkill->Lv);
    tFight.change_Buff(BeDamer, BuffSlot::Armour, layers);
    addSkillCensus(tFight, *tSkill, layers, CensusKind::Other, "获得护甲", BeDamer->Where);
}

namespace {

// 复仇反击: the hits counted, and the damage at a level (stepped 80 a level).
constexpr int kFuChouFanJiHits = 30;
// Level 2 puts 2 * 80 = 160 into stepped(); the result serves as both the damage dealt and the
// amount shown.
int fuChouFanJiDamage(int Lv) {
    return stepped(Lv, sat::mul(80, Lv));
}

}  // namespace

Skill_FuChouFanJi::Skill_FuChouFanJi()
    : SkillOf({.Id = 122, .Type = SkillType::AfterBeDam, .Name = "复仇反击"}) {}
void Skill_FuChouFanJi::setInfo() {
    Info = textOf("每受到{}次伤害，对对方造成{}点伤害", kFuChouFanJiHits, fuChouFanJiDamage(Lv));
}
void Skill_FuChouFanJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // Damage of any kind moves this counter, not just ordinary attacks, so the 30 can be reached
    // sooner than an attack count suggests.
    if (!countHit(*tSkill, kFuChouFanJiHits)) return;
    const int n = fuChouFanJiDamage(tSkill->Lv);
    // The whole counter falls on whoever dealt the 30th hit, even if other fighters dealt the
    // earlier ones.
    skillHit(tFight, Damer, BeDamer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", BeDamer->Where);
}

namespace {

// 回光返照: below what share of the maximum life it heals, and the share healed per level, in percent.
// SpellCount: 1 once the heal has been used in this fight.
constexpr int kHuiGuangFanZhaoBelow = 15;
// A share of the maximum life, not of the life that is missing or left.
constexpr int kHuiGuangFanZhaoHealPerLv = 25;

}  // namespace

Skill_HuiGuangFanZhao::Skill_HuiGuangFanZhao()
    : SkillOf({.Id = 123, .Type = SkillType::AfterBeDam, .Name = "回光返照", .MaxLv = 1}) {}
void Skill_HuiGuangFanZhao::setInfo() {
    Info = textOf("当生命降到{}%以下时，回复{}%生命（每场战斗只发动一次）", kHuiGuangFanZhaoBelow,
                  stepped(Lv, sat::mul(kHuiGuangFanZhaoHealPerLv, Lv)));
}
void Skill_HuiGuangFanZhao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                          const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // The comparison is strict: with a maximum of 200 the limit is 30, so 30 life does not trigger
    // the heal and 29 does. Dividing by 100.0 keeps the share fractional; an integer division
    // would give 0 and the skill would never act. Any SpellCount other than 0 means the heal has
    // been used.
    if (!(BeDamer->HpMax * (kHuiGuangFanZhaoBelow / 100.0) > BeDamer->Hp) || tSkill->SpellCount != 0) return;
    // Marked as used before healing, so nothing that the heal sets off can start it a second time.
    tSkill->SpellCount = 1;
    // Level 1 with a maximum of 200 life gives 1 * 200 * 0.25 = 50, which then goes through
    // stepped(). The product is formed as a double, so a huge maximum life cannot overflow an int
    // on the way, and sat::toInt turns it back into one.
    const int heal = stepped(tSkill->Lv, sat::toInt(static_cast<double>(tSkill->Lv) * BeDamer->HpMax *
                                                    (kHuiGuangFanZhaoHealPerLv / 100.0)));
    tFight.HealHP(BeDamer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", BeDamer->Where);
}

// A skill needs two entries here: add() for its class and route() for its Action. The route finds
// its skill by the Name string, so renaming a skill means changing the constructor and the route
// together.
void registerAfterBeingDamagedSkills(SkillCatalogue& c) {
    c.add<Skill_ChaoXing>();
    c.add<Skill_DuDianXin>();
    c.add<Skill_NianYeShenQu>();
    c.add<Skill_YuNiShenQu>();
    c.add<Skill_ZhenCi>();
    c.add<Skill_ShouShangHuiXue>();
    c.add<Skill_FanShang>();
    c.add<Skill_JiNu>();
    c.add<Skill_FanJi>();
    c.add<Skill_JingJue>();
    c.add<Skill_BeiBaoHuiXue>();
    c.add<Skill_FanZhen>();
    c.add<Skill_XiuBuJiang>();
    c.add<Skill_PiFuTuDu>();
    c.add<Skill_ShouShangQuanYu>();
    c.add<Skill_YingJiZhiLiao>();
    c.add<Skill_YingJiHuDun>();
    c.add<Skill_FuChouFanJi>();
    c.add<Skill_HuiGuangFanZhao>();

    // Every damage kind first; then the members that need an ordinary attack.
    c.afterBeDam.route("受伤痊愈", &Skill_ShouShangQuanYu_Action::Action, kAllKinds);
    // With kAllKinds, damage from another skill counts as well, so two owners of this skill can
    // advance each other's counters.
    c.afterBeDam.route("复仇反击", &Skill_FuChouFanJi_Action::Action, kAllKinds);
    // From here on the routes take ordinary attacks only. Changing the kind of a counting skill
    // such as "应急护盾" also changes how fast its counter fills.
    c.afterBeDam.route("毒点心", &Skill_DuDianXin_Action::Action, kAttackOnly);
    c.afterBeDam.route("应急护盾", &Skill_YingJiHuDun_Action::Action, kAttackOnly);
    c.afterBeDam.route("应急治疗", &Skill_YingJiZhiLiao_Action::Action, kAttackOnly);
    c.afterBeDam.route("受伤回血", &Skill_ShouShangHuiXue_Action::Action, kAttackOnly);
    c.afterBeDam.route("黏液身躯", &Skill_NianYeShenQu_Action::Action, kAttackOnly);
    c.afterBeDam.route("反击", &Skill_FanJi_Action::Action, kAttackOnly);
    c.afterBeDam.route("激怒", &Skill_JiNu_Action::Action, kAttackOnly);
    c.afterBeDam.route("吵醒", &Skill_ChaoXing_Action::Action, kAttackOnly);
    c.afterBeDam.route("警觉", &Skill_JingJue_Action::Action, kAttackOnly);
    c.afterBeDam.route("皮肤涂毒", &Skill_PiFuTuDu_Action::Action, kAttackOnly);
    c.afterBeDam.route("反震", &Skill_FanZhen_Action::Action, kAttackOnly);
    c.afterBeDam.route("淤泥身躯", &Skill_YuNiShenQu_Action::Action, kAttackOnly);
    c.afterBeDam.route("反伤", &Skill_FanShang_Action::Action, kAttackOnly);
    c.afterBeDam.route("针刺", &Skill_ZhenCi_Action::Action, kAttackOnly);
    c.afterBeDam.route("被暴回血", &Skill_BeiBaoHuiXue_Action::Action, kAttackOnly);
    // Damage of another kind can take life below the limit without setting this off; the heal then
    // waits for the next ordinary attack that the owner survives while still below it.
    c.afterBeDam.route("回光返照", &Skill_HuiGuangFanZhao_Action::Action, kAttackOnly);
    c.afterBeDam.route("修补匠", &Skill_XiuBuJiang_Action::Action, kAttackOnly);
}
