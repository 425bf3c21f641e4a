#include "skills/damage_modifiers.h"

// Index: shared rules; outgoing modifiers (records, texts, actions); incoming modifiers (records, texts,
// actions); registration.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "platform/random.h"
#include "skills/catalogue.h"

namespace {

// The owner's life as a share of its maximum, read while the hit is being resolved; 0 without a maximum.
double lifeRatio(const BaseMan& tMan) {
    // The cast keeps this from being an integer division, which would give 0 below full life: 450
    // of 600 gives 0.75. Testing HpMax first avoids dividing by zero.
    return tMan.HpMax > 0 ? static_cast<double>(tMan.Hp) / tMan.HpMax : 0.0;
}

// trunc(HowDam * Lv * share), the product of hit and level formed as an integer first.
int levelShare(const BaseDam& tDam, int Lv, double share) {
    // The hit is widened before the multiplication because a large hit times a high level can
    // leave the range of int. A hit of 130 at level 3 with share 0.25 is 390 * 0.25 = 97.5, which
    // becomes 97.
    return sat::toInt(static_cast<std::int64_t>(tDam.HowDam) * Lv * share);
}

// Only logs the extra amount, with the attacker's Where; the hit grows through the value the
// action returns. The same amount therefore goes both here and into the return.
void raised(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, int amount) {
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Other, "伤害提升", Damer->Where);
}

// Uses the defender's Where because the defender owns the incoming skills. Actions that return
// kCutToOne pass a real damage figure here, so that marker does not show up in the log as
// prevented damage.
void prevented(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeDamer, int amount) {
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Other, "减少伤害", BeDamer->Where);
}

}  // namespace

namespace {

// 增伤: the damage added at a level (stepped 2 a level).
int zengShangAmount(int Lv) {
    return stepped(Lv, sat::mul(2, Lv));
}

}  // namespace

Skill_ZengShang::Skill_ZengShang() : SkillOf({.Id = 14, .Type = SkillType::ToDam, .Name = "增伤"}) {}
void Skill_ZengShang::setInfo() {
    Info = textOf("你造成的所有伤害+{}", zengShangAmount(Lv));
}
int Skill_ZengShang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    const int amount = zengShangAmount(tSkill->Lv);
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

namespace {

// 大型伤害: the big attack's damage added per level, in percent.
constexpr int kDaXingShangHaiPercentPerLv = 25;

}  // namespace

Skill_DaXingShangHai::Skill_DaXingShangHai()
    : SkillOf({.Id = 15, .Type = SkillType::ToDam, .Name = "大型伤害"}) {}
void Skill_DaXingShangHai::setInfo() {
    Info = textOf("你的大招伤害增加{}%", stepped(Lv, sat::mul(kDaXingShangHaiPercentPerLv, Lv)));
}
int Skill_DaXingShangHai_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                        const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    const int amount = stepped(tSkill->Lv, levelShare(tDam, tSkill->Lv, kDaXingShangHaiPercentPerLv / 100.0));
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

namespace {

// 炽烈大招: the big attack's damage added per level.
constexpr int kChiLieDaZhaoPerLv = 300;

}  // namespace

Skill_ChiLieDaZhao::Skill_ChiLieDaZhao()
    : SkillOf({.Id = 29, .Type = SkillType::ToDam, .Name = "炽烈大招"}) {}
void Skill_ChiLieDaZhao::setInfo() {
    Info = textOf("你的大招伤害增加{}点", sat::mul(kChiLieDaZhaoPerLv, Lv));
}
int Skill_ChiLieDaZhao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    const int amount = sat::mul(kChiLieDaZhaoPerLv, tSkill->Lv);
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

namespace {

// 啃咬: the chance in percent and the damage added per level.
constexpr int kKenYaoChance = 35;
constexpr int kKenYaoPerLv = 2;

}  // namespace

Skill_KenYao::Skill_KenYao() : SkillOf({.Id = 29, .Type = SkillType::ToDam, .Name = "啃咬"}) {}
void Skill_KenYao::setInfo() {
    Info = textOf("攻击伤害{}%概率增加{}点", kKenYaoChance, sat::mul(kKenYaoPerLv, Lv));
}
int Skill_KenYao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, kKenYaoChance)) return 0;
    const int amount = sat::mul(kKenYaoPerLv, tSkill->Lv);
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

