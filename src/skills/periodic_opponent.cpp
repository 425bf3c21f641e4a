/*
 * Gives the owner effects that act on the opponent at a fixed beat: extra attacks, damage, wound
 * and poison stacks, stuns, slows, and the theft of power or energy. They come in two forms.
 * Effects with one amount and one record hand periodicStrike an amount function and a function
 * that applies it; those with several effects, a random draw or a special order write their own
 * step on periodicStep. The steps read the skill record but store nothing in it, so a chain
 * carries no memory from one beat to the next. Registration at the end puts every action on the
 * everyTime route under its skill's name.
 */
#include "skills/periodic_opponent.h"

#include <algorithm>
#include <string>

#include "core/saturating.h"
#include "skills/catalogue.h"

// Index: skill classes and actions, in catalogue order; registration.
// Every action schedules one step of its chain; a step applies its effect, schedules its successor and then
// writes its statistics for the owner's side, reading the level and the stats it needs as it fires. A step
// that finds no opponent has nothing to act on, and its chain ends.

namespace {

// 自动攻击: how often it attacks.
constexpr double kZiDongGongJiEvery = 1.0;

}  // namespace

Skill_ZiDongGongJi::Skill_ZiDongGongJi()
    : SkillOf({.Id = 19, .Type = SkillType::EveryTime, .Name = "自动攻击", .MaxLv = 9}) {}
void Skill_ZiDongGongJi::setInfo() {
    Info = textOf("每秒额外攻击{}次", stepped(Lv, Lv));
}
// The call to Action inside the step is not deep recursion: it only schedules a later step and
// returns, so the stack does not grow with the length of the fight. The other hand-written steps
// here work the same way.
void Skill_ZiDongGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, kZiDongGongJiEvery, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        // Attempts are counted: a stunned owner makes none of them land.
        const int k = stepped(tSkill->Lv, tSkill->Lv);
        // The number of attacks comes from the level at this moment, and they all go to the
        // opponent looked up at the start of the step.
        extraAttacks(tFight, tMan, opponent, k);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, k, CensusKind::Other, "额外攻击", tMan->Where);
    });
}

namespace {

// 生命吸取: how often, and the amount at a level (stepped 6 a level).
constexpr double kShengMingXiQuEvery = 0.5;
// One amount serves as both damage and healing. Level 2 passes 12 to stepped.
int shengMingXiQuAmount(int Lv) {
    return stepped(Lv, sat::mul(6, Lv));
}

}  // namespace

Skill_ShengMingXiQu::Skill_ShengMingXiQu()
    : SkillOf({.Id = 33, .Type = SkillType::EveryTime, .Name = "生命吸取"}) {}
void Skill_ShengMingXiQu::setInfo() {
    const int n = shengMingXiQuAmount(Lv);
    Info = textOf("每{}秒对对手造成{}点伤害，同时回复自己{}点生命", kShengMingXiQuEvery, n, n);
}
void Skill_ShengMingXiQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, kShengMingXiQuEvery, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const int n = shengMingXiQuAmount(tSkill->Lv);
        // skillHit takes the target first and the dealer second; swapping them would make the
        // owner hurt itself.
        skillHit(tFight, opponent, tMan, n);
        // The healing is the level's amount, not the damage that got through, so whatever weakens
        // the hit does not shrink the heal. It comes after the hit, when the hit's own triggers
        // have already run.
        tFight.HealHP(tMan, n);
        Action(tFight, tSkill, tMan);
        // Two records, because damage and healing are kept as different kinds even though the
        // number is the same.
        addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", tMan->Where);
        addSkillCensus(tFight, *tSkill, n, CensusKind::Heal, "", tMan->Where);
    });
}

namespace {

// 多头攻击: how often, and the chance of a second attack in percent.
constexpr double kDuoTouGongJiEvery = 0.5;
constexpr int kDuoTouGongJiTwiceChance = 30;

}  // namespace

Skill_DuoTouGongJi::Skill_DuoTouGongJi()
    : SkillOf({.Id = 36, .Type = SkillType::EveryTime, .Name = "多头攻击", .MaxLv = 1}) {}
