/*
 * Turns a skill's level and the fighters' current stats into an opening change, applied through
 * C_Fight and noted with addSkillCensus. The setInfo texts draw on the constants and amount
 * helpers that the actions use, so tuning starts at those. The actions keep no state of their own:
 * they read the skill and the men as they stand, so the order in which skills run decides which
 * stat values a share is taken of. Later changes go through delayedGain and periodicStep.
 * Registration at the end ties each class to its action by Name, which is how a dispatcher reaches
 * it.
 */
#include "skills/fight_start.h"

#include <algorithm>
#include <string>

#include "core/saturating.h"
#include "skills/catalogue.h"

// Index: skill classes and actions, in catalogue order; the energy drain of "爆发能量"; registration.
// The three delayed members schedule nothing when an opening blow has already ended the fight: their step
// would carry the next fight's stamp and act in it.

namespace {

// 爆发能量: the energy it gives and drains each second, per level.
constexpr int kBaoFaNengLiangPerLv = 250;
constexpr int kBaoFaNengLiangDrainPerLv = 20;

// One drain step of "爆发能量": runs every second while the owner lives and the fight goes on.
void drainEnergy(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Each step books the next one by calling drainEnergy again, so there is no counter here and
    // the chain lasts as long as periodicStep keeps running its steps. The skill and the man are
    // captured by value because the reference parameters may be gone when the step runs; the fight
    // is captured by reference and must outlive the step.
    periodicStep(tFight, tMan, 1.0, [&tFight, tSkill, tMan] {
        // The minus sign makes this a loss: at level 1 the step passes -20 to ChangeEnergy. The
        // level is read anew at each step.
        const int n = sat::mul(-kBaoFaNengLiangDrainPerLv, tSkill->Lv);
        tFight.ChangeEnergy(tMan, n);
        drainEnergy(tFight, tSkill, tMan);
        // The negative amount goes under the same label as the opening grant, so gain and drain
        // are recorded under one heading.
        addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "获得能量", tMan->Where);
    });
}

}  // namespace

namespace {

// 超级力量, 超级生命 and 生命剥离: the share of the stat, in percent.
constexpr int kChaoJiLiLiangPercent = 30;
constexpr int kChaoJiShengMingPercent = 30;
constexpr int kShengMingBoLiPercent = 25;

}  // namespace

// Three skills in this family carry Id 2 (this one, "超级生命" and "生命剥离"), so the Id cannot tell them
// apart; makers and routes are found by Name.
Skill_ChaoJiLiLiang::Skill_ChaoJiLiLiang()
    : SkillOf({.Id = 2, .Type = SkillType::FightStart, .Name = "超级力量", .MaxLv = 1}) {}
void Skill_ChaoJiLiLiang::setInfo() {
    Info = textOf("战斗开始时，提升{}%攻击力", kChaoJiLiLiangPercent);
}
void Skill_ChaoJiLiLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Dividing by 100.0 keeps the share a fraction; 30 / 100 in integers would be 0 and the skill
    // would add nothing. With 200 power the owner gains 60. The amount is fixed here, so power
    // gained afterwards does not enlarge it.
    const int n = sat::toInt(tMan->Power * (kChaoJiLiLiangPercent / 100.0));
    tFight.change_Power(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "攻击提升", tMan->Where);
}

Skill_ChaoJiShengMing::Skill_ChaoJiShengMing()
    : SkillOf({.Id = 2, .Type = SkillType::FightStart, .Name = "超级生命", .MaxLv = 1}) {}
void Skill_ChaoJiShengMing::setInfo() {
    Info = textOf("战斗开始时，提升{}%最大生命值", kChaoJiShengMingPercent);
}
void Skill_ChaoJiShengMing_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Taken from maximum life, not from the life left: 1000 gives 300 more. This action asks for a
    // new maximum only and makes no heal call of its own.
    const int n = sat::toInt(tMan->HpMax * (kChaoJiShengMingPercent / 100.0));
    tFight.change_HPMax(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "生命提升", tMan->Where);
}