namespace {

// 一击必杀: the chance in percent, and the times the damage is dealt per level.
constexpr int kYiJiBiShaChance = 7;
constexpr int kYiJiBiShaTimesPerLv = 5;

}  // namespace

Skill_YiJiBiSha::Skill_YiJiBiSha()
    : SkillOf({.Id = 29, .Type = SkillType::ToDam, .Name = "一击必杀", .MaxLv = 2}) {}
void Skill_YiJiBiSha::setInfo() {
    Info = textOf("普通攻击有{}%概率造成{}倍伤害", kYiJiBiShaChance, sat::mul(kYiJiBiShaTimesPerLv, Lv));
}
int Skill_YiJiBiSha_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    if (!chance(tFight, kYiJiBiShaChance)) return 0;
    const int amount = sat::mul(tDam.HowDam, sat::sub(sat::mul(kYiJiBiShaTimesPerLv, tSkill->Lv), 1));
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

namespace {

// 重击: the chance in percent and the damage added per level.
constexpr int kZhongJiChance = 20;
constexpr int kZhongJiPerLv = 10;

}  // namespace

Skill_ZhongJi::Skill_ZhongJi() : SkillOf({.Id = 29, .Type = SkillType::ToDam, .Name = "重击", .MaxLv = 1}) {}
void Skill_ZhongJi::setInfo() {
    Info = textOf("普通攻击{}%概率提升{}点伤害", kZhongJiChance, sat::mul(kZhongJiPerLv, Lv));
}
int Skill_ZhongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, kZhongJiChance)) return 0;
    const int amount = sat::mul(kZhongJiPerLv, tSkill->Lv);
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

namespace {

// 暴伤: the critical damage added per level, in percent.
constexpr int kBaoShangPercentPerLv = 15;

}  // namespace

Skill_BaoShang::Skill_BaoShang() : SkillOf({.Id = 34, .Type = SkillType::ToDam, .Name = "暴伤"}) {}
void Skill_BaoShang::setInfo() {
    Info = textOf("暴击伤害提升{}%", stepped(Lv, sat::mul(kBaoShangPercentPerLv, Lv)));
}
int Skill_BaoShang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                  const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    if (!tDam.isCrt) return 0;
    const int amount = stepped(tSkill->Lv, levelShare(tDam, tSkill->Lv, kBaoShangPercentPerLv / 100.0));
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

namespace {

// 鲁莽攻击: the chance in percent, the damage added at a level (stepped 9 a level) and the damage the
// owner takes otherwise (stepped 4 a level).
constexpr int kLuMangGongJiChance = 70;
int luMangGongJiAmount(int Lv) {
    return stepped(Lv, sat::mul(9, Lv));
}
int luMangGongJiHurt(int Lv) {
    return stepped(Lv, sat::mul(4, Lv));
}

}  // namespace

Skill_LuMangGongJi::Skill_LuMangGongJi()
    : SkillOf({.Id = 40, .Type = SkillType::ToDam, .Name = "鲁莽攻击"}) {}
void Skill_LuMangGongJi::setInfo() {
    Info = textOf("攻击时{}%概率提升{}点伤害，否则对方对自己造成{}点伤害", kLuMangGongJiChance,
                  luMangGongJiAmount(Lv), luMangGongJiHurt(Lv));
}
// The entry of a failure is written before the owner is hurt: that hit may end the fight, and nothing is
// recorded once a fight is over.
int Skill_LuMangGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (chance(tFight, kLuMangGongJiChance)) {
        const int amount = luMangGongJiAmount(tSkill->Lv);
        addSkillCensus(tFight, *tSkill, amount, CensusKind::Damage, "", Damer->Where);
        return amount;
    }
    const int hurt = luMangGongJiHurt(tSkill->Lv);
    addSkillCensus(tFight, *tSkill, hurt, CensusKind::Other, "受到伤害", Damer->Where);
    skillHit(tFight, Damer, BeDamer, hurt);
    return 0;
}

namespace {

// 优势碾压: the share of life in percent that each adds, and the damage added per level for each, in
// percent.
constexpr int kYouShiNianYaStep = 10;
constexpr int kYouShiNianYaPercentPerLv = 2;

}  // namespace

