/*
 * Implements the skills that change a fighter's stats at the moment they are learned. The actions
 * ignore the skill object and pass fixed constants to the fight's change methods, so a stat total
 * builds up through repeated calls and is not computed from the level. The records multiply the
 * same constants by Lv for the text, which keeps text and effect in step as long as the action
 * runs once per level. The register function adds each record and routes its name to its action.
 */
#include "skills/learn_time.h"

// Index: skill records and texts; actions; registration.

#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "skills/catalogue.h"

namespace {

// What each level learned gives: the text shows the total at the skill's level, the action adds one level's
// worth at each learning.
constexpr int kShengMingTiShengLife = 180;
constexpr int kDaFuZengQiangLife = 200;
constexpr int kDaFuZengQiangPower = 4;
constexpr int kGongJiTiShengPower = 3;
// A percentage, as is the speed figure of 进攻训练 below; the life, power, critical and evasion
// figures are points.
constexpr int kGongSuTiShengSpeed = 10;
constexpr int kBaoJiTiShengCrt = 6;
constexpr int kShanBiTiShengEvd = 6;
// One figure serves both critical chance and evasion, in the text and in the action, so changing
// it moves both stats together.
constexpr int kZhanDouJiQiaoCrtEvd = 3;
constexpr int kKuangRePower = 5;
// Kept positive because the text prints it as the size of a loss; the action puts the minus sign
// in front.
constexpr int kKuangReLife = 150;
constexpr int kJinGongXunLianPower = 1;
constexpr int kJinGongXunLianSpeed = 5;

}  // namespace

Skill_ShengMingTiSheng::Skill_ShengMingTiSheng()
    : SkillOf({.Id = 0, .Type = SkillType::WhenLearn, .Name = "生命提升", .MaxLv = 999}) {}
// At level 3 this shows 540, the sum of three learnings at 180 each.
void Skill_ShengMingTiSheng::setInfo() {
    Info = textOf("提升{}点最大生命值", sat::mul(kShengMingTiShengLife, Lv));
}

Skill_DaFuZengQiang::Skill_DaFuZengQiang()
    : SkillOf({.Id = 1, .Type = SkillType::WhenLearn, .Name = "大幅增强", .MaxLv = 999}) {}
void Skill_DaFuZengQiang::setInfo() {
    Info = textOf("最大生命值提升{}点，攻击力提升{}点", sat::mul(kDaFuZengQiangLife, Lv),
                  sat::mul(kDaFuZengQiangPower, Lv));
}

Skill_GongJiTiSheng::Skill_GongJiTiSheng()
    : SkillOf({.Id = 1, .Type = SkillType::WhenLearn, .Name = "攻击提升", .MaxLv = 999}) {}
void Skill_GongJiTiSheng::setInfo() {
    Info = textOf("提升{}点攻击力", sat::mul(kGongJiTiShengPower, Lv));
}

Skill_GongSuTiSheng::Skill_GongSuTiSheng()
    : SkillOf({.Id = 2, .Type = SkillType::WhenLearn, .Name = "攻速提升", .MaxLv = 15}) {}
// With MaxLv at 15 the text can reach 150%.
void Skill_GongSuTiSheng::setInfo() {
    Info = textOf("提升{}%攻速", sat::mul(kGongSuTiShengSpeed, Lv));
}

Skill_BaoJiTiSheng::Skill_BaoJiTiSheng()
    : SkillOf({.Id = 4, .Type = SkillType::WhenLearn, .Name = "暴击提升", .MaxLv = 10}) {}
void Skill_BaoJiTiSheng::setInfo() {
    Info = textOf("提升{}点暴击率", sat::mul(kBaoJiTiShengCrt, Lv));
}

Skill_ShanBiTiSheng::Skill_ShanBiTiSheng()
    : SkillOf({.Id = 7, .Type = SkillType::WhenLearn, .Name = "闪避提升", .MaxLv = 10}) {}
void Skill_ShanBiTiSheng::setInfo() {
    Info = textOf("提升{}点闪避率", sat::mul(kShanBiTiShengEvd, Lv));
}

Skill_ZhanDouJiQiao::Skill_ZhanDouJiQiao()
    : SkillOf({.Id = 22, .Type = SkillType::WhenLearn, .Name = "战斗技巧", .MaxLv = 10}) {}
// Passes the same product twice because the text has a separate place for each stat; level 10
// shows 30 and 30.
void Skill_ZhanDouJiQiao::setInfo() {
    Info = textOf("提升{}点暴击率和{}点闪避率", sat::mul(kZhanDouJiQiaoCrtEvd, Lv),
                  sat::mul(kZhanDouJiQiaoCrtEvd, Lv));
}

