/*
 * Gives the one who dealt damage its follow-up: extra damage, another attack, healing, energy or
 * shields for Damer, or poison, wounds and weakening for BeDamer. It also holds the delayed poison
 * that the after-being-damaged family borrows. The catalogue leads from a skill's name to its
 * Action, which tests its condition, scales an amount by tSkill->Lv, applies it through tFight and
 * reports it under Damer->Where. Most effects are complete when the Action returns; the two-step
 * poison goes on afterwards, and Skill_GuangMingShengJi carries SpellCount from one hit to the
 * next.
 */
#include "skills/after_damage.h"

#include <string>

#include "core/saturating.h"
#include "platform/random.h"
#include "skills/catalogue.h"

// Index: the two-step poison the families share; the members in table order; registration.

using std::to_string;

// owner is the side that has the skill and is named in the census; target receives the layers. how
// is the amount for one step, so the total is twice that: how = 6 gives 12 layers. It is fixed
// when the skill triggers, and a later change of level does not alter it.
void poisonInTwoSteps(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& owner, const ManPtr& target,
                      int how) {
    // Both steps are scheduled here without waiting in between. The step at 0.0 also goes through
    // delayedStep, so the two share one body and one end-of-fight test.
    for (const double time : {0.0, 1.0}) {
        // The parameters are references that may be gone when the later step runs, so the lambda
        // keeps copies of the skill and both men. tFight is held by reference and has to outlive
        // the delay.
        delayedStep(tFight, time, [&tFight, tSkill, owner, target, how] {
            // The fight can end in the second between the steps. Without this test the late step
            // would still add poison and a census entry afterwards.
            if (tFight.FightIsEnd) return;
            tFight.change_Buff(target, BuffSlot::Poison, how);
            // Reported step by step, so a step dropped at the end of the fight is not counted.
            addSkillCensus(tFight, *tSkill, how, CensusKind::Other, "施加中毒", owner->Where);
        });
    }
}

// Ten skills in this table carry Id 1 and two carry Id 8. Name, not Id, is what the routes use.
Skill_BingZhiQuan::Skill_BingZhiQuan()
    : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "冰之拳", .MaxLv = 1}) {}
void Skill_BingZhiQuan::setInfo() {
    Info = "每次攻击，15%概率降低对方" + to_string(sat::mul(7, Lv)) + "%攻速1秒";
}
void Skill_BingZhiQuan_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 15)) return;
    // Negative slows the target: level 1 passes -7 for one second. The multiplication saturates,
    // as does the one in setInfo.
    tFight.change_AttCD_InTime(BeDamer, sat::mul(-7, tSkill->Lv), 1.0);
    addSkillCensus(tFight, *tSkill, sat::mul(-7, tSkill->Lv), CensusKind::Other, "累计降低1秒攻速",
                   Damer->Where);
}

Skill_ChuanShuoLianJi::Skill_ChuanShuoLianJi()
    : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "传说连击", .MaxLv = 1}) {}
void Skill_ChuanShuoLianJi::setInfo() {
    Info = "攻击后28%概率额外再攻击一次";
}
void Skill_ChuanShuoLianJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                          const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 28)) return;
    // OneAttack takes the attacker first, so the same pair meets again. The extra strike is a full
    // ordinary attack and its damage is not decided here, hence the plain 1 in the census.
    tFight.OneAttack(Damer, BeDamer);
    addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "额外攻击", Damer->Where);
}

Skill_DuYao::Skill_DuYao() : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "毒咬"}) {}
void Skill_DuYao::setInfo() {
    Info = "攻击有15%概率使对方中毒，每秒中" + to_string(sat::mul(2, Lv)) + "层，持续2秒";
}
void Skill_DuYao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 15)) return;
    // Damer is the owner and BeDamer the target, the mirror of Skill_DuDianXin. Level 3 gives 6
    // layers per step and 12 in all.
    poisonInTwoSteps(tFight, tSkill, Damer, BeDamer, sat::mul(2, tSkill->Lv));
}

