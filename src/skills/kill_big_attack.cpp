/*
 * Holds three groups of skills, told apart by the event that runs them: beating an enemy,
 * launching a big attack, and being attacked. The first group changes the fighter's own values
 * through the change_ calls of the fight, by amounts that scale with the skill's level. The other
 * two also receive the opponent and the damage in flight, act at once by healing, striking or
 * giving energy, and then enter the result in the census. Each setInfo repeats the formula of its
 * action, and fixed percentages appear in both, so an adjustment to a number has to be made twice.
 * The register function at the end connects every record to its handler.
 */
#include "skills/kill_big_attack.h"

#include <string>

#include "core/saturating.h"
#include "platform/random.h"
#include "skills/catalogue.h"

// Index: after-kill skills; after-big-attack skills; enemy-attack skill; registration.

using std::to_string;

Skill_XiaoChengZhangYi::Skill_XiaoChengZhangYi()
    : SkillOf({.Id = 1, .Type = SkillType::AfterKill, .Name = "小成长一"}) {}
void Skill_XiaoChengZhangYi::setInfo() {
    Info = "每击败一个敌人，提升" + to_string(sat::mul(10, Lv)) + "点最大生命值";
}
// The gain follows the level at the moment of the kill: three kills at level 1 give 30 in total,
// and a kill after reaching level 2 gives 20 more.
void Skill_XiaoChengZhangYi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    tFight.change_HPMax(tMan, sat::mul(10, tSkill->Lv));
}

Skill_ShengMingChengZhang::Skill_ShengMingChengZhang()
    : SkillOf({.Id = 16, .Type = SkillType::AfterKill, .Name = "生命成长"}) {}
void Skill_ShengMingChengZhang::setInfo() {
    Info = "每击败一个敌人，提升" + to_string(sat::mul(17, Lv)) + "点最大生命值";
}
// Works as the small growth skill above does, with 17 per level: level 3 gives 51 for each enemy
// beaten.
void Skill_ShengMingChengZhang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    tFight.change_HPMax(tMan, sat::mul(17, tSkill->Lv));
}

Skill_SuiJiChengZhang::Skill_SuiJiChengZhang()
    : SkillOf({.Id = 57, .Type = SkillType::AfterKill, .Name = "随机成长", .MaxLv = 2}) {}
// Lists all five possible gains, although one kill grants just one of them. At level 2 the text
// offers 20 life, 2 power, 2 critical, 2 evasion or 4% attack speed.
void Skill_SuiJiChengZhang::setInfo() {
    Info = "每击败一个敌人，随机提升一项：" + to_string(sat::mul(10, Lv)) + "点最大生命值、" + to_string(Lv) +
           "点攻击力、" + to_string(Lv) + "点暴击、" + to_string(Lv) + "点闪避、" +
           to_string(sat::mul(2, Lv)) + "%攻速";
}
// One draw picks one stat, and the news line tells the player which. The amount is worked out
// separately for the change and for the message, so both expressions must stay equal.
void Skill_SuiJiChengZhang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    // The case labels are the weights: life, critical and evasion own two numbers each, power only
    // one. Moving a label shifts the odds between stats.
    switch (tFight.svc.random.range(0, 8)) {
        case 0:
        case 1:
            tFight.change_HPMax(tMan, sat::mul(10, Lv));
            tFight.show_News("随机成长：最大生命值+" + to_string(sat::mul(10, Lv)));
            break;
        case 2:
            tFight.change_Power(tMan, Lv);
            tFight.show_News("随机成长：攻击力+" + to_string(Lv));
            break;
        case 3:
        case 4:
            tFight.change_Crt(tMan, Lv);
            tFight.show_News("随机成长：暴击+" + to_string(Lv));
            break;
        case 5:
        case 6:
            tFight.change_Evd(tMan, Lv);
            tFight.show_News("随机成长：闪避+" + to_string(Lv));
            break;
        // Takes every draw from 7 upward, so widening the range without adding cases would make
        // attack speed more likely.
        default:
            tFight.change_AttCD(tMan, sat::mul(2, Lv));
            tFight.show_News("随机成长：攻速提升" + to_string(sat::mul(2, Lv)) + "%");
            break;
    }
}

Skill_KuangBaoChengZhang::Skill_KuangBaoChengZhang()
    : SkillOf({.Id = 66, .Type = SkillType::AfterKill, .Name = "狂暴成长", .MaxLv = 1}) {}
void Skill_KuangBaoChengZhang::setInfo() {
    Info = "每击败一个敌人，提升" + to_string(Lv) + "点攻击力，但会降低" + to_string(sat::mul(20, Lv)) +
           "点最大生命值";
}
// A trade: each kill at level 1, the highest level set in the record, gives 1 power and takes 20
// maximum life. The loss goes through the same change_HPMax as the gains, with a negative amount.
void Skill_KuangBaoChengZhang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    tFight.change_Power(tMan, tSkill->Lv);
    tFight.change_HPMax(tMan, sat::mul(-20, tSkill->Lv));
}

Skill_ShanBiChengZhang::Skill_ShanBiChengZhang()
    : SkillOf({.Id = 69, .Type = SkillType::AfterKill, .Name = "闪避成长", .MaxLv = 6}) {}
void Skill_ShanBiChengZhang::setInfo() {
    Info = "每击败一个敌人，40%概率提升" + to_string(Lv) + "点闪避";
}
void Skill_ShanBiChengZhang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // When the chance fails the kill gives nothing, and there is no news line either way. The 40
    // must match the percentage in setInfo.
    if (chance(tFight, 40)) tFight.change_Evd(tMan, tSkill->Lv);
}

