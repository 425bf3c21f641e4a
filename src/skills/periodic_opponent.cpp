#include "skills/periodic_opponent.h"

#include <algorithm>
#include <string>

#include "core/saturating.h"
#include "skills/catalogue.h"

// Index: skill classes and actions, in catalogue order; registration.
// Every action schedules one step of its chain; a step applies its effect, schedules its successor and then
// writes its statistics for the owner's side, reading the level and the stats it needs as it fires. A step
// that finds no opponent has nothing to act on, and its chain ends.

using std::to_string;

Skill_ZiDongGongJi::Skill_ZiDongGongJi()
    : SkillOf({.Id = 19, .Type = SkillType::EveryTime, .Name = "自动攻击", .MaxLv = 9}) {}
void Skill_ZiDongGongJi::setInfo() {
    Info = "每秒额外攻击" + to_string(stepped(Lv, Lv)) + "次";
}
void Skill_ZiDongGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 1.0, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        // Attempts are counted: a stunned owner makes none of them land.
        const int k = stepped(tSkill->Lv, tSkill->Lv);
        extraAttacks(tFight, tMan, opponent, k);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, k, CensusKind::Other, "额外攻击", tMan->Where);
    });
}

Skill_ShengMingXiQu::Skill_ShengMingXiQu()
    : SkillOf({.Id = 33, .Type = SkillType::EveryTime, .Name = "生命吸取"}) {}
void Skill_ShengMingXiQu::setInfo() {
    const std::string n = to_string(stepped(Lv, sat::mul(6, Lv)));
    Info = "每0.5秒对对手造成" + n + "点伤害，同时回复自己" + n + "点生命";
}
void Skill_ShengMingXiQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 0.5, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const int n = stepped(tSkill->Lv, sat::mul(6, tSkill->Lv));
        skillHit(tFight, opponent, tMan, n);
        tFight.HealHP(tMan, n);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", tMan->Where);
        addSkillCensus(tFight, *tSkill, n, CensusKind::Heal, "", tMan->Where);
    });
}

Skill_DuoTouGongJi::Skill_DuoTouGongJi()
    : SkillOf({.Id = 36, .Type = SkillType::EveryTime, .Name = "多头攻击", .MaxLv = 1}) {}
void Skill_DuoTouGongJi::setInfo() {
    Info = "每0.5秒额外攻击一次（30%概率额外攻击两次）";
}
void Skill_DuoTouGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 0.5, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const int r = tFight.svc.random.range(0, 100);
        const int k = r >= 70 ? 2 : 1;
        for (int i = 0; i < k; ++i)
            tFight.OneAttack(tMan, opponent);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, k, CensusKind::Other, "额外攻击", tMan->Where);
    });
}

Skill_SiWangSheXian::Skill_SiWangSheXian()
    : SkillOf({.Id = 36, .Type = SkillType::EveryTime, .Name = "死亡射线", .MaxLv = 1}) {}
void Skill_SiWangSheXian::setInfo() {
    Info = "每3秒，对对方造成其" + to_string(sat::mul(15, Lv)) + "%最大生命值点伤害";
}
void Skill_SiWangSheXian_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStrike(tFight, tSkill, tMan, 3.0, &skillHitOpponent, CensusKind::Damage, "",
                   [](int Lv, const BaseMan& opponent) { return sat::toInt(opponent.HpMax * 0.15 * Lv); });
}

Skill_BaiRenZhan::Skill_BaiRenZhan() : SkillOf({.Id = 41, .Type = SkillType::EveryTime, .Name = "白刃战"}) {}
void Skill_BaiRenZhan::setInfo() {
    Info = "每0.25秒，双方对对方造成" + to_string(stepped(Lv, sat::mul(10, Lv))) + "点伤害";
}
void Skill_BaiRenZhan_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 0.25, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const int n = stepped(tSkill->Lv, sat::mul(10, tSkill->Lv));
        skillHit(tFight, opponent, tMan, n);
        skillHit(tFight, tMan, opponent, n);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", tMan->Where);
    });
}