Skill_JvDuYao::Skill_JvDuYao() : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "剧毒咬"}) {}
void Skill_JvDuYao::setInfo() {
    Info = "攻击有20%概率使对方中毒，每秒中" + to_string(sat::mul(4, Lv)) + "层，持续2秒";
}
void Skill_JvDuYao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                  const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 20)) return;
    // Twice the layers of Skill_DuYao behind a 20 % roll: level 3 gives 12 per step and 24 in all.
    poisonInTwoSteps(tFight, tSkill, Damer, BeDamer, sat::mul(4, tSkill->Lv));
}

Skill_KanPoShenYing::Skill_KanPoShenYing()
    : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "看破身影", .MaxLv = 1}) {}
void Skill_KanPoShenYing::setInfo() {
    Info = "每次成功攻击到对方时，减少对方" + to_string(Lv) + "点闪避";
}
void Skill_KanPoShenYing_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                        const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // No roll and no duration: each hit takes Lv points of evasion away with no timed return,
    // unlike the _InTime calls around it.
    tFight.change_Evd(BeDamer, -tSkill->Lv);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "减少对方闪避", Damer->Where);
}

Skill_NuQi::Skill_NuQi() : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "怒气", .MaxLv = 1}) {}
void Skill_NuQi::setInfo() {
    Info = "每次攻击，15%概率在2秒内提升" + to_string(Lv) + "点暴击";
}
void Skill_NuQi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                               const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, 15)) return;
    // The gain lasts 2 seconds. Skill_ZhuoReZhiShou raises the same value without a time limit.
    tFight.change_Crt_InTime(Damer, tSkill->Lv, 2.0);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "提升2秒暴击", Damer->Where);
}

// Triggers at 15 % although its own text promises 20 %.
Skill_ShuangQiangSuJi::Skill_ShuangQiangSuJi()
    : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "双枪速击", .MaxLv = 1}) {}
void Skill_ShuangQiangSuJi::setInfo() {
    Info = "每次攻击后20%概率提升5%攻速，持续1秒";
}
void Skill_ShuangQiangSuJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                          const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, 15)) return;
    // Both the 5 and the one second are fixed. Lv is not read here, and setInfo shows constant
    // text to match.
    tFight.change_AttCD_InTime(Damer, 5, 1.0);
    addSkillCensus(tFight, *tSkill, 5, CensusKind::Other, "提升1秒攻速", Damer->Where);
}

// The 20 in this first Info text equals the level 1 result of setInfo, which scales it by Lv.
Skill_XiaoZhaDan::Skill_XiaoZhaDan()
    : SkillOf({.Id = 1,
               .Type = SkillType::AfterDam,
               .Name = "小炸弹",
               .Info = "普通攻击时3%概率造成额外20点伤害"}) {}
void Skill_XiaoZhaDan::setInfo() {
    Info = "普通攻击有3%概率造成额外" + to_string(sat::mul(20, Lv)) + "点伤害";
}
void Skill_XiaoZhaDan_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                     const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 3)) return;
    // Linear and not stepped: level 3 gives 60.
    const int n = sat::mul(20, tSkill->Lv);
    // The one to be hit comes first and the source second. The after-being-damaged family passes
    // the same two roles the other way round to hit back.
    skillHit(tFight, BeDamer, Damer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Damer->Where);
}

Skill_YuanGuXiXue::Skill_YuanGuXiXue()
    : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "远古吸血", .MaxLv = 1}) {}
void Skill_YuanGuXiXue::setInfo() {
    Info = "普通攻击造成伤害的30%回复自身生命";
}
void Skill_YuanGuXiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    // The heal follows the size of the hit and not the level: a HowDam of 50 gives 15. There is no
    // roll, so weak hits heal little and none is left out.
    const int heal = sat::toInt(0.3 * tDam.HowDam);
    tFight.HealHP(Damer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", Damer->Where);
}

