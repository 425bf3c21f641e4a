/*
 * Implements skills that react to three fight events: an enemy beaten, the owner's big attack, and
 * an attack by the opponent. Each skill pairs a record, whose setInfo writes the player's text
 * from Lv, with a stateless Action that works out the same figure from tSkill->Lv and hands it to
 * the fight. The register function at the end adds the records to the catalogue and routes each
 * skill name to its Action in the table for its event. The growth skills change stats directly and
 * leave no census entry, while the other two families report their figure through addSkillCensus.
 */
#include "skills/kill_big_attack.h"

#include <string>

#include "core/saturating.h"
#include "platform/random.h"
#include "skills/catalogue.h"

// Index: after-kill skills; after-big-attack skills; enemy-attack skill; registration.

namespace {

// 小成长一: the maximum life per level.
constexpr int kXiaoChengZhangYiPerLv = 10;

}  // namespace

// No MaxLv is given here, so the default of the record type applies; the records that set one
// override that default.
Skill_XiaoChengZhangYi::Skill_XiaoChengZhangYi()
    : SkillOf({.Id = 1, .Type = SkillType::AfterKill, .Name = "小成长一"}) {}
void Skill_XiaoChengZhangYi::setInfo() {
    Info = textOf("每击败一个敌人，提升{}点最大生命值", sat::mul(kXiaoChengZhangYiPerLv, Lv));
}
// The gain is added again on each call, so it grows with the number of wins: at level 3, four wins
// give 4 x 30 = 120 maximum life. The level is read at the time of the call, so a later level-up
// does not change gains already made.
void Skill_XiaoChengZhangYi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    tFight.change_HPMax(tMan, sat::mul(kXiaoChengZhangYiPerLv, tSkill->Lv));
}

namespace {

// 生命成长: the maximum life per level.
constexpr int kShengMingChengZhangPerLv = 17;

}  // namespace

Skill_ShengMingChengZhang::Skill_ShengMingChengZhang()
    : SkillOf({.Id = 16, .Type = SkillType::AfterKill, .Name = "生命成长"}) {}
void Skill_ShengMingChengZhang::setInfo() {
    Info = textOf("每击败一个敌人，提升{}点最大生命值", sat::mul(kShengMingChengZhangPerLv, Lv));
}
// Works like 小成长一 with a larger step: level 2 gives 34 maximum life per win.
void Skill_ShengMingChengZhang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    tFight.change_HPMax(tMan, sat::mul(kShengMingChengZhangPerLv, tSkill->Lv));
}

namespace {

// 随机成长: the maximum life and the attack speed (in percent) per level; power, critical chance and
// evasion rise by the level.
constexpr int kSuiJiChengZhangLifePerLv = 10;
// Used as a percentage by both the text and the action, unlike the life figure above, which is in
// points.
constexpr int kSuiJiChengZhangSpeedPerLv = 2;

}  // namespace

Skill_SuiJiChengZhang::Skill_SuiJiChengZhang()
    : SkillOf({.Id = 57, .Type = SkillType::AfterKill, .Name = "随机成长", .MaxLv = 2}) {}