void Skill_DuoTouGongJi::setInfo() {
    Info = textOf("每{}秒额外攻击一次（{}%概率额外攻击两次）", kDuoTouGongJiEvery, kDuoTouGongJiTwiceChance);
}
void Skill_DuoTouGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, kDuoTouGongJiEvery, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const int r = tFight.random().range(0, 100);
        // The chance sits at the top of the range: with 30 percent the limit is 70, so a draw of
        // 70 gives two attacks and 69 gives one. Raising the constant lowers the limit.
        const int k = r >= 100 - kDuoTouGongJiTwiceChance ? 2 : 1;
        // The draw is made once per step, before any attack, so whatever the first attack triggers
        // cannot change how many follow.
        for (int i = 0; i < k; ++i)
            tFight.OneAttack(tMan, opponent);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, k, CensusKind::Other, "额外攻击", tMan->Where);
    });
}

namespace {

// 死亡射线: how often, and the share of the opponent's maximum life per level, in percent.
constexpr double kSiWangSheXianEvery = 3.0;
// A percentage, turned into a factor with 100.0 where it is used; an integer division would make
// the damage zero.
constexpr int kSiWangSheXianPercentPerLv = 15;

}  // namespace

Skill_SiWangSheXian::Skill_SiWangSheXian()
    : SkillOf({.Id = 36, .Type = SkillType::EveryTime, .Name = "死亡射线", .MaxLv = 1}) {}
void Skill_SiWangSheXian::setInfo() {
    Info = textOf("每{}秒，对对方造成其{}%最大生命值点伤害", kSiWangSheXianEvery,
                  sat::mul(kSiWangSheXianPercentPerLv, Lv));
}
void Skill_SiWangSheXian_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // periodicStrike is given what a hand-written step would spell out: the interval, how to apply
    // the amount, the kind and label of the record, and how to work out the amount.
    periodicStrike(tFight, tSkill, tMan, kSiWangSheXianEvery, &skillHitOpponent, CensusKind::Damage, "",
                   [](int Lv, const BaseMan& opponent) {
                       // Uses the opponent's maximum life, not what is left of it, so the ray does
                       // not weaken as the fight goes on. A maximum of 2000 at level 1 gives 2000
                       // * 0.15 = 300.
                       return sat::toInt(opponent.HpMax * (kSiWangSheXianPercentPerLv / 100.0) * Lv);
                   });
}

namespace {

// 白刃战: how often, and the damage at a level (stepped 10 a level).
constexpr double kBaiRenZhanEvery = 0.25;
// Level 3 passes 30 to stepped. At four steps a second, small changes here add up quickly, and
// they hit both sides.
int baiRenZhanDamage(int Lv) {
    return stepped(Lv, sat::mul(10, Lv));
}

}  // namespace

Skill_BaiRenZhan::Skill_BaiRenZhan() : SkillOf({.Id = 41, .Type = SkillType::EveryTime, .Name = "白刃战"}) {}
void Skill_BaiRenZhan::setInfo() {
    Info = textOf("每{}秒，双方对对方造成{}点伤害", kBaiRenZhanEvery, baiRenZhanDamage(Lv));
}
void Skill_BaiRenZhan_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, kBaiRenZhanEvery, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const int n = baiRenZhanDamage(tSkill->Lv);
        skillHit(tFight, opponent, tMan, n);
        // The roles are swapped for the second hit, so the opponent is the dealer of the damage
        // the owner takes. The opponent is struck first.
        skillHit(tFight, tMan, opponent, n);
        Action(tFight, tSkill, tMan);
        // Only the damage dealt to the opponent is recorded; what the owner suffers is not part of
        // this skill's statistics.
        addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", tMan->Where);
    });
}

namespace {

// 自动激光: how often it strikes.
constexpr double kZiDongJiGuangEvery = 0.8;

}  // namespace

Skill_ZiDongJiGuang::Skill_ZiDongJiGuang()
    : SkillOf({.Id = 62, .Type = SkillType::EveryTime, .Name = "自动激光", .MaxLv = 10}) {}