Skill_ZhuoReZhiShou::Skill_ZhuoReZhiShou()
    : SkillOf({.Id = 1, .Type = SkillType::AfterDam, .Name = "灼热之手", .MaxLv = 1}) {}
void Skill_ZhuoReZhiShou::setInfo() {
    Info = "每次成功攻击到对方时，75%概率提升" + to_string(Lv) + "点暴击";
}
void Skill_ZhuoReZhiShou_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                        const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, 75)) return;
    // No duration is passed, so repeated successes build on each other, while those of Skill_NuQi
    // run out.
    tFight.change_Crt(Damer, tSkill->Lv);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "增加暴击", Damer->Where);
}

Skill_XiXue::Skill_XiXue() : SkillOf({.Id = 6, .Type = SkillType::AfterDam, .Name = "吸血"}) {}
void Skill_XiXue::setInfo() {
    Info = "每次攻击，30%概率回复" + to_string(stepped(Lv, sat::mul(7, Lv))) + "点血量";
}
void Skill_XiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, 30)) return;
    // The base for stepped is 7 per level, 14 at level 2. setInfo repeats the expression, and both
    // have to change together.
    const int heal = stepped(tSkill->Lv, sat::mul(7, tSkill->Lv));
    tFight.HealHP(Damer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", Damer->Where);
}

Skill_EWaiShangHai::Skill_EWaiShangHai()
    : SkillOf({.Id = 8, .Type = SkillType::AfterDam, .Name = "额外伤害"}) {}
void Skill_EWaiShangHai::setInfo() {
    Info = "普通攻击有30%概率造成额外" + to_string(stepped(Lv, sat::mul(7, Lv))) + "点伤害";
}
void Skill_EWaiShangHai_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 30)) return;
    // Chance and amount equal those of Skill_XiXue, but here they are spent as damage on BeDamer
    // instead of as a heal for Damer.
    const int n = stepped(tSkill->Lv, sat::mul(7, tSkill->Lv));
    skillHit(tFight, BeDamer, Damer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Damer->Where);
}

// SpellCount: the successes so far in this fight; the n-th success deals stepped n * Lv.
Skill_GuangMingShengJi::Skill_GuangMingShengJi()
    : SkillOf({.Id = 8, .Type = SkillType::AfterDam, .Name = "光明圣击"}) {}
// One number fills both places in the text, because the first bonus and the growth after each
// success are the same amount.
void Skill_GuangMingShengJi::setInfo() {
    const std::string n = to_string(stepped(Lv, Lv));
    Info = "每次攻击50%概率造成额外" + n + "点伤害。然后该伤害提升" + n + "点";
}
void Skill_GuangMingShengJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                           const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 50)) return;
    // The base is Lv * (SpellCount + 1): at level 3 the first success gives 3, the second 6, the
    // third 9. The product is formed in double, so a high count cannot overflow an int before
    // stepped.
    const int n = stepped(tSkill->Lv, tSkill->Lv + static_cast<double>(tSkill->Lv) * tSkill->SpellCount);
    skillHit(tFight, BeDamer, Damer, n);
    // Raised after the amount is worked out, so the first success uses a count of 0. A failed roll
    // returned earlier and leaves the bonus at its present size.
    tSkill->SpellCount = sat::add(tSkill->SpellCount, 1);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Damer->Where);
}

Skill_EWaiNengLiang::Skill_EWaiNengLiang()
    : SkillOf({.Id = 9, .Type = SkillType::AfterDam, .Name = "额外能量"}) {}
void Skill_EWaiNengLiang::setInfo() {
    Info = "普通攻击有30%概率获得额外" + to_string(stepped(Lv, sat::mul(10, Lv))) + "点能量";
}
void Skill_EWaiNengLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                        const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, 30)) return;
    const int energy = stepped(tSkill->Lv, sat::mul(10, tSkill->Lv));
    // A positive amount gives energy to the owner. Skill_NengLiangKuiSun uses the same call with a
    // negative amount on the opponent.
    tFight.ChangeEnergy(Damer, energy);
    addSkillCensus(tFight, *tSkill, energy, CensusKind::Other, "获得能量", Damer->Where);
}

