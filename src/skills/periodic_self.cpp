/*
 * Defines skills that act on their own owner at a fixed period, and enters them in the catalogue.
 * A constructor sets a skill's fixed data, setInfo rewrites its description from the current
 * level, and the static Action, found through the name routed at the end of the file, drives the
 * chain. Action changes nothing at once: it books a step one period ahead, and that step books the
 * next by way of Action again. Skills with one plain effect hand an effect and an amount function
 * to periodicGain. Those with a condition, a look at the opponent or several effects write their
 * step by hand with periodicStep, and must call Action themselves or the chain stops.
 */
#include "skills/periodic_self.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/saturating.h"
#include "skills/catalogue.h"

// Index: skill classes and actions, in catalogue order; registration.
// Every action schedules one step of its chain; a step applies its effect, schedules its successor and then
// writes its statistics, reading the level and the stats it needs as it fires.

namespace {

// 回血: how often (every second), and the life healed at a level (stepped 30 a level).
constexpr double kHuiXueEvery = 1.0;
// Shared by the description and the action, so the number shown and the life healed can't drift
// apart. The base at level 4 is 30 * 4 = 120, which stepped then adjusts for the level. The
// product goes through sat::mul because a plain int overflow would be undefined behaviour.
int huiXueHeal(int Lv) {
    return stepped(Lv, sat::mul(30, Lv));
}

}  // namespace

// The designated initialisers here and below have to keep the order in which the members are
// declared (Id, Type, Name, Info, MaxLv, CapLv), or C++20 rejects them.
Skill_HuiXue::Skill_HuiXue() : SkillOf({.Id = 3, .Type = SkillType::EveryTime, .Name = "回血"}) {}
// Info is a snapshot of the level at the time of the call, so it has to be rebuilt after Lv
// changes. The wording fixes the period as one second, so a change to kHuiXueEvery needs a change
// to this text too.
void Skill_HuiXue::setInfo() {
    Info = textOf("每秒回复{}点血量", huiXueHeal(Lv));
}
void Skill_HuiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The amount is passed as a function, not as a number, so that it is worked out when the step
    // fires; a level gained in mid-fight counts from the next step on.
    periodicGain(tFight, tSkill, tMan, kHuiXueEvery, &C_Fight::HealHP, CensusKind::Heal, "", huiXueHeal);
}

namespace {

// 收集能量: how often (every second), and the energy at a level (stepped 35 a level).
constexpr double kShouJiNengLiangEvery = 1.0;
// The base at level 2 is 35 * 2 = 70 energy before stepped adjusts it. The description uses the
// same function.
int shouJiNengLiangEnergy(int Lv) {
    return stepped(Lv, sat::mul(35, Lv));
}

}  // namespace

Skill_ShouJiNengLiang::Skill_ShouJiNengLiang()
    : SkillOf({.Id = 10, .Type = SkillType::EveryTime, .Name = "收集能量"}) {}
void Skill_ShouJiNengLiang::setInfo() {
    Info = textOf("每秒额外获得{}点能量", shouJiNengLiangEnergy(Lv));
}
void Skill_ShouJiNengLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // ChangeEnergy takes a signed amount in the same call shape as HealHP, so it fits periodicGain
    // without a wrapper. The label tells this entry apart from others of CensusKind::Other.
    periodicGain(tFight, tSkill, tMan, kShouJiNengLiangEvery, &C_Fight::ChangeEnergy, CensusKind::Other,
                 "获得能量", shouJiNengLiangEnergy);
}

namespace {

// 慢热: how often it adds power.
constexpr double kManReEvery = 1.0;

}  // namespace

Skill_ManRe::Skill_ManRe() : SkillOf({.Id = 21, .Type = SkillType::EveryTime, .Name = "慢热"}) {}
void Skill_ManRe::setInfo() {
    // The amount stepped(Lv, Lv) is written out again in the action below; both must change
    // together. The level appears twice because stepped takes the level and the base amount
    // separately, and here they are the same number.
    Info = textOf("战斗中每过{}秒，提升{}点攻击力", kManReEvery, stepped(Lv, Lv));
}
void Skill_ManRe_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Nothing here takes the power back, so the gains add up: before the step adjustment, level 3
    // gives 3 power after one second and 30 after ten.
    periodicGain(tFight, tSkill, tMan, kManReEvery, &C_Fight::change_Power, CensusKind::Other, "增加攻击",
                 [](int Lv) { return stepped(Lv, Lv); });
}