Skill_ZiDongJiGuang::Skill_ZiDongJiGuang()
    : SkillOf({.Id = 62, .Type = SkillType::EveryTime, .Name = "自动激光", .MaxLv = 10}) {}
void Skill_ZiDongJiGuang::setInfo() {
    Info = "每0.8秒对对手造成其" + to_string(stepped(Lv, Lv)) + "%最大生命值点伤害";
}
void Skill_ZiDongJiGuang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStrike(
        tFight, tSkill, tMan, 0.8, &skillHitOpponent, CensusKind::Damage, "",
        [](int Lv, const BaseMan& opponent) { return stepped(Lv, sat::toInt(opponent.HpMax * 0.01 * Lv)); });
}

Skill_ChiXuZhiShang::Skill_ChiXuZhiShang()
    : SkillOf({.Id = 65, .Type = SkillType::EveryTime, .Name = "持续致伤"}) {}
void Skill_ChiXuZhiShang::setInfo() {
    Info = "每0.5秒，对对方施加" + to_string(stepped(Lv, sat::mul(25, Lv))) + "层重伤";
}
void Skill_ChiXuZhiShang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStrike(
        tFight, tSkill, tMan, 0.5,
        [](C_Fight& f, const ManPtr&, const ManPtr& opponent, int n) {
            f.change_Buff(opponent, BuffSlot::Wound, n);
        },
        CensusKind::Other, "施加重伤", [](int Lv) { return stepped(Lv, sat::mul(25, Lv)); });
}

Skill_ChiXuXiaDu::Skill_ChiXuXiaDu()
    : SkillOf({.Id = 77, .Type = SkillType::EveryTime, .Name = "持续下毒"}) {}
void Skill_ChiXuXiaDu::setInfo() {
    Info = "每0.15秒，使对方中" + to_string(stepped(Lv, Lv)) + "层毒";
}
void Skill_ChiXuXiaDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStrike(
        tFight, tSkill, tMan, 0.15,
        [](C_Fight& f, const ManPtr&, const ManPtr& opponent, int n) {
            f.change_Buff(opponent, BuffSlot::Poison, n);
        },
        CensusKind::Other, "施加中毒", [](int Lv) { return stepped(Lv, Lv); });
}

Skill_GouCi::Skill_GouCi(int tLv) : SkillOf({.Id = 95, .Type = SkillType::EveryTime, .Name = "勾刺"}, tLv) {}
void Skill_GouCi::setInfo() {
    Info = "每2秒发动一次勾刺，对对方造成攻击力*" + to_string(sat::mul(2, Lv)) + "点伤害，并施加攻击力*" +
           to_string(sat::mul(3, Lv)) + "层重伤";
}
void Skill_GouCi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 2.0, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const int Lv = tSkill->Lv;
        const int damage = sat::mul(sat::mul(tMan->Power, Lv), 2);
        skillHit(tFight, opponent, tMan, damage);
        // The damage's own triggers may have changed the power: the wound layers use it as it is now.
        const int wound = sat::mul(sat::mul(tMan->Power, Lv), 3);
        tFight.change_Buff(opponent, BuffSlot::Wound, wound);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, damage, CensusKind::Damage, "", tMan->Where);
        addSkillCensus(tFight, *tSkill, wound, CensusKind::Other, "施加重伤", tMan->Where);
    });
}

Skill_YeXingZhongJi::Skill_YeXingZhongJi(int tLv)
    : SkillOf({.Id = 96, .Type = SkillType::EveryTime, .Name = "野性重击", .MaxLv = 1, .CapLv = true}, tLv) {}
void Skill_YeXingZhongJi::setInfo() {
    Info = "每3秒击晕对方" + formatReal(0.5 * Lv) + "秒";
}
void Skill_YeXingZhongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 3.0, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        tFight.change_XuanYun(opponent, 0.5 * tSkill->Lv);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "发动次数", tMan->Where);
    });
}