Skill_YouShiNianYa::Skill_YouShiNianYa()
    : SkillOf({.Id = 54, .Type = SkillType::ToDam, .Name = "优势碾压", .MaxLv = 5}) {}
void Skill_YouShiNianYa::setInfo() {
    Info = textOf("你每有{}%生命值，造成的伤害就增加{}%", kYouShiNianYaStep,
                  stepped(Lv, sat::mul(kYouShiNianYaPercentPerLv, Lv)));
}
int Skill_YouShiNianYa_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    const int base = sat::toInt(lifeRatio(*Damer) / kYouShiNianYaStep * kYouShiNianYaPercentPerLv *
                                tSkill->Lv * tDam.HowDam);
    const int amount = stepped(tSkill->Lv, base);
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

namespace {

// 劣势反抗: below what share of the maximum life it acts, and the damage added per level, both in percent.
constexpr int kLieShiFanKangBelow = 40;
constexpr int kLieShiFanKangPercentPerLv = 20;

}  // namespace

Skill_LieShiFanKang::Skill_LieShiFanKang()
    : SkillOf({.Id = 55, .Type = SkillType::ToDam, .Name = "劣势反抗"}) {}
void Skill_LieShiFanKang::setInfo() {
    Info = textOf("你的生命值低于{}%时，造成的伤害增加{}%", kLieShiFanKangBelow,
                  stepped(Lv, sat::mul(kLieShiFanKangPercentPerLv, Lv)));
}
int Skill_LieShiFanKang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    if (!(Damer->HpMax * (kLieShiFanKangBelow / 100.0) > Damer->Hp)) return 0;
    const int amount =
        stepped(tSkill->Lv, sat::toInt(kLieShiFanKangPercentPerLv / 100.0 * tSkill->Lv * tDam.HowDam));
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

Skill_MoNeng::Skill_MoNeng(int tLv) : SkillOf({.Id = 103, .Type = SkillType::ToDam, .Name = "魔能"}, tLv) {}
void Skill_MoNeng::setInfo() {
    Info = textOf("你技能造成的伤害+{}（不包括毒伤害）", Lv);
}
int Skill_MoNeng_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    const int amount = tSkill->Lv;
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

namespace {

// 混乱攻击: the least and the most of the attack's damage it deals, in percent.
constexpr int kHunLuanGongJiLeast = 50;
constexpr int kHunLuanGongJiMost = 180;

}  // namespace

Skill_HunLuanGongJi::Skill_HunLuanGongJi(int tLv)
    : SkillOf({.Id = 125, .Type = SkillType::ToDam, .Name = "混乱攻击", .MaxLv = 1}, tLv) {}
void Skill_HunLuanGongJi::setInfo() {
    Info = textOf("攻击伤害将在{}%~{}%间波动", kHunLuanGongJiLeast, kHunLuanGongJiMost);
}
int Skill_HunLuanGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    const int r = tFight.random().range(kHunLuanGongJiLeast, kHunLuanGongJiMost + 1);
    const int amount = sat::toInt((r - 100) * 0.01 * tDam.HowDam);
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Other, "伤害改变", Damer->Where);
    return amount;
}

namespace {

// 格挡: the chance in percent, and the damage prevented at a level (stepped 3 a level).
constexpr int kGeDangChance = 70;
int geDangAmount(int Lv) {
    return stepped(Lv, sat::mul(3, Lv));
}

}  // namespace

Skill_GeDang::Skill_GeDang() : SkillOf({.Id = 5, .Type = SkillType::BeDam, .Name = "格挡"}) {}
void Skill_GeDang::setInfo() {
    Info = textOf("受到普通攻击时{}%概率减少{}点伤害", kGeDangChance, geDangAmount(Lv));
}
int Skill_GeDang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kGeDangChance)) return 0;
    const int amount = geDangAmount(tSkill->Lv);
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

namespace {

// 强力格挡: the share of the attack prevented, in percent.
constexpr int kQiangLiGeDangPercent = 35;

}  // namespace

Skill_QiangLiGeDang::Skill_QiangLiGeDang()
    : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "强力格挡", .MaxLv = 1}) {}