Skill_LianJi::Skill_LianJi() : SkillOf({.Id = 13, .Type = SkillType::AfterDam, .Name = "连击", .MaxLv = 1}) {}
void Skill_LianJi::setInfo() {
    Info = "攻击后15%概率额外再攻击一次（这个再攻击亦可触发连击）";
}
void Skill_LianJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 15)) return;
    // The repeat is itself an ordinary attack and can trigger this skill again, as Info says. Each
    // further link needs a new 15 % roll, so two in a row come up in 0.15 * 0.15 = 2.25 % of
    // cases, and the chain ends at the first failed roll.
    tFight.OneAttack(Damer, BeDamer);
    addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "额外攻击", Damer->Where);
}

Skill_RuoHuaGongJi::Skill_RuoHuaGongJi()
    : SkillOf({.Id = 29, .Type = SkillType::AfterDam, .Name = "弱化攻击"}) {}
void Skill_RuoHuaGongJi::setInfo() {
    Info = "每次攻击有7%概率降低对方" + to_string(stepped(Lv, Lv)) + "点攻击力，持续2秒";
}
void Skill_RuoHuaGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 7)) return;
    const int n = stepped(tSkill->Lv, tSkill->Lv);
    // n stays positive and is negated just for this call, so the census shows the size of the
    // reduction.
    tFight.change_Power_InTime(BeDamer, -n, 2.0);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "降低对方2秒攻击", Damer->Where);
}

Skill_CiLiao::Skill_CiLiao() : SkillOf({.Id = 39, .Type = SkillType::AfterDam, .Name = "刺疗"}) {}
void Skill_CiLiao::setInfo() {
    Info = "每当你造成伤害，20%概率你回复" + to_string(stepped(Lv, sat::mul(5, Lv))) + "点血量";
}
void Skill_CiLiao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    // Routed for all damage kinds, so poison damage gives a chance to heal as well as an ordinary
    // attack.
    if (!chance(tFight, 20)) return;
    const int heal = stepped(tSkill->Lv, sat::mul(5, tSkill->Lv));
    tFight.HealHP(Damer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", Damer->Where);
}

Skill_BaoJiHuiXue::Skill_BaoJiHuiXue()
    : SkillOf({.Id = 43, .Type = SkillType::AfterDam, .Name = "暴击回血", .MaxLv = 1}) {}
void Skill_BaoJiHuiXue::setInfo() {
    Info = "暴击时，回复" + to_string(sat::mul(15, Lv)) + "点生命";
}
void Skill_BaoJiHuiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    // The critical flag of the hit decides, not a roll. The heal below is 15 per level and not
    // stepped, so level 1 gives 15.
    if (!tDam.isCrt) return;
    const int heal = sat::mul(15, tSkill->Lv);
    tFight.HealHP(Damer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", Damer->Where);
}

Skill_NengLiangKuiSun::Skill_NengLiangKuiSun()
    : SkillOf({.Id = 47, .Type = SkillType::AfterDam, .Name = "能量亏损"}) {}
void Skill_NengLiangKuiSun::setInfo() {
    Info = "每次攻击有40%概率减少对方" + to_string(stepped(Lv, sat::mul(7, Lv))) + "点能量";
}
void Skill_NengLiangKuiSun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                          const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 40)) return;
    const int energy = stepped(tSkill->Lv, sat::mul(7, tSkill->Lv));
    // The minus turns the positive stepped amount into a loss; at level 2 its base is 14. The
    // census keeps the positive value.
    tFight.ChangeEnergy(BeDamer, -energy);
    addSkillCensus(tFight, *tSkill, energy, CensusKind::Other, "减少对方能量", Damer->Where);
}

Skill_GongJiZhiDun::Skill_GongJiZhiDun()
    : SkillOf({.Id = 60, .Type = SkillType::AfterDam, .Name = "攻击之盾", .MaxLv = 5}) {}