Skill_KuangRe::Skill_KuangRe()
    : SkillOf({.Id = 53, .Type = SkillType::WhenLearn, .Name = "狂热", .MaxLv = 999}) {}
void Skill_KuangRe::setInfo() {
    Info =
        textOf("提升{}点攻击力，降低{}点最大生命值", sat::mul(kKuangRePower, Lv), sat::mul(kKuangReLife, Lv));
}

// The first text joins the two parts with 和; the rebuilt text does not.
Skill_JinGongXunLian::Skill_JinGongXunLian()
    : SkillOf({.Id = 126,
               .Type = SkillType::WhenLearn,
               .Name = "进攻训练",
               .MaxLv = 10,
               .Info = textOf("提升{}点攻击力和{}%攻速", kJinGongXunLianPower, kJinGongXunLianSpeed)}) {}
// Replaces the constructor's text, which holds the figures for one level only; at level 4 this
// gives 4 power and 20% speed.
void Skill_JinGongXunLian::setInfo() {
    Info = textOf("提升{}点攻击力{}%攻速", sat::mul(kJinGongXunLianPower, Lv),
                  sat::mul(kJinGongXunLianSpeed, Lv));
}

// Multiplying by the level here would count earlier levels again: three learnings would add 180 +
// 360 + 540 = 1080 life instead of the 540 shown.
void Skill_ShengMingTiSheng_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_HPMax(tMan, kShengMingTiShengLife);
}

void Skill_DaFuZengQiang_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_HPMax(tMan, kDaFuZengQiangLife);
    tFight.change_Power(tMan, kDaFuZengQiangPower);
}

void Skill_GongJiTiSheng_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_Power(tMan, kGongJiTiShengPower);
}

// A positive figure stands for faster attacks, in line with the text.
void Skill_GongSuTiSheng_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_AttCD(tMan, kGongSuTiShengSpeed);
}

void Skill_BaoJiTiSheng_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_Crt(tMan, kBaoJiTiShengCrt);
}

void Skill_ShanBiTiSheng_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_Evd(tMan, kShanBiTiShengEvd);
}

void Skill_ZhanDouJiQiao_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_Crt(tMan, kZhanDouJiQiaoCrtEvd);
    tFight.change_Evd(tMan, kZhanDouJiQiaoCrtEvd);
}

// Each learning gives 5 power and takes 150 maximum life, so two learnings come to +10 and -300,
// as the level 2 text says.
void Skill_KuangRe_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_Power(tMan, kKuangRePower);
    tFight.change_HPMax(tMan, -kKuangReLife);
}

void Skill_JinGongXunLian_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_Power(tMan, kJinGongXunLianPower);
    tFight.change_AttCD(tMan, kJinGongXunLianSpeed);
}

// The route keys have to equal the .Name of the records exactly, so renaming a skill means
// changing both places. Keeping each add next to its route makes a missing half easy to spot.
void registerLearnTimeSkills(SkillCatalogue& c) {
    c.add<Skill_ShengMingTiSheng>();
    c.whenLearn.route("生命提升", &Skill_ShengMingTiSheng_Action::Action);
    c.add<Skill_DaFuZengQiang>();
    c.whenLearn.route("大幅增强", &Skill_DaFuZengQiang_Action::Action);
    c.add<Skill_GongJiTiSheng>();
    c.whenLearn.route("攻击提升", &Skill_GongJiTiSheng_Action::Action);
    c.add<Skill_GongSuTiSheng>();
    c.whenLearn.route("攻速提升", &Skill_GongSuTiSheng_Action::Action);
    c.add<Skill_BaoJiTiSheng>();
    c.whenLearn.route("暴击提升", &Skill_BaoJiTiSheng_Action::Action);
    c.add<Skill_ShanBiTiSheng>();
    c.whenLearn.route("闪避提升", &Skill_ShanBiTiSheng_Action::Action);
    c.add<Skill_ZhanDouJiQiao>();
    c.whenLearn.route("战斗技巧", &Skill_ZhanDouJiQiao_Action::Action);
    c.add<Skill_KuangRe>();
    c.whenLearn.route("狂热", &Skill_KuangRe_Action::Action);
    c.add<Skill_JinGongXunLian>();
    c.whenLearn.route("进攻训练", &Skill_JinGongXunLian_Action::Action);
}
