#include "skills/after_being_damaged.h"

#include <string>

#include "core/saturating.h"
#include "skills/after_damage.h"
#include "skills/catalogue.h"

// Index: shared pieces (the hit counter); the members in table order; registration.

using std::to_string;

namespace {

// Counts one routed hit in SpellCount; true on every n-th, when the count starts again from 0. A count set
// far past n (by a fight code or the driver) acts once and keeps only its remainder: otherwise it would act
// on every hit, and two fighters countering each other's counters would never stop.
bool countHit(BaseSkill& tSkill, int n) {
    tSkill.SpellCount = sat::add(tSkill.SpellCount, 1);
    if (tSkill.SpellCount < n) return false;
    tSkill.SpellCount %= n;
    return true;
}

}  // namespace

Skill_ChaoXing::Skill_ChaoXing() : SkillOf({.Id = 1, .Type = SkillType::AfterBeDam, .Name = "吵醒"}) {}
void Skill_ChaoXing::setInfo() {
    Info = "被攻击后，12%概率提升" + to_string(Lv) + "点攻击力，持续1.5秒";
}
void Skill_ChaoXing_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                   const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 12)) return;
    tFight.change_Power_InTime(BeDamer, tSkill->Lv, 1.5);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "提升1.5秒攻击", BeDamer->Where);
}

Skill_DuDianXin::Skill_DuDianXin() : SkillOf({.Id = 1, .Type = SkillType::AfterBeDam, .Name = "毒点心"}) {}
void Skill_DuDianXin::setInfo() {
    Info = "被攻击有30%概率使对方中毒，每秒中" + to_string(sat::mul(2, Lv)) + "层，持续2秒";
}
void Skill_DuDianXin_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                    const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 30)) return;
    poisonInTwoSteps(tFight, tSkill, BeDamer, Damer, sat::mul(2, tSkill->Lv));
}

Skill_NianYeShenQu::Skill_NianYeShenQu()
    : SkillOf({.Id = 1, .Type = SkillType::AfterBeDam, .Name = "黏液身躯", .MaxLv = 6}) {}
void Skill_NianYeShenQu::setInfo() {
    Info = "每当受到攻击，35%概率使攻击者降低" + to_string(Lv) + "%攻速2秒";
}
void Skill_NianYeShenQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 35)) return;
    tFight.change_AttCD_InTime(Damer, -tSkill->Lv, 2.0);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "降低对方2秒攻速", BeDamer->Where);
}

Skill_YuNiShenQu::Skill_YuNiShenQu()
    : SkillOf({.Id = 1, .Type = SkillType::AfterBeDam, .Name = "淤泥身躯", .MaxLv = 6}) {}
void Skill_YuNiShenQu::setInfo() {
    Info = "每当受到攻击，20%概率使攻击者降低" + to_string(Lv) + "%攻速2秒";
}
void Skill_YuNiShenQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                     const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 20)) return;
    tFight.change_AttCD_InTime(Damer, -tSkill->Lv, 2.0);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "降低对方2秒攻速", BeDamer->Where);
}

Skill_ZhenCi::Skill_ZhenCi() : SkillOf({.Id = 1, .Type = SkillType::AfterBeDam, .Name = "针刺"}) {}
void Skill_ZhenCi::setInfo() {
    Info = "被攻击时20%概率反击" + to_string(Lv) + "点伤害";
}
void Skill_ZhenCi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 20)) return;
    skillHit(tFight, Damer, BeDamer, tSkill->Lv);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Damage, "", BeDamer->Where);
}

Skill_ShouShangHuiXue::Skill_ShouShangHuiXue()
    : SkillOf({.Id = 11, .Type = SkillType::AfterBeDam, .Name = "受伤回血"}) {}
void Skill_ShouShangHuiXue::setInfo() {
    Info = "受到普通攻击时30%概率回复" + to_string(stepped(Lv, sat::mul(7, Lv))) + "点血量";
}
void Skill_ShouShangHuiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                          const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 30)) return;
    const int heal = stepped(tSkill->Lv, sat::mul(7, tSkill->Lv));
    tFight.HealHP(BeDamer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", BeDamer->Where);
}