void Skill_ZiDongJiGuang::setInfo() {
    Info = textOf("每{}秒对对手造成其{}%最大生命值点伤害", kZiDongJiGuangEvery, stepped(Lv, Lv));
}
void Skill_ZiDongJiGuang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // One percent of the opponent's maximum life per level: 3000 at level 2 gives 60. The product
    // is made a whole number first and then goes through stepped, whereas the text steps the
    // percentage itself.
    periodicStrike(
        tFight, tSkill, tMan, kZiDongJiGuangEvery, &skillHitOpponent, CensusKind::Damage, "",
        [](int Lv, const BaseMan& opponent) { return stepped(Lv, sat::toInt(opponent.HpMax * 0.01 * Lv)); });
}

namespace {

// 持续致伤 and 持续下毒: how often, and the stacks at a level.
constexpr double kChiXuZhiShangEvery = 0.5;
// Level 2 passes 50 to stepped, twice a second. The same function feeds the text and the strike.
int chiXuZhiShangStacks(int Lv) {
    return stepped(Lv, sat::mul(25, Lv));
}
// The short interval makes up for the small stacks: over three seconds about twenty steps fall
// due, against six for the wounds above.
constexpr double kChiXuXiaDuEvery = 0.15;
int chiXuXiaDuStacks(int Lv) {
    return stepped(Lv, Lv);
}

}  // namespace

Skill_ChiXuZhiShang::Skill_ChiXuZhiShang()
    : SkillOf({.Id = 65, .Type = SkillType::EveryTime, .Name = "持续致伤"}) {}
void Skill_ChiXuZhiShang::setInfo() {
    Info = textOf("每{}秒，对对方施加{}层重伤", kChiXuZhiShangEvery, chiXuZhiShangStacks(Lv));
}
void Skill_ChiXuZhiShang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // This amount function takes the level alone, while the ones based on maximum life also take
    // the opponent; periodicStrike accepts both forms.
    periodicStrike(
        tFight, tSkill, tMan, kChiXuZhiShangEvery,
        [](C_Fight& f, const ManPtr&, const ManPtr& opponent, int n) {
            // Adds stacks without dealing a hit, which is why the record is of kind Other with its
            // own label and not Damage.
            f.change_Buff(opponent, BuffSlot::Wound, n);
        },
        CensusKind::Other, "施加重伤", chiXuZhiShangStacks);
}

Skill_ChiXuXiaDu::Skill_ChiXuXiaDu()
    : SkillOf({.Id = 77, .Type = SkillType::EveryTime, .Name = "持续下毒"}) {}
void Skill_ChiXuXiaDu::setInfo() {
    Info = textOf("每{}秒，使对方中{}层毒", kChiXuXiaDuEvery, chiXuXiaDuStacks(Lv));
}
void Skill_ChiXuXiaDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Same shape as the wound strike, with another slot, label and interval. The unnamed argument
    // before the opponent is not needed, since the stacks depend on the level alone.
    periodicStrike(
        tFight, tSkill, tMan, kChiXuXiaDuEvery,
        [](C_Fight& f, const ManPtr&, const ManPtr& opponent, int n) {
            f.change_Buff(opponent, BuffSlot::Poison, n);
        },
        CensusKind::Other, "施加中毒", chiXuXiaDuStacks);
}

namespace {

// 勾刺: how often, and the damage and wound stacks per point of power per level.
constexpr double kGouCiEvery = 2.0;
constexpr int kGouCiDamagePerLv = 2;
constexpr int kGouCiWoundPerLv = 3;

}  // namespace

