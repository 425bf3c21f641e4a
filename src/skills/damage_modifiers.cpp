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
    return tMan.HpMax > 0 ? static_cast<double>(tMan.Hp) / tMan.HpMax : 0.0;
}

// trunc(HowDam * Lv * share), the product of hit and level formed as an integer first.
int levelShare(const BaseDam& tDam, int Lv, double share) {
    return sat::toInt(static_cast<std::int64_t>(tDam.HowDam) * Lv * share);
}

void raised(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, int amount) {
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Other, "伤害提升", Damer->Where);
}

void prevented(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeDamer, int amount) {
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Other, "减少伤害", BeDamer->Where);
}

}  // namespace

Skill_ZengShang::Skill_ZengShang() : SkillOf({.Id = 14, .Type = SkillType::ToDam, .Name = "增伤"}) {}
void Skill_ZengShang::setInfo() {
    Info = "你造成的所有伤害+" + std::to_string(stepped(Lv, sat::mul(2, Lv)));
}
int Skill_ZengShang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    const int amount = stepped(tSkill->Lv, sat::mul(2, tSkill->Lv));
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

Skill_DaXingShangHai::Skill_DaXingShangHai()
    : SkillOf({.Id = 15, .Type = SkillType::ToDam, .Name = "大型伤害"}) {}
void Skill_DaXingShangHai::setInfo() {
    Info = "你的大招伤害增加" + std::to_string(stepped(Lv, sat::mul(25, Lv))) + "%";
}
int Skill_DaXingShangHai_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                        const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    const int amount = stepped(tSkill->Lv, levelShare(tDam, tSkill->Lv, 0.25));
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

Skill_ChiLieDaZhao::Skill_ChiLieDaZhao()
    : SkillOf({.Id = 29, .Type = SkillType::ToDam, .Name = "炽烈大招"}) {}
void Skill_ChiLieDaZhao::setInfo() {
    Info = "你的大招伤害增加" + std::to_string(sat::mul(300, Lv)) + "点";
}
int Skill_ChiLieDaZhao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    const int amount = sat::mul(300, tSkill->Lv);
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

Skill_KenYao::Skill_KenYao() : SkillOf({.Id = 29, .Type = SkillType::ToDam, .Name = "啃咬"}) {}
void Skill_KenYao::setInfo() {
    Info = "攻击伤害35%概率增加" + std::to_string(sat::mul(2, Lv)) + "点";
}
int Skill_KenYao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, 35)) return 0;
    const int amount = sat::mul(2, tSkill->Lv);
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

Skill_YiJiBiSha::Skill_YiJiBiSha()
    : SkillOf({.Id = 29, .Type = SkillType::ToDam, .Name = "一击必杀", .MaxLv = 2}) {}
void Skill_YiJiBiSha::setInfo() {
    Info = "普通攻击有7%概率造成" + std::to_string(sat::mul(5, Lv)) + "倍伤害";
}
int Skill_YiJiBiSha_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                   const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    if (!chance(tFight, 7)) return 0;
    const int amount = sat::mul(tDam.HowDam, sat::sub(sat::mul(5, tSkill->Lv), 1));
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

Skill_ZhongJi::Skill_ZhongJi() : SkillOf({.Id = 29, .Type = SkillType::ToDam, .Name = "重击", .MaxLv = 1}) {}
void Skill_ZhongJi::setInfo() {
    Info = "普通攻击20%概率提升" + std::to_string(sat::mul(10, Lv)) + "点伤害";
}
int Skill_ZhongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                 const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    if (!chance(tFight, 20)) return 0;
    const int amount = sat::mul(10, tSkill->Lv);
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

Skill_BaoShang::Skill_BaoShang() : SkillOf({.Id = 34, .Type = SkillType::ToDam, .Name = "暴伤"}) {}
void Skill_BaoShang::setInfo() {
    Info = "暴击伤害提升" + std::to_string(stepped(Lv, sat::mul(15, Lv))) + "%";
}
int Skill_BaoShang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                  const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    if (!tDam.isCrt) return 0;
    const int amount = stepped(tSkill->Lv, levelShare(tDam, tSkill->Lv, 0.15));
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

Skill_LuMangGongJi::Skill_LuMangGongJi()
    : SkillOf({.Id = 40, .Type = SkillType::ToDam, .Name = "鲁莽攻击"}) {}