void Skill_GongJiZhiDun::setInfo() {
    Info = "每次攻击有8%概率获得" + to_string(stepped(Lv, Lv)) + "层圣盾";
}
void Skill_GongJiZhiDun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, 8)) return;
    const int layers = stepped(tSkill->Lv, tSkill->Lv);
    // The layers go to Damer, so attacking builds up the owner's own defence. Level and base
    // amount are the same number here.
    tFight.change_Buff(Damer, BuffSlot::HolyShield, layers);
    addSkillCensus(tFight, *tSkill, layers, CensusKind::Other, "获得圣盾", Damer->Where);
}

Skill_ZhiShangGongJi::Skill_ZhiShangGongJi()
    : SkillOf({.Id = 63, .Type = SkillType::AfterDam, .Name = "致伤攻击"}) {}
void Skill_ZhiShangGongJi::setInfo() {
    Info = "每次攻击对对方施加" + to_string(stepped(Lv, sat::mul(5, Lv))) + "层重伤";
}
void Skill_ZhiShangGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                         const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // There is no roll, so every routed attack adds wound layers. Level 2 hands stepped a base of
    // 10.
    const int layers = stepped(tSkill->Lv, sat::mul(5, tSkill->Lv));
    tFight.change_Buff(BeDamer, BuffSlot::Wound, layers);
    addSkillCensus(tFight, *tSkill, layers, CensusKind::Other, "施加重伤", Damer->Where);
}

Skill_DuGongJi::Skill_DuGongJi() : SkillOf({.Id = 76, .Type = SkillType::AfterDam, .Name = "毒攻击"}) {}
void Skill_DuGongJi::setInfo() {
    Info = "普通攻击80%概率使对方中" + to_string(stepped(Lv, Lv)) + "层毒";
}
void Skill_DuGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 80)) return;
    const int layers = stepped(tSkill->Lv, tSkill->Lv);
    // All layers go on at once, unlike the two-step poison of Skill_DuYao, so no end-of-fight test
    // is needed here.
    tFight.change_Buff(BeDamer, BuffSlot::Poison, layers);
    addSkillCensus(tFight, *tSkill, layers, CensusKind::Other, "施加中毒", Damer->Where);
}

Skill_PoJiaGongJi::Skill_PoJiaGongJi()
    : SkillOf({.Id = 78, .Type = SkillType::AfterDam, .Name = "破甲攻击"}) {}
void Skill_PoJiaGongJi::setInfo() {
    Info = "每次攻击，额外减少对方" + to_string(stepped(Lv, Lv)) + "层护甲";
}
void Skill_PoJiaGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    const int layers = stepped(tSkill->Lv, tSkill->Lv);
    // Layers are taken away by passing a negative count. This comes on top of whatever the attack
    // itself did to the armour.
    tFight.change_Buff(BeDamer, BuffSlot::Armour, -layers);
    addSkillCensus(tFight, *tSkill, layers, CensusKind::Other, "减少对方护甲", Damer->Where);
}

// Routed for every damage kind, acts on poison damage only.
Skill_ShiDuShu::Skill_ShiDuShu() : SkillOf({.Id = 79, .Type = SkillType::AfterDam, .Name = "食毒术"}) {}
void Skill_ShiDuShu::setInfo() {
    // The text shows the whole factor, level step included.
    Info = "每当对方受到毒伤害时，你回复" + formatReal(0.2 * Lv * stepFactor(Lv)) + "倍该伤害血量";
}
void Skill_ShiDuShu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    // tDam.Type is held as a number, hence asInt. Other kinds leave here without a heal or a
    // census entry, even though the route lets them in.
    if (tDam.Type != asInt(DamKind::Poison)) return;
    // The share is taken from the damage first and stepped afterwards: level 2 with a HowDam of 50
    // gives 0.2 * 2 * 50 = 20 as the base. Info multiplies the same factors, but without the
    // damage.
    const int heal = stepped(tSkill->Lv, sat::toInt(0.2 * tSkill->Lv * tDam.HowDam));
    tFight.HealHP(Damer, heal);
    addSkillCensus(tFight, *tSkill, heal, CensusKind::Heal, "", Damer->Where);
}