Skill_BaoJiChengZhang::Skill_BaoJiChengZhang()
    : SkillOf({.Id = 70, .Type = SkillType::AfterKill, .Name = "暴击成长", .MaxLv = 6}) {}
void Skill_BaoJiChengZhang::setInfo() {
    Info = "每击败一个敌人，50%概率提升" + to_string(Lv) + "点暴击";
}
// Same scheme as the evasion skill, with better odds and the critical value as the target.
void Skill_BaoJiChengZhang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    if (chance(tFight, 50)) tFight.change_Crt(tMan, tSkill->Lv);
}

Skill_ShengMingDaZhao::Skill_ShengMingDaZhao()
    : SkillOf({.Id = 44, .Type = SkillType::AfterSpellBig, .Name = "生命大招"}) {}
void Skill_ShengMingDaZhao::setInfo() {
    Info = "施放大招时还会回复" + to_string(stepped(Lv, sat::mul(150, Lv))) + "点血量";
}
// Heals the launcher of the big attack, not the one struck. The census receives n, the amount
// asked for, whatever HealHP makes of it.
void Skill_ShengMingDaZhao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                          const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    const int n = stepped(tSkill->Lv, sat::mul(150, tSkill->Lv));
    tFight.HealHP(Damer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Heal, "", Damer->Where);
}

Skill_JinGongDaZhao::Skill_JinGongDaZhao()
    : SkillOf({.Id = 45, .Type = SkillType::AfterSpellBig, .Name = "进攻大招"}) {}
void Skill_JinGongDaZhao::setInfo() {
    Info = "施放大招时额外发动" + to_string(sat::mul(7, Lv)) + "次普通攻击";
}
// Passes attacker and target on in their original roles, so the extra attacks go from Damer to
// BeDamer. Level 2 asks for 14 of them, and the census notes that number of attacks rather than
// their damage.
void Skill_JinGongDaZhao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                        const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    const int k = sat::mul(7, tSkill->Lv);
    extraAttacks(tFight, Damer, BeDamer, k);
    addSkillCensus(tFight, *tSkill, k, CensusKind::Other, "额外攻击", Damer->Where);
}

Skill_NengLiangDaZhao::Skill_NengLiangDaZhao()
    : SkillOf({.Id = 46, .Type = SkillType::AfterSpellBig, .Name = "能量大招", .MaxLv = 2}) {}
void Skill_NengLiangDaZhao::setInfo() {
    Info = "施放大招时回复" + to_string(sat::mul(120, Lv)) + "点能量";
}
// Energy goes back to the launcher: 120 at level 1 and 240 at level 2, the highest level set in
// the record.
void Skill_NengLiangDaZhao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                          const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    const int energy = sat::mul(120, tSkill->Lv);
    tFight.ChangeEnergy(Damer, energy);
    addSkillCensus(tFight, *tSkill, energy, CensusKind::Other, "获得能量", Damer->Where);
}

Skill_GanYingZhiJi::Skill_GanYingZhiJi()
    : SkillOf({.Id = 30, .Type = SkillType::WhenEnemyAtt, .Name = "感应之击"}) {}
void Skill_GanYingZhiJi::setInfo() {
    Info = "每当对方攻击时，40%概率对其造成" + to_string(stepped(Lv, sat::mul(6, Lv))) + "点伤害";
}
// The roles turn round here: the skill's owner is under attack and hits back. The incoming damage
// is neither read nor changed, so the strike does not depend on how hard the attack was.
void Skill_GanYingZhiJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Speller,
                                       const ManPtr& BeSpeller, BaseDam& /*tDam*/) {
    if (!chance(tFight, 40)) return;
    const int n = stepped(tSkill->Lv, sat::mul(6, tSkill->Lv));
    // skillHit takes the one being struck first and the striker second; swapping them would turn
    // the blow on the skill's owner.
    skillHit(tFight, BeSpeller, Speller, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Speller->Where);
}

// A skill needs both steps, the add for its record and the route for its effect. The table has to
// fit the record's Type, since the handlers of the three events take different parameters, and the
// route's text has to equal the record's Name.
void registerKillBigAttackSkills(SkillCatalogue& c) {
    c.add<Skill_ShengMingChengZhang>();
    c.add<Skill_KuangBaoChengZhang>();
    c.add<Skill_ShanBiChengZhang>();
    c.add<Skill_BaoJiChengZhang>();
    c.add<Skill_XiaoChengZhangYi>();
    c.add<Skill_SuiJiChengZhang>();
    c.afterKill.route("生命成长", &Skill_ShengMingChengZhang_Action::Action);
    c.afterKill.route("狂暴成长", &Skill_KuangBaoChengZhang_Action::Action);
    c.afterKill.route("闪避成长", &Skill_ShanBiChengZhang_Action::Action);
    c.afterKill.route("暴击成长", &Skill_BaoJiChengZhang_Action::Action);
    c.afterKill.route("小成长一", &Skill_XiaoChengZhangYi_Action::Action);
    c.afterKill.route("随机成长", &Skill_SuiJiChengZhang_Action::Action);

    c.add<Skill_ShengMingDaZhao>();
    c.add<Skill_JinGongDaZhao>();
    c.add<Skill_NengLiangDaZhao>();
    c.afterSpellBig.route("生命大招", &Skill_ShengMingDaZhao_Action::Action);
    c.afterSpellBig.route("进攻大招", &Skill_JinGongDaZhao_Action::Action);
    c.afterSpellBig.route("能量大招", &Skill_NengLiangDaZhao_Action::Action);

    c.add<Skill_GanYingZhiJi>();
    c.whenEnemyAtt.route("感应之击", &Skill_GanYingZhiJi_Action::Action);
}
