/*
 * Implements the skills triggered by the start of a fight, each as a pair: a class that supplies
 * the catalogue data and the description, and an action that works out an amount, applies it
 * through the fight and books it with addSkillCensus. registerFightStartSkills enters both halves
 * under the same Name, by which Spell_FightStart later finds the action. An action that takes a
 * share of a stat reads it when it runs, so the order in which skills act can change the result.
 * Formulas stand in both setInfo and the action, so a change to one needs the same change in the
 * other.
 */
#include "skills/fight_start.h"

#include <algorithm>
#include <string>

#include "core/saturating.h"
#include "skills/catalogue.h"

// Index: skill classes and actions, in catalogue order; the energy drain of "爆发能量"; registration.
// The three delayed members schedule nothing when an opening blow has already ended the fight: their step
// would carry the next fight's stamp and act in it.

using std::to_string;

namespace {

// One drain step of "爆发能量": runs every second while the owner lives and the fight goes on.
void drainEnergy(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // tSkill and tMan are captured by copy, because the parameters are references that may be gone
    // when the step runs. tFight is captured by reference, so the fight object must outlive its
    // pending steps.
    periodicStep(tFight, tMan, 1.0, [&tFight, tSkill, tMan] {
        // The sign makes this a loss: at Lv 1 each step asks for -20 energy. The census gets the
        // same negative number, under the label also used for the opening grant.
        const int n = sat::mul(-20, tSkill->Lv);
        tFight.ChangeEnergy(tMan, n);
        // Each step schedules only its successor, so the chain ends as soon as one step is not
        // run.
        drainEnergy(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "获得能量", tMan->Where);
    });
}

}  // namespace

// Id 2 is shared by the first three skills here. The factory's makers and the trigger routes are
// keyed by Name, so the Name is what keeps them apart and must be unique.
Skill_ChaoJiLiLiang::Skill_ChaoJiLiLiang()
    : SkillOf({.Id = 2, .Type = SkillType::FightStart, .Name = "超级力量", .MaxLv = 1}) {}
// The percentage is written out in the text and does not follow the 0.3 in the action; the two
// have to be kept equal by hand.
void Skill_ChaoJiLiLiang::setInfo() {
    Info = "战斗开始时，提升30%攻击力";
}
void Skill_ChaoJiLiLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // A share of the power as it stands now: 200 power gives 60. Power gained from a skill that
    // acted earlier in this opening is therefore part of the base, while later gains are not.
    const int n = sat::toInt(tMan->Power * 0.3);
    tFight.change_Power(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "攻击提升", tMan->Where);
}

Skill_ChaoJiShengMing::Skill_ChaoJiShengMing()
    : SkillOf({.Id = 2, .Type = SkillType::FightStart, .Name = "超级生命", .MaxLv = 1}) {}
void Skill_ChaoJiShengMing::setInfo() {
    Info = "战斗开始时，提升30%最大生命值";
}
void Skill_ChaoJiShengMing_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The level plays no part, as MaxLv is 1; a maximum life of 1000 gives 300 more.
    const int n = sat::toInt(tMan->HpMax * 0.3);
    tFight.change_HPMax(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "生命提升", tMan->Where);
}

Skill_ShengMingBoLi::Skill_ShengMingBoLi()
    : SkillOf({.Id = 2, .Type = SkillType::FightStart, .Name = "生命剥离", .MaxLv = 1}) {}
void Skill_ShengMingBoLi::setInfo() {
    Info = "战斗开始时，对对方造成其25%最大生命值点伤害";
}
void Skill_ShengMingBoLi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
    // The guard is needed because the next line reads the opponent's HpMax. Without an opponent
    // there is neither a blow nor a census entry.
    if (!opponent) return;
    const int n = sat::toInt(opponent->HpMax * 0.25);
    // The one who is hit comes first and the one who deals the blow second. An opponent with 4000
    // maximum life is dealt 1000, counted from the maximum and not from the life left.
    skillHit(tFight, opponent, tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", tMan->Where);
}

Skill_LiLiangXueRuo::Skill_LiLiangXueRuo()
    : SkillOf({.Id = 18, .Type = SkillType::FightStart, .Name = "力量削弱"}) {}