// Skills whose constructor takes a level use plain multiples of it in their effects; the others
// here pass most of their amounts through stepped.
Skill_GouCi::Skill_GouCi(int tLv) : SkillOf({.Id = 95, .Type = SkillType::EveryTime, .Name = "勾刺"}, tLv) {}
void Skill_GouCi::setInfo() {
    Info = textOf("每{}秒发动一次勾刺，对对方造成攻击力*{}点伤害，并施加攻击力*{}层重伤", kGouCiEvery,
                  sat::mul(kGouCiDamagePerLv, Lv), sat::mul(kGouCiWoundPerLv, Lv));
}
void Skill_GouCi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, kGouCiEvery, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const int Lv = tSkill->Lv;
        // Power 20 at level 2 gives 20 * 2 * 2 = 80 damage. Each product saturates by itself, so a
        // huge power cannot overflow halfway through.
        const int damage = sat::mul(sat::mul(tMan->Power, Lv), kGouCiDamagePerLv);
        skillHit(tFight, opponent, tMan, damage);
        // The damage's own triggers may have changed the power: the wound layers use it as it is now.
        const int wound = sat::mul(sat::mul(tMan->Power, Lv), kGouCiWoundPerLv);
        // With power still 20 at level 2 this adds 20 * 2 * 3 = 120 layers; had the hit raised
        // power to 25, it would add 150. The layers go on after the damage, so they cannot affect
        // this same hit.
        tFight.change_Buff(opponent, BuffSlot::Wound, wound);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, damage, CensusKind::Damage, "", tMan->Where);
        addSkillCensus(tFight, *tSkill, wound, CensusKind::Other, "施加重伤", tMan->Where);
    });
}

namespace {

// 野性重击: how often, and the stun per level in seconds.
constexpr double kYeXingZhongJiEvery = 3.0;
// Given in seconds, as is the interval. At level 1 the opponent is stunned for 0.5 s out of every
// 3 s; a level of 6 would make the stun as long as the interval.
constexpr double kYeXingZhongJiStunPerLv = 0.5;

}  // namespace

Skill_YeXingZhongJi::Skill_YeXingZhongJi(int tLv)
    : SkillOf({.Id = 96, .Type = SkillType::EveryTime, .Name = "野性重击", .MaxLv = 1, .CapLv = true}, tLv) {}
void Skill_YeXingZhongJi::setInfo() {
    Info = textOf("每{}秒击晕对方{}秒", kYeXingZhongJiEvery, kYeXingZhongJiStunPerLv * Lv);
}
void Skill_YeXingZhongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, kYeXingZhongJiEvery, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        // The stun is a length of time and not a number of points, so the record below counts
        // activations instead.
        tFight.change_XuanYun(opponent, kYeXingZhongJiStunPerLv * tSkill->Lv);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "发动次数", tMan->Where);
    });
}

namespace {

// 紫毒: how often, and the wound stacks per level (a stack of poison per level too).
constexpr double kZiDuEvery = 0.25;
// Level 4 gives 4 poison and 20 wound stacks a step, which is 16 and 80 over the four steps of a
// second.
constexpr int kZiDuWoundPerLv = 5;

}  // namespace

Skill_ZiDu::Skill_ZiDu(int tLv) : SkillOf({.Id = 112, .Type = SkillType::EveryTime, .Name = "紫毒"}, tLv) {}
void Skill_ZiDu::setInfo() {
    Info = textOf("每{}秒，对对方施加{}层毒和{}层重伤", kZiDuEvery, Lv, sat::mul(kZiDuWoundPerLv, Lv));
}
void Skill_ZiDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, kZiDuEvery, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        tFight.change_Buff(opponent, BuffSlot::Poison, tSkill->Lv);
        tFight.change_Buff(opponent, BuffSlot::Wound, sat::mul(kZiDuWoundPerLv, tSkill->Lv));
        Action(tFight, tSkill, tMan);
        // A single count stands for both kinds of stack; the number of stacks has to be worked out
        // from the level.
        addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "发动次数", tMan->Where);
    });
}

Skill_LiLiangQieQu::Skill_LiLiangQieQu(int tLv)
    : SkillOf({.Id = 116, .Type = SkillType::EveryTime, .Name = "力量窃取"}, tLv) {}
