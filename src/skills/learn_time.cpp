/*
 * Defines skills that pay out at the moment of learning by changing the fighter's values through
 * the fight. The actions use fixed amounts and ignore the skill record, while each setInfo
 * multiplies the same amount by the level to show the total so far. The two agree as long as the
 * action runs once for every level gained, so an amount must be changed in both places, and
 * multiplying by the level inside an action would count earlier levels again. The register
 * function at the end pairs each record with its action.
 */
#include "skills/learn_time.h"

// Index: skill records and texts; actions; registration.

#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "skills/catalogue.h"

Skill_ShengMingTiSheng::Skill_ShengMingTiSheng()
    : SkillOf({.Id = 0, .Type = SkillType::WhenLearn, .Name = "生命提升", .MaxLv = 999}) {}
// Shows the total, not the next step: at level 3 it reads 540, the sum of three learnings at 180
// each.
void Skill_ShengMingTiSheng::setInfo() {
    Info = "提升" + std::to_string(sat::mul(180, Lv)) + "点最大生命值";
}

Skill_DaFuZengQiang::Skill_DaFuZengQiang()
    : SkillOf({.Id = 1, .Type = SkillType::WhenLearn, .Name = "大幅增强", .MaxLv = 999}) {}
void Skill_DaFuZengQiang::setInfo() {
    Info = "最大生命值提升" + std::to_string(sat::mul(200, Lv)) + "点，攻击力提升" +
           std::to_string(sat::mul(4, Lv)) + "点";
}

Skill_GongJiTiSheng::Skill_GongJiTiSheng()
    : SkillOf({.Id = 1, .Type = SkillType::WhenLearn, .Name = "攻击提升", .MaxLv = 999}) {}
void Skill_GongJiTiSheng::setInfo() {
    Info = "提升" + std::to_string(sat::mul(3, Lv)) + "点攻击力";
}

Skill_GongSuTiSheng::Skill_GongSuTiSheng()
    : SkillOf({.Id = 2, .Type = SkillType::WhenLearn, .Name = "攻速提升", .MaxLv = 15}) {}
// At the record's highest level of 15 the text reads 150%, built from fifteen steps of 10.
void Skill_GongSuTiSheng::setInfo() {
    Info = "提升" + std::to_string(sat::mul(10, Lv)) + "%攻速";
}

Skill_BaoJiTiSheng::Skill_BaoJiTiSheng()
    : SkillOf({.Id = 4, .Type = SkillType::WhenLearn, .Name = "暴击提升", .MaxLv = 10}) {}
void Skill_BaoJiTiSheng::setInfo() {
    Info = "提升" + std::to_string(sat::mul(6, Lv)) + "点暴击率";
}

Skill_ShanBiTiSheng::Skill_ShanBiTiSheng()
    : SkillOf({.Id = 7, .Type = SkillType::WhenLearn, .Name = "闪避提升", .MaxLv = 10}) {}
void Skill_ShanBiTiSheng::setInfo() {
    Info = "提升" + std::to_string(sat::mul(6, Lv)) + "点闪避率";
}

Skill_ZhanDouJiQiao::Skill_ZhanDouJiQiao()
    : SkillOf({.Id = 22, .Type = SkillType::WhenLearn, .Name = "战斗技巧", .MaxLv = 10}) {}
void Skill_ZhanDouJiQiao::setInfo() {
    Info = "提升" + std::to_string(sat::mul(3, Lv)) + "点暴击率和" + std::to_string(sat::mul(3, Lv)) +
           "点闪避率";
}

Skill_KuangRe::Skill_KuangRe()
    : SkillOf({.Id = 53, .Type = SkillType::WhenLearn, .Name = "狂热", .MaxLv = 999}) {}
// The loss is written as a positive number because the wording already says it is a reduction.
// Level 2 reads 10 power gained and 300 maximum life lost.
void Skill_KuangRe::setInfo() {
    Info = "提升" + std::to_string(sat::mul(5, Lv)) + "点攻击力，降低" + std::to_string(sat::mul(150, Lv)) +
           "点最大生命值";
}

// The first text joins the two parts with 和; the rebuilt text does not.
Skill_JinGongXunLian::Skill_JinGongXunLian()
    : SkillOf({.Id = 126,
               .Type = SkillType::WhenLearn,
               .Name = "进攻训练",
               .MaxLv = 10,
               .Info = "提升1点攻击力和5%攻速"}) {}
// Replaces the text given in the constructor. Both contain the level 1 amounts, so a new amount
// has to go into the constructor's text, this formula and the action.
void Skill_JinGongXunLian::setInfo() {
    Info = "提升" + std::to_string(Lv) + "点攻击力" + std::to_string(sat::mul(5, Lv)) + "%攻速";
}

// Adds one level's worth only. Using the level here would give 180, then 360, then 540, which is
// 1080 after three learnings where the text says 540.
void Skill_ShengMingTiSheng_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_HPMax(tMan, 180);
}

void Skill_DaFuZengQiang_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_HPMax(tMan, 200);
    tFight.change_Power(tMan, 4);
}

void Skill_GongJiTiSheng_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_Power(tMan, 3);
}

void Skill_GongSuTiSheng_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_AttCD(tMan, 10);
}

void Skill_BaoJiTiSheng_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_Crt(tMan, 6);
}

void Skill_ShanBiTiSheng_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_Evd(tMan, 6);
}

// Both ratings rise by the same step, so at level 10 each has gained 30, as the text shows.
void Skill_ZhanDouJiQiao_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_Crt(tMan, 3);
    tFight.change_Evd(tMan, 3);
}

void Skill_KuangRe_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_Power(tMan, 5);
    // The negative amount lowers maximum life through the same call that raises it elsewhere.
    tFight.change_HPMax(tMan, -150);
}

// Four learnings add up to 4 power and 20 attack speed, which is what setInfo prints at level 4.
void Skill_JinGongXunLian_Action::Action(C_Fight& tFight, const SkillPtr& /*tSkill*/, const ManPtr& tMan) {
    tFight.change_Power(tMan, 1);
    tFight.change_AttCD(tMan, 5);
}

// Each add is followed by the route for the same skill, and the route's text repeats the Name in
// the record. A renamed skill needs both strings changed, and a new one needs both calls.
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