void Skill_LiLiangXueRuo::setInfo() {
    // The text uses the same stepped expression as the action, so the number shown is the number
    // applied.
    Info = "战斗开始时，降低对方" + to_string(stepped(Lv, sat::mul(2, Lv))) + "点攻击力";
}
void Skill_LiLiangXueRuo_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int n = stepped(tSkill->Lv, sat::mul(2, tSkill->Lv));
    // The fight is given -n to lower the opponent's power, while the census gets the positive n,
    // since its label already speaks of a reduction.
    tFight.change_Power(tFight.GetThe_DuiShou(tMan), -n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "降低对方攻击", tMan->Where);
}

Skill_KangFen::Skill_KangFen()
    : SkillOf({.Id = 23, .Type = SkillType::FightStart, .Name = "亢奋", .MaxLv = 3}) {}
void Skill_KangFen::setInfo() {
    Info = "战斗的前1.5秒提升" + to_string(sat::mul(30, Lv)) + "%攻速";
}
// The duration is handed over together with the amount, and nothing here takes the bonus back;
// ending it after 1.5 seconds is left to change_AttCD_InTime. At the top level of 3 the amount is
// 90.
void Skill_KangFen_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int n = sat::mul(30, tSkill->Lv);
    tFight.change_AttCD_InTime(tMan, n, 1.5);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "前1.5秒提升攻速", tMan->Where);
}

Skill_DuanZanLiLiang::Skill_DuanZanLiLiang()
    : SkillOf({.Id = 24, .Type = SkillType::FightStart, .Name = "短暂力量"}) {}
void Skill_DuanZanLiLiang::setInfo() {
    Info = "战斗的前2秒提升" + to_string(stepped(Lv, sat::mul(6, Lv))) + "点攻击力";
}
void Skill_DuanZanLiLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int n = stepped(tSkill->Lv, sat::mul(6, tSkill->Lv));
    // The last argument is the length in seconds and must agree with the 2 seconds written in
    // setInfo.
    tFight.change_Power_InTime(tMan, n, 2.0);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "前2秒提升攻击", tMan->Where);
}

Skill_TiQianNengLiang::Skill_TiQianNengLiang()
    : SkillOf({.Id = 25, .Type = SkillType::FightStart, .Name = "提前能量", .MaxLv = 3}) {}
void Skill_TiQianNengLiang::setInfo() {
    Info = "战斗开始时，获得" + to_string(sat::mul(150, Lv)) + "点能量";
}
void Skill_TiQianNengLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // 150 energy per level, so 450 at the MaxLv of 3.
    const int n = sat::mul(150, tSkill->Lv);
    tFight.ChangeEnergy(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "获得能量", tMan->Where);
}

Skill_XianFaZhiRen::Skill_XianFaZhiRen()
    : SkillOf({.Id = 26, .Type = SkillType::FightStart, .Name = "先发制人"}) {}
void Skill_XianFaZhiRen::setInfo() {
    Info = "战斗开始时，对对方造成" + to_string(stepped(Lv, sat::mul(100, Lv))) + "~" +
           to_string(stepped(Lv, sat::mul(200, Lv))) + "点伤害";
}
void Skill_XianFaZhiRen_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    // The roll is made first and its result then goes through stepped, whereas setInfo puts the
    // two ends of the range through stepped separately. The number comes from the fight's own
    // random service, so each call rolls anew.
    const int n = stepped(Lv, tFight.svc.random.range(sat::mul(100, Lv), sat::mul(201, Lv)));
    skillHit(tFight, tFight.GetThe_DuiShou(tMan), tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", tMan->Where);
}

Skill_YanChiBuJi::Skill_YanChiBuJi()
    : SkillOf({.Id = 27, .Type = SkillType::FightStart, .Name = "延迟补给"}) {}
void Skill_YanChiBuJi::setInfo() {
    Info = "战斗第6秒时，回复" + to_string(stepped(Lv, sat::mul(250, Lv))) + "点血量";
}
// Nothing is healed here. The action hands over the delay, the C_Fight member to call and a
// formula for the amount. The formula captures nothing and depends on the level alone: at Lv 2 its
// base is 500.
void Skill_YanChiBuJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    delayedGain(tFight, tSkill, tMan, 6.0, &C_Fight::HealHP, CensusKind::Heal, "",
                [](int Lv) { return stepped(Lv, sat::mul(250, Lv)); });
}