void Skill_LuMangGongJi::setInfo() {
    Info = "攻击时70%概率提升" + std::to_string(stepped(Lv, sat::mul(9, Lv))) + "点伤害，否则对方对自己造成" +
           std::to_string(stepped(Lv, sat::mul(4, Lv))) + "点伤害";
}
// The entry of a failure is written before the owner is hurt: that hit may end the fight, and nothing is
// recorded once a fight is over.
int Skill_LuMangGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (chance(tFight, 70)) {
        const int amount = stepped(tSkill->Lv, sat::mul(9, tSkill->Lv));
        addSkillCensus(tFight, *tSkill, amount, CensusKind::Damage, "", Damer->Where);
        return amount;
    }
    const int hurt = stepped(tSkill->Lv, sat::mul(4, tSkill->Lv));
    addSkillCensus(tFight, *tSkill, hurt, CensusKind::Other, "受到伤害", Damer->Where);
    skillHit(tFight, Damer, BeDamer, hurt);
    return 0;
}

Skill_YouShiNianYa::Skill_YouShiNianYa()
    : SkillOf({.Id = 54, .Type = SkillType::ToDam, .Name = "优势碾压", .MaxLv = 5}) {}
void Skill_YouShiNianYa::setInfo() {
    Info = "你每有10%生命值，造成的伤害就增加" + std::to_string(stepped(Lv, sat::mul(2, Lv))) + "%";
}
int Skill_YouShiNianYa_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    const int base = sat::toInt(lifeRatio(*Damer) / 10 * 2 * tSkill->Lv * tDam.HowDam);
    const int amount = stepped(tSkill->Lv, base);
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

Skill_LieShiFanKang::Skill_LieShiFanKang()
    : SkillOf({.Id = 55, .Type = SkillType::ToDam, .Name = "劣势反抗"}) {}
void Skill_LieShiFanKang::setInfo() {
    Info = "你的生命值低于40%时，造成的伤害增加" + std::to_string(stepped(Lv, sat::mul(20, Lv))) + "%";
}
int Skill_LieShiFanKang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    if (!(Damer->HpMax * 0.4 > Damer->Hp)) return 0;
    const int amount = stepped(tSkill->Lv, sat::toInt(0.2 * tSkill->Lv * tDam.HowDam));
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

Skill_MoNeng::Skill_MoNeng(int tLv) : SkillOf({.Id = 103, .Type = SkillType::ToDam, .Name = "魔能"}, tLv) {}
void Skill_MoNeng::setInfo() {
    Info = "你技能造成的伤害+" + std::to_string(Lv) + "（不包括毒伤害）";
}
int Skill_MoNeng_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                const ManPtr& /*BeDamer*/, BaseDam& /*tDam*/) {
    const int amount = tSkill->Lv;
    raised(tFight, tSkill, Damer, amount);
    return amount;
}

Skill_HunLuanGongJi::Skill_HunLuanGongJi(int tLv)
    : SkillOf({.Id = 125, .Type = SkillType::ToDam, .Name = "混乱攻击", .MaxLv = 1}, tLv) {}
void Skill_HunLuanGongJi::setInfo() {
    Info = "攻击伤害将在50%~180%间波动";
}
int Skill_HunLuanGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& /*BeDamer*/, BaseDam& tDam) {
    const int r = tFight.svc.random.range(50, 181);
    const int amount = sat::toInt((r - 100) * 0.01 * tDam.HowDam);
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Other, "伤害改变", Damer->Where);
    return amount;
}

Skill_GeDang::Skill_GeDang() : SkillOf({.Id = 5, .Type = SkillType::BeDam, .Name = "格挡"}) {}
void Skill_GeDang::setInfo() {
    Info = "受到普通攻击时70%概率减少" + std::to_string(stepped(Lv, sat::mul(3, Lv))) + "点伤害";
}
int Skill_GeDang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 70)) return 0;
    const int amount = stepped(tSkill->Lv, sat::mul(3, tSkill->Lv));
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

Skill_QiangLiGeDang::Skill_QiangLiGeDang()
    : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "强力格挡", .MaxLv = 1}) {}
void Skill_QiangLiGeDang::setInfo() {
    Info = "减少35%受到的攻击伤害";
}
int Skill_QiangLiGeDang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                       const ManPtr& BeDamer, BaseDam& tDam) {
    const int amount = sat::toInt(tDam.HowDam * 0.35);
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

Skill_ShaHuanYing::Skill_ShaHuanYing()
    : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "沙幻影", .MaxLv = 10}) {}
void Skill_ShaHuanYing::setInfo() {
    Info = std::to_string(sat::add(sat::mul(2, Lv), 3)) + "%概率使受到的所有伤害降为1";
}
int Skill_ShaHuanYing_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                     const ManPtr& BeDamer, BaseDam& tDam) {
    if (!chance(tFight, sat::add(sat::mul(2, tSkill->Lv), 3))) return 0;
    prevented(tFight, tSkill, BeDamer, sat::sub(tDam.HowDam, 1));
    return kCutToOne;
}

Skill_ShiTouShenQu::Skill_ShiTouShenQu()
    : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "石头身躯"}) {}