Skill_ShengMingBoLi::Skill_ShengMingBoLi()
    : SkillOf({.Id = 2, .Type = SkillType::FightStart, .Name = "生命剥离", .MaxLv = 1}) {}
void Skill_ShengMingBoLi::setInfo() {
    Info = textOf("战斗开始时，对对方造成其{}%最大生命值点伤害", kShengMingBoLiPercent);
}
void Skill_ShengMingBoLi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The opponent is fetched once and checked first, because its maximum life is read below;
    // without an opponent there is neither a blow nor a census entry.
    const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
    if (!opponent) return;
    // The share is of the opponent's maximum life, not the owner's: an opponent with 1000 takes a
    // blow of 250.
    const int n = sat::toInt(opponent->HpMax * (kShengMingBoLiPercent / 100.0));
    // The man who is hit comes before the man who deals the blow; swapping the two would turn the
    // blow on the owner.
    skillHit(tFight, opponent, tMan, n);
    // Records the size of the blow as it was handed to skillHit, credited to the owner's place and
    // not to the opponent's.
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", tMan->Where);
}

namespace {

// 力量削弱: the power taken at a level (stepped 2 a level).
int liLiangXueRuoAmount(int Lv) {
    // Text and action both call this helper, so they cannot drift apart. At level 3 the value
    // handed to stepped is 6.
    return stepped(Lv, sat::mul(2, Lv));
}

}  // namespace

// MaxLv is not named here, so the skill takes the default of the description struct, unlike the
// skills that set their own limit.
Skill_LiLiangXueRuo::Skill_LiLiangXueRuo()
    : SkillOf({.Id = 18, .Type = SkillType::FightStart, .Name = "力量削弱"}) {}
void Skill_LiLiangXueRuo::setInfo() {
    Info = textOf("战斗开始时，降低对方{}点攻击力", liLiangXueRuoAmount(Lv));
}
void Skill_LiLiangXueRuo_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int n = liLiangXueRuoAmount(tSkill->Lv);
    // The helper returns a positive loss and the sign is turned only for this call; the census
    // below keeps the positive number because its label already says that power is lowered.
    tFight.change_Power(tFight.GetThe_DuiShou(tMan), -n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "降低对方攻击", tMan->Where);
}

namespace {

// 亢奋: how long, and the attack speed per level in percent.
constexpr double kKangFenSeconds = 1.5;
constexpr int kKangFenPerLv = 30;
// Built once when the program starts, from the same constant that sets the duration, so the label
// follows when the seconds are changed. The constant is constexpr and therefore ready before this
// string is made.
const std::string kKangFenCensus = textOf("前{}秒提升攻速", kKangFenSeconds);

}  // namespace

Skill_KangFen::Skill_KangFen()
    : SkillOf({.Id = 23, .Type = SkillType::FightStart, .Name = "亢奋", .MaxLv = 3}) {}
void Skill_KangFen::setInfo() {
    Info = textOf("战斗的前{}秒提升{}%攻速", kKangFenSeconds, sat::mul(kKangFenPerLv, Lv));
}
void Skill_KangFen_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Grows straight with the level, without stepped: 30, 60 and 90 percent at levels 1 to 3.
    const int n = sat::mul(kKangFenPerLv, tSkill->Lv);
    // The duration goes along with the amount, and this action books no step to take the speed
    // back; the end of the bonus belongs to the timed call.
    tFight.change_AttCD_InTime(tMan, n, kKangFenSeconds);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, kKangFenCensus, tMan->Where);
}

namespace {

// 短暂力量: how long, and the power at a level (stepped 6 a level).
constexpr double kDuanZanLiLiangSeconds = 2.0;
const std::string kDuanZanLiLiangCensus = textOf("前{}秒提升攻击", kDuanZanLiLiangSeconds);
// One source for the text and the action: level 2 hands 12 to stepped.
int duanZanLiLiangAmount(int Lv) {
    return stepped(Lv, sat::mul(6, Lv));
}

}  // namespace