namespace {

// 自然痊愈: how often it heals.
constexpr double kZiRanQuanYuEvery = 0.6;

}  // namespace

Skill_ZiRanQuanYu::Skill_ZiRanQuanYu()
    : SkillOf({.Id = 35, .Type = SkillType::EveryTime, .Name = "自然痊愈", .MaxLv = 20}) {}
void Skill_ZiRanQuanYu::setInfo() {
    Info = textOf("每{}秒恢复自身{}%最大生命值点血量", kZiRanQuanYuEvery, stepped(Lv, Lv));
}
void Skill_ZiRanQuanYu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // This amount function takes the owner as well as the level, so the heal follows the maximum
    // life at the moment of the step, not the one at the start of the fight.
    periodicGain(tFight, tSkill, tMan, kZiRanQuanYuEvery, &C_Fight::HealHP, CensusKind::Heal, "",
                 [](int Lv, const BaseMan& owner) {
                     // The cast comes first so that life times level is computed in double and
                     // can't overflow int. With 2000 maximum life at level 3 this is 2000 * 3 *
                     // 0.01 = 60. The result is made whole before stepped sees it, so stepped
                     // works on an int.
                     const int b = sat::toInt(static_cast<double>(owner.HpMax) * Lv * 0.01);
                     return stepped(Lv, b);
                 });
}

namespace {

// 生命力量: the life healed each second per level, and the share of the maximum life added, in percent.
constexpr int kShengMingLiLiangPerLv = 30;
// Dividing by 100.0 where it is used matters: 2 / 100 in integers would be 0 and the share would
// vanish.
constexpr int kShengMingLiLiangPercent = 2;

}  // namespace

Skill_ShengMingLiLiang::Skill_ShengMingLiLiang()
    : SkillOf({.Id = 36, .Type = SkillType::EveryTime, .Name = "生命力量"}) {}
void Skill_ShengMingLiLiang::setInfo() {
    Info = textOf("每秒回复{}+{}%最大生命值点生命", sat::mul(kShengMingLiLiangPerLv, Lv),
                  kShengMingLiLiangPercent);
}
void Skill_ShengMingLiLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicGain(tFight, tSkill, tMan, 1.0, &C_Fight::HealHP, CensusKind::Heal, "",
                 [](int Lv, const BaseMan& owner) {
                     // Neither part goes through stepped, so the fixed part grows evenly with the
                     // level while the share stays at 2 %. With 1000 maximum life at level 3 the
                     // heal is 20 + 90 = 110.
                     return sat::add(sat::toInt(owner.HpMax * (kShengMingLiLiangPercent / 100.0)),
                                     sat::mul(kShengMingLiLiangPerLv, Lv));
                 });
}

namespace {

// 自然回复: how often, and the life healed per level.
constexpr int kZiRanHuiFuPerLv = 2;
// Two steps fall in each second, so level 10 heals 2 * 10 = 20 a step and 40 a second.
constexpr double kZiRanHuiFuEvery = 0.5;

}  // namespace

Skill_ZiRanHuiFu::Skill_ZiRanHuiFu()
    : SkillOf({.Id = 36, .Type = SkillType::EveryTime, .Name = "自然回复"}) {}
void Skill_ZiRanHuiFu::setInfo() {
    Info = textOf("每{}秒回复{}点生命", kZiRanHuiFuEvery, sat::mul(kZiRanHuiFuPerLv, Lv));
}
void Skill_ZiRanHuiFu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The amount is a straight product without stepped, the same expression as in the description
    // above.
    periodicGain(tFight, tSkill, tMan, kZiRanHuiFuEvery, &C_Fight::HealHP, CensusKind::Heal, "",
                 [](int Lv) { return sat::mul(kZiRanHuiFuPerLv, Lv); });
}