Skill_XuLi::Skill_XuLi() : SkillOf({.Id = 28, .Type = SkillType::FightStart, .Name = "蓄力"}) {}
void Skill_XuLi::setInfo() {
    Info = "战斗开始5秒后，本场战斗获得" + to_string(stepped(Lv, sat::mul(9, Lv))) + "点攻击力";
}
// Same scheme as "延迟补给", with change_Power as the member to call, so the gain has no end time of
// its own. The delay of 5.0 also appears in the description and in the census label.
void Skill_XuLi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    delayedGain(tFight, tSkill, tMan, 5.0, &C_Fight::change_Power, CensusKind::Other, "5秒后获得攻击",
                [](int Lv) { return stepped(Lv, sat::mul(9, Lv)); });
}

Skill_YiGongQuShou::Skill_YiGongQuShou()
    : SkillOf({.Id = 31, .Type = SkillType::FightStart, .Name = "以攻取守"}) {}
void Skill_YiGongQuShou::setInfo() {
    Info =
        "战斗开始时，每有1点攻击力，本场战斗获得" + to_string(stepped(Lv, sat::mul(8, Lv))) + "点最大生命值";
}
void Skill_YiGongQuShou_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    // The cast makes the whole product a double, so large power times level cannot overflow an int
    // on the way. With 1000 power at Lv 3 the base is 24000.
    const int n = stepped(Lv, static_cast<double>(tMan->Power) * Lv * 8);
    tFight.change_HPMax(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "增加生命", tMan->Where);
}

Skill_YiShouQuGong::Skill_YiShouQuGong()
    : SkillOf({.Id = 32, .Type = SkillType::FightStart, .Name = "以守取攻"}) {}
void Skill_YiShouQuGong::setInfo() {
    Info = "战斗开始时，每有400点最大生命值，本场战斗获得" + to_string(stepped(Lv, Lv)) + "点攻击力";
}
void Skill_YiShouQuGong_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    // The brackets keep HpMax / 400 an integer division, so only full blocks of 400 count. With
    // 1199 maximum life there are 2 blocks, which at Lv 3 makes a base of 6; without the brackets
    // the division would be done in double and part blocks would count too.
    const int n = stepped(Lv, static_cast<double>(Lv) * (tMan->HpMax / 400));
    tFight.change_Power(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "增加攻击", tMan->Where);
}

Skill_FeiWu::Skill_FeiWu() : SkillOf({.Id = 50, .Type = SkillType::FightStart, .Name = "飞舞", .MaxLv = 2}) {}
void Skill_FeiWu::setInfo() {
    Info = "战斗的前2秒提升" + to_string(sat::mul(30, Lv)) + "%闪避";
}
void Skill_FeiWu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // 30 evasion per level, 60 at the MaxLv of 2, handed over with its duration of 2 seconds.
    const int n = sat::mul(30, tSkill->Lv);
    tFight.change_Evd_InTime(tMan, n, 2.0);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "前2秒提升闪避", tMan->Where);
}

Skill_QieQuLiLiang::Skill_QieQuLiLiang()
    : SkillOf({.Id = 52, .Type = SkillType::FightStart, .Name = "窃取力量"}) {}
void Skill_QieQuLiLiang::setInfo() {
    Info = "战斗开始时，窃取对方" + to_string(stepped(Lv, Lv)) + "点攻击力";
}
void Skill_QieQuLiLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The amount depends on the level alone, not on the power the opponent has. The same n is
    // added on one side and taken on the other, and the census books it once.
    const int n = stepped(tSkill->Lv, tSkill->Lv);
    tFight.change_Power(tMan, n);
    tFight.change_Power(tFight.GetThe_DuiShou(tMan), -n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "窃取攻击", tMan->Where);
}

Skill_ZhanQianShengDun::Skill_ZhanQianShengDun()
    : SkillOf({.Id = 58, .Type = SkillType::FightStart, .Name = "战前圣盾", .MaxLv = 5}) {}
void Skill_ZhanQianShengDun::setInfo() {
    Info = "战斗开始时，获得" + to_string(stepped(Lv, sat::mul(4, Lv))) + "层圣盾";
}
void Skill_ZhanQianShengDun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // 4 layers per level as the base, 20 at the MaxLv of 5, given to the owner.
    const int n = stepped(tSkill->Lv, sat::mul(4, tSkill->Lv));
    tFight.change_Buff(tMan, BuffSlot::HolyShield, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "获得圣盾", tMan->Where);
}

Skill_QiangXianZhiShang::Skill_QiangXianZhiShang()
    : SkillOf({.Id = 64, .Type = SkillType::FightStart, .Name = "抢先致伤"}) {}
