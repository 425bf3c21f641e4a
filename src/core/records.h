#pragma once

// The four records a fight works on: fighter, skill, one damage instance, one statistics line.

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/handle.h"

class BaseMan;
class BaseSkill;
struct BaseDam;
struct SkillRoutes;

// What holds the records: handles counted on their game's own thread (core/handle.h).
using ManPtr = Handle<BaseMan>;
using SkillPtr = Handle<BaseSkill>;
using DamPtr = Handle<BaseDam>;

// Status slots of BaseMan::Buffs, by index, and every slot in index order.
enum class BuffSlot : std::int32_t { Armour = 0, Poison = 1, HolyShield = 2, Wound = 3 };
constexpr std::array<BuffSlot, 4> kAllBuffSlots{BuffSlot::Armour, BuffSlot::Poison, BuffSlot::HolyShield,
                                                BuffSlot::Wound};

// Damage kinds of BaseDam::Type, which also pick the floating-text template; Heal is the text of a healing
// and never the kind of a damage.
enum class DamKind : std::int32_t { Attack = 0, Big = 1, Skill = 2, Poison = 3, Heal = 4 };

// Trigger categories of BaseSkill::Type: what a skill reacts to; Several marks a skill that reacts to
// several, each through its own route.
enum class SkillType : std::int32_t {
    WhenLearn = 1,
    FightStart = 2,
    EveryTime = 3,
    AfterDam = 4,
    AfterBeDam = 5,
    ToDam = 6,
    BeDam = 7,
    AfterKill = 8,
    AfterSpellBig = 9,
    WhenEnemyAtt = 10,
    ToHeal = 11,
    BeAddBuff = 12,
    Several = -1,
};

// Statistics kinds of BaseDamageCensus::Type.
enum class CensusKind : std::int32_t { Damage = 0, Heal = 1, Other = 2 };

// The integer a value of these sets is stored as: the record fields (BaseDam::Type, BaseSkill::Type,
// BaseDamageCensus::Type) and the index into BaseMan::Buffs.
constexpr std::int32_t asInt(BuffSlot slot) {
    return static_cast<std::int32_t>(slot);
}
constexpr std::int32_t asInt(DamKind kind) {
    return static_cast<std::int32_t>(kind);
}
constexpr std::int32_t asInt(SkillType type) {
    return static_cast<std::int32_t>(type);
}
constexpr std::int32_t asInt(CensusKind kind) {
    return static_cast<std::int32_t>(kind);
}

// The highest level a skill reaches by learning: the cap of skills that have no cap of their own.
constexpr std::int32_t kTopSkillLv = 999;

// Equipment skill identifiers run from 0 to kEquipSkillIds - 1; identifier i names the skill at place i of
// All_Equip_Skills, and an item's saved skills are rebuilt from these identifiers (skills/factory.h).
inline constexpr int kEquipSkillIds = 131;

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
    WeakHandle<BaseMan> Owner;
    // The actions this skill's Name runs in each trigger category, found in the skill catalogue when the
    // skill is made (a clone keeps them), so a trigger never looks the name up. Absent until then.
    const SkillRoutes* routes = nullptr;

    virtual void setInfo(const BaseMan& /*tMan*/) {}
    virtual void setInfo() {}
    // A new record of the same concrete class with every field copied.
    virtual SkillPtr Clone() const { return makeHandle<BaseSkill>(*this); }
};

