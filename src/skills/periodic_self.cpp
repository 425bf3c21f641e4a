/*
 * Builds the skills that work on their owner at a fixed interval and hands them to the catalogue.
 * A skill object holds the descriptor, the level and the display text, while the static Action
 * beside it starts the chain; registration ties the two by name. Actions with a single plain
 * effect pass an interval, a change and an amount formula to periodicGain, and those with a
 * condition, an opponent or several effects write their step by hand on periodicStep. The amount
 * formula stands both in setInfo() and in Action, so a change of balance has to be made in both.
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

using std::to_string;

Skill_HuiXue::Skill_HuiXue() : SkillOf({.Id = 3, .Type = SkillType::EveryTime, .Name = "回血"}) {}
// Reads Lv when called, so it has to run again after a level change, whereas the action picks up
// the new level at its next step. At level 4 with a step factor of 1 both give 120.
void Skill_HuiXue::setInfo() {
    Info = "每秒回复" + to_string(stepped(Lv, sat::mul(30, Lv))) + "点血量";
}
void Skill_HuiXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Action returns as soon as the step is scheduled, so the first heal comes a full second
    // later. periodicGain invokes the member pointer on the fight with the owner and the amount,
    // and tells from the lambda's single int parameter that the amount needs no owner stats.
    periodicGain(tFight, tSkill, tMan, 1.0, &C_Fight::HealHP, CensusKind::Heal, "",
                 [](int Lv) { return stepped(Lv, sat::mul(30, Lv)); });
}

Skill_ShouJiNengLiang::Skill_ShouJiNengLiang()
    : SkillOf({.Id = 10, .Type = SkillType::EveryTime, .Name = "收集能量"}) {}
void Skill_ShouJiNengLiang::setInfo() {
    Info = "每秒额外获得" + to_string(stepped(Lv, sat::mul(35, Lv))) + "点能量";
}
void Skill_ShouJiNengLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The product is taken with sat::mul before stepped() scales it as a double and converts it
    // back through sat::toInt, so an extreme level runs into the int limit and does not wrap to a
    // negative gain.
    periodicGain(tFight, tSkill, tMan, 1.0, &C_Fight::ChangeEnergy, CensusKind::Other, "获得能量",
                 [](int Lv) { return stepped(Lv, sat::mul(35, Lv)); });
}

Skill_ManRe::Skill_ManRe() : SkillOf({.Id = 21, .Type = SkillType::EveryTime, .Name = "慢热"}) {}
void Skill_ManRe::setInfo() {
    Info = "战斗中每过1秒，提升" + to_string(stepped(Lv, Lv)) + "点攻击力";
}
void Skill_ManRe_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Steps add up over the fight: at level 3 with a step factor of 1, ten steps bring 30 power.
    periodicGain(tFight, tSkill, tMan, 1.0, &C_Fight::change_Power, CensusKind::Other, "增加攻击",
                 [](int Lv) { return stepped(Lv, Lv); });
}

Skill_ZiRanQuanYu::Skill_ZiRanQuanYu()
    : SkillOf({.Id = 35, .Type = SkillType::EveryTime, .Name = "自然痊愈", .MaxLv = 20}) {}
void Skill_ZiRanQuanYu::setInfo() {
    Info = "每0.6秒恢复自身" + to_string(stepped(Lv, Lv)) + "%最大生命值点血量";
}
void Skill_ZiRanQuanYu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The lambda takes the owner as well, which makes periodicGain pass the man along; maximum
    // life is therefore read at each step, and a change during the fight counts from the next heal
    // on.
    periodicGain(tFight, tSkill, tMan, 0.6, &C_Fight::HealHP, CensusKind::Heal, "",
                 [](int Lv, const BaseMan& owner) {
                     // The cast makes the whole product a double, so a large maximum life times
                     // the level cannot overflow. The share is cut to an integer before the step
                     // factor applies: 1050 life at level 3 gives 31.5, cut to 31, and a factor of
                     // 2 then makes 62, not 63.
                     const int b = sat::toInt(static_cast<double>(owner.HpMax) * Lv * 0.01);
                     return stepped(Lv, b);
                 });
}

Skill_ShengMingLiLiang::Skill_ShengMingLiLiang()
    : SkillOf({.Id = 36, .Type = SkillType::EveryTime, .Name = "生命力量"}) {}
void Skill_ShengMingLiLiang::setInfo() {
    Info = "每秒回复" + to_string(sat::mul(30, Lv)) + "+2%最大生命值点生命";
}
void Skill_ShengMingLiLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicGain(tFight, tSkill, tMan, 1.0, &C_Fight::HealHP, CensusKind::Heal, "",
                 [](int Lv, const BaseMan& owner) {
                     // Neither part takes the step factor, which is why the text leaves it out
                     // too. With 1000 maximum life at level 4 the heal is 20 + 120 = 140.
                     return sat::add(sat::toInt(owner.HpMax * 0.02), sat::mul(30, Lv));
                 });
}

Skill_ZiRanHuiFu::Skill_ZiRanHuiFu()
    : SkillOf({.Id = 36, .Type = SkillType::EveryTime, .Name = "自然回复"}) {}
void Skill_ZiRanHuiFu::setInfo() {
    Info = "每0.5秒回复" + to_string(sat::mul(2, Lv)) + "点生命";
}
void Skill_ZiRanHuiFu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicGain(tFight, tSkill, tMan, 0.5, &C_Fight::HealHP, CensusKind::Heal, "",
                 [](int Lv) { return sat::mul(2, Lv); });
}

Skill_ShengMingChongPei::Skill_ShengMingChongPei()
    : SkillOf({.Id = 37, .Type = SkillType::EveryTime, .Name = "生命充沛"}) {}
void Skill_ShengMingChongPei::setInfo() {
    Info = "生命值在50%以上时，每秒回复" + to_string(stepped(Lv, sat::mul(42, Lv))) + "点血量";
}
void Skill_ShengMingChongPei_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Written by hand because periodicGain would heal and write an entry at every step, while here
    // both depend on the owner's life. The lambda copies the skill and owner pointers but refers
    // to the fight, which has to outlive the pending step.
    periodicStep(tFight, tMan, 1.0, [&tFight, tSkill, tMan] {
        // Decided once, before the heal, since healing changes Hp and the statistics below must
        // follow the same decision. The comparison is strict: at 50 of 100 life nothing is healed.
        const bool heals = tMan->Hp > tMan->HpMax * 0.5;
        const int n = stepped(tSkill->Lv, sat::mul(42, tSkill->Lv));
        if (heals) tFight.HealHP(tMan, n);
        // Scheduled whether or not this step healed, so the chain keeps running and heals again
        // once life is back above half.
        Action(tFight, tSkill, tMan);
        if (heals) addSkillCensus(tFight, *tSkill, n, CensusKind::Heal, "", tMan->Where);
    });
}

Skill_ShengMingWanQiang::Skill_ShengMingWanQiang()
    : SkillOf({.Id = 38, .Type = SkillType::EveryTime, .Name = "生命顽强"}) {}
void Skill_ShengMingWanQiang::setInfo() {
    Info = "生命值在50%以下时，每秒回复" + to_string(stepped(Lv, sat::mul(42, Lv))) + "点血量";
}
void Skill_ShengMingWanQiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 1.0, [&tFight, tSkill, tMan] {
        // The mirror of the test in Skill_ShengMingChongPei_Action, strict as well, so an owner at
        // exactly half life is healed by neither. Half is taken as a double: with 101 maximum life
        // the border is 50.5, so 50 heals here and 51 there.
        const bool heals = tMan->Hp < tMan->HpMax * 0.5;
        const int n = stepped(tSkill->Lv, sat::mul(42, tSkill->Lv));
        if (heals) tFight.HealHP(tMan, n);
        Action(tFight, tSkill, tMan);
        if (heals) addSkillCensus(tFight, *tSkill, n, CensusKind::Heal, "", tMan->Where);
    });
}

Skill_QiXiGanShou::Skill_QiXiGanShou()
    : SkillOf({.Id = 42,
               .Type = SkillType::EveryTime,
               .Name = "气息感受",
               .Info = "每0.7秒，回复等于对方攻击力*1点血量"}) {}
void Skill_QiXiGanShou::setInfo() {
    Info = "每0.7秒，回复等于对方攻击力" + to_string(stepped(Lv, Lv)) + "点血量";
}
void Skill_QiXiGanShou_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Uses periodicStep directly because the amount comes from the opponent, while periodicGain
    // offers its formula only the owner.
    periodicStep(tFight, tMan, 0.7, [&tFight, tSkill, tMan] {
        // Without an opponent there is nothing to measure, and the chain ends.
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const int Lv = tSkill->Lv;
        // The opponent's power is read as the step fires, so a rise or fall during the fight
        // changes the next heal. The cast keeps the product out of int arithmetic; with 120 power
        // at level 2 and a step factor of 1 the heal is 240.
        const int n = stepped(Lv, static_cast<double>(opponent->Power) * Lv);
        tFight.HealHP(tMan, n);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, n, CensusKind::Heal, "", tMan->Where);
    });
}

Skill_GuangZhiDun::Skill_GuangZhiDun()
    : SkillOf({.Id = 59, .Type = SkillType::EveryTime, .Name = "光之盾", .MaxLv = 5}) {}
void Skill_GuangZhiDun::setInfo() {
    Info = "每秒获得" + to_string(stepped(Lv, Lv)) + "层圣盾";
}
void Skill_GuangZhiDun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // change_Buff needs the slot between the man and the amount, so a plain member pointer would
    // not fit the three arguments periodicGain passes; the lambda fills the slot in.
    periodicGain(
        tFight, tSkill, tMan, 1.0,
        [](C_Fight& f, const ManPtr& m, int n) { f.change_Buff(m, BuffSlot::HolyShield, n); },
        CensusKind::Other, "获得圣盾", [](int Lv) { return stepped(Lv, Lv); });
}

Skill_LingDong::Skill_LingDong()
    : SkillOf({.Id = 67, .Type = SkillType::EveryTime, .Name = "灵动", .MaxLv = 6}) {}
void Skill_LingDong::setInfo() {
    Info = "战斗中每过0.5秒，提升" + to_string(stepped(Lv, Lv)) + "点闪避";
}
void Skill_LingDong_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The amount is per step, and two steps fall in a second: level 6 with a step factor of 1
    // gives 12 evasion a second.
    periodicGain(tFight, tSkill, tMan, 0.5, &C_Fight::change_Evd, CensusKind::Other, "增加闪避",
                 [](int Lv) { return stepped(Lv, Lv); });
}

Skill_ReShou::Skill_ReShou()
    : SkillOf({.Id = 68, .Type = SkillType::EveryTime, .Name = "热手", .MaxLv = 6}) {}
void Skill_ReShou::setInfo() {
    Info = "战斗中每过0.5秒，提升" + to_string(stepped(Lv, Lv)) + "点暴击";
}
void Skill_ReShou_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicGain(tFight, tSkill, tMan, 0.5, &C_Fight::change_Crt, CensusKind::Other, "获得暴击",
                 [](int Lv) { return stepped(Lv, Lv); });
}

Skill_DingShiXiuBu::Skill_DingShiXiuBu()
    : SkillOf({.Id = 73, .Type = SkillType::EveryTime, .Name = "定时修补", .MaxLv = 3}) {}
void Skill_DingShiXiuBu::setInfo() {
    Info = "每2秒，获得" + to_string(stepped(Lv, sat::mul(5, Lv))) + "层护甲";
}
void Skill_DingShiXiuBu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The slowest chain here: level 3 with a step factor of 1 adds 15 layers at a time, the first
    // of them two seconds after the start.
    periodicGain(
        tFight, tSkill, tMan, 2.0,
        [](C_Fight& f, const ManPtr& m, int n) { f.change_Buff(m, BuffSlot::Armour, n); }, CensusKind::Other,
        "获得护甲", [](int Lv) { return stepped(Lv, sat::mul(5, Lv)); });
}

Skill_WanNengJieYao::Skill_WanNengJieYao()
    : SkillOf({.Id = 88, .Type = SkillType::EveryTime, .Name = "万能解药"}) {}
void Skill_WanNengJieYao::setInfo() {
    // formatReal keeps the fraction short, as in "0.1" at level 5 with a step factor of 1, where
    // to_string on a double would print "0.100000".
    Info = "每0.6秒，减少" + to_string(stepped(Lv, sat::mul(5, Lv))) + "层中毒，重伤，和" +
           formatReal(0.02 * Lv * stepFactor(Lv)) + "秒眩晕";
}
void Skill_WanNengJieYao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // One step makes three changes but leaves one statistics entry, which periodicGain cannot
    // express.
    periodicStep(tFight, tMan, 0.6, [&tFight, tSkill, tMan] {
        const int Lv = tSkill->Lv;
        const int n = stepped(Lv, sat::mul(5, Lv));
        tFight.change_Buff(tMan, BuffSlot::Poison, -n);
        tFight.change_Buff(tMan, BuffSlot::Wound, -n);
        // The stun is shortened by whole seconds only, so not at all below level 25.
        tFight.change_XuanYun(tMan, std::trunc(-0.02 * Lv * stepFactor(Lv)));
        Action(tFight, tSkill, tMan);
        // Counts activations: the amount is 1 whatever the number of layers asked for, and the
        // entry is written even when the owner had nothing to cleanse.
        addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "发动次数", tMan->Where);
    });
}

// The level is kept as passed, since the descriptor does not set CapLv and SkillOf then leaves it
// uncut.
Skill_ShengMingHuiFu::Skill_ShengMingHuiFu(int tLv)
    : SkillOf({.Id = 89, .Type = SkillType::EveryTime, .Name = "生命回复"}, tLv) {}
void Skill_ShengMingHuiFu::setInfo() {
    Info = "每0.3秒回复" + to_string(sat::mul(2, Lv)) + "点血量";
}
void Skill_ShengMingHuiFu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicGain(tFight, tSkill, tMan, 0.3, &C_Fight::HealHP, CensusKind::Heal, "",
                 [](int Lv) { return sat::mul(2, Lv); });
}

Skill_NengLiangHuiFu::Skill_NengLiangHuiFu(int tLv)
    : SkillOf({.Id = 91, .Type = SkillType::EveryTime, .Name = "能量恢复"}, tLv) {}
void Skill_NengLiangHuiFu::setInfo() {
    Info = "每0.25秒恢复" + to_string(Lv) + "点能量";
}
void Skill_NengLiangHuiFu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The level itself is the amount, with no step factor; at four steps a second, level 5 yields
    // 20 energy a second.
    periodicGain(tFight, tSkill, tMan, 0.25, &C_Fight::ChangeEnergy, CensusKind::Other, "获得能量",
                 [](int Lv) { return Lv; });
}

Skill_LiLiangYuanQuan::Skill_LiLiangYuanQuan(int tLv)
    : SkillOf({.Id = 93, .Type = SkillType::EveryTime, .Name = "力量源泉"}, tLv) {}
void Skill_LiLiangYuanQuan::setInfo() {
    Info =
        "战斗中，每0.3秒，提升" + to_string(Lv) + "点攻击力，恢复" + to_string(sat::mul(20, Lv)) + "点生命";
}
void Skill_LiLiangYuanQuan_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Two effects with different amounts and kinds share this step, so it is written by hand.
    // Splitting it into two periodicGain chains would schedule two steps per period in place of
    // one.
    periodicStep(tFight, tMan, 0.3, [&tFight, tSkill, tMan] {
        const int Lv = tSkill->Lv;
        tFight.change_Power(tMan, Lv);
        tFight.HealHP(tMan, sat::mul(20, Lv));
        Action(tFight, tSkill, tMan);
        // Two entries keep the power and the heal apart in the statistics: at level 3 they read 3
        // and 60.
        addSkillCensus(tFight, *tSkill, Lv, CensusKind::Other, "增加攻击", tMan->Where);
        addSkillCensus(tFight, *tSkill, sat::mul(20, Lv), CensusKind::Heal, "", tMan->Where);
    });
}

Skill_JieDu::Skill_JieDu(int tLv)
    : SkillOf({.Id = 109, .Type = SkillType::EveryTime, .Name = "解毒", .Info = "每0.6秒减少1层中毒"}, tLv) {}
void Skill_JieDu::setInfo() {
    Info = "每0.6秒，减少" + to_string(Lv) + "层中毒";
}
void Skill_JieDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The minus sign sits in the change and not in the amount, so the statistics show a positive
    // number: level 4 changes the slot by -4 and records 4. That is the number asked for, not a
    // count of the layers the owner really had.
    periodicGain(
        tFight, tSkill, tMan, 0.6,
        [](C_Fight& f, const ManPtr& m, int n) { f.change_Buff(m, BuffSlot::Poison, -n); }, CensusKind::Other,
        "减少中毒", [](int Lv) { return Lv; });
}

Skill_LiaoShang::Skill_LiaoShang(int tLv)
    : SkillOf({.Id = 110, .Type = SkillType::EveryTime, .Name = "疗伤", .Info = "每0.6秒减少1层重伤"}, tLv) {}
void Skill_LiaoShang::setInfo() {
    Info = "每0.6秒，减少" + to_string(Lv) + "层重伤";
}
void Skill_LiaoShang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Same scheme as Skill_JieDu_Action on the wound slot; keep the amount positive here too, or
    // the step would add layers.
    periodicGain(
        tFight, tSkill, tMan, 0.6,
        [](C_Fight& f, const ManPtr& m, int n) { f.change_Buff(m, BuffSlot::Wound, -n); }, CensusKind::Other,
        "减少重伤", [](int Lv) { return Lv; });
}

// CapLv makes the constructor cut the level, so 7 becomes 3. The cut happens only there; a later
// write to Lv does not pass through it.
Skill_NengLiangYongDong::Skill_NengLiangYongDong(int tLv)
    : SkillOf({.Id = 111, .Type = SkillType::EveryTime, .Name = "能量涌动", .MaxLv = 3, .CapLv = true}, tLv) {
}
void Skill_NengLiangYongDong::setInfo() {
    Info = "每0.3秒，回复" + to_string(sat::mul(3, Lv)) + "%当前能量值点能量";
}
void Skill_NengLiangYongDong_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Each gain feeds the next: at level 2, 200 energy gives 12, and 212 then gives 12.72, cut to
    // 12. A small store gives nothing, as level 1 with 33 energy comes to 0.99 and is cut to 0,
    // yet the chain goes on and an entry of 0 is written.
    periodicGain(tFight, tSkill, tMan, 0.3, &C_Fight::ChangeEnergy, CensusKind::Other, "获得能量",
                 [](int Lv, const BaseMan& owner) { return sat::toInt(Lv * 0.03 * owner.Energy); });
}

// A new skill needs both an add for its class and a route for its action.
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

    // The key repeats the .Name in the class's descriptor character for character, so a renamed
    // skill has to be changed in both places.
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
