// Damage modifiers: the amount each returns and the entry it writes, their kind gates, the cut to 1, the
// side effects that hit back or hurt the owner, and the delayed hit of "远古抗体".

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "skills/factory.h"
#include "support/skill_fixture.h"

namespace {

// One modifier owned by the player: the amount it returns for one hit and the one entry it writes.
struct ModifierCase {
    const char* name;
    int lv;
    DamKind kind;
    bool isCrt;
    int howDam;
    int hp, hpMax;  // the owner's life
    // Forced random results, in the order the modifier asks for them. The list is empty where the
    // modifier does not roll, or where its kind gate turns the hit away before it would, as with
    // "混乱攻击" on a big attack.
    std::vector<int> draws;
    // The modifier's own answer: an extra amount for an outgoing hit, an amount to take off for an
    // incoming one. It can differ from censusNumber: "沙幻影" answers 99999 to a hit of 100 while its
    // entry shows 99, the part that can go when 1 must remain.
    int returned;
    std::optional<CensusKind> censusKind;  // none: no entry at all
    int censusNumber;
    const char* otherInfo;
};

// The player (u) owns the modifiers under test and fights the enemy (e).
class DamageModifierTest : public SkillTest {
protected:
    // Runs one case on a fresh fight.
    void expectCase(const ModifierCase& c, bool outgoing) {
        SCOPED_TRACE(testing::Message()
                     << c.name << " Lv " << c.lv << " kind " << asInt(c.kind) << " HowDam " << c.howDam);
        // The fresh fight has to come before learn, or the modifier of the preceding case would
        // still be there and add its own amount and entry.
        fresh();
        learn(u, c.name, c.lv);
        u->HpMax = c.hpMax;
        // Life is set by hand because some modifiers scale with it or gate on it: "优势碾压" gives 20
        // on a hit of 100 at full life but 10 at 450 of 900.
        u->Hp = c.hp;
        push(c.draws);
        BaseDam d{c.howDam, asInt(c.kind), c.isCrt};
        // Both calls take the attacker first and the target second, so the owner u changes place
        // with the direction. The fixture's hit() has it the other way round: target first, then
        // attacker.
        const int got =
            outgoing ? t->Spell_ToDamChangeDam_All(u, e, d) : t->Spell_BeDamChangeDam_All(e, u, d);
        EXPECT_EQ(got, c.returned);
        // A draw left over means the modifier did not roll, for instance because its kind gate
        // refused the hit too early.
        EXPECT_TRUE(t.random().empty()) << "every forced draw is used";
        EXPECT_EQ(d.HowDam, c.howDam) << "a modifier never changes the record";
        // Row 0 of the statistics holds the player's entries and row 1 the enemy's. A modifier
        // that did not act must leave no entry at all, not one with the number 0.
        if (!c.censusKind) {
            EXPECT_EQ(entryCount(0), 0);
        } else {
            expectEntry(0, *c.censusKind, c.name, c.censusNumber, c.otherInfo);
        }
        // Nothing may be booked for the enemy, even when the modifier strikes back at it or hurts
        // its own owner.
        EXPECT_EQ(entryCount(1), 0);
    }
};

TEST_F(DamageModifierTest, OutgoingAmountsAndEntries) {
    const char* up = "伤害提升";
    // Draws come in pairs around the threshold: "啃咬" acts on 34 and not on 35. Many amounts at
    // level 5 are six times those of level 1, not five, as "大型伤害" on 300 shows with 75 and 450.
    // "劣势反抗" needs life strictly below 40 %, so 399 of 1000 acts and 400 does not. "混乱攻击" turns
    // its draw into a percentage of the hit and returns the difference: 50 on a hit of 10 makes 5,
    // so it returns -5. A failed "鲁莽攻击" returns 0 yet still writes an entry for the harm to its
    // owner.
    const std::vector<ModifierCase> cases = {
        {"增伤", 1, DamKind::Attack, false, 10, 900, 900, {}, 2, CensusKind::Other, 2, up},
        {"增伤", 5, DamKind::Big, false, 10, 900, 900, {}, 12, CensusKind::Other, 12, up},
        {"大型伤害", 1, DamKind::Big, false, 300, 900, 900, {}, 75, CensusKind::Other, 75, up},
        {"大型伤害", 5, DamKind::Big, false, 300, 900, 900, {}, 450, CensusKind::Other, 450, up},
        {"大型伤害", 1, DamKind::Attack, false, 300, 900, 900, {}, 0, std::nullopt, 0, ""},
        {"炽烈大招", 1, DamKind::Big, false, 10, 900, 900, {}, 300, CensusKind::Other, 300, up},
        {"炽烈大招", 2, DamKind::Big, false, 10, 900, 900, {}, 600, CensusKind::Other, 600, up},
        {"炽烈大招", 1, DamKind::Skill, false, 10, 900, 900, {}, 0, std::nullopt, 0, ""},
        {"啃咬", 1, DamKind::Attack, false, 10, 900, 900, {34}, 2, CensusKind::Other, 2, up},
        {"啃咬", 3, DamKind::Attack, false, 10, 900, 900, {0}, 6, CensusKind::Other, 6, up},
        {"啃咬", 1, DamKind::Attack, false, 10, 900, 900, {35}, 0, std::nullopt, 0, ""},
        {"一击必杀", 1, DamKind::Attack, false, 10, 900, 900, {6}, 40, CensusKind::Other, 40, up},
        {"一击必杀", 2, DamKind::Attack, false, 10, 900, 900, {6}, 90, CensusKind::Other, 90, up},
        {"一击必杀", 2, DamKind::Attack, false, 10, 900, 900, {7}, 0, std::nullopt, 0, ""},
        {"重击", 1, DamKind::Attack, false, 10, 900, 900, {19}, 10, CensusKind::Other, 10, up},
        {"重击", 1, DamKind::Attack, false, 10, 900, 900, {20}, 0, std::nullopt, 0, ""},
        {"暴伤", 1, DamKind::Attack, true, 100, 900, 900, {}, 15, CensusKind::Other, 15, up},
        {"暴伤", 5, DamKind::Attack, true, 100, 900, 900, {}, 90, CensusKind::Other, 90, up},
        {"暴伤", 1, DamKind::Attack, false, 100, 900, 900, {}, 0, std::nullopt, 0, ""},
        {"鲁莽攻击", 1, DamKind::Attack, false, 10, 900, 900, {69}, 9, CensusKind::Damage, 9, ""},
        {"鲁莽攻击", 5, DamKind::Attack, false, 10, 900, 900, {0}, 54, CensusKind::Damage, 54, ""},
        {"鲁莽攻击", 1, DamKind::Attack, false, 10, 900, 900, {70}, 0, CensusKind::Other, 4, "受到伤害"},
        {"优势碾压", 1, DamKind::Attack, false, 100, 900, 900, {}, 20, CensusKind::Other, 20, up},
        {"优势碾压", 1, DamKind::Skill, false, 100, 450, 900, {}, 10, CensusKind::Other, 10, up},
        {"优势碾压", 5, DamKind::Poison, false, 100, 900, 900, {}, 120, CensusKind::Other, 120, up},
        {"劣势反抗", 1, DamKind::Attack, false, 100, 399, 1000, {}, 20, CensusKind::Other, 20, up},
        {"劣势反抗", 5, DamKind::Big, false, 100, 399, 1000, {}, 120, CensusKind::Other, 120, up},
        {"劣势反抗", 1, DamKind::Attack, false, 100, 400, 1000, {}, 0, std::nullopt, 0, ""},
        {"魔能", 1, DamKind::Skill, false, 10, 900, 900, {}, 1, CensusKind::Other, 1, up},
        {"魔能", 3, DamKind::Skill, false, 10, 900, 900, {}, 3, CensusKind::Other, 3, up},
        {"魔能", 3, DamKind::Attack, false, 10, 900, 900, {}, 0, std::nullopt, 0, ""},
        {"魔能", 3, DamKind::Poison, false, 10, 900, 900, {}, 0, std::nullopt, 0, ""},
        {"混乱攻击", 1, DamKind::Attack, false, 10, 900, 900, {100}, 0, CensusKind::Other, 0, "伤害改变"},
        {"混乱攻击", 1, DamKind::Attack, false, 10, 900, 900, {50}, -5, CensusKind::Other, -5, "伤害改变"},
        {"混乱攻击", 1, DamKind::Attack, false, 10, 900, 900, {180}, 8, CensusKind::Other, 8, "伤害改变"},
        {"混乱攻击", 1, DamKind::Big, false, 10, 900, 900, {}, 0, std::nullopt, 0, ""},
    };
    // Outgoing: the owner u is the attacker, so a positive amount is added to the hit.
    for (const ModifierCase& c : cases)
        expectCase(c, true);
}

TEST_F(DamageModifierTest, IncomingAmountsAndEntries) {
    const char* less = "减少伤害";
    // Fractions are dropped: "强壮抗压" takes 15 of 100 at full life and 7, not 7.5, at half life.
    // "生命格挡" gives 3 at 900 life and nothing at 299, and on a hit of 4 it gives 2 instead of 3.
    // "抵抗攻击" still takes 1 from a hit of 1. "痛苦感受" returns 0 because it lowers nothing; its entry
    // is the 30 it deals back. "远古抗体" returns 99999 but books 200 of 1000, since the other 800 is
    // only put off.
    const std::vector<ModifierCase> cases = {
        {"格挡", 1, DamKind::Attack, false, 10, 900, 900, {69}, 3, CensusKind::Other, 3, less},
        {"格挡", 5, DamKind::Attack, false, 10, 900, 900, {0}, 18, CensusKind::Other, 18, less},
        {"格挡", 1, DamKind::Attack, false, 10, 900, 900, {70}, 0, std::nullopt, 0, ""},
        {"格挡", 1, DamKind::Skill, false, 10, 900, 900, {}, 0, std::nullopt, 0, ""},
        {"强力格挡", 1, DamKind::Attack, false, 100, 900, 900, {}, 35, CensusKind::Other, 35, less},
        {"沙幻影", 1, DamKind::Skill, false, 100, 900, 900, {4}, 99999, CensusKind::Other, 99, less},
        {"沙幻影", 10, DamKind::Poison, false, 100, 900, 900, {22}, 99999, CensusKind::Other, 99, less},
        {"沙幻影", 1, DamKind::Attack, false, 100, 900, 900, {5}, 0, std::nullopt, 0, ""},
        {"石头身躯", 1, DamKind::Big, false, 10, 900, 900, {39}, 1, CensusKind::Other, 1, less},
        {"石头身躯", 7, DamKind::Attack, false, 10, 900, 900, {0}, 7, CensusKind::Other, 7, less},
        {"石头身躯", 1, DamKind::Attack, false, 10, 900, 900, {40}, 0, std::nullopt, 0, ""},
        {"痛苦感受", 1, DamKind::Attack, false, 100, 900, 900, {}, 0, CensusKind::Damage, 30, ""},
        {"痛苦感受", 1, DamKind::Skill, false, 100, 900, 900, {}, 0, std::nullopt, 0, ""},
        {"完美反射", 1, DamKind::Attack, false, 100, 900, 900, {18}, 0, std::nullopt, 0, ""},
        {"岩石身躯", 1, DamKind::Attack, false, 10, 900, 900, {}, 1, CensusKind::Other, 1, less},
        {"岩石身躯", 4, DamKind::Poison, false, 10, 900, 900, {}, 4, CensusKind::Other, 4, less},
        {"嘴盾", 1, DamKind::Attack, false, 10, 900, 900, {19}, 1, CensusKind::Other, 1, less},
        {"嘴盾", 6, DamKind::Attack, false, 10, 900, 900, {0}, 6, CensusKind::Other, 6, less},
        {"嘴盾", 1, DamKind::Attack, false, 10, 900, 900, {20}, 0, std::nullopt, 0, ""},
        {"生命格挡", 1, DamKind::Attack, false, 100, 900, 900, {}, 3, CensusKind::Other, 3, less},
        {"生命格挡", 1, DamKind::Attack, false, 100, 299, 900, {}, 0, std::nullopt, 0, ""},
        {"生命格挡", 1, DamKind::Attack, false, 4, 900, 900, {}, 2, CensusKind::Other, 2, less},
        {"生命格挡", 5, DamKind::Attack, false, 100, 900, 900, {}, 18, CensusKind::Other, 18, less},
        {"强壮抗压", 1, DamKind::Attack, false, 100, 900, 900, {}, 15, CensusKind::Other, 15, less},
        {"强壮抗压", 2, DamKind::Attack, false, 100, 900, 900, {}, 30, CensusKind::Other, 30, less},
        {"强壮抗压", 1, DamKind::Attack, false, 100, 450, 900, {}, 7, CensusKind::Other, 7, less},
        {"强壮抗压", 1, DamKind::Skill, false, 100, 900, 900, {}, 0, std::nullopt, 0, ""},
        {"抗攻", 1, DamKind::Attack, false, 100, 900, 900, {49}, 2, CensusKind::Other, 2, less},
        {"抗攻", 10, DamKind::Attack, false, 100, 900, 900, {0}, 20, CensusKind::Other, 20, less},
        {"抗攻", 1, DamKind::Attack, false, 100, 900, 900, {50}, 0, std::nullopt, 0, ""},
        {"抗毒", 1, DamKind::Poison, false, 10, 900, 900, {}, 1, CensusKind::Other, 1, less},
        {"抗毒", 5, DamKind::Poison, false, 10, 900, 900, {}, 5, CensusKind::Other, 5, less},
        {"抗毒", 5, DamKind::Skill, false, 10, 900, 900, {}, 0, std::nullopt, 0, ""},
        {"抗暴", 1, DamKind::Attack, true, 100, 900, 900, {}, 5, CensusKind::Other, 5, less},
        {"抗暴", 15, DamKind::Attack, true, 100, 900, 900, {}, 75, CensusKind::Other, 75, less},
        {"抗暴", 1, DamKind::Attack, false, 100, 900, 900, {}, 0, std::nullopt, 0, ""},
        {"防暴", 1, DamKind::Attack, true, 100, 900, 900, {}, 3, CensusKind::Other, 3, less},
        {"防暴", 2, DamKind::Attack, true, 100, 900, 900, {}, 6, CensusKind::Other, 6, less},
        {"防暴", 2, DamKind::Attack, false, 100, 900, 900, {}, 0, std::nullopt, 0, ""},
        {"抵抗攻击", 1, DamKind::Attack, false, 100, 900, 900, {}, 5, CensusKind::Other, 5, less},
        {"抵抗攻击", 5, DamKind::Attack, false, 100, 900, 900, {}, 30, CensusKind::Other, 30, less},
        {"抵抗攻击", 1, DamKind::Attack, false, 1, 900, 900, {}, 1, CensusKind::Other, 1, less},
        {"抵抗攻击", 1, DamKind::Skill, false, 100, 900, 900, {}, 0, std::nullopt, 0, ""},
        {"远古抗体", 1, DamKind::Big, false, 1000, 900, 900, {}, 99999, CensusKind::Other, 200, less},
        {"远古抗体", 1, DamKind::Attack, false, 1000, 900, 900, {}, 0, std::nullopt, 0, ""},
    };
    // Incoming: the owner u is the target, and a positive amount is taken off the hit.
    for (const ModifierCase& c : cases)
        expectCase(c, false);
}

TEST_F(DamageModifierTest, ZengShangRaisesEveryKind) {
    learn(u, "增伤");
    for (DamKind kind : {DamKind::Attack, DamKind::Big, DamKind::Skill, DamKind::Poison}) {
        SCOPED_TRACE(asInt(kind));
        // Life is put back before each hit, so that each kind is checked on its own from 900: 10
        // plus the bonus of 2 leaves 888.
        e->Hp = 900;
        // The critical roll is forced for the attack alone, since a critical would multiply the 10
        // and hide the bonus.
        if (kind == DamKind::Attack) push({kNoCrt});
        hit(e, u, kind, 10);
        EXPECT_EQ(e->Hp, 888);
    }
    // One entry collects the whole fight: four hits with a bonus of 2 each make 8.
    EXPECT_EQ(entry(0, CensusKind::Other, "增伤")->tNumber, 8);
}

// Both directions meet here: the attacker's bonus and the target's cut work on the same hit, and
// exactly 1 must come through whatever the size of either.
TEST_F(DamageModifierTest, TriggeredCutLeavesExactlyOne) {
    struct Case {
        const char* name;
        DamKind kind;
        std::vector<int> draws;
    };
    // An attack draws for the critical, then for the skill, then for the dodge; skill damage draws
    // for the skill alone. "远古抗体" has no draw because it answers a big attack without a roll.
    const std::vector<Case> cases = {
        {"沙幻影", DamKind::Attack, {kNoCrt, 4, kNoDodge}},
        {"沙幻影", DamKind::Skill, {4}},
        {"完美反射", DamKind::Attack, {kNoCrt, 17, kNoDodge}},
        {"远古抗体", DamKind::Big, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        learn(e, "增伤", 20);
        learn(u, c.name);
        // Armour is present as a further influence on the hit. Neither these layers nor the level
        // 20 "增伤" of the attacker may move the loss away from 1.
        u->Buffs[asInt(BuffSlot::Armour)] = 3;
        hit(u, e, c.kind, 500, c.draws);
        EXPECT_EQ(u->Hp, 899);
        EXPECT_TRUE(t.random().empty());
    }
}

// Both sides carry reflecting skills, so an answer that itself counted as an attack would be
// answered again and again.
TEST_F(DamageModifierTest, PerfectReflectionSendsBackTheCriticalHitBeforeModifiersAndNeverLoops) {
    learn(u, "完美反射");
    learn(e, "增伤");
    learn(e, "完美反射");
    learn(e, "痛苦感受");
    e->Crt = 100;
    // Draw 0 makes the hit critical, 17 is the last value that triggers the reflection (18 fails
    // in the table above), and the third draw rules out a dodge.
    hit(u, e, DamKind::Attack, 40, {0, 17, kNoDodge});
    EXPECT_EQ(e->Hp, 800) << "2.5 times 40, without the attacker's own extra amount";
    EXPECT_EQ(u->Hp, 899);
    // The two entries differ by the 1 point that gets through: 40 times 2.5 is 100, of which 99 is
    // taken off and the full 100 is sent back.
    EXPECT_EQ(entry(0, CensusKind::Other, "完美反射")->tNumber, 99);
    EXPECT_EQ(entry(0, CensusKind::Damage, "完美反射")->tNumber, 100);
    EXPECT_TRUE(t.random().empty()) << "the reflected hit is skill damage: no reflecting skill draws for it";
}

// Both fighters own the skill, yet there is a single exchange: u loses 100 and e gets 30 % of it
// back. If the 30 were treated as an attack, the enemy's copy would answer in turn and u would end
// below 800.
TEST_F(DamageModifierTest, PainFeelingHitsBackAndStillTakesTheWholeHit) {
    learn(u, "痛苦感受");
    learn(e, "痛苦感受");
    hit(u, e, DamKind::Attack, 100, {kNoCrt, kNoDodge});
    EXPECT_EQ(u->Hp, 800);
    EXPECT_EQ(e->Hp, 870);
}

TEST_F(DamageModifierTest, RecklessAttackFailureHurtsItsOwner) {
    learn(u, "鲁莽攻击", 5);
    // The draw of 70 is the first that fails, so the owner is hurt while the enemy still takes the
    // plain 10 without any bonus.
    hit(e, u, DamKind::Attack, 10, {kNoCrt, 70, kNoDodge});
    EXPECT_EQ(u->Hp, 900 - 24) << "stepped 4 times 5";
    EXPECT_EQ(e->Hp, 890);
}

TEST_F(DamageModifierTest, AncientAntibodyTakesTheBigAttackLater) {
    learn(u, "远古抗体");
    // Of the 1000, 1 lands now and 800 waits, so life goes from 900 to 899 and later to 99. The
    // owner survives, which lets the exact amount be read.
    hit(u, e, DamKind::Big, 1000);
    EXPECT_EQ(u->Hp, 899);
    // 1.9 seconds and then 0.2 more enclose the two-second mark, so the hit may come neither early
    // nor late.
    t.seconds(1.9);
    EXPECT_EQ(u->Hp, 899);
    t.seconds(0.2);
    EXPECT_EQ(u->Hp, 99) << "80 % of the big attack as skill damage after two seconds";

    struct Case {
        const char* name;
        // Changes the fight between the big attack and the delayed hit. A plain function pointer
        // is enough because the lambdas capture nothing.
        void (*before)(C_Fight&, BaseMan&);
    };
    const std::vector<Case> dropped = {
        {"owner dead", [](C_Fight&, BaseMan& owner) { owner.isLive = false; }},
        {"fight ended", [](C_Fight& f, BaseMan&) { f.FightIsEnd = true; }},
        {"next fight", [](C_Fight& f, BaseMan&) { f.EnemyLv += 1; }},
    };
    for (const Case& c : dropped) {
        SCOPED_TRACE(c.name);
        fresh();
        learn(u, "远古抗体");
        hit(u, e, DamKind::Big, 1000);
        // The change comes after the hit has been scheduled, so the conditions have to be tested
        // when the delayed step fires and not when it is set up.
        c.before(t.game(), *u);
        t.seconds(2.1);
        EXPECT_EQ(u->Hp, 899);
    }
}

// A side effect that kills ends the fight once, and the interrupted hit does nothing further: no damage,
// no more modifier entries, no after-damage triggers.
TEST_F(DamageModifierTest, SideEffectThatKillsEndsTheFightOnce) {
    // The attacker's reckless attack kills the attacker: one loss.
    t->EnemyLv = 3;
    // Learning order matters: modifiers run in this order, so "增伤" would come after the fatal step
    // of "鲁莽攻击" and its missing entry shows that the chain stopped.
    learn(u, "鲁莽攻击");
    learn(u, "增伤");
    learn(e, "岩石身躯");
    // Learned last, so that Skills.back() below finds it; its SpellCount shows whether the
    // after-damage triggers ran.
    learn(e, "坚毅之躯");
    // A failed level 1 "鲁莽攻击" costs 4, exactly the life left, so the attacker dies while its own
    // hit is still being worked out.
    u->Hp = 4;
    const int gold = t->tGold;
    hit(e, u, DamKind::Attack, 10, {kNoCrt, 70, kNoDodge});
    EXPECT_TRUE(t->FightIsEnd);
    EXPECT_FALSE(u->isLive);
    // A loss pays 12 gold per enemy level, 36 at level 3. Ending the fight twice would pay 72.
    EXPECT_EQ(t->tGold, gold + 12 * 3) << "exactly one loss";
    EXPECT_EQ(t->EnemyLv, 3) << "no win";
    EXPECT_EQ(e->Hp, 900);
    EXPECT_EQ(e->Skills.back()->SpellCount, 0) << "no after-being-damaged trigger";
    EXPECT_EQ(entry(0, CensusKind::Other, "增伤"), nullptr);
    EXPECT_EQ(entry(1, CensusKind::Other, "岩石身躯"), nullptr);

    // The defender's reflection kills the attacker: one win.
    fresh();
    // "完美反射" is learned before "岩石身躯", so the kill falls between the two and the second must write
    // nothing.
    learn(u, "完美反射");
    learn(u, "岩石身躯");
    learn(e, "增伤");
    // The reflected 60 exceeds this life, so the attacker falls before its hit lands and the
    // defender keeps all 900, without even the usual loss of 1.
    e->Hp = 50;
    hit(u, e, DamKind::Attack, 60, {kNoCrt, 17, kNoDodge});
    EXPECT_FALSE(e->isLive);
    EXPECT_EQ(t->EnemyLv, 1) << "exactly one win";
    EXPECT_EQ(u->Hp, 900);
    EXPECT_EQ(entry(0, CensusKind::Other, "岩石身躯"), nullptr);
}

}  // namespace