Skill_ZiDu::Skill_ZiDu(int tLv) : SkillOf({.Id = 112, .Type = SkillType::EveryTime, .Name = "紫毒"}, tLv) {}
void Skill_ZiDu::setInfo() {
    Info = "每0.25秒，对对方施加" + to_string(Lv) + "层毒和" + to_string(sat::mul(5, Lv)) + "层重伤";
}
void Skill_ZiDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 0.25, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        tFight.change_Buff(opponent, BuffSlot::Poison, tSkill->Lv);
        tFight.change_Buff(opponent, BuffSlot::Wound, sat::mul(5, tSkill->Lv));
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "发动次数", tMan->Where);
    });
}

Skill_LiLiangQieQu::Skill_LiLiangQieQu(int tLv)
    : SkillOf({.Id = 116, .Type = SkillType::EveryTime, .Name = "力量窃取"}, tLv) {}
void Skill_LiLiangQieQu::setInfo() {
    Info = "每秒窃取对方" + to_string(Lv) + "点攻击力";
}
void Skill_LiLiangQieQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 1.0, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const int n = tSkill->Lv;
        tFight.change_Power(tMan, n);
        tFight.change_Power(opponent, -n);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "窃取攻击", tMan->Where);
    });
}

Skill_NengLiangQieQu::Skill_NengLiangQieQu(int tLv)
    : SkillOf({.Id = 117, .Type = SkillType::EveryTime, .Name = "能量窃取"}, tLv) {}
void Skill_NengLiangQieQu::setInfo() {
    Info = "每秒窃取对方" + to_string(sat::mul(2, Lv)) + "点能量";
}
void Skill_NengLiangQieQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 1.0, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const int n = sat::mul(2, tSkill->Lv);
        tFight.ChangeEnergy(tMan, n);
        tFight.ChangeEnergy(opponent, -n);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "窃取能量", tMan->Where);
    });
}

Skill_ChaoMoFaPao::Skill_ChaoMoFaPao()
    : SkillOf({.Id = 118, .Type = SkillType::EveryTime, .Name = "超魔法炮"}) {}
void Skill_ChaoMoFaPao::setInfo() {
    Info = "每2秒，发射超魔法炮，对对方造成" + to_string(stepped(Lv, sat::mul(200, Lv))) +
           "点伤害。该技能可以暴击造成双倍伤害";
}
void Skill_ChaoMoFaPao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 2.0, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const bool critical = chance(tFight, tMan->Crt);
        int n = stepped(tSkill->Lv, sat::mul(200, tSkill->Lv));
        if (critical) n = sat::mul(n, 2);
        skillHit(tFight, opponent, tMan, n);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", tMan->Where);
    });
}

Skill_ZiDongFeiDan::Skill_ZiDongFeiDan()
    : SkillOf({.Id = 118, .Type = SkillType::EveryTime, .Name = "自动飞弹"}) {}
void Skill_ZiDongFeiDan::setInfo() {
    Info = "每0.4秒对对手造成" + to_string(stepped(Lv, sat::mul(12, Lv))) + "点伤害";
}
void Skill_ZiDongFeiDan_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStrike(tFight, tSkill, tMan, 0.4, &skillHitOpponent, CensusKind::Damage, "",
                   [](int Lv) { return stepped(Lv, sat::mul(12, Lv)); });
}

Skill_ZhongShangLiuXue::Skill_ZhongShangLiuXue()
    : SkillOf({.Id = 127,
               .Type = SkillType::EveryTime,
               .Name = "重伤流血",
               .Info = "对方身上的重伤会使其受到伤害。每0.4秒对方受到0.1倍重伤层数点伤害"}) {}