void Skill_LiLiangQieQu::setInfo() {
    Info = textOf("每秒窃取对方{}点攻击力", Lv);
}
void Skill_LiLiangQieQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 1.0, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        // Read once, so the gain and the loss in a step are equal even if the first change sets
        // off something that alters the level.
        const int n = tSkill->Lv;
        tFight.change_Power(tMan, n);
        // The theft is two separate changes. The owner's gain depends on the level alone and not
        // on how much power the opponent has to lose. At level 3 each step asks for +3 and -3, a
        // shift of 6 between the two.
        tFight.change_Power(opponent, -n);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "窃取攻击", tMan->Where);
    });
}

namespace {

// 能量窃取: the energy taken each second per level.
constexpr int kNengLiangQieQuPerLv = 2;

}  // namespace

Skill_NengLiangQieQu::Skill_NengLiangQieQu(int tLv)
    : SkillOf({.Id = 117, .Type = SkillType::EveryTime, .Name = "能量窃取"}, tLv) {}
void Skill_NengLiangQieQu::setInfo() {
    Info = textOf("每秒窃取对方{}点能量", sat::mul(kNengLiangQieQuPerLv, Lv));
}
void Skill_NengLiangQieQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, 1.0, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        // Level 3 moves 6 energy a second. The same value is used for both sides and for the
        // record.
        const int n = sat::mul(kNengLiangQieQuPerLv, tSkill->Lv);
        // The owner gains before the opponent loses, so anything that reacts to the gain still
        // sees the opponent's energy from before the theft.
        tFight.ChangeEnergy(tMan, n);
        tFight.ChangeEnergy(opponent, -n);
        Action(tFight, tSkill, tMan);
        addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "窃取能量", tMan->Where);
    });
}

namespace {

// 超魔法炮: how often, and the damage at a level (stepped 200 a level).
constexpr double kChaoMoFaPaoEvery = 2.0;
// The amount before any critical hit. Level 1 passes 200 to stepped.
int chaoMoFaPaoDamage(int Lv) {
    return stepped(Lv, sat::mul(200, Lv));
}

}  // namespace

Skill_ChaoMoFaPao::Skill_ChaoMoFaPao()
    : SkillOf({.Id = 118, .Type = SkillType::EveryTime, .Name = "超魔法炮"}) {}
void Skill_ChaoMoFaPao::setInfo() {
    Info = textOf("每{}秒，发射超魔法炮，对对方造成{}点伤害。该技能可以暴击造成双倍伤害", kChaoMoFaPaoEvery,
                  chaoMoFaPaoDamage(Lv));
}
void Skill_ChaoMoFaPao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, kChaoMoFaPaoEvery, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        // The owner's critical rating serves directly as a chance in percent and is read at every
        // step, so changes to it during the fight count from the next shot on.
        const bool critical = chance(tFight, tMan->Crt);
        int n = chaoMoFaPaoDamage(tSkill->Lv);
        // Doubles the finished level amount, turning 200 into 400. The saturating product stops at
        // the integer limit instead of wrapping.
        if (critical) n = sat::mul(n, 2);
        skillHit(tFight, opponent, tMan, n);
        Action(tFight, tSkill, tMan);
        // The record takes the amount after doubling, so critical shots show at their full value.
        addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", tMan->Where);
    });
}

namespace {

// 自动飞弹: how often, and the damage at a level (stepped 12 a level).
constexpr double kZiDongFeiDanEvery = 0.4;
// Level 5 passes 60 to stepped. There is no critical draw here, so the whole strike fits
// periodicStrike.
int ziDongFeiDanDamage(int Lv) {
    return stepped(Lv, sat::mul(12, Lv));
}

}  // namespace

Skill_ZiDongFeiDan::Skill_ZiDongFeiDan()
    : SkillOf({.Id = 118, .Type = SkillType::EveryTime, .Name = "自动飞弹"}) {}
void Skill_ZiDongFeiDan::setInfo() {
    Info = textOf("每{}秒对对手造成{}点伤害", kZiDongFeiDanEvery, ziDongFeiDanDamage(Lv));
}
void Skill_ZiDongFeiDan_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStrike(tFight, tSkill, tMan, kZiDongFeiDanEvery, &skillHitOpponent, CensusKind::Damage, "",
                   ziDongFeiDanDamage);
}

