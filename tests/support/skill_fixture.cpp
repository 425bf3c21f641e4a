/*
 * Drives a started game through one skill case at a time and compares fighters, damage statistics
 * and forced random draws with what the case states. fresh() opens a case: it puts in new fighters
 * and empties the statistics and the draw queue, which the later comparisons rest on. A case then
 * learns a skill, queues draws, plays frames or hits, and reads the outcome back through census()
 * and the snapshot helpers. The record and text checks need no game, as they work on skills
 * straight from the factory.
 */
#include "support/skill_fixture.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "skills/factory.h"

Values valuesOf(const ManPtr& u, const ManPtr& e) {
    Values v;
    for (const auto& [side, man] : {std::pair{"u.", u}, std::pair{"e.", e}}) {
        const std::string s = side;
        v[s + "Hp"] = man->Hp;
        v[s + "HpMax"] = man->HpMax;
        v[s + "Power"] = man->Power;
        v[s + "Crt"] = man->Crt;
        v[s + "Evd"] = man->Evd;
        v[s + "AttCD"] = man->Attack_CD;
        v[s + "Energy"] = man->Energy;
        // Stun is compared in whole hundredths, so 1.5 becomes 150; rounding keeps a product just
        // under 29 from being cut to 28.
        v[s + "Stun"] = static_cast<int>(std::lround(man->XuanYun * 100));
        v[s + "Armour"] = man->Buffs[asInt(BuffSlot::Armour)];
        v[s + "Poison"] = man->Buffs[asInt(BuffSlot::Poison)];
        v[s + "Shield"] = man->Buffs[asInt(BuffSlot::HolyShield)];
        v[s + "Wound"] = man->Buffs[asInt(BuffSlot::Wound)];
    }
    return v;
}

// A key that the base lacks starts at zero and stays in the result, so a mistyped key in a case's
// change makes the comparison fail instead of passing unseen.
Values plus(Values base, const Values& change) {
    for (const auto& [key, delta] : change)
        base[key] += delta;
    return base;
}

std::vector<int> scaled(const std::vector<int>& v, int k) {
    std::vector<int> out;
    for (int x : v)
        out.push_back(x * k);
    return out;
}

// Runs over the length of the first list, so the second must be at least as long.
std::vector<int> minus(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> d;
    for (std::size_t i = 0; i < a.size(); ++i)
        d.push_back(a[i] - b[i]);
    return d;
}

// The pointers lead into the fight's own lists, so clearing through them, as fresh() does, empties
// the real statistics. Their order is what census() indexes by.
std::vector<std::vector<BaseDamageCensus>*> censusLists(C_Fight& fight) {
    std::vector<std::vector<BaseDamageCensus>*> lists;
    for (std::vector<BaseDamageCensus>& list : fight.DamageCensus)
        lists.push_back(&list);
    return lists;
}