namespace {

// 生命充沛 and 生命顽强: the share of the maximum life that divides them, in percent, and the life healed
// each second at a level (stepped 42 a level).
constexpr int kChongPeiWanQiangPercent = 50;
// One function serves both skills, which differ only in the side of the half-life border on which
// they heal; a change here alters both.
int chongPeiWanQiangHeal(int Lv) {
    return stepped(Lv, sat::mul(42, Lv));
}

}  // namespace

Skill_ShengMingChongPei::Skill_ShengMingChongPei()
    : SkillOf({.Id = 37, .Type = SkillType::EveryTime, .Name = "生命充沛"}) {}
void Skill_ShengMingChongPei::setInfo() {
    Info = textOf("生命值在{}%以上时，每秒回复{}点血量", kChongPeiWanQiangPercent, chongPeiWanQiangHeal(Lv));
}
void Skill_ShengMingChongPei_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The lambda runs after Action has returned, so it holds its own copies of tSkill and tMan.
    // The fight is held by reference and must outlive the steps booked on it.
    periodicStep(tFight, tMan, 1.0, [&tFight, tSkill, tMan] {
        // The test is strict, and so is its mirror in 生命顽强: with 1000 maximum life this skill
        // heals from 501 up, the other from 499 down, and at exactly 500 neither does. The answer
        // is stored because the heal changes Hp, and the statistics below must follow the state
        // before it.
        const bool heals = tMan->Hp > tMan->HpMax * (kChongPeiWanQiangPercent / 100.0);
        const int n = chongPeiWanQiangHeal(tSkill->Lv);
        if (heals) tFight.HealHP(tMan, n);
        // Called whether or not the step healed; otherwise one step at or below half life would
        // end the skill for the rest of the fight.
        Action(tFight, tSkill, tMan);
        if (heals) addSkillCensus(tFight, *tSkill, n, CensusKind::Heal, "", tMan->Where);
    });
}

Skill_ShengMingWanQiang::Skill_ShengMingWanQiang()
    : SkillOf({.Id = 38, .Type = SkillType::EveryTime, .Name = "生命顽强"}) {}
void Skill_ShengMingWanQiang::setInfo() {
    Info = textOf("生命值在{}%以下时，每秒回复{}点血量", kChongPeiWanQiangPercent, chongPeiWanQiangHeal(Lv));
}
void Skill_ShengMingWanQiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 1.0, [&tFight, tSkill, tMan] {
        // Taken before the heal for the same reason as in 生命充沛: a heal may lift the owner past
        // half life, and that heal must still be counted. The next step tests again, so the
        // healing pauses above the border and resumes when life drops below it.
        const bool heals = tMan->Hp < tMan->HpMax * (kChongPeiWanQiangPercent / 100.0);
        const int n = chongPeiWanQiangHeal(tSkill->Lv);
        if (heals) tFight.HealHP(tMan, n);
        Action(tFight, tSkill, tMan);
        if (heals) addSkillCensus(tFight, *tSkill, n, CensusKind::Heal, "", tMan->Where);
    });
}

namespace {

// 气息感受: how often it heals.
constexpr double kQiXiGanShouEvery = 0.7;

}  // namespace

// Gives a ready description for the first level, which setInfo replaces with one built from the
// actual level.
Skill_QiXiGanShou::Skill_QiXiGanShou()
    : SkillOf({.Id = 42,
               .Type = SkillType::EveryTime,
               .Name = "气息感受",
               .Info = textOf("每{}秒，回复等于对方攻击力*1点血量", kQiXiGanShouEvery)}) {}
void Skill_QiXiGanShou::setInfo() {
    Info = textOf("每{}秒，回复等于对方攻击力{}点血量", kQiXiGanShouEvery, stepped(Lv, Lv));
}
void Skill_QiXiGanShou_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, kQiXiGanShouEvery, [&tFight, tSkill, tMan] {
        // Without an opponent there is nothing to measure, and the chain ends.
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        // Returning before the call to Action means no successor is booked, so the chain doesn't
        // resume even if an opponent could be found later.
        if (!opponent) return;
        const int Lv = tSkill->Lv;
        // The opponent's power is read at each step, so raising or draining it changes the next
        // heal. The cast keeps the product out of int range trouble: 120 power at level 2 gives
        // 240 before the step adjustment.
        const int n = stepped(Lv, static_cast<double>(opponent->Power) * Lv);
        tFight.HealHP(tMan, n);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, n, CensusKind::Heal, "", tMan->Where);
    });
}

