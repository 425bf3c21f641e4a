#include "skills/heal_debuff_modifiers.h"

// Index: heal modifiers (records, texts, actions); the debuff modifier; registration.

#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "platform/clock.h"
#include "skills/catalogue.h"

namespace {

// 治疗加成: the heal added at a level (stepped 2 a level).
int zhiLiaoJiaChengAmount(int Lv) {
    return stepped(Lv, sat::mul(2, Lv));
}

}  // namespace

Skill_ZhiLiaoJiaCheng::Skill_ZhiLiaoJiaCheng()
    : SkillOf({.Id = 80, .Type = SkillType::ToHeal, .Name = "治疗加成"}) {}
void Skill_ZhiLiaoJiaCheng::setInfo() {
    Info = textOf("你的所有回血效果+{}", zhiLiaoJiaChengAmount(Lv));
}
int Skill_ZhiLiaoJiaCheng_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer,
                                         int /*HowHeal*/) {
    const int amount = zhiLiaoJiaChengAmount(tSkill->Lv);
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Other, "回血加成", BeHealer->Where);
    return amount;
}

namespace {

// 药毒: the chance in percent.
constexpr int kYaoDuChance = 80;

}  // namespace

Skill_YaoDu::Skill_YaoDu() : SkillOf({.Id = 81, .Type = SkillType::ToHeal, .Name = "药毒"}) {}
void Skill_YaoDu::setInfo() {
    Info = textOf("每当你回血时，{}%概率使对方中{}层毒", kYaoDuChance, stepped(Lv, Lv));
}
int Skill_YaoDu_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer,
                               int /*HowHeal*/) {
    const ManPtr opponent = tFight.GetThe_DuiShou(BeHealer);
    if (!opponent || !chance(tFight, kYaoDuChance)) return 0;
    const int layers = stepped(tSkill->Lv, tSkill->Lv);
    tFight.change_Buff(opponent, BuffSlot::Poison, layers);
    addSkillCensus(tFight, *tSkill, layers, CensusKind::Other, "施加中毒", BeHealer->Where);
    return 0;
}

namespace {

// 加速之药 and 攻击之药: the chance in percent and how long the gain lasts.
constexpr int kZhiYaoChance = 20;
constexpr double kZhiYaoSeconds = 1.5;

}  // namespace

Skill_JiaSuZhiYao::Skill_JiaSuZhiYao()
    : SkillOf({.Id = 82, .Type = SkillType::ToHeal, .Name = "加速之药", .MaxLv = 5}) {}
void Skill_JiaSuZhiYao::setInfo() {
    Info = textOf("每当你回血时，{}%概率在{}秒内提升{}%攻速，可叠加", kZhiYaoChance, kZhiYaoSeconds,
                  stepped(Lv, sat::mul(2, Lv)));
}
int Skill_JiaSuZhiYao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer,
                                     int /*HowHeal*/) {
    if (!chance(tFight, kZhiYaoChance)) return 0;
    const int amount = stepped(tSkill->Lv, sat::mul(2, tSkill->Lv));
    tFight.change_AttCD_InTime(BeHealer, amount, kZhiYaoSeconds);
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Other, "提升攻速", BeHealer->Where);
    return 0;
}

Skill_GongJiZhiYao::Skill_GongJiZhiYao()
    : SkillOf({.Id = 83, .Type = SkillType::ToHeal, .Name = "攻击之药"}) {}
void Skill_GongJiZhiYao::setInfo() {
    Info = textOf("每当你回血时，{}%概率在{}秒内提升{}点攻击力，可叠加", kZhiYaoChance, kZhiYaoSeconds,
                  stepped(Lv, Lv));
}
int Skill_GongJiZhiYao_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer,
                                      int /*HowHeal*/) {
    if (!chance(tFight, kZhiYaoChance)) return 0;
    const int amount = stepped(tSkill->Lv, tSkill->Lv);
    tFight.change_Power_InTime(BeHealer, amount, kZhiYaoSeconds);
    addSkillCensus(tFight, *tSkill, amount, CensusKind::Other, "获得攻击", BeHealer->Where);
    return 0;
}

namespace {

// 生命溢击: the healing banked for each blow, and the blow's damage at a level (stepped 20 a level).
constexpr int kShengMingYiJiBank = 100;
int shengMingYiJiDamage(int Lv) {
    return stepped(Lv, sat::mul(20, Lv));
}

}  // namespace

Skill_ShengMingYiJi::Skill_ShengMingYiJi()
    : SkillOf({.Id = 130, .Type = SkillType::ToHeal, .Name = "生命溢击"}) {}
