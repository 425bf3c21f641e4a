// The after-being-damaged family: every member's effect and statistics; routing by damage
// kind; the hit counters, the once-per-fight heal and the delayed poison.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/factory.h"
#include "support/skill_fixture.h"

namespace {

// The enemy (e) hits the player (u), who owns the skills under test and has room to heal.
class AfterBeingDamagedTest : public SkillTest {
protected:
    AfterBeingDamagedTest() : SkillTest({.playerHp = 500}) {}

    // One poison tick of `amount` on the player, credited to the enemy.
    void poisonTick(int amount) {
        // The stack is assigned, not added to, so each call deals exactly `amount` whatever an
        // earlier tick left. In the call below the one who suffers comes first and the one
        // credited second.
        u->Buffs[asInt(BuffSlot::Poison)] = amount;
        t->OneDuDam(u, e);
    }
};

TEST_F(AfterBeingDamagedTest, EveryMemberOnAnOrdinaryAttack) {
    using enum CensusKind;
    struct Case {
        const char* name;
        int lv;
        // These are the draws of the member under test. A chance member fires when its draw is
        // below its limit, so its rows come in pairs around that limit: "吵醒" acts on 11 and not on
        // 12. An empty list means that the member draws nothing.
        std::vector<int> draws;
        Prepare setup;
        Values change;  // every value that changes, the hit of 10 on the player included
        // An empty list means that the member must leave no statistics line at all.
        std::vector<CensusLine> lines;
    };
    const auto none = [](BaseMan&, BaseMan&) {};
    // Higher levels do not all grow alike, so some members have a second firing row: "受伤回血" goes
    // from 7 at level 1 to 42 at level 5, six times as much, while "针刺" deals just 7 at level 7. A
    // change to how a level turns into an amount shows up here first.
    const std::vector<Case> cases = {
        {"吵醒", 1, {11}, none, {{"u.Hp", -10}, {"u.Power", 1}}, {{Other, 1, "提升1.5秒攻击"}}},
        {"吵醒", 1, {12}, none, {{"u.Hp", -10}}, {}},
        {"黏液身躯", 1, {34}, none, {{"u.Hp", -10}, {"e.AttCD", -1}}, {{Other, 1, "降低对方2秒攻速"}}},
        {"黏液身躯", 3, {0}, none, {{"u.Hp", -10}, {"e.AttCD", -3}}, {{Other, 3, "降低对方2秒攻速"}}},
        {"黏液身躯", 1, {35}, none, {{"u.Hp", -10}}, {}},
        {"淤泥身躯", 1, {19}, none, {{"u.Hp", -10}, {"e.AttCD", -1}}, {{Other, 1, "降低对方2秒攻速"}}},
        {"淤泥身躯", 1, {20}, none, {{"u.Hp", -10}}, {}},
        {"针刺", 1, {19}, none, {{"u.Hp", -10}, {"e.Hp", -1}}, {{Damage, 1, ""}}},
        {"针刺", 7, {0}, none, {{"u.Hp", -10}, {"e.Hp", -7}}, {{Damage, 7, ""}}},
        {"针刺", 1, {20}, none, {{"u.Hp", -10}}, {}},
        {"受伤回血", 1, {29}, none, {{"u.Hp", -10 + 7}}, {{Heal, 7, ""}}},
        {"受伤回血", 5, {0}, none, {{"u.Hp", -10 + 42}}, {{Heal, 42, ""}}},
        {"受伤回血", 1, {30}, none, {{"u.Hp", -10}}, {}},
        {"反伤", 1, {29}, none, {{"u.Hp", -10}, {"e.Hp", -7}}, {{Damage, 7, ""}}},
        {"反伤", 5, {0}, none, {{"u.Hp", -10}, {"e.Hp", -42}}, {{Damage, 42, ""}}},
        {"反伤", 1, {30}, none, {{"u.Hp", -10}}, {}},
        {"激怒", 1, {9}, none, {{"u.Hp", -10}, {"u.Power", 1}}, {{Other, 1, "持续2秒的攻击力"}}},
        {"激怒", 5, {0}, none, {{"u.Hp", -10}, {"u.Power", 6}}, {{Other, 6, "持续2秒的攻击力"}}},
        {"激怒", 1, {10}, none, {{"u.Hp", -10}}, {}},
        {"反击", 1, {16}, none, {{"u.Hp", -10}, {"u.Energy", 4}, {"e.Energy", 1}}, {{Other, 1, "额外攻击"}}},
        {"反击", 1, {17}, none, {{"u.Hp", -10}}, {}},
        {"警觉", 1, {}, none, {{"u.Hp", -10}, {"u.Evd", 1}}, {{Other, 1, "在1.5秒内提升闪避"}}},
        {"警觉", 5, {}, none, {{"u.Hp", -10}, {"u.Evd", 6}}, {{Other, 6, "在1.5秒内提升闪避"}}},
        // A critical rate of 100 makes the forced critical draw hit: 10 becomes 25.
        {"被暴回血",
         1,
         {},
         [](BaseMan&, BaseMan& e) { e.Crt = 100; },
         {{"u.Hp", -25 + 20}},
         {{Heal, 20, ""}}},
        {"被暴回血",
         2,
         {},
         [](BaseMan&, BaseMan& e) { e.Crt = 100; },
         {{"u.Hp", -25 + 40}},
         {{Heal, 40, ""}}},
        {"被暴回血", 1, {}, none, {{"u.Hp", -10}}, {}},
        {"反震", 1, {7}, none, {{"u.Hp", -10}, {"e.Stun", 12}}, {{Other, 1, "触发次数"}}},
        // A running stun is lengthened.
        {"反震",
         2,
         {0},
         [](BaseMan&, BaseMan& e) { e.XuanYun = 0.5; },
         {{"u.Hp", -10}, {"e.Stun", 24}},
         {{Other, 1, "触发次数"}}},
        {"反震", 1, {8}, none, {{"u.Hp", -10}}, {}},
        {"修补匠", 1, {69}, none, {{"u.Hp", -10}, {"u.Armour", 1}}, {{Other, 1, "获得护甲"}}},
        {"修补匠", 1, {70}, none, {{"u.Hp", -10}}, {}},
        {"皮肤涂毒", 1, {84}, none, {{"u.Hp", -10}, {"e.Poison", 1}}, {{Other, 1, "施加中毒"}}},
        {"皮肤涂毒", 5, {0}, none, {{"u.Hp", -10}, {"e.Poison", 6}}, {{Other, 6, "施加中毒"}}},
        {"皮肤涂毒", 1, {85}, none, {{"u.Hp", -10}}, {}},
        {"受伤痊愈", 1, {19}, none, {{"u.Hp", -10 + 6}}, {{Heal, 6, ""}}},
        {"受伤痊愈", 5, {0}, none, {{"u.Hp", -10 + 36}}, {{Heal, 36, ""}}},
        {"受伤痊愈", 1, {20}, none, {{"u.Hp", -10}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.name << " Lv " << c.lv << " draws " << testing::PrintToString(c.draws));
        // The hit is handed over as a function, so the helper decides when it lands, after the
        // case's setup has been applied.
        expectMemberCase(c.name, c.lv, c.setup, c.change, c.lines,
                         [&] { landedHit(u, e, DamKind::Attack, 10, c.draws); });
    }
}

TEST_F(AfterBeingDamagedTest, OnlyShouShangQuanYuAndFuChouFanJiSeeOtherDamageKinds) {
    for (DamKind kind : {DamKind::Big, DamKind::Skill, DamKind::Poison}) {
        SCOPED_TRACE(testing::Message() << "damage kind " << asInt(kind));
        // Every damage kind needs new fighters, as a hit counter carried over from the last round
        // would spoil the counts below.
        fresh();
        learnAllOfType(u, SkillType::AfterBeDam);
        // The family has 19 members: the 14 in the table above and the 5 with tests of their own
        // below. A new member breaks this count and needs a decision on which damage kinds it
        // sees.
        ASSERT_EQ(u->Skills.size(), 19u);
        // Below 15 % after the hit: "回光返照" would heal if it were reached.
        u->Hp = 140;
        landedHit(u, e, kind, 10, {0});
        // One more value is queued after the hit. A pending count of 1 then shows that the hit
        // used up the single 0 it was given.
        push({0});
        EXPECT_EQ(t.random().pending(), 1u);
        // 140 - 10 leaves 130, and "受伤痊愈" at level 1 heals 6.
        EXPECT_EQ(u->Hp, 130 + 6);
        // "复仇反击" counts this hit but is far from its 30th, so it has a count and still no
        // statistics line.
        for (const SkillPtr& s : u->Skills)
            EXPECT_EQ(s->SpellCount, s->Name == "复仇反击" ? 1 : 0) << s->Name;
        for (const SkillPtr& s : u->Skills) {
            // Every kind is looked up for every skill, so a line filed under a wrong kind fails as
            // well as a missing one.
            for (CensusKind k : kAllCensusKinds)
                EXPECT_EQ(entry(0, k, s->Name) != nullptr, s->Name == "受伤痊愈" && k == CensusKind::Heal)
                    << s->Name;
        }
    }
}

TEST_F(AfterBeingDamagedTest, KillingAndShieldedHitsFireNothing) {
    learnAllOfType(u, SkillType::AfterBeDam);
    u->Buffs[asInt(BuffSlot::HolyShield)] = 1;
    // A 0 would make any chance member fire. It is queued before the hit, so finding it still
    // there shows that no member drew at all.
    push({0});
    hit(u, e, DamKind::Attack, 10);
    EXPECT_EQ(t.random().pending(), 1u);
    EXPECT_EQ(u->Hp, 500);
    for (const SkillPtr& s : u->Skills)
        EXPECT_EQ(s->SpellCount, 0) << s->Name;

    // The killing hit: "警觉" acts without a chance and would have written its line.
    t.random().clear();
    // Health equal to the damage leaves exactly 0, which already counts as dead.
    u->Hp = 10;
    landedHit(u, e, DamKind::Attack, 10);
    EXPECT_FALSE(u->isLive);
    for (const SkillPtr& s : u->Skills)
        EXPECT_EQ(s->SpellCount, 0) << s->Name;
    EXPECT_EQ(entry(0, CensusKind::Other, "警觉"), nullptr);
}

TEST_F(AfterBeingDamagedTest, HitCountersActOnEveryNthCountedHit) {
    struct Case {
        const char* name;
        int n;
        CensusKind kind;  // statistics kind of the member's line
        int amount;
    };
    const std::vector<Case> cases = {{"应急治疗", 10, CensusKind::Heal, 30},
                                     {"应急护盾", 25, CensusKind::Other, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Each round costs 30 health, up to 51 rounds or 1530 in all, which the usual 500 would
        // not survive.
        u->HpMax = u->Hp = 5000;
        const SkillPtr s = learn(u, c.name, 1);
        // The loop passes two full counts and one hit more, so it sees the member act, start again
        // and act a second time.
        for (int i = 1; i <= 2 * c.n + 1; ++i) {
            landedHit(u, e, DamKind::Attack, 10);
            // Damage of other kinds is not counted.
            landedHit(u, e, DamKind::Skill, 10);
            poisonTick(10);
            // The whole division steps up only on each nth attack: with n = 10 the healed total is
            // 0 after attack 9, 30 after 10 and 60 after 20.
            EXPECT_EQ(amountOf(0, c.kind, c.name), (i / c.n) * c.amount) << "after ordinary attack " << i;
        }
        // The count went back to 0 on attack 2n, so the one extra attack leaves 1. The skill and
        // poison damage mixed in would have raised it.
        EXPECT_EQ(s->SpellCount, 1);
    }
}

TEST_F(AfterBeingDamagedTest, FuChouFanJiCountsEveryKindAndStrikesTheCreditedFighter) {
    const SkillPtr s = learn(u, "复仇反击", 1);
    u->HpMax = u->Hp = 5000;
    for (int i = 1; i <= 29; ++i) {
        // The remainder takes the four damage kinds in turn, so each of them adds to the same
        // count, and the 29 hits stop just short of the limit.
        switch (i % 4) {
            case 0:
                landedHit(u, e, DamKind::Attack, 10);
                break;
            case 1:
                landedHit(u, e, DamKind::Big, 10);
                break;
            case 2:
                landedHit(u, e, DamKind::Skill, 10);
                break;
            default:
                poisonTick(10);
                break;
        }
    }
    EXPECT_EQ(s->SpellCount, 29);
    // 900 is the enemy's health at the start: nothing has struck back yet.
    EXPECT_EQ(e->Hp, 900);
    // The 30th is a poison tick: the counter-damage goes to the fighter credited with the poison.
    poisonTick(10);
    EXPECT_EQ(s->SpellCount, 0);
    // 900 - 80 = 820. The count is back at 0, so the next strike needs another 30 hits.
    EXPECT_EQ(e->Hp, 820);
    EXPECT_EQ(amountOf(0, CensusKind::Damage, "复仇反击"), 80);
}

TEST_F(AfterBeingDamagedTest, CounterDamageIsSkillDamage) {
    learn(u, "针刺", 1);
    learn(e, "受伤痊愈", 1);
    learn(e, "反伤", 1);
    learn(e, "针刺", 1);
    // The enemy starts well below full health, so a heal can show. Its "反伤" and "针刺" would answer
    // an ordinary attack; they must stay silent for counter-damage.
    e->Hp = 500;
    // The pipeline's two draws, "针刺" of the player, then only "受伤痊愈" of the enemy.
    landedHit(u, e, DamKind::Attack, 10, {0, 0});
    push({0});
    EXPECT_EQ(t.random().pending(), 1u);
    // "针刺" takes 1 and "受伤痊愈" gives 6, which makes 505. The enemy's skills see the counter-damage,
    // but only the one that accepts skill damage acts.
    EXPECT_EQ(e->Hp, 500 - 1 + 6);
}

TEST_F(AfterBeingDamagedTest, FanJiAnswersAndCanBeAnswered) {
    learn(u, "反击", 1);
    learn(e, "反击", 1);
    landedHit(u, e, DamKind::Attack, 10, {0});
    // The player's answer lands on the enemy 0.7 s later and draws the enemy's answer, which misses.
    push({kNoCrt, kNoDodge, 16});
    // 0.8 s is just past the delay of one answer, so this step lands the player's answer and not
    // yet the enemy's. The 16 is the highest draw on which "反击" fires, so the enemy answers in
    // turn.
    t.seconds(0.8);
    // These must be queued before the enemy's answer lands. The 17 is the first draw on which "反击"
    // fails, which ends an exchange that could otherwise go on.
    push({kNoCrt, kNoDodge, 17});
    t.seconds(0.8);
    EXPECT_TRUE(t.random().empty());
    EXPECT_EQ(amountOf(0, CensusKind::Other, "反击"), 1);
    EXPECT_EQ(amountOf(1, CensusKind::Other, "反击"), 1);
    // An answer is an ordinary attack for the striker's power, with neither a critical hit nor a
    // dodge.
    EXPECT_EQ(e->Hp, 900 - u->Power);
    EXPECT_EQ(u->Hp, 500 - 10 - e->Power);
}

TEST_F(AfterBeingDamagedTest, HuiGuangFanZhaoOncePerFightAfterAnOrdinaryAttack) {
    const SkillPtr s = learn(u, "回光返照", 1);
    // The limit of 15 % is therefore 150 health, and it is compared with the health left after the
    // hit: 200 - 20 = 180 is still above it.
    u->HpMax = 1000;

    // Above 15 % after the hit: nothing.
    u->Hp = 200;
    landedHit(u, e, DamKind::Attack, 20);
    EXPECT_EQ(u->Hp, 180);
    EXPECT_EQ(s->SpellCount, 0);

    // Poison below 15 % is not looked at; the next ordinary attack is.
    u->Hp = 160;
    poisonTick(20);
    EXPECT_EQ(u->Hp, 140);
    EXPECT_EQ(s->SpellCount, 0);
    // 140 - 10 = 130 is below 150, so the heal of 250 comes on top of the damage of this same hit.
    landedHit(u, e, DamKind::Attack, 10);
    EXPECT_EQ(u->Hp, 130 + 250);
    EXPECT_EQ(s->SpellCount, 1);
    EXPECT_EQ(amountOf(0, CensusKind::Heal, "回光返照"), 250);

    // Once per fight.
    u->Hp = 100;
    // 90 is below the limit again, but the skill has already acted in this fight.
    landedHit(u, e, DamKind::Attack, 10);
    EXPECT_EQ(u->Hp, 90);
    EXPECT_EQ(amountOf(0, CensusKind::Heal, "回光返照"), 250);
}

TEST_F(AfterBeingDamagedTest, DuDianXinPoisonsTheAttackerInTwoStepsThatStopWithTheFight) {
    learn(u, "毒点心", 2);
    landedHit(u, e, DamKind::Attack, 10, {29});
    // The first dose arrives within one frame of the hit, at twice the skill's level: 4 at level
    // 2. The second, equally large, follows about a second later.
    t.frames(1);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 4);
    t.seconds(1.1);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 8);
    EXPECT_EQ(amountOf(0, CensusKind::Other, "毒点心"), 8);
    EXPECT_EQ(entry(0, CensusKind::Other, "毒点心")->otherInfo, "施加中毒");

    fresh();
    learn(u, "毒点心", 1);
    landedHit(u, e, DamKind::Attack, 10, {29});
    t.frames(1);
    // The fight ends between the two doses. The first 2 points stay, and the second dose, which
    // would make 4, is dropped.
    t->FightIsEnd = true;
    t.seconds(1.1);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 2);

    fresh();
    learn(u, "毒点心", 1);
    landedHit(u, e, DamKind::Attack, 10, {30});
    // A draw of 30 fails where 29 fired. The wait is long enough for both doses, so the 0 shows
    // that neither was scheduled.
    t.seconds(1.5);
    EXPECT_EQ(e->Buffs[asInt(BuffSlot::Poison)], 0);
}

}  // namespace