// Gives the first entry of that name; the pointer holds only until the list next grows or is
// cleared.
const BaseDamageCensus* entryOf(const std::vector<BaseDamageCensus>& list, const std::string& name) {
    for (const BaseDamageCensus& entry : list) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

// An unknown name fails the test but still returns null, since a fatal assertion cannot be used in
// a function that returns a value. Callers check the result before using it.
SkillPtr knownSkill(const std::string& name, int lv) {
    SkillPtr skill = makeSkill(name, lv);
    EXPECT_NE(skill, nullptr) << name;
    return skill;
}

namespace {

void expectRecord(const SkillRecord& record, SkillType type) {
    SkillPtr one = makeSkill(record.name, 1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->Name, record.name);
    EXPECT_EQ(one->Id, record.id);
    EXPECT_EQ(one->Type, asInt(type));
    EXPECT_EQ(one->MaxLv, record.maxLv);
    EXPECT_EQ(one->Lv, 1);
    EXPECT_EQ(one->SpellCount, 0);
    // A new skill's text may differ from the one setInfo() writes, so it is read before that call;
    // a record without a firstText expects text1 both times.
    EXPECT_EQ(one->Info, record.firstText ? record.firstText : record.text1) << "the text of a new skill";
    one->setInfo();
    EXPECT_EQ(one->Info, record.text1);

    // A clone is of the concrete class: its setInfo() is the skill's own.
    SkillPtr higher = makeSkill(record.name, record.lv);
    ASSERT_NE(higher, nullptr);
    higher = higher->Clone();
    EXPECT_EQ(higher->Lv, record.lv);
    higher->setInfo();
    EXPECT_EQ(higher->Info, record.textLv);
}

// The skill is made at level 1 and then raised by hand, so the text must follow from the level it
// has when setInfo() runs. Only a level 1 case can also check the text it was made with.
void expectText(const SkillText& text, std::optional<SkillType> type) {
    SkillPtr skill = makeSkill(text.name, 1);
    ASSERT_NE(skill, nullptr);
    if (type) {
        EXPECT_EQ(skill->Type, asInt(*type));
    }
    if (text.lv == 1) {
        EXPECT_EQ(skill->Info, text.text) << "the text of a new skill";
    }
    skill->Lv = text.lv;
    skill->setInfo();
    EXPECT_EQ(skill->Info, text.text);
}

}  // namespace

void expectRecords(const std::vector<SkillRecord>& records, SkillType type) {
    for (const SkillRecord& record : records) {
        // A fatal failure leaves only the helper, so the loop goes on to the next record and the
        // trace tells which one failed.
        SCOPED_TRACE(testing::Message() << record.name << " Lv " << record.lv);
        expectRecord(record, type);
    }
}

void expectTexts(const std::vector<SkillText>& texts, std::optional<SkillType> type) {
    for (const SkillText& text : texts) {
        SCOPED_TRACE(testing::Message() << text.name << " Lv " << text.lv);
        expectText(text, type);
    }
}

void SkillFight::expectTwoSteps(const PeriodicCase& c) {
    SCOPED_TRACE(std::string(c.name) + " Lv" + std::to_string(c.lv));
    fresh();
    c.prepare(*u, *e);
    learn(u, c.name, c.lv);
    // Probed after preparing and learning, so what those two change is not taken for a step.
    const std::vector<int> before = c.probe(*u, *e);
    t->Spell_EveryTime_All(u);

    const int period = TestGame::framesOf(c.period);
    // With a period of 60 frames the checks fall at frames 59, 61 and 122: just before the first
    // step, just after it, and just after the second.
    t.frames(period - 1);
    EXPECT_EQ(c.probe(*u, *e), before) << "acted during the first period";
    for (const CensusLine& line : c.lines)
        EXPECT_EQ(entry(0, line.kind, c.name), nullptr) << "counted during the first period";

    for (int steps : {1, 2}) {
        SCOPED_TRACE(steps);
        // Each step gets its one draw just before it is due, and the queue must be empty again
        // afterwards.
        if (!c.draws.empty()) push({c.draws[static_cast<std::size_t>(steps - 1)]});
        t.frames(steps == 1 ? 2 : period + 1);
        if (!c.draws.empty()) {
            EXPECT_TRUE(t.random().empty()) << "the step did not draw";
        }
        // Changes are measured from the start, so the second round expects twice the step: a step
        // of -5 gives -10.
        EXPECT_EQ(minus(c.probe(*u, *e), before), scaled(c.step, steps));
        for (const CensusLine& line : c.lines)
            expectEntry(0, line.kind, c.name, line.amount * steps, line.info);
    }
}

SkillFight::SkillFight(FightSetup setup) : setup_(setup) {
    t.start();
    fresh();
}

// Resets the running game for the next case without starting it again.
void SkillFight::fresh() {
    u = t.fighter(0);
    e = t.fighter(1);
    // Zero or less keeps the default health.
    if (setup_.playerHp > 0) u->Hp = setup_.playerHp;
    t->FightIsEnd = false;
    // For a later stage every call adds one to the level the game holds, so cases run in a row do
    // not share a level.
    t->EnemyLv = setup_.laterStage ? t->EnemyLv + 1 : 0;
    t->tEnemySet_All = {{setup_.enemies, 0, 0, 0, 0}};
    t->tMap_Select = 0;
    t->whichWorld = 0;
    // Cloned after the health is set, so the copy carries it too.
    t->tPlayer_YuanBen = u->Clone();
    for (auto* list : censusLists(t.game()))
        list->clear();
    t->newsLog.clear();
    t.random().clear();
    // The zero point from which until() counts.
    freshFrame_ = t.frameCount();
}

SkillPtr SkillFight::learn(const ManPtr& man, const std::string& name, int lv) {
    SkillPtr skill = knownSkill(name, lv);
    if (!skill) return nullptr;
    t->LearnSkill(man, skill);
    // Hands back the skill at the end of the fighter's list, so callers work on what the fighter
    // holds and not on the object passed in.
    return man->Skills.back();
}

void SkillFight::learnAllOfType(const ManPtr& man, SkillType type) {
    for (const std::string& name : allSkillNames()) {
        // A throwaway skill is made just to read its type; every listed name must be known to the
        // factory, as the result is used unchecked.
        if (makeSkill(name, 1)->Type == asInt(type)) learn(man, name, 1);
    }
}

void SkillFight::expectMemberCase(const std::string& name, int lv, const Prepare& setup, const Values& change,
                                  const std::vector<CensusLine>& lines, const std::function<void()>& act) {
    fresh();
    learn(u, name, lv);
    setup(*u, *e);
    // Taken after learning and setup, so only the act counts. Values missing from the change must
    // stay as they were: a change of -20 to e.Hp alone also demands that all the others hold
    // still.
    const Values expected = plus(values(), change);
    act();
    // A sentinel: still waiting afterwards, so the member drew exactly the forced values.
    push({0});
    EXPECT_EQ(t.random().pending(), 1u);
    EXPECT_EQ(values(), expected);
    expectOwnLines(name, lines);
}

void SkillFight::push(const std::vector<int>& draws) {
    for (int d : draws)
        t.random().pushInt(d);
}

void SkillFight::hit(const ManPtr& coster, const ManPtr& damer, DamKind kind, int amount,
                     const std::vector<int>& draws) {
    push(draws);
    BaseDam dam;
    dam.Type = asInt(kind);
    dam.HowDam = amount;
    t->CostHP(coster, damer, dam);
}

void SkillFight::landedHit(const ManPtr& coster, const ManPtr& damer, DamKind kind, int amount,
                           const std::vector<int>& draws) {
    // An attack gets its two forced values, no critical and no dodge, queued ahead of the caller's
    // draws; other kinds get none, as unused values would be left for later draws.
    if (kind == DamKind::Attack) push({kNoCrt, kNoDodge});
    hit(coster, damer, kind, amount, draws);
}

void SkillFight::until(double seconds) {
    // The time counts from fresh(), not from now: if 30 frames are asked for and 12 have passed,
    // 18 are played. It must not lie in the past, or the count turns negative.
    t.frames(TestGame::framesOf(seconds) - (t.frameCount() - freshFrame_));
}

std::vector<BaseDamageCensus>& SkillFight::census(int who, CensusKind kind) {
    // Each side has three lists in a row, so side 1 with kind 1 is list 4. Nothing checks the
    // range.
    return *censusLists(t.game())[static_cast<std::size_t>(who * 3 + asInt(kind))];
}

const BaseDamageCensus* SkillFight::entry(int who, CensusKind kind, const std::string& name) {
    return entryOf(census(who, kind), name);
}

int SkillFight::amountOf(int who, CensusKind kind, const std::string& name, int missing) {
    const BaseDamageCensus* found = entry(who, kind, name);
    // The caller picks the value for a missing entry, which can so be told from an entry of zero.
    return found ? found->tNumber : missing;
}

int SkillFight::entryCount(int who) {
    int n = 0;
    for (CensusKind kind : kAllCensusKinds)
        n += static_cast<int>(census(who, kind).size());
    return n;
}

int SkillFight::skillLines() {
    int n = 0;
    for (auto* list : censusLists(t.game())) {
        for (const BaseDamageCensus& line : *list)
            n += line.Name != "普通攻击" && line.Name != "大招";
    }
    return n;
}

void SkillFight::expectEntry(int who, CensusKind kind, const std::string& name, int amount,
                             const std::string& info) {
    SCOPED_TRACE(testing::Message() << name << ": side " << who << ", statistics kind " << asInt(kind));
    const BaseDamageCensus* found = entry(who, kind, name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->tNumber, amount);
    EXPECT_EQ(found->otherInfo, info);
}

// The player must have a line under this name for exactly the kinds listed, and the enemy none at
// all, so an empty list demands that nothing was counted. Give one line per kind, as a later one
// replaces an earlier.
void SkillFight::expectOwnLines(const std::string& name, const std::vector<CensusLine>& lines) {
    for (CensusKind kind : kAllCensusKinds) {
        SCOPED_TRACE(testing::Message() << "statistics kind " << asInt(kind));
        const CensusLine* want = nullptr;
        for (const CensusLine& line : lines) {
            if (line.kind == kind) want = &line;
        }
        const BaseDamageCensus* got = entry(0, kind, name);
        // Stops here on a mismatch, which also keeps the reads below from a null entry.
        ASSERT_EQ(got != nullptr, want != nullptr);
        if (want) {
            EXPECT_EQ(got->tNumber, want->amount);
            EXPECT_EQ(got->otherInfo, want->info);
        }
        EXPECT_EQ(entry(1, kind, name), nullptr);
    }
}
