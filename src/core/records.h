#pragma once

// The four records a fight works on: fighter, skill, one damage instance, one statistics line.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BaseMan;
class BaseSkill;
struct BaseDam;

using ManPtr = std::shared_ptr<BaseMan>;
using SkillPtr = std::shared_ptr<BaseSkill>;
using DamPtr = std::shared_ptr<BaseDam>;

// Status slots of BaseMan::Buffs.
enum BuffSlot : int { kBuffArmour = 0, kBuffPoison = 1, kBuffHolyShield = 2, kBuffWound = 3 };

// Damage kinds of BaseDam::Type; floating-text kind 4 is healing.
enum DamKind : int { kDamAttack = 0, kDamBig = 1, kDamSkill = 2, kDamPoison = 3, kTextHeal = 4 };

// Trigger categories of BaseSkill::Type: what a skill reacts to; kTypeSeveral marks a skill that reacts to
// several, each through its own route.
enum SkillType : int {
    kTypeWhenLearn = 1,
    kTypeFightStart = 2,
    kTypeEveryTime = 3,
    kTypeAfterDam = 4,
    kTypeAfterBeDam = 5,
    kTypeToDam = 6,
    kTypeBeDam = 7,
    kTypeAfterKill = 8,
    kTypeAfterSpellBig = 9,
    kTypeWhenEnemyAtt = 10,
    kTypeToHeal = 11,
    kTypeBeAddBuff = 12,
    kTypeSeveral = -1,
};

// Statistics kinds of BaseDamageCensus::Type.
enum CensusKind : int { kCensusDamage = 0, kCensusHeal = 1, kCensusOther = 2 };

// The highest level a skill reaches by learning: the cap of skills that have no cap of their own.
constexpr std::int32_t kTopSkillLv = 999;

// One skill held by a fighter, an equipment piece or a catalogue list; the base of every skill class.
class BaseSkill {
public:
    virtual ~BaseSkill() = default;

    std::string Name;
    std::int32_t Id = 0;
    std::int32_t Type = 0;
    std::string Info;
    std::int32_t MaxLv = kTopSkillLv;
    std::int32_t Lv = 1;
    std::int32_t SpellCount = 0;
    std::int32_t SpellCount_Two = 0;
    std::weak_ptr<BaseMan> Owner;

    virtual void setInfo(const BaseMan& /*tMan*/) {}
    virtual void setInfo() {}
    // A new record of the same concrete class with every field copied.
    virtual SkillPtr Clone() const { return std::make_shared<BaseSkill>(*this); }
};

// One fighter, player or enemy.
class BaseMan {
public:
    std::string Name;
    std::int32_t Id = 0;
    std::string Info;
    std::int32_t Lv = 1;
    std::int32_t HpMax = 900;
    std::int32_t Hp = 900;
    std::int32_t Power = 9;
    std::int32_t Attack_CD = 100;
    std::int32_t Crt = 0;
    std::int32_t Evd = 0;
    std::int32_t Energy = 0;
    double XuanYun = 0.0;
    std::array<std::int32_t, 4> Buffs{};
    std::int32_t Where = 0;
    bool isLive = true;
    bool isPlayerMan = false;
    std::vector<SkillPtr> Skills;
    std::array<std::int32_t, 3> ChangeShuXing_YiChu{};
    std::int32_t ChangeShuXing_YiChu_Attack_CD = 0;

    // A deep copy: own arrays and a clone of every non-empty skill, in order.
    ManPtr Clone() const;
};

// One instance of damage travelling to CostHP.
struct BaseDam {
    std::int32_t HowDam = 0;
    std::int32_t Type = 0;
    bool isCrt = false;

    DamPtr Clone() const { return std::make_shared<BaseDam>(*this); }
};

// One line of the fight statistics.
struct BaseDamageCensus {
    std::string Name;
    std::int32_t tNumber = 0;
    std::int32_t Type = 0;
    std::string otherInfo;
};