void Skill_ZhongShangLiuXue::setInfo() {
    Info = "对方身上的重伤会使其受到伤害。每0.4秒对方受到" + formatReal(stepped(Lv, sat::mul(12, Lv)) * 0.1) +
           "倍重伤层数点伤害";
}
void Skill_ZhongShangLiuXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStrike(tFight, tSkill, tMan, 0.4, &skillHitOpponent, CensusKind::Damage, "",
                   [](int Lv, const BaseMan& opponent) {
                       return stepped(Lv, sat::toInt(Lv * 0.1 * opponent.Buffs[asInt(BuffSlot::Wound)]));
                   });
}

Skill_NianXingDuJi::Skill_NianXingDuJi()
    : SkillOf({.Id = 128, .Type = SkillType::EveryTime, .Name = "黏性毒剂", .MaxLv = 10}) {}
void Skill_NianXingDuJi::setInfo() {
    Info = "每0.4秒，使对方中" + to_string(stepped(Lv, Lv)) + "层毒，并使其攻击速度降低" +
           to_string(stepped(Lv, sat::mul(2, Lv))) + "%，持续2秒";
}
void Skill_NianXingDuJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 0.4, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const int Lv = tSkill->Lv;
        tFight.change_Buff(opponent, BuffSlot::Poison, stepped(Lv, Lv));
        // The successor is scheduled before the slow, whose own reversal is scheduled after it.
        Action(tFight, tSkill, tMan);
        tFight.change_AttCD_InTime(opponent, sat::mul(-2, Lv), 2.0);
        addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "发动次数", tMan->Where);
    });
}

void registerPeriodicOpponentSkills(SkillCatalogue& c) {
    c.add<Skill_ZiDongGongJi>();
    c.add<Skill_ShengMingXiQu>();
    c.add<Skill_DuoTouGongJi>();
    c.add<Skill_SiWangSheXian>();
    c.add<Skill_BaiRenZhan>();
    c.add<Skill_ZiDongJiGuang>();
    c.add<Skill_ChiXuZhiShang>();
    c.add<Skill_ChiXuXiaDu>();
    c.add<Skill_GouCi>();
    c.add<Skill_YeXingZhongJi>();
    c.add<Skill_ZiDu>();
    c.add<Skill_LiLiangQieQu>();
    c.add<Skill_NengLiangQieQu>();
    c.add<Skill_ChaoMoFaPao>();
    c.add<Skill_ZiDongFeiDan>();
    c.add<Skill_ZhongShangLiuXue>();
    c.add<Skill_NianXingDuJi>();

    c.everyTime.route("自动攻击", &Skill_ZiDongGongJi_Action::Action);
    c.everyTime.route("生命吸取", &Skill_ShengMingXiQu_Action::Action);
    c.everyTime.route("多头攻击", &Skill_DuoTouGongJi_Action::Action);
    c.everyTime.route("死亡射线", &Skill_SiWangSheXian_Action::Action);
    c.everyTime.route("白刃战", &Skill_BaiRenZhan_Action::Action);
    c.everyTime.route("自动激光", &Skill_ZiDongJiGuang_Action::Action);
    c.everyTime.route("持续致伤", &Skill_ChiXuZhiShang_Action::Action);
    c.everyTime.route("持续下毒", &Skill_ChiXuXiaDu_Action::Action);
    c.everyTime.route("勾刺", &Skill_GouCi_Action::Action);
    c.everyTime.route("野性重击", &Skill_YeXingZhongJi_Action::Action);
    c.everyTime.route("紫毒", &Skill_ZiDu_Action::Action);
    c.everyTime.route("力量窃取", &Skill_LiLiangQieQu_Action::Action);
    c.everyTime.route("能量窃取", &Skill_NengLiangQieQu_Action::Action);
    c.everyTime.route("超魔法炮", &Skill_ChaoMoFaPao_Action::Action);
    c.everyTime.route("自动飞弹", &Skill_ZiDongFeiDan_Action::Action);
    c.everyTime.route("重伤流血", &Skill_ZhongShangLiuXue_Action::Action);
    c.everyTime.route("黏性毒剂", &Skill_NianXingDuJi_Action::Action);
}