Skill_DuanZanLiLiang::Skill_DuanZanLiLiang()
    : SkillOf({.Id = 24, .Type = SkillType::FightStart, .Name = "短暂力量"}) {}
void Skill_DuanZanLiLiang::setInfo() {
    Info = textOf("战斗的前{}秒提升{}点攻击力", kDuanZanLiLiangSeconds, duanZanLiLiangAmount(Lv));
}
void Skill_DuanZanLiLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int n = duanZanLiLiangAmount(tSkill->Lv);
    // The timed variant is what separates this skill from a plain power gain; calling change_Power
    // here would drop the two-second limit that the text promises.
    tFight.change_Power_InTime(tMan, n, kDuanZanLiLiangSeconds);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, kDuanZanLiLiangCensus, tMan->Where);
}

namespace {

// 提前能量: the energy per level.
constexpr int kTiQianNengLiangPerLv = 150;

}  // namespace

Skill_TiQianNengLiang::Skill_TiQianNengLiang()
    : SkillOf({.Id = 25, .Type = SkillType::FightStart, .Name = "提前能量", .MaxLv = 3}) {}
void Skill_TiQianNengLiang::setInfo() {
    Info = textOf("战斗开始时，获得{}点能量", sat::mul(kTiQianNengLiangPerLv, Lv));
}
void Skill_TiQianNengLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // At level 2 this is 300 energy. It is granted in one call, with no later step to pay it back,
    // unlike "爆发能量".
    const int n = sat::mul(kTiQianNengLiangPerLv, tSkill->Lv);
    tFight.ChangeEnergy(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "获得能量", tMan->Where);
}

namespace {

// 先发制人: the least and the most damage per level its text shows (the draw runs to one level's worth
// below (most + 1) per level, as the game has it).
constexpr int kXianFaZhiRenLeastPerLv = 100;
// The action adds 1 to this before multiplying by the level, so the upper bound given to the draw
// is 201 at level 1 and 402 at level 2, while the text is built from 200 and 400.
constexpr int kXianFaZhiRenMostPerLv = 200;

}  // namespace

Skill_XianFaZhiRen::Skill_XianFaZhiRen()
    : SkillOf({.Id = 26, .Type = SkillType::FightStart, .Name = "先发制人"}) {}
void Skill_XianFaZhiRen::setInfo() {
    // Each bound is stepped on its own for display, whereas the action steps the single number it
    // has drawn.
    Info = textOf("战斗开始时，对对方造成{}~{}点伤害", stepped(Lv, sat::mul(kXianFaZhiRenLeastPerLv, Lv)),
                  stepped(Lv, sat::mul(kXianFaZhiRenMostPerLv, Lv)));
}
void Skill_XianFaZhiRen_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    // Drawn once and kept, so the blow and its census entry carry the same number; a second draw
    // for the census would record a blow that was never dealt.
    const int n = stepped(Lv, tFight.random().range(sat::mul(kXianFaZhiRenLeastPerLv, Lv),
                                                    sat::mul(kXianFaZhiRenMostPerLv + 1, Lv)));
    skillHit(tFight, tFight.GetThe_DuiShou(tMan), tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Damage, "", tMan->Where);
}

namespace {

// 延迟补给: when, and the life healed at a level (stepped 250 a level).
constexpr double kYanChiBuJiSeconds = 6.0;
// The amount lives in a function because delayedGain takes the function itself, not a number.
// Level 2 gives 500 before stepped.
int yanChiBuJiHeal(int Lv) {
    return stepped(Lv, sat::mul(250, Lv));
}

}  // namespace

Skill_YanChiBuJi::Skill_YanChiBuJi()
    : SkillOf({.Id = 27, .Type = SkillType::FightStart, .Name = "延迟补给"}) {}