Skill_FanShang::Skill_FanShang() : SkillOf({.Id = 12, .Type = SkillType::AfterBeDam, .Name = "反伤"}) {}
void Skill_FanShang::setInfo() {
    Info = "受到普通攻击时30%概率反击" + to_string(stepped(Lv, sat::mul(7, Lv))) + "点伤害";
}
void Skill_FanShang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 30)) return;
    const int n = stepped(tSkill->Lv, sat::mul(7, tSkill->Lv));
    skillHit(tFight, Damer, BeDamer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", BeDamer->Where);
}

Skill_JiNu::Skill_JiNu() : SkillOf({.Id = 17, .Type = SkillType::AfterBeDam, .Name = "激怒"}) {}
void Skill_JiNu::setInfo() {
    Info = "被攻击后，10%概率提升" + to_string(stepped(Lv, Lv)) + "点攻击力，持续2秒";
}
void Skill_JiNu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                               const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 10)) return;
    const int n = stepped(tSkill->Lv, tSkill->Lv);
    tFight.change_Power_InTime(BeDamer, n, 2.0);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "持续2秒的攻击力", BeDamer->Where);
}

Skill_FanJi::Skill_FanJi() : SkillOf({.Id = 36, .Type = SkillType::AfterBeDam, .Name = "反击", .MaxLv = 1}) {}
void Skill_FanJi::setInfo() {
    Info = "被攻击后，17%概率用普通攻击反击一次";
}
void Skill_FanJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 17)) return;
    tFight.OneAttack(BeDamer, Damer);
    addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "额外攻击", BeDamer->Where);
}

Skill_JingJue::Skill_JingJue() : SkillOf({.Id = 48, .Type = SkillType::AfterBeDam, .Name = "警觉"}) {}
void Skill_JingJue::setInfo() {
    Info = "每当受到攻击，在1.5秒内提升" + to_string(stepped(Lv, Lv)) + "点闪避";
}
void Skill_JingJue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                  const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    const int n = stepped(tSkill->Lv, tSkill->Lv);
    tFight.change_Evd_InTime(BeDamer, n, 1.5);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "在1.5秒内提升闪避", BeDamer->Where);
}

Skill_BeiBaoHuiXue::Skill_BeiBaoHuiXue()
    : SkillOf({.Id = 49, .Type = SkillType::AfterBeDam, .Name = "被暴回血", .MaxLv = 2}) {}
void Skill_BeiBaoHuiXue::setInfo() {
    Info = "被暴击时，回复" + to_string(sat::mul(20, Lv)) + "点生命";
}
void Skill_BeiBaoHuiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                       const ManPtr& BeDamer, BaseDam& tDam) {
    if (!tDam.isCrt) return;
    const int heal = sat::mul(20, tSkill->Lv);
    tFight.HealHP(BeDamer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", BeDamer->Where);
}

Skill_FanZhen::Skill_FanZhen()
    : SkillOf({.Id = 51, .Type = SkillType::AfterBeDam, .Name = "反震", .MaxLv = 2}) {}
void Skill_FanZhen::setInfo() {
    Info = "被攻击后8%概率眩晕对方" + formatReal(0.12 * Lv) + "秒";
}
void Skill_FanZhen_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                  const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 8)) return;
    tFight.change_XuanYun(Damer, 0.12 * tSkill->Lv);
    addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "触发次数", BeDamer->Where);
}

Skill_XiuBuJiang::Skill_XiuBuJiang()
    : SkillOf({.Id = 72, .Type = SkillType::AfterBeDam, .Name = "修补匠", .MaxLv = 1}) {}
void Skill_XiuBuJiang::setInfo() {
    Info = "每次被攻击后，70%概率获得" + to_string(Lv) + "层护甲";
}
void Skill_XiuBuJiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                     const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 70)) return;
    tFight.change_Buff(BeDamer, BuffSlot::Armour, tSkill->Lv);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "获得护甲", BeDamer->Where);
}

Skill_PiFuTuDu::Skill_PiFuTuDu() : SkillOf({.Id = 75, .Type = SkillType::AfterBeDam, .Name = "皮肤涂毒"}) {}
void Skill_PiFuTuDu::setInfo() {
    Info = "受到攻击时，85%概率使攻击者中" + to_string(stepped(Lv, Lv)) + "层毒";
}
void Skill_PiFuTuDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 85)) return;
    const int layers = stepped(tSkill->Lv, tSkill->Lv);
    tFight.change_Buff(Damer, BuffSlot::Poison, layers);
    addSkillCensus(tFight, *tSkill, layers, CensusKind::Other, "施加中毒", BeDamer->Where);
}

