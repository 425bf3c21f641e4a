// Trigger walks: which skills each category reaches, the modifier sums, skills learned during a walk, and
// the learn-time category check.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "combat/skill_walk.h"
#include "support/skill_fixture.h"

namespace {

SkillPtr record(const std::string& name, SkillType type) {
    auto skill = makeHandle<BaseSkill>();
    skill->Name = name;
    skill->Type = asInt(type);
    return skill;
}

std::vector<std::string> namesOf(const std::vector<SkillPtr>& skills) {
    std::vector<std::string> names;
    for (const SkillPtr& s : skills)
        names.push_back(s->Name);
    return names;
}

TEST(SkillWalk, VisitsMatchingAndSeveralInOrderSkippingEmptyEntries) {
    auto man = makeHandle<BaseMan>();
    man->Skills = {record("a", SkillType::AfterDam), record("b", SkillType::AfterBeDam), nullptr,
                   record("c", SkillType::Several), record("d", SkillType::AfterDam)};
    std::vector<SkillPtr> seen;
    const int sum = walkSkills(man, SkillType::AfterDam, [&](const SkillPtr& s) {
        seen.push_back(s);
        return 10;
    });
    EXPECT_EQ(namesOf(seen), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(sum, 30);
}

TEST(SkillWalk, SkillLearnedDuringTheWalkIsVisitedInTheSameWalk) {
    auto man = makeHandle<BaseMan>();
    man->Skills = {record("first", SkillType::ToDam)};
    std::vector<SkillPtr> seen;
    walkSkills(man, SkillType::ToDam, [&](const SkillPtr& s) {
        seen.push_back(s);
        // Enough new entries to move the list's storage while the walk holds the current skill.
        if (s->Name == "first") {
            for (int i = 0; i < 40; ++i)
                man->Skills.push_back(record("x", SkillType::WhenLearn));
            man->Skills.push_back(record("added", SkillType::Several));
        }
        return 0;
    });
    EXPECT_EQ(namesOf(seen), (std::vector<std::string>{"first", "added"}));
}

// Every way the skill list is edited between two walks shows in the next walk: a walk never follows a list
// of an earlier state.
TEST(SkillWalk, EditsBetweenWalksShowInTheNextWalk) {
    struct Case {
        const char* name;
        void (*edit)(BaseMan& man);
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases{
        {"a skill added",
         [](BaseMan& m) { m.Skills.push_back(record("new", SkillType::ToDam)); },
         {"a", "b", "new"}},
        {"a skill of another category added",
         [](BaseMan& m) { m.Skills.push_back(record("other", SkillType::BeDam)); },
         {"a", "b"}},
        {"the list replaced",
         [](BaseMan& m) {
             m.Skills = {record("x", SkillType::BeDam), record("z", SkillType::Several),
                         record("y", SkillType::ToDam)};
         },
         {"z", "y"}},
        {"the list cleared", [](BaseMan& m) { m.Skills.clear(); }, {}},
        {"a copy's list edited",
         [](BaseMan& m) {
             SkillList copy = m.Skills;
             copy.push_back(record("copy only", SkillType::ToDam));
         },
         {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto man = makeHandle<BaseMan>();
        man->Skills = {record("a", SkillType::ToDam), record("b", SkillType::Several)};
        walkSkills(man, SkillType::ToDam, [](const SkillPtr&) { return 0; });
        c.edit(*man);
        std::vector<SkillPtr> seen;
        walkSkills(man, SkillType::ToDam, [&](const SkillPtr& s) {
            seen.push_back(s);
            return 0;
        });
        EXPECT_EQ(namesOf(seen), c.seen);
    }
}

// A step that puts another fighter in the slot the walk reads (a won fight replaces the player) makes the
// walk go on with that fighter's skills after the position just visited, while the one acting stays alive.
TEST(SkillWalk, FighterReplacedInItsSlotDuringTheWalkGoesOnWithTheNewOnesLaterSkills) {
    ManPtr slot = makeHandle<BaseMan>();
    slot->Skills = {record("old 0", SkillType::AfterKill), record("old 1", SkillType::AfterKill),
                    record("old 2", SkillType::AfterKill)};
    auto next = makeHandle<BaseMan>();
    next->Skills = {record("new 0", SkillType::AfterKill), record("new 1", SkillType::BeDam),
                    record("new 2", SkillType::Several), record("new 3", SkillType::AfterKill)};
    std::vector<std::string> seen;
    walkSkills(slot, SkillType::AfterKill, [&](const SkillPtr& s) {
        seen.push_back(s->Name);
        if (s->Name == "old 1") {
            slot = next;
            seen.push_back(s->Name);
        }
        return 0;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"old 0", "old 1", "old 1", "new 2", "new 3"}));
}

// A copied list walks its own entries: its walk lists never point into the list it was copied from.
TEST(SkillWalk, ACopiedListWalksItsOwnEntries) {
    SkillList original{record("a", SkillType::ToDam), record("b", SkillType::Several)};
    ASSERT_EQ(original.walkOf(SkillType::ToDam).size(), 2u);
    const SkillList copy = original;
    SkillList assigned;
    assigned = original;
    original.clear();
    for (const SkillList* list : std::array<const SkillList*, 2>{&copy, &assigned}) {
        const auto walk = list->walkOf(SkillType::ToDam);
        ASSERT_EQ(walk.size(), 2u);
        EXPECT_EQ(walk[0].skill, &(*list)[0]);
        EXPECT_EQ(walk[1].skill, &(*list)[1]);
    }
    EXPECT_TRUE(original.walkOf(SkillType::ToDam).empty());
}

TEST(SkillWalk, NoOwnerOrNoSkillsSumsToZero) {
    EXPECT_EQ(walkSkills(nullptr, SkillType::ToDam, [](const SkillPtr&) { return 5; }), 0);
    EXPECT_EQ(walkSkills(makeHandle<BaseMan>(), SkillType::ToDam, [](const SkillPtr&) { return 5; }), 0);
}

// Two default fighters, the player (u) and the enemy (e), with skills of the catalogue in other categories.
class TriggersTest : public SkillTest {
protected:
    // A skill of the catalogue with its Type replaced.
    SkillPtr skillAs(const std::string& name, SkillType type, int lv = 1) {
        SkillPtr skill = knownSkill(name, lv);
        if (skill) skill->Type = asInt(type);
        return skill;
    }
};

// "增伤" adds stepped 2·Lv to every hit of its owner and is routed only by the outgoing-damage dispatcher.
TEST_F(TriggersTest, OutgoingModifierReachedByItsCategoryOrSeveral) {
    struct Case {
        SkillType type;
        int expected;
    };
    // Stored type 0 is no category at all.
    const std::vector<Case> cases = {{SkillType::ToDam, 2},
                                     {SkillType::Several, 2},
                                     {SkillType::BeDam, 0},
                                     {static_cast<SkillType>(0), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(asInt(c.type));
        u->Skills = {skillAs("增伤", c.type)};
        BaseDam dam;
        dam.Type = asInt(DamKind::Skill);
        dam.HowDam = 50;
        EXPECT_EQ(t->Spell_ToDamChangeDam_All(u, e, dam), c.expected);
    }
}

TEST_F(TriggersTest, SeveralTypeSkillActsOnlyWhereItsNameIsRouted) {
    u->Skills = {skillAs("增伤", SkillType::Several)};
    const ManPtr before = u->Clone();
    BaseDam dam;
    dam.Type = asInt(DamKind::Attack);
    dam.HowDam = 50;
    t->Spell_FightStart_All(u);
    t->Spell_EveryTime_All(u);
    t->Spell_AfterDam_All(u, e, dam);
    t->Spell_AfterBeDam_All(e, u, dam);
    EXPECT_EQ(t->Spell_BeDamChangeDam_All(e, u, dam), 0);
    t->Spell_AfterKill_All(u);
    t->Spell_AfterSpellBig_All(u, e, dam);
    t->Spell_WhenEnemyAtt_All(u, e, dam);
    EXPECT_EQ(t->Spell_ToHealChangeHeal_All(u, 30), 0);
    EXPECT_EQ(t->Spell_BeAddBuffChangeBuff_All(e, u, BuffSlot::Poison, 5), 0);
    EXPECT_TRUE(t->DamageCensus[2].empty());
    EXPECT_EQ(t->Spell_ToDamChangeDam_All(u, e, dam), 2);
    EXPECT_EQ(dam.HowDam, 50);
    EXPECT_EQ(u->Hp, before->Hp);
    EXPECT_EQ(u->Power, before->Power);
    EXPECT_EQ(u->Buffs, before->Buffs);
    EXPECT_EQ(u->Energy, before->Energy);
}

TEST_F(TriggersTest, ModifierWalksSumEveryEntryOfTheRightFighter) {
    // Two entries of one skill both act: stepped 2·1 = 2 and stepped 2·5 = 12.
    u->Skills = {skillAs("增伤", SkillType::ToDam), skillAs("增伤", SkillType::ToDam, 5)};
    BaseDam dam;
    dam.Type = asInt(DamKind::Skill);
    dam.HowDam = 50;
    EXPECT_EQ(t->Spell_ToDamChangeDam_All(u, e, dam), 14);
    EXPECT_EQ(t->Spell_ToDamChangeDam_All(e, u, dam), 0);

    // "岩石身躯" prevents Lv on every hit of its owner, the victim.
    e->Skills = {skillAs("岩石身躯", SkillType::BeDam, 4)};
    EXPECT_EQ(t->Spell_BeDamChangeDam_All(u, e, dam), 4);
    EXPECT_EQ(t->Spell_BeDamChangeDam_All(e, u, dam), 0);
}

// A walk visits only the skills whose routes act in its category on the damage's kind: an attack-only route
// is not visited for other kinds, a skill of several categories not where it has no route; a skill whose
// routes are not found yet (made outside the catalogue) is visited, and a kind outside the gates takes
// every skill with a route there.
TEST_F(TriggersTest, WalksVisitOnlySkillsWhoseRoutesActOnTheDamagesKind) {
    u->Skills = {knownSkill("冰之拳"), knownSkill("食毒术"), skillAs("增伤", SkillType::Several),
                 record("外来", SkillType::AfterDam)};
    struct Case {
        SkillType category;
        std::int32_t kind;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases{
        {SkillType::AfterDam, asInt(DamKind::Attack), {"冰之拳", "食毒术", "外来"}},
        {SkillType::AfterDam, asInt(DamKind::Skill), {"食毒术", "外来"}},
        {SkillType::AfterDam, asInt(DamKind::Big), {"食毒术", "外来"}},
        {SkillType::AfterDam, asInt(DamKind::Heal), {"冰之拳", "食毒术", "外来"}},
        {SkillType::AfterDam, -1, {"冰之拳", "食毒术", "外来"}},
        {SkillType::ToDam, asInt(DamKind::Poison), {"增伤"}},
        {SkillType::AfterBeDam, asInt(DamKind::Attack), {}},
        {SkillType::FightStart, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(asInt(c.category)) + " kind " + std::to_string(c.kind));
        std::vector<SkillPtr> seen;
        walkSkills(
            u, c.category,
            [&](const SkillPtr& s) {
                seen.push_back(s);
                return 0;
            },
            nullptr, c.kind);
        EXPECT_EQ(namesOf(seen), c.seen);
    }
}

TEST_F(TriggersTest, FighterWithoutSkillsModifiesNothing) {
    BaseDam dam;
    dam.Type = asInt(DamKind::Attack);
    dam.HowDam = 50;
    EXPECT_EQ(t->Spell_ToDamChangeDam_All(u, e, dam), 0);
    EXPECT_EQ(t->Spell_BeDamChangeDam_All(u, e, dam), 0);
    EXPECT_EQ(t->Spell_ToHealChangeHeal_All(u, 40), 0);
    EXPECT_EQ(t->Spell_BeAddBuffChangeBuff_All(e, u, BuffSlot::Armour, 7), 0);
}

// "攻击提升" gives 3 power at learn time; only categories 1 and -1 reach the learn-time dispatcher.
TEST_F(TriggersTest, LearningFiresTheLearnTimeActionOnlyForItsCategory) {
    struct Case {
        SkillType type;
        int powerGain;
    };
    const std::vector<Case> cases = {{SkillType::WhenLearn, 3},
                                     {SkillType::Several, 3},
                                     {SkillType::FightStart, 0},
                                     {SkillType::ToDam, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(asInt(c.type));
        ManPtr man = t.fighter(0);
        t->LearnSkill(man, skillAs("攻击提升", c.type));
        EXPECT_EQ(man->Power, 9 + c.powerGain);
        ASSERT_EQ(man->Skills.size(), 1u);
        EXPECT_EQ(man->Skills[0]->Name, "攻击提升");
    }
}

}  // namespace