void Skill_YanChiBuJi::setInfo() {
    Info = textOf("战斗第{}秒时，回复{}点血量", kYanChiBuJiSeconds, yanChiBuJiHeal(Lv));
}
void Skill_YanChiBuJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Nothing is healed or recorded directly here: the delay, the C_Fight member to call, the
    // census kind and label, and the amount function are all handed over together. The same helper
    // also feeds setInfo.
    delayedGain(tFight, tSkill, tMan, kYanChiBuJiSeconds, &C_Fight::HealHP, CensusKind::Heal, "",
                yanChiBuJiHeal);
}

namespace {

// 蓄力: when, and the power at a level (stepped 9 a level).
constexpr double kXuLiSeconds = 5.0;
// Kept at namespace scope because the action passes its c_str() on: the characters stay valid
// until the program ends, however late the label is read. A string local to the action would be
// gone once it returned.
const std::string kXuLiCensus = textOf("{}秒后获得攻击", kXuLiSeconds);
int xuLiAmount(int Lv) {
    return stepped(Lv, sat::mul(9, Lv));
}

}  // namespace

Skill_XuLi::Skill_XuLi() : SkillOf({.Id = 28, .Type = SkillType::FightStart, .Name = "蓄力"}) {}
void Skill_XuLi::setInfo() {
    Info = textOf("战斗开始{}秒后，本场战斗获得{}点攻击力", kXuLiSeconds, xuLiAmount(Lv));
}
void Skill_XuLi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Same road as "延迟补给", but with change_Power as the member to call, so the gain has a delay
    // and no end time. Level 2 hands 18 to stepped.
    delayedGain(tFight, tSkill, tMan, kXuLiSeconds, &C_Fight::change_Power, CensusKind::Other,
                kXuLiCensus.c_str(), xuLiAmount);
}

namespace {

// 以攻取守: the maximum life per point of power per level.
constexpr int kYiGongQuShouPerLv = 8;

}  // namespace

Skill_YiGongQuShou::Skill_YiGongQuShou()
    : SkillOf({.Id = 31, .Type = SkillType::FightStart, .Name = "以攻取守"}) {}
void Skill_YiGongQuShou::setInfo() {
    Info = textOf("战斗开始时，每有1点攻击力，本场战斗获得{}点最大生命值",
                  stepped(Lv, sat::mul(kYiGongQuShouPerLv, Lv)));
}
void Skill_YiGongQuShou_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    // The cast must stay on the first factor, so that the whole product is worked out in double
    // and cannot overflow an int. With 50 power at level 2 it is 50 * 2 * 8 = 800 before stepped.
    // Power is read as it stands now, so changes made by skills that ran earlier count.
    const int n = stepped(Lv, static_cast<double>(tMan->Power) * Lv * kYiGongQuShouPerLv);
    tFight.change_HPMax(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "增加生命", tMan->Where);
}

namespace {

// 以守取攻: the maximum life each point of power needs.
constexpr int kYiShouQuGongLifeStep = 400;

}  // namespace

Skill_YiShouQuGong::Skill_YiShouQuGong()
    : SkillOf({.Id = 32, .Type = SkillType::FightStart, .Name = "以守取攻"}) {}
void Skill_YiShouQuGong::setInfo() {
    // The life step is shown as it is; just the power granted for each step grows with the level.
    Info = textOf("战斗开始时，每有{}点最大生命值，本场战斗获得{}点攻击力", kYiShouQuGongLifeStep,
                  stepped(Lv, Lv));
}
void Skill_YiShouQuGong_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    // The division in brackets is an integer one and has to come first, so an unfinished step
    // grants nothing: 1999 maximum life holds 4 full steps of 400, which at level 3 makes 12
    // before stepped. Multiplying first would let the remainder count.
    const int n = stepped(Lv, static_cast<double>(Lv) * (tMan->HpMax / kYiShouQuGongLifeStep));
    tFight.change_Power(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "增加攻击", tMan->Where);
}