namespace {

// 光之盾: how often (every second) it gives holy shields.
constexpr double kGuangZhiDunEvery = 1.0;

}  // namespace

Skill_GuangZhiDun::Skill_GuangZhiDun()
    : SkillOf({.Id = 59, .Type = SkillType::EveryTime, .Name = "光之盾", .MaxLv = 5}) {}
void Skill_GuangZhiDun::setInfo() {
    Info = textOf("每秒获得{}层圣盾", stepped(Lv, Lv));
}
void Skill_GuangZhiDun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // change_Buff also needs a slot, so a small lambda fixes HolyShield and leaves the (fight,
    // owner, amount) shape that periodicGain calls. The other layer skills below do the same with
    // their own slots.
    periodicGain(
        tFight, tSkill, tMan, kGuangZhiDunEvery,
        [](C_Fight& f, const ManPtr& m, int n) { f.change_Buff(m, BuffSlot::HolyShield, n); },
        CensusKind::Other, "获得圣盾", [](int Lv) { return stepped(Lv, Lv); });
}

namespace {

// 灵动: how often it adds evasion.
constexpr double kLingDongEvery = 0.5;

}  // namespace

Skill_LingDong::Skill_LingDong()
    : SkillOf({.Id = 67, .Type = SkillType::EveryTime, .Name = "灵动", .MaxLv = 6}) {}
void Skill_LingDong::setInfo() {
    Info = textOf("战斗中每过{}秒，提升{}点闪避", kLingDongEvery, stepped(Lv, Lv));
}
void Skill_LingDong_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Like 慢热, the gain is added again at each step and not undone here. With two steps a second,
    // level 3 adds a base of 6 evasion a second.
    periodicGain(tFight, tSkill, tMan, kLingDongEvery, &C_Fight::change_Evd, CensusKind::Other, "增加闪避",
                 [](int Lv) { return stepped(Lv, Lv); });
}

namespace {

// 热手: how often it adds critical chance.
constexpr double kReShouEvery = 0.5;

}  // namespace

Skill_ReShou::Skill_ReShou()
    : SkillOf({.Id = 68, .Type = SkillType::EveryTime, .Name = "热手", .MaxLv = 6}) {}
void Skill_ReShou::setInfo() {
    Info = textOf("战斗中每过{}秒，提升{}点暴击", kReShouEvery, stepped(Lv, Lv));
}
void Skill_ReShou_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Same shape and pace as 灵动, with critical chance as the stat; the amount is again repeated in
    // the description and has to be kept equal to it.
    periodicGain(tFight, tSkill, tMan, kReShouEvery, &C_Fight::change_Crt, CensusKind::Other, "获得暴击",
                 [](int Lv) { return stepped(Lv, Lv); });
}

namespace {

// 定时修补: how often, and the armour at a level (stepped 5 a level).
constexpr double kDingShiXiuBuEvery = 2.0;
// The base is five layers a level, so 15 at level 3, the value of MaxLv, before stepped adjusts
// it.
int dingShiXiuBuArmour(int Lv) {
    return stepped(Lv, sat::mul(5, Lv));
}

}  // namespace

Skill_DingShiXiuBu::Skill_DingShiXiuBu()
    : SkillOf({.Id = 73, .Type = SkillType::EveryTime, .Name = "定时修补", .MaxLv = 3}) {}
void Skill_DingShiXiuBu::setInfo() {
    Info = textOf("每{}秒，获得{}层护甲", kDingShiXiuBuEvery, dingShiXiuBuArmour(Lv));
}
void Skill_DingShiXiuBu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicGain(
        tFight, tSkill, tMan, kDingShiXiuBuEvery,
        [](C_Fight& f, const ManPtr& m, int n) { f.change_Buff(m, BuffSlot::Armour, n); }, CensusKind::Other,
        "获得护甲", dingShiXiuBuArmour);
}