void Skill_ShiTouShenQu::setInfo() {
    Info = "40%概率减少" + std::to_string(Lv) + "点受到的所有伤害";
}
int Skill_ShiTouShenQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 40)) return 0;
    prevented(tFight, tSkill, BeDamer, tSkill->Lv);
    return tSkill->Lv;
}

Skill_TongKuGanShou::Skill_TongKuGanShou()
    : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "痛苦感受", .MaxLv = 1}) {}
void Skill_TongKuGanShou::setInfo() {
    Info = "受到攻击伤害时，对方也会受到30%该伤害（原始伤害）";
}
// The entry is written before the attacker is hurt: that hit may end the fight.
int Skill_TongKuGanShou_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                       const ManPtr& BeDamer, BaseDam& tDam) {
    const int back = sat::toInt(tDam.HowDam * 0.3);
    addSkillCensus(tFight, *tSkill, back, CensusKind::Damage, "", BeDamer->Where);
    skillHit(tFight, Damer, BeDamer, back);
    return 0;
}

Skill_WanMeiFanShe::Skill_WanMeiFanShe()
    : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "完美反射", .MaxLv = 1}) {}
void Skill_WanMeiFanShe::setInfo() {
    Info = "18%概率将受到的攻击伤害降为1，并将原本的伤害反弹回去";
}
// The entries are written before the attacker is hurt: that hit may end the fight. The reflected hit is
// skill damage, so no reflecting skill of the attacker answers it.
int Skill_WanMeiFanShe_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& BeDamer, BaseDam& tDam) {
    if (!chance(tFight, 18)) return 0;
    const int back = tDam.HowDam;
    prevented(tFight, tSkill, BeDamer, back - 1);
    addSkillCensus(tFight, *tSkill, back, CensusKind::Damage, "", BeDamer->Where);
    skillHit(tFight, Damer, BeDamer, back);
    return kCutToOne;
}

Skill_YanShiShenQu::Skill_YanShiShenQu()
    : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "岩石身躯"}) {}
void Skill_YanShiShenQu::setInfo() {
    Info = "减少" + std::to_string(Lv) + "点受到的所有伤害";
}
int Skill_YanShiShenQu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                      const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    prevented(tFight, tSkill, BeDamer, tSkill->Lv);
    return tSkill->Lv;
}

Skill_ZuiDun::Skill_ZuiDun() : SkillOf({.Id = 29, .Type = SkillType::BeDam, .Name = "嘴盾"}) {}
void Skill_ZuiDun::setInfo() {
    Info = "被攻击时20%概率减少" + std::to_string(Lv) + "点伤害";
}
int Skill_ZuiDun_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    if (!chance(tFight, 20)) return 0;
    prevented(tFight, tSkill, BeDamer, tSkill->Lv);
    return tSkill->Lv;
}

Skill_ShengMingGeDang::Skill_ShengMingGeDang()
    : SkillOf({.Id = 56, .Type = SkillType::BeDam, .Name = "生命格挡"}) {}
void Skill_ShengMingGeDang::setInfo() {
    Info = "受到普通攻击时，你当前每有300点生命值，就减少" + std::to_string(stepped(Lv, Lv)) +
           "点伤害(最多减少50%伤害)";
}
int Skill_ShengMingGeDang_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                         const ManPtr& BeDamer, BaseDam& tDam) {
    if (BeDamer->Hp < 300) return 0;
    int amount = stepped(tSkill->Lv, static_cast<double>(tSkill->Lv) * (BeDamer->Hp / 300));
    if (tDam.HowDam * 0.5 < amount) amount = sat::toInt(tDam.HowDam * 0.5);
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

Skill_QiangZhuangKangYa::Skill_QiangZhuangKangYa()
    : SkillOf({.Id = 61, .Type = SkillType::BeDam, .Name = "强壮抗压", .MaxLv = 2}) {}
void Skill_QiangZhuangKangYa::setInfo() {
    Info = "你每有10%生命值，受到的伤害就减少" + formatReal(1.5 * Lv) + "%";
}
int Skill_QiangZhuangKangYa_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                           const ManPtr& BeDamer, BaseDam& tDam) {
    const int amount = sat::toInt(lifeRatio(*BeDamer) / 10 * 1.5 * tSkill->Lv * tDam.HowDam);
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

Skill_KangGong::Skill_KangGong(int tLv)
    : SkillOf({.Id = 98, .Type = SkillType::BeDam, .Name = "抗攻", .MaxLv = 50, .CapLv = true}, tLv) {}
void Skill_KangGong::setInfo() {
    Info = "受到普通攻击时50%概率减少" + std::to_string(Lv) + "%+" + std::to_string(Lv) + "点伤害";
}
int Skill_KangGong_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                  const ManPtr& BeDamer, BaseDam& tDam) {
    if (!chance(tFight, 50)) return 0;
    const int amount = sat::add(tSkill->Lv, sat::toInt(tDam.HowDam * 0.01 * tSkill->Lv));
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

Skill_KangDu::Skill_KangDu(int tLv) : SkillOf({.Id = 99, .Type = SkillType::BeDam, .Name = "抗毒"}, tLv) {}
void Skill_KangDu::setInfo() {
    Info = "减少" + std::to_string(Lv) + "点受到的毒伤害";
}
int Skill_KangDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                const ManPtr& BeDamer, BaseDam& /*tDam*/) {
    prevented(tFight, tSkill, BeDamer, tSkill->Lv);
    return tSkill->Lv;
}