namespace {

// 飞舞: how long, and the evasion per level.
constexpr double kFeiWuSeconds = 2.0;
constexpr int kFeiWuPerLv = 30;
const std::string kFeiWuCensus = textOf("前{}秒提升闪避", kFeiWuSeconds);

}  // namespace

Skill_FeiWu::Skill_FeiWu() : SkillOf({.Id = 50, .Type = SkillType::FightStart, .Name = "飞舞", .MaxLv = 2}) {}
void Skill_FeiWu::setInfo() {
    Info = textOf("战斗的前{}秒提升{}%闪避", kFeiWuSeconds, sat::mul(kFeiWuPerLv, Lv));
}
void Skill_FeiWu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The two allowed levels give 30 and 60 evasion.
    const int n = sat::mul(kFeiWuPerLv, tSkill->Lv);
    // Like "亢奋", it passes its length to a timed call and leaves the ending to it.
    tFight.change_Evd_InTime(tMan, n, kFeiWuSeconds);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, kFeiWuCensus, tMan->Where);
}

Skill_QieQuLiLiang::Skill_QieQuLiLiang()
    : SkillOf({.Id = 52, .Type = SkillType::FightStart, .Name = "窃取力量"}) {}
void Skill_QieQuLiLiang::setInfo() {
    Info = textOf("战斗开始时，窃取对方{}点攻击力", stepped(Lv, Lv));
}
void Skill_QieQuLiLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The level is both the step argument and the value, so the base is one point of power a
    // level.
    const int n = stepped(tSkill->Lv, tSkill->Lv);
    // The theft is two separate changes of the same size. The owner's gain is not limited here by
    // what the opponent has, and both sides must use the same n for the text to hold.
    tFight.change_Power(tMan, n);
    tFight.change_Power(tFight.GetThe_DuiShou(tMan), -n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "窃取攻击", tMan->Where);
}

namespace {

// 战前圣盾: the stacks at a level (stepped 4 a level).
int zhanQianShengDunStacks(int Lv) {
    // Level 3 hands 12 to stepped. The same number is shown by setInfo and given by the action.
    return stepped(Lv, sat::mul(4, Lv));
}

}  // namespace

Skill_ZhanQianShengDun::Skill_ZhanQianShengDun()
    : SkillOf({.Id = 58, .Type = SkillType::FightStart, .Name = "战前圣盾", .MaxLv = 5}) {}
void Skill_ZhanQianShengDun::setInfo() {
    Info = textOf("战斗开始时，获得{}层圣盾", zhanQianShengDunStacks(Lv));
}
void Skill_ZhanQianShengDun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int n = zhanQianShengDunStacks(tSkill->Lv);
    // The layers go to the owner; the buff skills in this family differ in slot, amount and in
    // which of the two men receives them.
    tFight.change_Buff(tMan, BuffSlot::HolyShield, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "获得圣盾", tMan->Where);
}

namespace {

// 抢先致伤: the stacks at a level (stepped 230 a level).
int qiangXianZhiShangStacks(int Lv) {
    // Level 2 hands 460 to stepped.
    return stepped(Lv, sat::mul(230, Lv));
}

}  // namespace

Skill_QiangXianZhiShang::Skill_QiangXianZhiShang()
    : SkillOf({.Id = 64, .Type = SkillType::FightStart, .Name = "抢先致伤"}) {}
void Skill_QiangXianZhiShang::setInfo() {
    Info = textOf("战斗开始时，对对方施加{}层重伤", qiangXianZhiShangStacks(Lv));
}
void Skill_QiangXianZhiShang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int n = qiangXianZhiShangStacks(tSkill->Lv);
    // The layers land on the opponent, yet the census entry below uses the owner's place, since it
    // is the owner's skill that is being counted.
    tFight.change_Buff(tFight.GetThe_DuiShou(tMan), BuffSlot::Wound, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "施加重伤", tMan->Where);
}