namespace {

// 万能解药: how often; the stacks cleared at a level (stepped 5 a level) and the stun cut per level, in
// seconds (stepped, unrounded).
constexpr double kWanNengJieYaoEvery = 0.6;
// A fraction of a second, so it can't go through the int helper above; the code multiplies by
// stepFactor directly instead, in the description and in the action alike.
constexpr double kWanNengJieYaoStunPerLv = 0.02;
int wanNengJieYaoStacks(int Lv) {
    return stepped(Lv, sat::mul(5, Lv));
}

}  // namespace

Skill_WanNengJieYao::Skill_WanNengJieYao()
    : SkillOf({.Id = 88, .Type = SkillType::EveryTime, .Name = "万能解药"}) {}
void Skill_WanNengJieYao::setInfo() {
    Info = textOf("每{}秒，减少{}层中毒，重伤，和{}秒眩晕", kWanNengJieYaoEvery, wanNengJieYaoStacks(Lv),
                  kWanNengJieYaoStunPerLv * Lv * stepFactor(Lv));
}
// Written by hand because one step has three effects. Poison and wound each lose the full n
// layers; n is not split between them. The stun change is negative and std::trunc cuts towards
// zero: -1.5 becomes -1, while -0.9 becomes zero, where floor would take a whole second.
void Skill_WanNengJieYao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, kWanNengJieYaoEvery, [&tFight, tSkill, tMan] {
        const int Lv = tSkill->Lv;
        const int n = wanNengJieYaoStacks(Lv);
        tFight.change_Buff(tMan, BuffSlot::Poison, -n);
        tFight.change_Buff(tMan, BuffSlot::Wound, -n);
        // The stun is shortened by whole seconds only, so not at all below level 25.
        tFight.change_XuanYun(tMan, std::trunc(-kWanNengJieYaoStunPerLv * Lv * stepFactor(Lv)));
        Action(tFight, tSkill, tMan);
        // The three effects have different units, so the statistics count one activation per step
        // and not an amount.
        addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "发动次数", tMan->Where);
    });
}

namespace {

// 生命回复: how often, and the life healed per level.
constexpr int kShengMingHuiFuPerLv = 2;
// At level 5 a step heals 2 * 5 = 10, and ten steps fit in three seconds, which makes 100 life in
// that time.
constexpr double kShengMingHuiFuEvery = 0.3;

}  // namespace

Skill_ShengMingHuiFu::Skill_ShengMingHuiFu(int tLv)
    : SkillOf({.Id = 89, .Type = SkillType::EveryTime, .Name = "生命回复"}, tLv) {}
void Skill_ShengMingHuiFu::setInfo() {
    Info = textOf("每{}秒回复{}点血量", kShengMingHuiFuEvery, sat::mul(kShengMingHuiFuPerLv, Lv));
}
void Skill_ShengMingHuiFu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicGain(tFight, tSkill, tMan, kShengMingHuiFuEvery, &C_Fight::HealHP, CensusKind::Heal, "",
                 [](int Lv) { return sat::mul(kShengMingHuiFuPerLv, Lv); });
}

namespace {

// 能量恢复: how often it gives energy.
constexpr double kNengLiangHuiFuEvery = 0.25;

}  // namespace

// Takes its level from the caller and passes it to the base class, unlike the skills above that
// are built without one.
Skill_NengLiangHuiFu::Skill_NengLiangHuiFu(int tLv)
    : SkillOf({.Id = 91, .Type = SkillType::EveryTime, .Name = "能量恢复"}, tLv) {}
void Skill_NengLiangHuiFu::setInfo() {
    Info = textOf("每{}秒恢复{}点能量", kNengLiangHuiFuEvery, Lv);
}
void Skill_NengLiangHuiFu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The amount is the bare level, with no step adjustment: level 5 gives 5 energy four times a
    // second, 20 in all.
    periodicGain(tFight, tSkill, tMan, kNengLiangHuiFuEvery, &C_Fight::ChangeEnergy, CensusKind::Other,
                 "获得能量", [](int Lv) { return Lv; });
}

namespace {

// 力量源泉: how often, and the life healed per level (a point of power per level too).
constexpr double kLiLiangYuanQuanEvery = 0.3;
constexpr int kLiLiangYuanQuanLifePerLv = 20;

}  // namespace