void Skill_QiangLiGeDang::setInfo() {
    Info = textOf("减少{}%受到的攻击伤害", kQiangLiGeDangPercent);
}
int Skill_QiangLiGeDang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                       const ManPtr& BeDamer, BaseDam& tDam) {
    const int amount = sat::toInt(tDam.HowDam * (kQiangLiGeDangPercent / 100.0));
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

namespace {

// 沙幻影: the chance at a level, in percent.
int shaHuanYingChance(int Lv) {
    return sat::add(sat::mul(2, Lv), 3);
}

}  // namespace

Skill_ShaHuanYing::Skill_ShaHuanYing()
    : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "沙幻影", .MaxLv = 10}) {}
void Skill_ShaHuanYing::setInfo() {
    Info = textOf("{}%概率使受到的所有伤害降为1", shaHuanYingChance(Lv));
}
int Skill_ShaHuanYing_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                     const ManPtr& BeDamer, BaseDam& tDam) {
    if (!chance(tFight, shaHuanYingChance(tSkill->Lv))) return 0;
    prevented(tFight, tSkill, BeDamer, sat::sub(tDam.HowDam, 1));
    return kCutToOne;
}

namespace {

// 石头身躯: the chance in percent.
constexpr int kShiTouShenQuChance = 40;

}  // namespace

Skill_ShiTouShenQu::Skill_ShiTouShenQu()
    : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "石头身躯"}) {}
void Skill_ShiTouShenQu::setInfo() {
    Info = textOf("{}%概率减少{}点受到的所有伤害", kShiTouShenQuChance, Lv);
}
int Skill_ShiTouShenQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kShiTouShenQuChance)) return 0;
    prevented(tFight, tSkill, BeDamer, tSkill->Lv);
    return tSkill->Lv;
}

namespace {

// 痛苦感受: the share of the hit the attacker takes too, in percent.
constexpr int kTongKuGanShouPercent = 30;

}  // namespace

Skill_TongKuGanShou::Skill_TongKuGanShou()
    : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "痛苦感受", .MaxLv = 1}) {}
void Skill_TongKuGanShou::setInfo() {
    Info = textOf("受到攻击伤害时，对方也会受到{}%该伤害（原始伤害）", kTongKuGanShouPercent);
}
// The entry is written before the attacker is hurt: that hit may end the fight.
int Skill_TongKuGanShou_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& BeDamer, BaseDam& tDam) {
    const int back = sat::toInt(tDam.HowDam * (kTongKuGanShouPercent / 100.0));
    addSkillCensus(tFight, *tSkill, back, CensusKind::Damage, "", BeDamer->Where);
    skillHit(tFight, Damer, BeDamer, back);
    return 0;
}

namespace {

// 完美反射: the chance in percent.
constexpr int kWanMeiFanSheChance = 18;

}  // namespace

Skill_WanMeiFanShe::Skill_WanMeiFanShe()
    : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "完美反射", .MaxLv = 1}) {}
void Skill_WanMeiFanShe::setInfo() {
    Info = textOf("{}%概率将受到的攻击伤害降为1，并将原本的伤害反弹回去", kWanMeiFanSheChance);
}
// The entries are written before the attacker is hurt: that hit may end the fight. The reflected hit is
// skill damage, so no reflecting skill of the attacker answers it.
int Skill_WanMeiFanShe_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& BeDamer, BaseDam& tDam) {
    if (!chance(tFight, kWanMeiFanSheChance)) return 0;
    const int back = tDam.HowDam;
    prevented(tFight, tSkill, BeDamer, back - 1);
    addSkillCensus(tFight, *tSkill, back, CensusKind::Damage, "", BeDamer->Where);
    skillHit(tFight, Damer, BeDamer, back);
    return kCutToOne;
}

Skill_YanShiShenQu::Skill_YanShiShenQu()
    : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "岩石身躯"}) {}
void Skill_YanShiShenQu::setInfo() {
    Info = textOf("减少{}点受到的所有伤害", Lv);
}
int Skill_YanShiShenQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    prevented(tFight, tSkill, BeDamer, tSkill->Lv);
    return tSkill->Lv;
}

namespace {

// 嘴盾: the chance in percent.
constexpr int kZuiDunChance = 20;

}  // namespace

Skill_ZuiDun::Skill_ZuiDun() : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "嘴盾"}) {}
void Skill_ZuiDun::setInfo() {
    Info = textOf("被攻击时{}%概率减少{}点伤害", kZuiDunChance, Lv);
}
int Skill_ZuiDun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, kZuiDunChance)) return 0;
    prevented(tFight, tSkill, BeDamer, tSkill->Lv);
    return tSkill->Lv;
}