namespace {

// 战前护甲: the stacks at a level (stepped 13 a level).
int zhanQianHuJiaStacks(int Lv) {
    // At the highest level, 3, the value handed to stepped is 39.
    return stepped(Lv, sat::mul(13, Lv));
}

}  // namespace

Skill_ZhanQianHuJia::Skill_ZhanQianHuJia()
    : SkillOf({.Id = 71, .Type = SkillType::FightStart, .Name = "战前护甲", .MaxLv = 3}) {}
void Skill_ZhanQianHuJia::setInfo() {
    Info = textOf("战斗开始时，获得{}层护甲", zhanQianHuJiaStacks(Lv));
}
void Skill_ZhanQianHuJia_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int n = zhanQianHuJiaStacks(tSkill->Lv);
    // The slot alone decides which status is given, so it has to agree with the census label and
    // the text, which are separate literals.
    tFight.change_Buff(tMan, BuffSlot::Armour, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "获得护甲", tMan->Where);
}

namespace {

// 提前下毒: the stacks at a level (stepped 27 a level).
int tiQianXiaDuStacks(int Lv) {
    // Level 2 hands 54 to stepped.
    return stepped(Lv, sat::mul(27, Lv));
}

}  // namespace

Skill_TiQianXiaDu::Skill_TiQianXiaDu()
    : SkillOf({.Id = 74, .Type = SkillType::FightStart, .Name = "提前下毒", .MaxLv = 5}) {}
void Skill_TiQianXiaDu::setInfo() {
    Info = textOf("战斗开始时，使对方中{}层毒", tiQianXiaDuStacks(Lv));
}
void Skill_TiQianXiaDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int n = tiQianXiaDuStacks(tSkill->Lv);
    // A positive count on the opponent: the poison is added as layers, and no damage is dealt by
    // this action itself.
    tFight.change_Buff(tFight.GetThe_DuiShou(tMan), BuffSlot::Poison, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "施加中毒", tMan->Where);
}

namespace {

// 狂力: when, and the critical chance each point of power needs.
constexpr double kKuangLiSeconds = 1.1;
constexpr int kKuangLiCrtStep = 10;

}  // namespace

Skill_KuangLi::Skill_KuangLi() : SkillOf({.Id = 84, .Type = SkillType::FightStart, .Name = "狂力"}) {}
void Skill_KuangLi::setInfo() {
    Info = textOf("战斗开始{}秒后，你每有{}点暴击，就获得{}点攻击力", kKuangLiSeconds, kKuangLiCrtStep,
                  stepped(Lv, Lv));
}
void Skill_KuangLi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The amount is given as a function of the owner, not as a finished number, because critical
    // chance can still change in the first moments of the fight, for instance through "迅攻".
    // Reading it here would fix the opening value and miss such gains.
    delayedGain(tFight, tSkill, tMan, kKuangLiSeconds, &C_Fight::change_Power, CensusKind::Other, "攻击提升",
                [](int Lv, const BaseMan& owner) {
                    // Integer division first, so only full tens count: 47 critical holds 4 of
                    // them, and at level 2 that makes 8 before stepped. The cast keeps the product
                    // in double.
                    return stepped(Lv, static_cast<double>(Lv) * (owner.Crt / kKuangLiCrtStep));
                });
}

namespace {

// 生命增强: the maximum life added per level, in percent.
constexpr int kShengMingZengQiangPercentPerLv = 10;

}  // namespace

Skill_ShengMingZengQiang::Skill_ShengMingZengQiang()
    : SkillOf({.Id = 87, .Type = SkillType::FightStart, .Name = "生命增强"}) {}