Skill_LiLiangYuanQuan::Skill_LiLiangYuanQuan(int tLv)
    : SkillOf({.Id = 93, .Type = SkillType::EveryTime, .Name = "力量源泉"}, tLv) {}
void Skill_LiLiangYuanQuan::setInfo() {
    Info = textOf("战斗中，每{}秒，提升{}点攻击力，恢复{}点生命", kLiLiangYuanQuanEvery, Lv,
                  sat::mul(kLiLiangYuanQuanLifePerLv, Lv));
}
void Skill_LiLiangYuanQuan_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Two effects and two statistics entries don't fit periodicGain, which carries one of each.
    // The level is read once, so the power, the heal and both entries of a step agree. At level 3
    // a step adds 3 power and heals 20 * 3 = 60 life.
    periodicStep(tFight, tMan, kLiLiangYuanQuanEvery, [&tFight, tSkill, tMan] {
        const int Lv = tSkill->Lv;
        tFight.change_Power(tMan, Lv);
        tFight.HealHP(tMan, sat::mul(kLiLiangYuanQuanLifePerLv, Lv));
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, Lv, CensusKind::Other, "增加攻击", tMan->Where);
        // Kept apart from the power entry, since the heal is of another kind and the two amounts
        // can't be summed.
        addSkillCensus(tFight, *tSkill, sat::mul(kLiLiangYuanQuanLifePerLv, Lv), CensusKind::Heal, "",
                       tMan->Where);
    });
}

namespace {

// 解毒 and 疗伤: how often they clear stacks.
constexpr double kJieDuLiaoShangEvery = 0.6;

}  // namespace

Skill_JieDu::Skill_JieDu(int tLv)
    : SkillOf({.Id = 109,
               .Type = SkillType::EveryTime,
               .Name = "解毒",
               .Info = textOf("每{}秒减少1层中毒", kJieDuLiaoShangEvery)},
              tLv) {}
void Skill_JieDu::setInfo() {
    Info = textOf("每{}秒，减少{}层中毒", kJieDuLiaoShangEvery, Lv);
}
void Skill_JieDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The amount function returns a positive count and the sign is turned only inside the effect,
    // so the layers go down while the amount itself stays positive, as in the description.
    periodicGain(
        tFight, tSkill, tMan, kJieDuLiaoShangEvery,
        [](C_Fight& f, const ManPtr& m, int n) { f.change_Buff(m, BuffSlot::Poison, -n); }, CensusKind::Other,
        "减少中毒", [](int Lv) { return Lv; });
}

// The twin of 解毒 for grievous wounds. The two share kJieDuLiaoShangEvery, so a new period applies
// to both.
Skill_LiaoShang::Skill_LiaoShang(int tLv)
    : SkillOf({.Id = 110,
               .Type = SkillType::EveryTime,
               .Name = "疗伤",
               .Info = textOf("每{}秒减少1层重伤", kJieDuLiaoShangEvery)},
              tLv) {}
void Skill_LiaoShang::setInfo() {
    Info = textOf("每{}秒，减少{}层重伤", kJieDuLiaoShangEvery, Lv);
}
void Skill_LiaoShang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicGain(
        tFight, tSkill, tMan, kJieDuLiaoShangEvery,
        [](C_Fight& f, const ManPtr& m, int n) { f.change_Buff(m, BuffSlot::Wound, -n); }, CensusKind::Other,
        "减少重伤", [](int Lv) { return Lv; });
}

namespace {

// 能量涌动: how often, and the share of the current energy given per level, in percent.
constexpr double kNengLiangYongDongEvery = 0.3;
// Per level, so the share is 3, 6 or 9 % at levels 1 to 3.
constexpr int kNengLiangYongDongPercentPerLv = 3;

}  // namespace