namespace {

// 生命格挡: the life each step of it needs, and the most of the hit it prevents, in percent.
constexpr int kShengMingGeDangLifeStep = 300;
constexpr int kShengMingGeDangCapPercent = 50;

}  // namespace

Skill_ShengMingGeDang::Skill_ShengMingGeDang()
    : SkillOf({.Id = 56, .Type = SkillType::BeDam, .Name = "生命格挡"}) {}
void Skill_ShengMingGeDang::setInfo() {
    Info = textOf("受到普通攻击时，你当前每有{}点生命值，就减少{}点伤害(最多减少{}%伤害)",
                  kShengMingGeDangLifeStep, stepped(Lv, Lv), kShengMingGeDangCapPercent);
}
int Skill_ShengMingGeDang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                         const ManPtr& BeDamer, BaseDam& tDam) {
    if (BeDamer->Hp < kShengMingGeDangLifeStep) return 0;
    int amount =
        stepped(tSkill->Lv, static_cast<double>(tSkill->Lv) * (BeDamer->Hp / kShengMingGeDangLifeStep));
    const double cap = kShengMingGeDangCapPercent / 100.0;
    if (tDam.HowDam * cap < amount) amount = sat::toInt(tDam.HowDam * cap);
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

namespace {

// 强壮抗压: the share of life in percent that each lowers, and the damage prevented per level for each,
// in percent.
constexpr int kQiangZhuangKangYaStep = 10;
constexpr double kQiangZhuangKangYaPercentPerLv = 1.5;

}  // namespace

Skill_QiangZhuangKangYa::Skill_QiangZhuangKangYa()
    : SkillOf({.Id = 61, .Type = SkillType::BeDam, .Name = "强壮抗压", .MaxLv = 2}) {}
void Skill_QiangZhuangKangYa::setInfo() {
    Info = textOf("你每有{}%生命值，受到的伤害就减少{}%", kQiangZhuangKangYaStep,
                  kQiangZhuangKangYaPercentPerLv * Lv);
}
int Skill_QiangZhuangKangYa_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                           const ManPtr& BeDamer, BaseDam& tDam) {
    const int amount = sat::toInt(lifeRatio(*BeDamer) / kQiangZhuangKangYaStep *
                                  kQiangZhuangKangYaPercentPerLv * tSkill->Lv * tDam.HowDam);
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

namespace {

// 抗攻: the chance in percent.
constexpr int kKangGongChance = 50;

}  // namespace

Skill_KangGong::Skill_KangGong(int tLv)
    : SkillOf({.Id = 98, .Type = SkillType::BeDam, .Name = "抗攻", .MaxLv = 50, .CapLv = true}, tLv) {}
void Skill_KangGong::setInfo() {
    Info = textOf("受到普通攻击时{}%概率减少{}%+{}点伤害", kKangGongChance, Lv, Lv);
}
int Skill_KangGong_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                  const ManPtr& BeDamer, BaseDam& tDam) {
    if (!chance(tFight, kKangGongChance)) return 0;
    const int amount = sat::add(tSkill->Lv, sat::toInt(tDam.HowDam * 0.01 * tSkill->Lv));
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

Skill_KangDu::Skill_KangDu(int tLv) : SkillOf({.Id = 99, .Type = SkillType::BeDam, .Name = "抗毒"}, tLv) {}
void Skill_KangDu::setInfo() {
    Info = textOf("减少{}点受到的毒伤害", Lv);
}
int Skill_KangDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    prevented(tFight, tSkill, BeDamer, tSkill->Lv);
    return tSkill->Lv;
}

namespace {

// 抗暴: the critical damage prevented per level, in percent.
constexpr int kKangBaoPercentPerLv = 5;

}  // namespace

Skill_KangBao::Skill_KangBao(int tLv)
    : SkillOf({.Id = 100, .Type = SkillType::BeDam, .Name = "抗暴", .MaxLv = 15, .CapLv = true}, tLv) {}