void Skill_QiangXianZhiShang::setInfo() {
    Info = "战斗开始时，对对方施加" + to_string(stepped(Lv, sat::mul(230, Lv))) + "层重伤";
}
void Skill_QiangXianZhiShang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int n = stepped(tSkill->Lv, sat::mul(230, tSkill->Lv));
    // The layers go on the opponent, but the census entry is booked on the side of tMan, who owns
    // the skill.
    tFight.change_Buff(tFight.GetThe_DuiShou(tMan), BuffSlot::Wound, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "施加重伤", tMan->Where);
}

Skill_ZhanQianHuJia::Skill_ZhanQianHuJia()
    : SkillOf({.Id = 71, .Type = SkillType::FightStart, .Name = "战前护甲", .MaxLv = 3}) {}
void Skill_ZhanQianHuJia::setInfo() {
    Info = "战斗开始时，获得" + to_string(stepped(Lv, sat::mul(13, Lv))) + "层护甲";
}
void Skill_ZhanQianHuJia_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // 13 layers per level as the base, 39 at the MaxLv of 3.
    const int n = stepped(tSkill->Lv, sat::mul(13, tSkill->Lv));
    tFight.change_Buff(tMan, BuffSlot::Armour, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "获得护甲", tMan->Where);
}

Skill_TiQianXiaDu::Skill_TiQianXiaDu()
    : SkillOf({.Id = 74, .Type = SkillType::FightStart, .Name = "提前下毒", .MaxLv = 5}) {}
void Skill_TiQianXiaDu::setInfo() {
    Info = "战斗开始时，使对方中" + to_string(stepped(Lv, sat::mul(27, Lv))) + "层毒";
}
void Skill_TiQianXiaDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // 27 layers per level as the base, 135 at the MaxLv of 5, put on the opponent.
    const int n = stepped(tSkill->Lv, sat::mul(27, tSkill->Lv));
    tFight.change_Buff(tFight.GetThe_DuiShou(tMan), BuffSlot::Poison, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "施加中毒", tMan->Where);
}

Skill_KuangLi::Skill_KuangLi() : SkillOf({.Id = 84, .Type = SkillType::FightStart, .Name = "狂力"}) {}
void Skill_KuangLi::setInfo() {
    Info = "战斗开始1.1秒后，你每有10点暴击，就获得" + to_string(stepped(Lv, Lv)) + "点攻击力";
}
// This formula also takes the owner, so the critical is read when the delayed step runs and not
// now. Critical granted by other opening skills such as "迅攻" or "神圣祝福" thus counts whichever acts
// first. Only full tens count: 57 critical at Lv 3 gives a base of 5 * 3 = 15.
void Skill_KuangLi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    delayedGain(
        tFight, tSkill, tMan, 1.1, &C_Fight::change_Power, CensusKind::Other, "攻击提升",
        [](int Lv, const BaseMan& owner) { return stepped(Lv, static_cast<double>(Lv) * (owner.Crt / 10)); });
}

Skill_ShengMingZengQiang::Skill_ShengMingZengQiang()
    : SkillOf({.Id = 87, .Type = SkillType::FightStart, .Name = "生命增强"}) {}
void Skill_ShengMingZengQiang::setInfo() {
    Info = "战斗开始时，提升" + to_string(stepped(Lv, sat::mul(10, Lv))) + "%最大生命值";
}
void Skill_ShengMingZengQiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    // Converting HpMax to double first keeps the product from overflowing an int. With 2500
    // maximum life at Lv 3 the share is 750, and that amount, not the percentage, goes through
    // stepped; the description applies stepped to the percentage.
    const int b = sat::toInt(static_cast<double>(tMan->HpMax) * Lv * 0.1);
    const int n = stepped(Lv, b);
    tFight.change_HPMax(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "生命提升", tMan->Where);
}

Skill_ShenShengZhuFu::Skill_ShenShengZhuFu(int tLv)
    : SkillOf({.Id = 92, .Type = SkillType::FightStart, .Name = "神圣祝福"}, tLv) {}