// The only skill defined here that sets CapLv, which goes with MaxLv = 3 to hold the level, and
// with it the share, down.
Skill_NengLiangYongDong::Skill_NengLiangYongDong(int tLv)
    : SkillOf({.Id = 111, .Type = SkillType::EveryTime, .Name = "能量涌动", .MaxLv = 3, .CapLv = true}, tLv) {
}
void Skill_NengLiangYongDong::setInfo() {
    Info = textOf("每{}秒，回复{}%当前能量值点能量", kNengLiangYongDongEvery,
                  sat::mul(kNengLiangYongDongPercentPerLv, Lv));
}
void Skill_NengLiangYongDong_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicGain(tFight, tSkill, tMan, kNengLiangYongDongEvery, &C_Fight::ChangeEnergy, CensusKind::Other,
                 "获得能量", [](int Lv, const BaseMan& owner) {
                     // The share is of the energy held when the step fires, so the gain compounds:
                     // at level 2, 200 energy gives 2 * 0.03 * 200 = 12, and the next step starts
                     // from the larger sum. An owner with no energy gains nothing from it.
                     return sat::toInt(Lv * (kNengLiangYongDongPercentPerLv / 100.0) * owner.Energy);
                 });
}

// A new skill needs an entry in both lists: add makes the class known to the catalogue, and route
// ties a name to the function that starts its chain.
void registerPeriodicSelfSkills(SkillCatalogue& c) {
    c.add<Skill_HuiXue>();
    c.add<Skill_ShouJiNengLiang>();
    c.add<Skill_ManRe>();
    c.add<Skill_ZiRanQuanYu>();
    c.add<Skill_ShengMingLiLiang>();
    c.add<Skill_ZiRanHuiFu>();
    c.add<Skill_ShengMingChongPei>();
    c.add<Skill_ShengMingWanQiang>();
    c.add<Skill_QiXiGanShou>();
    c.add<Skill_GuangZhiDun>();
    c.add<Skill_LingDong>();
    c.add<Skill_ReShou>();
    c.add<Skill_DingShiXiuBu>();
    c.add<Skill_WanNengJieYao>();
    c.add<Skill_ShengMingHuiFu>();
    c.add<Skill_NengLiangHuiFu>();
    c.add<Skill_LiLiangYuanQuan>();
    c.add<Skill_JieDu>();
    c.add<Skill_LiaoShang>();
    c.add<Skill_NengLiangYongDong>();

    // Each key repeats the Name set in that skill's constructor, and the compiler doesn't compare
    // the two strings, so a rename has to be made in both places. The entries follow the order of
    // the add calls above, which makes a missing one easy to spot.
    c.everyTime.route("回血", &Skill_HuiXue_Action::Action);
    c.everyTime.route("收集能量", &Skill_ShouJiNengLiang_Action::Action);
    c.everyTime.route("慢热", &Skill_ManRe_Action::Action);
    c.everyTime.route("自然痊愈", &Skill_ZiRanQuanYu_Action::Action);
    c.everyTime.route("生命力量", &Skill_ShengMingLiLiang_Action::Action);
    c.everyTime.route("自然回复", &Skill_ZiRanHuiFu_Action::Action);
    c.everyTime.route("生命充沛", &Skill_ShengMingChongPei_Action::Action);
    c.everyTime.route("生命顽强", &Skill_ShengMingWanQiang_Action::Action);
    c.everyTime.route("气息感受", &Skill_QiXiGanShou_Action::Action);
    c.everyTime.route("光之盾", &Skill_GuangZhiDun_Action::Action);
    c.everyTime.route("灵动", &Skill_LingDong_Action::Action);
    c.everyTime.route("热手", &Skill_ReShou_Action::Action);
    c.everyTime.route("定时修补", &Skill_DingShiXiuBu_Action::Action);
    c.everyTime.route("万能解药", &Skill_WanNengJieYao_Action::Action);
    c.everyTime.route("生命回复", &Skill_ShengMingHuiFu_Action::Action);
    c.everyTime.route("能量恢复", &Skill_NengLiangHuiFu_Action::Action);
    c.everyTime.route("力量源泉", &Skill_LiLiangYuanQuan_Action::Action);
    c.everyTime.route("解毒", &Skill_JieDu_Action::Action);
    c.everyTime.route("疗伤", &Skill_LiaoShang_Action::Action);
    c.everyTime.route("能量涌动", &Skill_NengLiangYongDong_Action::Action);
}