// Lists all five possible gains, though one call of the action grants just one of them. At level 2
// the figures read 20 life, 2 power, 2 critical, 2 evasion and 4% speed.
void Skill_SuiJiChengZhang::setInfo() {
    Info =
        textOf("每击败一个敌人，随机提升一项：{}点最大生命值、{}点攻击力、{}点暴击、{}点闪避、{}%攻速",
               sat::mul(kSuiJiChengZhangLifePerLv, Lv), Lv, Lv, Lv, sat::mul(kSuiJiChengZhangSpeedPerLv, Lv));
}
// Makes one draw, changes one stat and shows a news line with the same figure. The player cannot
// tell from the skill text which stat was drawn, so a new case needs its own show_News call.
void Skill_SuiJiChengZhang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    // The number of case labels sets the weight of each stat. Power holds a single value where
    // life, critical chance and evasion hold two each, so with an even draw it comes up half as
    // often as any of those.
    switch (tFight.random().range(0, 8)) {
        case 0:
        case 1:
            tFight.change_HPMax(tMan, sat::mul(kSuiJiChengZhangLifePerLv, Lv));
            tFight.show_News(textOf("随机成长：最大生命值+{}", sat::mul(kSuiJiChengZhangLifePerLv, Lv)));
            break;
        case 2:
            tFight.change_Power(tMan, Lv);
            tFight.show_News(textOf("随机成长：攻击力+{}", Lv));
            break;
        case 3:
        case 4:
            tFight.change_Crt(tMan, Lv);
            tFight.show_News(textOf("随机成长：暴击+{}", Lv));
            break;
        case 5:
        case 6:
            tFight.change_Evd(tMan, Lv);
            tFight.show_News(textOf("随机成长：闪避+{}", Lv));
            break;
        // Attack speed takes every value not listed above, so each draw ends in a gain; widening
        // the range without adding cases would make speed more likely.
        default:
            tFight.change_AttCD(tMan, sat::mul(kSuiJiChengZhangSpeedPerLv, Lv));
            tFight.show_News(textOf("随机成长：攻速提升{}%", sat::mul(kSuiJiChengZhangSpeedPerLv, Lv)));
            break;
    }
}

namespace {

// 狂暴成长: the maximum life lost per level.
constexpr int kKuangBaoChengZhangLifePerLv = 20;

}  // namespace

Skill_KuangBaoChengZhang::Skill_KuangBaoChengZhang()
    : SkillOf({.Id = 66, .Type = SkillType::AfterKill, .Name = "狂暴成长", .MaxLv = 1}) {}
void Skill_KuangBaoChengZhang::setInfo() {
    Info = textOf("每击败一个敌人，提升{}点攻击力，但会降低{}点最大生命值", Lv,
                  sat::mul(kKuangBaoChengZhangLifePerLv, Lv));
}
// Trades life for power on every win: at level 1, the highest allowed, that is +1 power and -20
// maximum life. The text prints the loss as a positive number after a word for lowering, so the
// sign appears only in the action.
void Skill_KuangBaoChengZhang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    tFight.change_Power(tMan, tSkill->Lv);
    tFight.change_HPMax(tMan, sat::mul(-kKuangBaoChengZhangLifePerLv, tSkill->Lv));
}

namespace {

// 闪避成长 and 暴击成长: the chance in percent.
constexpr int kShanBiChengZhangChance = 40;
constexpr int kBaoJiChengZhangChance = 50;

}  // namespace

Skill_ShanBiChengZhang::Skill_ShanBiChengZhang()
    : SkillOf({.Id = 69, .Type = SkillType::AfterKill, .Name = "闪避成长", .MaxLv = 6}) {}
void Skill_ShanBiChengZhang::setInfo() {
    Info = textOf("每击败一个敌人，{}%概率提升{}点闪避", kShanBiChengZhangChance, Lv);
}
// Rolls once per win, and a failed roll changes nothing and shows nothing. At level 6 a success
// gives 6 evasion, which averages 2.4 per win at 40%.
void Skill_ShanBiChengZhang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    if (chance(tFight, kShanBiChengZhangChance)) tFight.change_Evd(tMan, tSkill->Lv);
}

Skill_BaoJiChengZhang::Skill_BaoJiChengZhang()
    : SkillOf({.Id = 70, .Type = SkillType::AfterKill, .Name = "暴击成长", .MaxLv = 6}) {}
void Skill_BaoJiChengZhang::setInfo() {
    Info = textOf("每击败一个敌人，{}%概率提升{}点暴击", kBaoJiChengZhangChance, Lv);
}
// Same pattern as 闪避成长 with a better chance: level 6 averages 3 critical points per win at 50%.
void Skill_BaoJiChengZhang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    if (chance(tFight, kBaoJiChengZhangChance)) tFight.change_Crt(tMan, tSkill->Lv);
}

namespace {

// 生命大招: the life healed at a level (stepped 150 a level).
int shengMingDaZhaoHeal(int Lv) {
    // Shared by the text and the action, so the promised heal and the requested heal cannot drift
    // apart.
    return stepped(Lv, sat::mul(150, Lv));
}

}  // namespace