void Skill_ShengMingZengQiang::setInfo() {
    Info =
        textOf("战斗开始时，提升{}%最大生命值", stepped(Lv, sat::mul(kShengMingZengQiangPercentPerLv, Lv)));
}
void Skill_ShengMingZengQiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    // The cast makes the product of life and level a double, which an int could overflow. With
    // 1000 maximum life at level 2 the result is 200.
    const int b =
        sat::toInt(static_cast<double>(tMan->HpMax) * Lv * (kShengMingZengQiangPercentPerLv / 100.0));
    // The share is brought to an int before it is stepped, whereas "以攻取守" hands its double
    // straight to stepped; merging the two lines could change the result.
    const int n = stepped(Lv, b);
    tFight.change_HPMax(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "生命提升", tMan->Where);
}

namespace {

// 神圣祝福: each stat added per level, in percent.
constexpr int kShenShengZhuFuPercentPerLv = 10;

}  // namespace

// The level is a constructor argument here and goes on to SkillOf, so whoever builds the skill
// must name one.
Skill_ShenShengZhuFu::Skill_ShenShengZhuFu(int tLv)
    : SkillOf({.Id = 92, .Type = SkillType::FightStart, .Name = "神圣祝福"}, tLv) {}
void Skill_ShenShengZhuFu::setInfo() {
    Info = textOf("战斗开始时，提升{}%最大生命值、攻击力、暴击和闪避",
                  sat::mul(kShenShengZhuFuPercentPerLv, Lv));
}
void Skill_ShenShengZhuFu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    // Each share is taken of the stat as it stands just before its own change.
    auto share = [Lv](int stat) {
        // The same formula serves all four stats: 200 power at level 2 gives 40. The level is
        // captured by value and the stat comes in as an argument, so the lambda reads nothing from
        // the man itself.
        return sat::toInt(static_cast<double>(stat) * Lv * (kShenShengZhuFuPercentPerLv / 100.0));
    };
    tFight.change_HPMax(tMan, share(tMan->HpMax));
    tFight.change_Power(tMan, share(tMan->Power));
    tFight.change_Crt(tMan, share(tMan->Crt));
    tFight.change_Evd(tMan, share(tMan->Evd));
    // There are four different amounts and one number field, so the level is recorded as the
    // number and the shared percentage goes into the label: 20 at level 2.
    addSkillCensus(tFight, *tSkill, Lv, CensusKind::Other,
                   textOf("生命、攻击、暴击、闪避提升{}%", sat::mul(kShenShengZhuFuPercentPerLv, Lv)),
                   tMan->Where);
}

Skill_GongJiZengJia::Skill_GongJiZengJia(int tLv)
    : SkillOf({.Id = 94, .Type = SkillType::FightStart, .Name = "攻击增加"}, tLv) {}
void Skill_GongJiZengJia::setInfo() {
    Info = textOf("战斗开始时，提升{}点攻击力", Lv);
}
void Skill_GongJiZengJia_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // The level is the amount, with no factor and no stepped: level 7 adds 7 power.
    tFight.change_Power(tMan, tSkill->Lv);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "攻击提升", tMan->Where);
}

// CapLv goes with MaxLv to hold the level at 30 or below. The action uses the level directly as
// its percentage, so this cap is also the limit of the speed bonus.
Skill_ZhuiFeng::Skill_ZhuiFeng(int tLv)
    : SkillOf({.Id = 101, .Type = SkillType::FightStart, .Name = "追风", .MaxLv = 30, .CapLv = true}, tLv) {}
void Skill_ZhuiFeng::setInfo() {
    Info = textOf("战斗开始时，提升{}%攻速", Lv);
}
void Skill_ZhuiFeng_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Untimed, unlike the speed of "亢奋": no duration is passed.
    tFight.change_AttCD(tMan, tSkill->Lv);
    addSkillCensus(tFight, *tSkill, tSkill->Lv, CensusKind::Other, "攻速提升", tMan->Where);
}

namespace {

// 迅攻: the evasion each point of critical chance needs.
constexpr int kXunGongEvdStep = 5;

}  // namespace