Skill_TuDuWuQi::Skill_TuDuWuQi() : SkillOf({.Id = 86, .Type = SkillType::AfterDam, .Name = "涂毒武器"}) {}
void Skill_TuDuWuQi::setInfo() {
    Info = "攻击时60%概率额外造成" + to_string(stepped(Lv, sat::mul(3, Lv))) + "点毒伤害";
}
void Skill_TuDuWuQi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 60)) return;
    const int n = stepped(tSkill->Lv, sat::mul(3, tSkill->Lv));
    // The kind is given explicitly, so the hit counts as poison damage, which is what
    // Skill_ShiDuShu looks for. No poison layers are added, unlike in Skill_TuDu.
    skillHit(tFight, BeDamer, Damer, n, DamKind::Poison);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Damer->Where);
}

// The level plays no part in the effect.
Skill_QingYouFengYin::Skill_QingYouFengYin(int tLv)
    : SkillOf({.Id = 97, .Type = SkillType::AfterDam, .Name = "清幽封印", .MaxLv = 1}, tLv) {}
void Skill_QingYouFengYin::setInfo() {
    Info = "攻击时7%概率减少对方20%当前能量，并且施加等值重伤";
}
void Skill_QingYouFengYin_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                         const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 7)) return;
    // Taken before the energy changes, so both effects rest on the same value. It comes out
    // negative: an Energy of 50 gives -10, and an Energy of 0 gives no loss and no wound.
    const int e = sat::toInt(BeDamer->Energy * -0.2);
    tFight.ChangeEnergy(BeDamer, e);
    // The second minus makes the loss positive again, so 10 energy lost becomes 10 wound layers.
    tFight.change_Buff(BeDamer, BuffSlot::Wound, -e);
    addSkillCensus(tFight, *tSkill, -e, CensusKind::Other, "减少对方能量和施加重伤", Damer->Where);
}

Skill_TuDu::Skill_TuDu(int tLv) : SkillOf({.Id = 113, .Type = SkillType::AfterDam, .Name = "涂毒"}, tLv) {}
void Skill_TuDu::setInfo() {
    Info = "攻击额外造成" + to_string(sat::mul(2, Lv)) + "~" + to_string(sat::mul(5, Lv)) +
           "点毒伤害，并且加上同等层毒";
}
void Skill_TuDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                               const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // The upper bound of range is exclusive, hence the + 1: level 2 asks for range(4, 11) and gets
    // 4 to 10, the span shown in Info. Saturating arithmetic keeps the bounds from overflowing at
    // extreme levels.
    const int n = tFight.svc.random.range(sat::mul(2, tSkill->Lv), sat::add(sat::mul(5, tSkill->Lv), 1));
    skillHit(tFight, BeDamer, Damer, n, DamKind::Poison);
    // The number drawn above is used again, not drawn anew, so damage and layers are equal as Info
    // promises.
    tFight.change_Buff(BeDamer, BuffSlot::Poison, n);
    // Two entries, because one draw has two results: damage dealt and poison layers applied.
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Damer->Where);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "施加中毒", Damer->Where);
}

Skill_JiXue::Skill_JiXue(int tLv) : SkillOf({.Id = 114, .Type = SkillType::AfterDam, .Name = "汲血"}, tLv) {}
void Skill_JiXue::setInfo() {
    Info = "每次攻击60%概率窃取" + to_string(sat::mul(5, Lv)) + "~" + to_string(sat::mul(9, Lv)) + "点生命";
}
void Skill_JiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 60)) return;
    // Drawn after the 60 % roll has passed, so a failed attempt takes no second random number.
    // Level 2 asks for range(10, 19) and gets 10 to 18.
    const int n = tFight.svc.random.range(sat::mul(5, tSkill->Lv), sat::add(sat::mul(9, tSkill->Lv), 1));
    skillHit(tFight, BeDamer, Damer, n);
    // The heal is the number drawn, not the damage that finally got through, so a reduced hit does
    // not reduce it.
    tFight.HealHP(Damer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "窃取生命", Damer->Where);
}