Skill_ShouShangQuanYu::Skill_ShouShangQuanYu()
    : SkillOf({.Id = 107, .Type = SkillType::AfterBeDam, .Name = "受伤痊愈"}) {}
void Skill_ShouShangQuanYu::setInfo() {
    Info = "每当受到伤害，20%概率回复" + to_string(stepped(Lv, sat::mul(6, Lv))) + "点生命";
}
void Skill_ShouShangQuanYu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                          const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 20)) return;
    const int heal = stepped(tSkill->Lv, sat::mul(6, tSkill->Lv));
    tFight.HealHP(BeDamer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", BeDamer->Where);
}

Skill_YingJiZhiLiao::Skill_YingJiZhiLiao()
    : SkillOf({.Id = 120, .Type = SkillType::AfterBeDam, .Name = "应急治疗"}) {}
void Skill_YingJiZhiLiao::setInfo() {
    Info = "每受到10次攻击，回复" + to_string(stepped(Lv, sat::mul(30, Lv))) + "点生命";
}
void Skill_YingJiZhiLiao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                        const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!countHit(*tSkill, 10)) return;
    const int heal = stepped(tSkill->Lv, sat::mul(30, tSkill->Lv));
    tFight.HealHP(BeDamer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", BeDamer->Where);
}

Skill_YingJiHuDun::Skill_YingJiHuDun()
    : SkillOf({.Id = 121, .Type = SkillType::AfterBeDam, .Name = "应急护盾", .MaxLv = 3}) {}
void Skill_YingJiHuDun::setInfo() {
    Info = "每受到25次攻击，获得" + to_string(stepped(Lv, sat::mul(8, Lv))) + "层护甲";
}
void Skill_YingJiHuDun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!countHit(*tSkill, 25)) return;
    const int layers = stepped(tSkill->Lv, sat::mul(8, tSkill->Lv));
    tFight.change_Buff(BeDamer, BuffSlot::Armour, layers);
    addSkillCensus(tFight, *tSkill, layers, CensusKind::Other, "获得护甲", BeDamer->Where);
}

Skill_FuChouFanJi::Skill_FuChouFanJi()
    : SkillOf({.Id = 122, .Type = SkillType::AfterBeDam, .Name = "复仇反击"}) {}
void Skill_FuChouFanJi::setInfo() {
    Info = "每受到30次伤害，对对方造成" + to_string(stepped(Lv, sat::mul(80, Lv))) + "点伤害";
}
void Skill_FuChouFanJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!countHit(*tSkill, 30)) return;
    const int n = stepped(tSkill->Lv, sat::mul(80, tSkill->Lv));
    skillHit(tFight, Damer, BeDamer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", BeDamer->Where);
}

// SpellCount: 1 once the heal has been used in this fight.
Skill_HuiGuangFanZhao::Skill_HuiGuangFanZhao()
    : SkillOf({.Id = 123, .Type = SkillType::AfterBeDam, .Name = "回光返照", .MaxLv = 1}) {}
void Skill_HuiGuangFanZhao::setInfo() {
    Info = "当生命降到15%以下时，回复" + to_string(stepped(Lv, sat::mul(25, Lv))) +
           "%生命（每场战斗只发动一次）";
}
void Skill_HuiGuangFanZhao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                          const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!(BeDamer->HpMax * 0.15 > BeDamer->Hp) || tSkill->SpellCount != 0) return;
    tSkill->SpellCount = 1;
    const int heal = stepped(tSkill->Lv, sat::toInt(static_cast<double>(tSkill->Lv) * BeDamer->HpMax * 0.25));
    tFight.HealHP(BeDamer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", BeDamer->Where);
}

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
    c.afterBeDam.route("复仇反击", &Skill_FuChouFanJi_Action::Action, kAllKinds);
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
    c.afterBeDam.route("回光返照", &Skill_HuiGuangFanZhao_Action::Action, kAttackOnly);
    c.afterBeDam.route("修补匠", &Skill_XiuBuJiang_Action::Action, kAttackOnly);
}