Skill_XunGong::Skill_XunGong(int tLv)
    : SkillOf({.Id = 105, .Type = SkillType::FightStart, .Name = "迅攻"}, tLv) {}
void Skill_XunGong::setInfo() {
    Info = textOf("战斗开始时，你每有{}点闪避，就获得{}点暴击", kXunGongEvdStep, Lv);
}
void Skill_XunGong_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // Integer division drops the unfinished five: 23 evasion holds 4 full steps, so level 3 gives
    // 12 critical. Evasion is read at this moment, and later changes to it do not alter the
    // critical already granted.
    const int n = sat::mul(tSkill->Lv, tMan->Evd / kXunGongEvdStep);
    tFight.change_Crt(tMan, n);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "暴击提升", tMan->Where);
}

namespace {

// 腾云: the opponent's attack speed taken per level, in percent.
constexpr int kTengYunSpeedPerLv = 2;

}  // namespace

// With the level held at 30, the opponent loses at most 60 percent attack speed and the owner
// gains at most 30 evasion.
Skill_TengYun::Skill_TengYun(int tLv)
    : SkillOf({.Id = 106, .Type = SkillType::FightStart, .Name = "腾云", .MaxLv = 30, .CapLv = true}, tLv) {}
void Skill_TengYun::setInfo() {
    Info = textOf("你踏于云端，难于捉摸。你的闪避增加{}点，对手的攻速降低{}%", Lv,
                  sat::mul(kTengYunSpeedPerLv, Lv));
}
void Skill_TengYun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    const int Lv = tSkill->Lv;
    // The negative sign slows the opponent, where "追风" passes a positive number to speed up its
    // owner. Level 10 passes -20.
    tFight.change_AttCD(tFight.GetThe_DuiShou(tMan), sat::mul(-kTengYunSpeedPerLv, Lv));
    tFight.change_Evd(tMan, Lv);
    // Two effects of different kinds share this entry, so the number is 0 and both amounts stand
    // in the label: 10 evasion and 20 percent at level 10.
    addSkillCensus(tFight, *tSkill, 0, CensusKind::Other,
                   textOf("闪避提升{}对方攻速降低{}%", Lv, sat::mul(kTengYunSpeedPerLv, Lv)), tMan->Where);
}

Skill_BaoFaNengLiang::Skill_BaoFaNengLiang()
    : SkillOf({.Id = 108, .Type = SkillType::FightStart, .Name = "爆发能量", .MaxLv = 1}) {}
void Skill_BaoFaNengLiang::setInfo() {
    Info = textOf("战斗开始时，获得{}点能量；但接下来的10秒内，每秒减少{}点能量",
                  sat::mul(kBaoFaNengLiangPerLv, Lv), kBaoFaNengLiangDrainPerLv);
}
void Skill_BaoFaNengLiang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan) {
    // At level 1 this is 250 energy, against 20 taken at each drain step, so twelve steps take
    // back 240 of it.
    const int n = sat::mul(kBaoFaNengLiangPerLv, tSkill->Lv);
    tFight.ChangeEnergy(tMan, n);
    // Starts the chain once, after the grant. From here on drainEnergy books its own next steps,
    // so a second call would run two drains side by side.
    drainEnergy(tFight, tSkill, tMan);
    addSkillCensus(tFight, *tSkill, n, CensusKind::Other, "获得能量", tMan->Where);
}

// A new skill needs both halves: add makes the class known to the catalogue, and route gives its
// Name an action. With no route the skill can still be made, but its trigger does nothing. The
// order of the add calls is the registration order in which the names are listed.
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

    // The text must equal the Name in the constructor exactly, since it is the lookup key, and a
    // Name may be routed once per category: a second route throws std::logic_error. No damage
    // kinds are given, because a fight-start action has no damage to be gated by.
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
    // Only the opening action is routed; drainEnergy is reached through it and needs no route of
    // its own.
    c.fightStart.route("爆发能量", &Skill_BaoFaNengLiang_Action::Action);
}