Skill_ShengMingDaZhao::Skill_ShengMingDaZhao()
    : SkillOf({.Id = 44, .Type = SkillType::AfterSpellBig, .Name = "生命大招"}) {}
void Skill_ShengMingDaZhao::setInfo() {
    Info = textOf("施放大招时还会回复{}点血量", shengMingDaZhaoHeal(Lv));
}
// Heals Damer, the fighter that launched the big attack. The census receives the amount asked for,
// as nothing is read back from HealHP.
void Skill_ShengMingDaZhao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                          const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    const int n = shengMingDaZhaoHeal(tSkill->Lv);
    tFight.HealHP(Damer, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Heal, "", Damer->Where);
}

namespace {

// 进攻大招: the extra attacks per level.
constexpr int kJinGongDaZhaoPerLv = 7;

}  // namespace

Skill_JinGongDaZhao::Skill_JinGongDaZhao()
    : SkillOf({.Id = 45, .Type = SkillType::AfterSpellBig, .Name = "进攻大招"}) {}
void Skill_JinGongDaZhao::setInfo() {
    Info = textOf("施放大招时额外发动{}次普通攻击", sat::mul(kJinGongDaZhaoPerLv, Lv));
}
// Launches the extra attacks from Damer at BeDamer, 14 of them at level 2. The census entry holds
// the number of attacks, not their damage, hence the kind Other with a label of its own.
void Skill_JinGongDaZhao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                        const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    const int k = sat::mul(kJinGongDaZhaoPerLv, tSkill->Lv);
    extraAttacks(tFight, Damer, BeDamer, k);
    addSkillCensus(tFight, *tSkill, k, CensusKind::Other, "额外攻击", Damer->Where);
}

namespace {

// 能量大招: the energy per level.
constexpr int kNengLiangDaZhaoPerLv = 120;

}  // namespace

Skill_NengLiangDaZhao::Skill_NengLiangDaZhao()
    : SkillOf({.Id = 46, .Type = SkillType::AfterSpellBig, .Name = "能量大招", .MaxLv = 2}) {}
void Skill_NengLiangDaZhao::setInfo() {
    Info = textOf("施放大招时回复{}点能量", sat::mul(kNengLiangDaZhaoPerLv, Lv));
}
// Gives the energy to the launcher itself; with MaxLv at 2 the amount is either 120 or 240.
void Skill_NengLiangDaZhao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                          const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    const int energy = sat::mul(kNengLiangDaZhaoPerLv, tSkill->Lv);
    tFight.ChangeEnergy(Damer, energy);
    addSkillCensus(tFight, *tSkill, energy, CensusKind::Other, "获得能量", Damer->Where);
}

namespace {

// 感应之击: the chance in percent, and the damage at a level (stepped 6 a level).
constexpr int kGanYingZhiJiChance = 40;
int ganYingZhiJiDamage(int Lv) {
    return stepped(Lv, sat::mul(6, Lv));
}

}  // namespace

Skill_GanYingZhiJi::Skill_GanYingZhiJi()
    : SkillOf({.Id = 30, .Type = SkillType::WhenEnemyAtt, .Name = "感应之击"}) {}
void Skill_GanYingZhiJi::setInfo() {
    Info = textOf("每当对方攻击时，{}%概率对其造成{}点伤害", kGanYingZhiJiChance, ganYingZhiJiDamage(Lv));
}
// The roles turn round here: Speller owns the skill and is under attack, while BeSpeller is the
// attacker and takes the damage. A failed roll returns before anything is hit or recorded.
void Skill_GanYingZhiJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Speller,
                                       const ManPtr& BeSpeller, BaseDam& /*tDam*/) {
    if (!chance(tFight, kGanYingZhiJiChance)) return;
    const int n = ganYingZhiJiDamage(tSkill->Lv);
    // skillHit takes the fighter being hit first and the source second, so swapping these two
    // would make the owner strike itself.
    skillHit(tFight, BeSpeller, Speller, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", Speller->Where);
}

// Each route key must repeat the .Name in the matching record, character for character; both are
// plain strings, so the compiler will not notice a mismatch. A new skill needs both its add and
// its route, in the table that fits its SkillType.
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