void Skill_ShenShengZhuFu::setInfo() {
    Info = "战斗开始时，提升" + to_string(sat::mul(10, Lv)) + "%最大生命值、攻击力、暴击和闪避";
}
void Skill_ShenShengZhuFu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    // Each share is taken of the stat as it stands just before its own change.
    auto share = [Lv](int stat) { return sat::toInt(static_cast<double>(stat) * Lv * 0.1); };
    // Four separate stats, so no share feeds into another. At Lv 3, 1000 maximum life gains 300
    // and 200 power gains 60.
    tFight.change_HPMax(tMan, share(tMan->HpMax));
    tFight.change_Power(tMan, share(tMan->Power));
    tFight.change_Crt(tMan, share(tMan->Crt));
    tFight.change_Evd(tMan, share(tMan->Evd));
    // Four different amounts were applied, so the census is given the level as its number and the
    // common percentage in the label.
    addSkillCensus(tFight, *tSkill, Lv, CensusKind::Other,
                   "生命、攻击、暴击、闪避提升" + to_string(sat::mul(10, Lv)) + "%", tMan->Where);
}

Skill_GongJiZengJia::Skill_GongJiZengJia(int tLv)
    : SkillOf({.Id = 94, .Type = SkillType::FightStart, .Name = "攻击增加"}, tLv) {}
void Skill_GongJiZengJia::setInfo() {
    Info = "战斗开始时，提升" + to_string(Lv) + "点攻击力";
}
void Skill_GongJiZengJia_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The level itself is the amount, one point of power per level.
    tFight.change_Power(tMan, tSkill->Lv);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "攻击提升", tMan->Where);
}

// CapLv with a MaxLv of 30 limits the level passed to the constructor. As the level is used
// directly as the percentage, that also limits the bonus to 30 %.
Skill_ZhuiFeng::Skill_ZhuiFeng(int tLv)
    : SkillOf({.Id = 101, .Type = SkillType::FightStart, .Name = "追风", .MaxLv = 30, .CapLv = true}, tLv) {}
void Skill_ZhuiFeng::setInfo() {
    Info = "战斗开始时，提升" + to_string(Lv) + "%攻速";
}
void Skill_ZhuiFeng_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // A positive value means faster attacks here, despite the name change_AttCD; "腾云" passes a
    // negative one to slow the opponent.
    tFight.change_AttCD(tMan, tSkill->Lv);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "攻速提升", tMan->Where);
}

Skill_XunGong::Skill_XunGong(int tLv)
    : SkillOf({.Id = 105, .Type = SkillType::FightStart, .Name = "迅攻"}, tLv) {}
void Skill_XunGong::setInfo() {
    Info = "战斗开始时，你每有5点闪避，就获得" + to_string(Lv) + "点暴击";
}
void Skill_XunGong_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Evd / 5 is an integer division, so a remainder is lost: 23 evasion counts as 4 steps, which
    // at Lv 4 gives 16 critical. Evasion is read once, and later changes to it do not alter the
    // critical granted.
    const int n = sat::mul(tSkill->Lv, tMan->Evd / 5);
    tFight.change_Crt(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "暴击提升", tMan->Where);
}

Skill_TengYun::Skill_TengYun(int tLv)
    : SkillOf({.Id = 106, .Type = SkillType::FightStart, .Name = "腾云", .MaxLv = 30, .CapLv = true}, tLv) {}
void Skill_TengYun::setInfo() {
    Info = "你踏于云端，难于捉摸。你的闪避增加" + to_string(Lv) + "点，对手的攻速降低" +
           to_string(sat::mul(2, Lv)) + "%";
}
// Two effects on two fighters: at Lv 10 the opponent loses 20 % attack speed and the owner gains
// 10 evasion. No single number covers both, so the census gets 0 and the label carries the two
// amounts.
void Skill_TengYun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    tFight.change_AttCD(tFight.GetThe_DuiShou(tMan), sat::mul(-2, Lv));
    tFight.change_Evd(tMan, Lv);
    addSkillCensus(tFight, *tSkill, 0, CensusKind::Other,
                   "闪避提升" + to_string(Lv) + "对方攻速降低" + to_string(sat::mul(2, Lv)) + "%",
                   tMan->Where);
}

Skill_BaoFaNengLiang::Skill_BaoFaNengLiang()
    : SkillOf({.Id = 108, .Type = SkillType::FightStart, .Name = "爆发能量", .MaxLv = 1}) {}
void Skill_BaoFaNengLiang::setInfo() {
    Info = "战斗开始时，获得" + to_string(sat::mul(250, Lv)) + "点能量；但接下来的10秒内，每秒减少20点能量";
}
// The grant is applied at once and drainEnergy then starts the chain of losses. At Lv 1 that is
// 250 energy up front, of which five steps take back 100.
void Skill_BaoFaNengLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int n = sat::mul(250, tSkill->Lv);
    tFight.ChangeEnergy(tMan, n);
    drainEnergy(tFight, tSkill, tMan);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "获得能量", tMan->Where);
}