void Skill_ShengMingYiJi::setInfo() {
    Info = textOf("每当累积回复足{}血量时，对对方造成{}点伤害", kShengMingYiJiBank, shengMingYiJiDamage(Lv));
}
int Skill_ShengMingYiJi_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer,
                                       int HowHeal) {
    tSkill->SpellCount = sat::add(tSkill->SpellCount, HowHeal);
    Action_two_check(tFight, tSkill, BeHealer);
    return 0;
}
// Each blow is recorded before it lands, and spending stops once a blow has ended the fight: nothing is
// recorded after a fight is over. A blow may heal its owner again (through "刺疗", say), and that heal spends
// inside the blow, so a long chain nests; the nesting and the blows of one instant are bounded (see
// C_Fight::OverflowStrikes), which leaves every chain of play as it is.
void Skill_ShengMingYiJi_Action::Action_two_check(C_Fight& tFight, const SkillPtr& tSkill,
                                                  const ManPtr& BeHealer) {
    const ManPtr opponent = tFight.GetThe_DuiShou(BeHealer);
    if (!opponent) return;
    C_Fight::OverflowStrikes& strikes = tFight.overflowStrikes;
    if (strikes.depth >= C_Fight::kMaxOverflowNesting) return;
    ++strikes.depth;
    struct Unnest {
        int& depth;
        ~Unnest() { --depth; }
    } unnest{strikes.depth};
    while (tSkill->SpellCount >= kShengMingYiJiBank && !tFight.FightIsEnd) {
        const std::int64_t now = tFight.clock().nowTicks();
        if (now != strikes.instant) {
            strikes.instant = now;
            strikes.blows = 0;
        }
        if (!tFight.isCurrentFight(strikes.fight)) {
            strikes.fight = tFight.fightStamp();
            strikes.fightBlows = 0;
        }
        if (strikes.blows >= C_Fight::kMaxOverflowBlowsPerInstant ||
            strikes.fightBlows >= C_Fight::kMaxOverflowBlowsPerFight)
            return;
        ++strikes.blows;
        ++strikes.fightBlows;
        tSkill->SpellCount = sat::sub(tSkill->SpellCount, kShengMingYiJiBank);
        const int dam = shengMingYiJiDamage(tSkill->Lv);
        addSkillCensus(tFight, *tSkill, dam, CensusKind::Damage, "", BeHealer->Where);
        skillHit(tFight, opponent, BeHealer, dam);
    }
}

namespace {

// 坚定: the stacks taken off per level.
constexpr int kJianDingPerLv = 3;

}  // namespace

Skill_JianDing::Skill_JianDing(int tLv)
    : SkillOf({.Id = 104, .Type = SkillType::BeAddBuff, .Name = "坚定"}, tLv) {}
void Skill_JianDing::setInfo() {
    Info = textOf("每当被施加中毒、重伤时，减少{}层被施加的层数", sat::mul(kJianDingPerLv, Lv));
}
int Skill_JianDing_Action::Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& /*Buffer*/,
                                  const ManPtr& BeBuffer, BuffSlot whichBuff, int how) {
    if (whichBuff != BuffSlot::Poison && whichBuff != BuffSlot::Wound) return 0;
    addSkillCensus(tFight, *tSkill, -how, CensusKind::Other, "减少负面buff", BeBuffer->Where);
    return -sat::mul(kJianDingPerLv, tSkill->Lv);
}

// Each route repeats the Name given in the record's constructor, so the two strings must change
// together. The status skill goes into its own table because its handler also takes the slot and
// the layer count.
void registerHealDebuffModifierSkills(SkillCatalogue& c) {
    c.add<Skill_ZhiLiaoJiaCheng>();
    c.add<Skill_YaoDu>();
    c.add<Skill_JiaSuZhiYao>();
    c.add<Skill_GongJiZhiYao>();
    c.add<Skill_ShengMingYiJi>();
    c.add<Skill_JianDing>();
    c.toHealChangeHeal.route("治疗加成", &Skill_ZhiLiaoJiaCheng_Action::Action);
    c.toHealChangeHeal.route("药毒", &Skill_YaoDu_Action::Action);
    c.toHealChangeHeal.route("加速之药", &Skill_JiaSuZhiYao_Action::Action);
    c.toHealChangeHeal.route("攻击之药", &Skill_GongJiZhiYao_Action::Action);
    c.toHealChangeHeal.route("生命溢击", &Skill_ShengMingYiJi_Action::Action);
    c.beAddBuffChangeBuff.route("坚定", &Skill_JianDing_Action::Action);
}