Skill_KangBao::Skill_KangBao(int tLv)
    : SkillOf({.Id = 100, .Type = SkillType::BeDam, .Name = "抗暴", .MaxLv = 15, .CapLv = true}, tLv) {}
void Skill_KangBao::setInfo() {
    Info = "减少" + std::to_string(sat::mul(5, Lv)) + "%受到的暴击伤害";
}
int Skill_KangBao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                 const ManPtr& BeDamer, BaseDam& tDam) {
    if (!tDam.isCrt) return 0;
    const int amount = levelShare(tDam, tSkill->Lv, 0.05);
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

Skill_FangBao::Skill_FangBao(int tLv) : SkillOf({.Id = 102, .Type = SkillType::BeDam, .Name = "防暴"}, tLv) {}
void Skill_FangBao::setInfo() {
    Info = "减少" + std::to_string(sat::mul(3, Lv)) + "点受到的暴击伤害";
}
int Skill_FangBao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                 const ManPtr& BeDamer, BaseDam& tDam) {
    if (!tDam.isCrt) return 0;
    const int amount = sat::mul(3, tSkill->Lv);
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

Skill_DiKangGongJi::Skill_DiKangGongJi()
    : SkillOf({.Id = 119, .Type = SkillType::BeDam, .Name = "抵抗攻击", .MaxLv = 9}) {}
void Skill_DiKangGongJi::setInfo() {
    Info = "受到的攻击伤害减少" + std::to_string(stepped(Lv, sat::mul(5, Lv))) + "%（至少减少1点）";
}
int Skill_DiKangGongJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Damer*/,
                                      const ManPtr& BeDamer, BaseDam& tDam) {
    const int share = sat::toInt(tDam.HowDam * 0.05 * tSkill->Lv);
    const int amount = std::max(1, stepped(tSkill->Lv, share));
    prevented(tFight, tSkill, BeDamer, amount);
    return amount;
}

Skill_YuanGuKangTi::Skill_YuanGuKangTi(int tLv)
    : SkillOf({.Id = 124, .Type = SkillType::BeDam, .Name = "远古抗体", .MaxLv = 1, .CapLv = true}, tLv) {}
void Skill_YuanGuKangTi::setInfo() {
    Info = "受到的大招伤害降为1，并在" + std::to_string(sat::add(Lv, 1)) + "秒后以80%其他伤害承受";
}
// The delayed hit is guarded like a periodic step: it lands only while the owner lives, the fight goes on
// and it is still the same fight.
int Skill_YuanGuKangTi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                      const ManPtr& BeDamer, BaseDam& tDam) {
    const int tDam_After = sat::toInt(tDam.HowDam * 0.8);
    periodicStep(tFight, BeDamer, tSkill->Lv + 1.0,
                 [&tFight, Damer, BeDamer, tDam_After] { skillHit(tFight, BeDamer, Damer, tDam_After); });
    prevented(tFight, tSkill, BeDamer, sat::toInt(tDam.HowDam * 0.2));
    return kCutToOne;
}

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
    c.toDamChangeDam.route("魔能", &Skill_MoNeng_Action::Action, kindBit(DamKind::Skill));
    c.toDamChangeDam.route("重击", &Skill_ZhongJi_Action::Action, kAttackOnly);
    c.toDamChangeDam.route("暴伤", &Skill_BaoShang_Action::Action, kAttackOnly);
    c.toDamChangeDam.route("啃咬", &Skill_KenYao_Action::Action, kAttackOnly);
    c.toDamChangeDam.route("鲁莽攻击", &Skill_LuMangGongJi_Action::Action, kAttackOnly);
    c.toDamChangeDam.route("一击必杀", &Skill_YiJiBiSha_Action::Action, kAttackOnly);
    c.toDamChangeDam.route("混乱攻击", &Skill_HunLuanGongJi_Action::Action, kAttackOnly);
    c.toDamChangeDam.route("大型伤害", &Skill_DaXingShangHai_Action::Action, big);
    c.toDamChangeDam.route("炽烈大招", &Skill_ChiLieDaZhao_Action::Action, big);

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