// Each skill needs two entries, one through add and one through route. The order of the add calls
// matters, as allSkillNames hands out the names in registration order.
void registerFightStartSkills(SkillCatalogue& c) {
    c.add<Skill_ChaoJiLiLiang>();
    c.add<Skill_ChaoJiShengMing>();
    c.add<Skill_ShengMingBoLi>();
    c.add<Skill_LiLiangXueRuo>();
    c.add<Skill_KangFen>();
    c.add<Skill_DuanZanLiLiang>();
    c.add<Skill_TiQianNengLiang>();
    c.add<Skill_XianFaZhiRen>();
    c.add<Skill_YanChiBuJi>();
    c.add<Skill_XuLi>();
    c.add<Skill_YiGongQuShou>();
    c.add<Skill_YiShouQuGong>();
    c.add<Skill_FeiWu>();
    c.add<Skill_QieQuLiLiang>();
    c.add<Skill_ZhanQianShengDun>();
    c.add<Skill_QiangXianZhiShang>();
    c.add<Skill_ZhanQianHuJia>();
    c.add<Skill_TiQianXiaDu>();
    c.add<Skill_KuangLi>();
    c.add<Skill_ShengMingZengQiang>();
    c.add<Skill_ShenShengZhuFu>();
    c.add<Skill_GongJiZengJia>();
    c.add<Skill_ZhuiFeng>();
    c.add<Skill_XunGong>();
    c.add<Skill_TengYun>();
    c.add<Skill_BaoFaNengLiang>();

    // The string must equal the .Name given in the constructor character for character. A mismatch
    // raises no error: the skill can still be made, but the dispatcher finds no route for it.
    // Routing a name twice replaces the earlier action. The damage mask is left at its default,
    // since Spell_FightStart does not read it.
    c.fightStart.route("超级力量", &Skill_ChaoJiLiLiang_Action::Action);
    c.fightStart.route("超级生命", &Skill_ChaoJiShengMing_Action::Action);
    c.fightStart.route("生命剥离", &Skill_ShengMingBoLi_Action::Action);
    c.fightStart.route("力量削弱", &Skill_LiLiangXueRuo_Action::Action);
    c.fightStart.route("亢奋", &Skill_KangFen_Action::Action);
    c.fightStart.route("短暂力量", &Skill_DuanZanLiLiang_Action::Action);
    c.fightStart.route("提前能量", &Skill_TiQianNengLiang_Action::Action);
    c.fightStart.route("先发制人", &Skill_XianFaZhiRen_Action::Action);
    c.fightStart.route("延迟补给", &Skill_YanChiBuJi_Action::Action);
    c.fightStart.route("蓄力", &Skill_XuLi_Action::Action);
    c.fightStart.route("以攻取守", &Skill_YiGongQuShou_Action::Action);
    c.fightStart.route("以守取攻", &Skill_YiShouQuGong_Action::Action);
    c.fightStart.route("飞舞", &Skill_FeiWu_Action::Action);
    c.fightStart.route("窃取力量", &Skill_QieQuLiLiang_Action::Action);
    c.fightStart.route("战前圣盾", &Skill_ZhanQianShengDun_Action::Action);
    c.fightStart.route("抢先致伤", &Skill_QiangXianZhiShang_Action::Action);
    c.fightStart.route("战前护甲", &Skill_ZhanQianHuJia_Action::Action);
    c.fightStart.route("提前下毒", &Skill_TiQianXiaDu_Action::Action);
    c.fightStart.route("狂力", &Skill_KuangLi_Action::Action);
    c.fightStart.route("生命增强", &Skill_ShengMingZengQiang_Action::Action);
    c.fightStart.route("神圣祝福", &Skill_ShenShengZhuFu_Action::Action);
    c.fightStart.route("攻击增加", &Skill_GongJiZengJia_Action::Action);
    c.fightStart.route("追风", &Skill_ZhuiFeng_Action::Action);
    c.fightStart.route("迅攻", &Skill_XunGong_Action::Action);
    c.fightStart.route("腾云", &Skill_TengYun_Action::Action);
    c.fightStart.route("爆发能量", &Skill_BaoFaNengLiang_Action::Action);
}