Skill_TuLong::Skill_TuLong(int tLv)
    : SkillOf({.Id = 115, .Type = SkillType::AfterDam, .Name = "屠龙", .MaxLv = 3, .CapLv = true}, tLv) {}
void Skill_TuLong::setInfo() {
    // 0.3 * Lv is a percentage, while Action uses the fraction 0.003 * Lv. Both describe the same
    // share and have to change together.
    Info = "攻击额外造成对方" + formatReal(0.3 * Lv) + "%最大生命值点伤害";
}
void Skill_TuLong_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    // Based on the target's maximum life, so it does not fade as Hp falls. Level 2 against an
    // HpMax of 1000 gives 1000 * 0.003 * 2 = 6, with no level step on top.
    const int n = sat::toInt(BeDamer->HpMax * 0.003 * tSkill->Lv);
    skillHit(tFight, BeDamer, Damer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Damer->Where);
}

// Adds the skills in table order first and then routes each Action with the damage kinds it
// accepts. The routes follow an order of their own, so look entries up by name and not by
// position.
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
    // kAllKinds is needed although the Action wants poison alone: under kAttackOnly, poison damage
    // would not reach its test.
    c.afterDam.route("食毒术", &Skill_ShiDuShu_Action::Action, kAllKinds);
    // Each key has to equal the Name set in the constructor, character for character.
    c.afterDam.route("攻击之盾", &Skill_GongJiZhiDun_Action::Action, kAttackOnly);
    c.afterDam.route("汲血", &Skill_JiXue_Action::Action, kAttackOnly);
    c.afterDam.route("清幽封印", &Skill_QingYouFengYin_Action::Action, kAttackOnly);
    c.afterDam.route("屠龙", &Skill_TuLong_Action::Action, kAttackOnly);
    c.afterDam.route("致伤攻击", &Skill_ZhiShangGongJi_Action::Action, kAttackOnly);
    // The extra hit of this skill is poison damage, so kAttackOnly also keeps it from setting the
    // skill off again.
    c.afterDam.route("涂毒武器", &Skill_TuDuWuQi_Action::Action, kAttackOnly);
    c.afterDam.route("破甲攻击", &Skill_PoJiaGongJi_Action::Action, kAttackOnly);
    c.afterDam.route("暴击回血", &Skill_BaoJiHuiXue_Action::Action, kAttackOnly);
    c.afterDam.route("传说连击", &Skill_ChuanShuoLianJi_Action::Action, kAttackOnly);
    c.afterDam.route("小炸弹", &Skill_XiaoZhaDan_Action::Action, kAttackOnly);
    c.afterDam.route("双枪速击", &Skill_ShuangQiangSuJi_Action::Action, kAttackOnly);
    c.afterDam.route("剧毒咬", &Skill_JvDuYao_Action::Action, kAttackOnly);
    c.afterDam.route("冰之拳", &Skill_BingZhiQuan_Action::Action, kAttackOnly);
    // The repeat made by OneAttack is an ordinary attack and passes this filter, which is what
    // lets the chain go on.
    c.afterDam.route("连击", &Skill_LianJi_Action::Action, kAttackOnly);
    c.afterDam.route("毒咬", &Skill_DuYao_Action::Action, kAttackOnly);
    // This Action has no roll, so the filter matters even more here: its own poison hit is not an
    // ordinary attack and cannot feed itself endlessly.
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
    // kAttackOnly holds the 30 % share to ordinary attacks, as Info says; with kAllKinds poison
    // damage would heal the owner too.
    c.afterDam.route("远古吸血", &Skill_YuanGuXiXue_Action::Action, kAttackOnly);
}