namespace {

// 重伤流血: how often, and the damage per wound stack per level. Its text shows the factor at 12 a level,
// stepped, as the game has it; the damage is the factor times the level.
constexpr double kZhongShangLiuXueEvery = 0.4;
constexpr double kZhongShangLiuXueFactor = 0.1;

}  // namespace

// The only record in these skills that is built with a text already in it, showing the bare
// factor; setInfo replaces that with the text for the level.
Skill_ZhongShangLiuXue::Skill_ZhongShangLiuXue()
    : SkillOf({.Id = 127,
               .Type = SkillType::EveryTime,
               .Name = "重伤流血",
               .Info = textOf("对方身上的重伤会使其受到伤害。每{}秒对方受到{}倍重伤层数点伤害",
                              kZhongShangLiuXueEvery, kZhongShangLiuXueFactor)}) {}
void Skill_ZhongShangLiuXue::setInfo() {
    Info = textOf("对方身上的重伤会使其受到伤害。每{}秒对方受到{}倍重伤层数点伤害", kZhongShangLiuXueEvery,
                  stepped(Lv, sat::mul(12, Lv)) * kZhongShangLiuXueFactor);
}
void Skill_ZhongShangLiuXue_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStrike(tFight, tSkill, tMan, kZhongShangLiuXueEvery, &skillHitOpponent, CensusKind::Damage, "",
                   [](int Lv, const BaseMan& opponent) {
                       // The layers are read as the strike fires and are not used up, so wounds
                       // from other skills keep feeding it. Level 2 with 150 layers gives 2 * 0.1
                       // * 150 = 30, and an opponent without wounds yields 0. Whole-number
                       // conversion comes last, since 0.1 alone would be lost.
                       return stepped(Lv, sat::toInt(Lv * kZhongShangLiuXueFactor *
                                                     opponent.Buffs[asInt(BuffSlot::Wound)]));
                   });
}

namespace {

// 黏性毒剂: how often; the attack speed taken per level, in percent, and for how long.
constexpr double kNianXingDuJiEvery = 0.4;
constexpr int kNianXingDuJiSpeedPerLv = 2;
// Longer than the interval: a slow lasts 2.0 s and a new one comes every 0.4 s, so successive
// slows overlap.
constexpr double kNianXingDuJiSeconds = 2.0;

}  // namespace

Skill_NianXingDuJi::Skill_NianXingDuJi()
    : SkillOf({.Id = 128, .Type = SkillType::EveryTime, .Name = "黏性毒剂", .MaxLv = 10}) {}
void Skill_NianXingDuJi::setInfo() {
    Info = textOf("每{}秒，使对方中{}层毒，并使其攻击速度降低{}%，持续{}秒", kNianXingDuJiEvery,
                  stepped(Lv, Lv), stepped(Lv, sat::mul(kNianXingDuJiSpeedPerLv, Lv)), kNianXingDuJiSeconds);
}
void Skill_NianXingDuJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    periodicStep(tFight, tMan, kNianXingDuJiEvery, [&tFight, tSkill, tMan] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        // Taken once, so the poison and the slow of one step belong to the same level even if the
        // poison sets something off.
        const int Lv = tSkill->Lv;
        tFight.change_Buff(opponent, BuffSlot::Poison, stepped(Lv, Lv));
        // The successor is scheduled before the slow, whose own reversal is scheduled after it.
        Action(tFight, tSkill, tMan);
        // The minus sign makes it a slow: level 3 asks for -6 for two seconds. The call also takes
        // care of ending the change, so the chain has nothing to undo itself.
        tFight.change_AttCD_InTime(opponent, sat::mul(-kNianXingDuJiSpeedPerLv, Lv), kNianXingDuJiSeconds);
        addSkillCensus(tFight, *tSkill, 1, CensusKind::Other, "发动次数", tMan->Where);
    });
}

// Does two things per skill: adds its class to the catalogue and routes its action. A new skill
// needs both lines, since the action is reached through the route and not through the class.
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

    // The keys match the Name strings of the records exactly and must change together with them.
    // No damage kind is given, because a timed step does not answer to a hit.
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