void Skill_KangBao::setInfo() {
    Info = textOf("减少{}%受到的暴击伤害", sat::mul(kKangBaoPercentPerLv, Lv));
}
int Skill_KangBao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                 const ManPtr& BeDamer, BaseDam& tDam) {
    if (!tDam.isCrt) return 0;
    const int amount = levelShare(tDam, tSkill->Lv, kKangBaoPercentPerLv / 100.0);
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

namespace {

// 防暴: the critical damage prevented per level.
constexpr int kFangBaoPerLv = 3;

}  // namespace

Skill_FangBao::Skill_FangBao(int tLv) : SkillOf({.Id = 102, .Type = SkillType::BeDam, .Name = "防暴"}, tLv) {}
void Skill_FangBao::setInfo() {
    Info = textOf("减少{}点受到的暴击伤害", sat::mul(kFangBaoPerLv, Lv));
}
int Skill_FangBao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                 const ManPtr& BeDamer, BaseDam& tDam) {
    if (!tDam.isCrt) return 0;
    const int amount = sat::mul(kFangBaoPerLv, tSkill->Lv);
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

namespace {

// 抵抗攻击: the attack's damage prevented per level, in percent.
constexpr int kDiKangGongJiPercentPerLv = 5;

}  // namespace

Skill_DiKangGongJi::Skill_DiKangGongJi()
    : SkillOf({.Id = 119, .Type = SkillType::BeDam, .Name = "抵抗攻击", .MaxLv = 9}) {}
void Skill_DiKangGongJi::setInfo() {
    Info =
        textOf("受到的攻击伤害减少{}%（至少减少1点）", stepped(Lv, sat::mul(kDiKangGongJiPercentPerLv, Lv)));
}
int Skill_DiKangGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                      const ManPtr& BeDamer, BaseDam& tDam) {
    const int share = sat::toInt(tDam.HowDam * (kDiKangGongJiPercentPerLv / 100.0) * tSkill->Lv);
    const int amount = std::max(1, stepped(tSkill->Lv, share));
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

namespace {

// 远古抗体: the share of the big attack taken later, in percent.
constexpr int kYuanGuKangTiLaterPercent = 80;

}  // namespace

Skill_YuanGuKangTi::Skill_YuanGuKangTi(int tLv)
    : SkillOf({.Id = 124, .Type = SkillType::BeDam, .Name = "远古抗体", .MaxLv = 1, .CapLv = true}, tLv) {}
void Skill_YuanGuKangTi::setInfo() {
    Info = textOf("受到的大招伤害降为1，并在{}秒后以{}%其他伤害承受", sat::add(Lv, 1),
                  kYuanGuKangTiLaterPercent);
}
// The delayed hit is guarded like a periodic step: it lands only while the owner lives, the fight goes on
// and it is still the same fight.
int Skill_YuanGuKangTi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& BeDamer, BaseDam& tDam) {
    const int tDam_After = sat::toInt(tDam.HowDam * (kYuanGuKangTiLaterPercent / 100.0));
    periodicStep(tFight, BeDamer, tSkill->Lv + 1.0,
                 [&tFight, Damer, BeDamer, tDam_After] { skillHit(tFight, BeDamer, Damer, tDam_After); });
    prevented(tFight, tSkill, BeDamer, sat::toInt(tDam.HowDam * ((100 - kYuanGuKangTiLaterPercent) / 100.0)));
    return kCutToOne;
}