// A fighter's skills in the order they were learned, with the walk lists of every trigger kept beside them:
// for each trigger category, and within it for each damage kind (Attack to Poison, and one list for any
// kind), the skills whose Type is that category or Several and whose routes act there on that kind, in
// list order; a skill whose routes are not found yet is in every list of its categories. The walk lists are
// rebuilt on the first walk after the skills changed; every change goes through the members below and
// moves the generation on, so a walk under way sees what a step added. Entries stay where they are while
// skills are added, so a walk may hand a step the entry itself. A skill's Type and routes are fixed once
// it is listed (routes not found yet may be found).
class SkillList {
public:
    using Items = std::deque<SkillPtr>;
    using const_iterator = Items::const_iterator;
    using const_reverse_iterator = Items::const_reverse_iterator;
    // The trigger categories that have walk lists: WhenLearn to BeAddBuff.
    static constexpr int kCategories = asInt(SkillType::BeAddBuff);
    // Walk lists of one category: one for each damage kind Attack to Poison, then the one for any kind.
    static constexpr int kKindLists = asInt(DamKind::Poison) + 2;
    // One entry of a walk list: the skill's place in the list, and its entry.
    struct WalkEntry {
        std::uint32_t at;
        const SkillPtr* skill;
    };

    SkillList() = default;
    SkillList(std::initializer_list<SkillPtr> skills) : items_(skills) {}
    SkillList& operator=(std::initializer_list<SkillPtr> skills);
    // A copy builds walk lists of its own: they point into the list's entries.
    SkillList(const SkillList& other) : items_(other.items_), generation_(other.generation_ + 1) {}
    SkillList& operator=(const SkillList& other);

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const SkillPtr& operator[](std::size_t i) const { return items_[i]; }
    const SkillPtr& front() const { return items_.front(); }
    const SkillPtr& back() const { return items_.back(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const_reverse_iterator rbegin() const { return items_.rbegin(); }
    const_reverse_iterator rend() const { return items_.rend(); }

    void push_back(SkillPtr skill);
    void clear();

    // Moves on with every change of the list.
    std::uint64_t generation() const { return generation_; }
    // The entries a walk of `category` visits for damage of kind `kind` (BaseDam::Type; any other value,
    // such as -1 for a trigger without damage, takes the list for any kind), in list order; empty for
    // Several. Valid until the next change of the list.
    std::span<const WalkEntry> walkOf(SkillType category, std::int32_t kind = -1) const {
        if (builtFor_ != generation_) rebuild();
        const std::size_t list = listOf(category, kind);
        return {walks_.data() + walkStart_[list], walks_.data() + walkStart_[list + 1]};
    }

private:
    static constexpr std::size_t kLists = static_cast<std::size_t>((kCategories + 1) * kKindLists);
    // List 0 to kKindLists - 1 stay empty: they answer every category outside the table.
    static std::size_t listOf(SkillType category, std::int32_t kind) {
        const int c = asInt(category);
        const int listed = c >= asInt(SkillType::WhenLearn) && c <= kCategories ? c : 0;
        const int k = kind >= 0 && kind < kKindLists - 1 ? kind : kKindLists - 1;
        return static_cast<std::size_t>(listed * kKindLists + k);
    }
    void rebuild() const;

    Items items_;
    std::uint64_t generation_ = 1;
    mutable std::uint64_t builtFor_ = 0;
    // Every walk list, one after the other; list i is walks_[walkStart_[i]] up to walks_[walkStart_[i + 1]].
    mutable std::vector<WalkEntry> walks_;
    mutable std::array<std::uint32_t, kLists + 1> walkStart_{};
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
    SkillList Skills;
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

    DamPtr Clone() const { return makeHandle<BaseDam>(*this); }
};

// One line of the fight statistics. `source` is the interned id of the source whose line it is
// (censusSourceId of its Name), -1 for a line put in the list by other means until it is next added to.
struct BaseDamageCensus {
    std::string Name;
    std::int32_t tNumber = 0;
    std::int32_t Type = 0;
    std::string otherInfo;
    std::int32_t source = -1;
};

// The set value a record's int32 field holds. A stored value outside the set stays as it is and matches
// no enumerator.
inline DamKind damKindOf(const BaseDam& dam) {
    return static_cast<DamKind>(dam.Type);
}
inline SkillType skillTypeOf(const BaseSkill& skill) {
    return static_cast<SkillType>(skill.Type);
}
inline CensusKind censusKindOf(const BaseDamageCensus& entry) {
    return static_cast<CensusKind>(entry.Type);
}