// Adds the records of each group first and then routes the actions. The masks carry the kind
// rules, because no action tests the kind itself: widening a mask directly widens the skill's
// effect. The names given to route repeat the .Name values of the records and have to be changed
// together with them.
void registerDamageModifierSkills(SkillCatalogue& c) {
    const KindMask big = kindBit(DamKind::Big);
    c.add<Skill_ZengShang>();
    c.add<Skill_DaXingShangHai>();
    c.add<Skill_ChiLieDaZhao>();
    c.add<Skill_KenYao>();
    c.add<Skill_YiJiBiSha>();
    c.add<Skill_ZhongJi>();
    c.add<Skill_BaoShang>();
    c.add<Skill_LuMangGongJi>();
    c.add<Skill_YouShiNianYa>();
    c.add<Skill_LieShiFanKang>();
    c.add<Skill_MoNeng>();
    c.add<Skill_HunLuanGongJi>();
    c.toDamChangeDam.route("增伤", &Skill_ZengShang_Action::Action, kAllKinds);
    c.toDamChangeDam.route("优势碾压", &Skill_YouShiNianYa_Action::Action, kAllKinds);
    c.toDamChangeDam.route("劣势反抗", &Skill_LieShiFanKang_Action::Action, kAllKinds);
    // The Skill mask is what leaves poison out, as the skill's text states.
    c.toDamChangeDam.route("魔能", &Skill_MoNeng_Action::Action, kindBit(DamKind::Skill));
    c.toDamChangeDam.route("重击", &Skill_ZhongJi_Action::Action, kAttackOnly);
    c.toDamChangeDam.route("暴伤", &Skill_BaoShang_Action::Action, kAttackOnly);
    c.toDamChangeDam.route("啃咬", &Skill_KenYao_Action::Action, kAttackOnly);
    c.toDamChangeDam.route("鲁莽攻击", &Skill_LuMangGongJi_Action::Action, kAttackOnly);
    c.toDamChangeDam.route("一击必杀", &Skill_YiJiBiSha_Action::Action, kAttackOnly);
    c.toDamChangeDam.route("混乱攻击", &Skill_HunLuanGongJi_Action::Action, kAttackOnly);
    c.toDamChangeDam.route("大型伤害", &Skill_DaXingShangHai_Action::Action, big);
    c.toDamChangeDam.route("炽烈大招", &Skill_ChiLieDaZhao_Action::Action, big);

    // Incoming skills go into beDamChangeDam, whose results are taken off the hit; routing one of
    // them through toDamChangeDam would turn its block into extra damage.
    c.add<Skill_GeDang>();
    c.add<Skill_QiangLiGeDang>();
    c.add<Skill_ShaHuanYing>();
    c.add<Skill_ShiTouShenQu>();
    c.add<Skill_TongKuGanShou>();
    c.add<Skill_WanMeiFanShe>();
    c.add<Skill_YanShiShenQu>();
    c.add<Skill_ZuiDun>();
    c.add<Skill_ShengMingGeDang>();
    c.add<Skill_QiangZhuangKangYa>();
    c.add<Skill_KangGong>();
    c.add<Skill_KangDu>();
    c.add<Skill_KangBao>();
    c.add<Skill_FangBao>();
    c.add<Skill_DiKangGongJi>();
    c.add<Skill_YuanGuKangTi>();
    c.beDamChangeDam.route("石头身躯", &Skill_ShiTouShenQu_Action::Action, kAllKinds);
    // Limited to big attacks, so the delayed part, which lands as skill damage, is not postponed
    // again by this same skill.
    c.beDamChangeDam.route("远古抗体", &Skill_YuanGuKangTi_Action::Action, big);
    c.beDamChangeDam.route("沙幻影", &Skill_ShaHuanYing_Action::Action, kAllKinds);
    c.beDamChangeDam.route("抗毒", &Skill_KangDu_Action::Action, kindBit(DamKind::Poison));
    c.beDamChangeDam.route("岩石身躯", &Skill_YanShiShenQu_Action::Action, kAllKinds);
    c.beDamChangeDam.route("抗攻", &Skill_KangGong_Action::Action, kAttackOnly);
    c.beDamChangeDam.route("抵抗攻击", &Skill_DiKangGongJi_Action::Action, kAttackOnly);
    c.beDamChangeDam.route("嘴盾", &Skill_ZuiDun_Action::Action, kAttackOnly);
    c.beDamChangeDam.route("生命格挡", &Skill_ShengMingGeDang_Action::Action, kAttackOnly);
    c.beDamChangeDam.route("痛苦感受", &Skill_TongKuGanShou_Action::Action, kAttackOnly);
    c.beDamChangeDam.route("强力格挡", &Skill_QiangLiGeDang_Action::Action, kAttackOnly);
    c.beDamChangeDam.route("抗暴", &Skill_KangBao_Action::Action, kAttackOnly);
    c.beDamChangeDam.route("格挡", &Skill_GeDang_Action::Action, kAttackOnly);
    c.beDamChangeDam.route("防暴", &Skill_FangBao_Action::Action, kAttackOnly);
    c.beDamChangeDam.route("强壮抗压", &Skill_QiangZhuangKangYa_Action::Action, kAttackOnly);
    c.beDamChangeDam.route("完美反射", &Skill_WanMeiFanShe_Action::Action, kAttackOnly);
}
