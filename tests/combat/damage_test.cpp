// The damage pipeline, healing against grievous wound, and energy with the big attack.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/skill_fixture.h"

namespace {

// Two default fighters in a running fight with no clocks: the player (u) and the enemy (e).
using DamageTest = SkillTest;

TEST_F(DamageTest, PipelineSteps) {
    struct Case {
        const char* name;
        int kind, amount;
        int atkCrt, atkEvd, defCrt, defEvd, armour, shield;
        std::vector<int> draws;  // critical roll, then dodge roll (normal attacks only)
        int loss, armourAfter, shieldAfter;
        int attackLine, bigLine;  // statistics of the attacker's side, -1 for no line
    };
    const std::vector<Case> cases = {
        {"critical: 40 against 20 is a 30 % chance, hit",
         0,
         100,
         40,
         0,
         20,
         0,
         0,
         0,
         {29, 0},
         250,
         0,
         0,
         250,
         -1},
        {"critical: 40 against 20, missed at 30", 0, 100, 40, 0, 20, 0, 0, 0, {30, 0}, 100, 0, 0, 100, -1},
        {"critical above 100 multiplies by 3.0 at 150",
         0,
         100,
         150,
         0,
         0,
         0,
         0,
         0,
         {99, 0},
         300,
         0,
         0,
         300,
         -1},
        {"evasion 100 keeps 80 %, not dodged at 80", 0, 100, 0, 0, 0, 100, 0, 0, {0, 80}, 80, 0, 0, 100, -1},
        {"evasion 100 dodges below 80: exactly 1", 0, 100, 0, 0, 0, 100, 0, 0, {0, 79}, 1, 0, 0, 100, -1},
        {"attacker evasion 40 lowers the dodge chance to 60",
         0,
         100,
         0,
         40,
         0,
         100,
         0,
         0,
         {0, 60},
         80,
         0,
         0,
         100,
         -1},
        {"evasion counted after the critical line",
         0,
         100,
         40,
         0,
         0,
         100,
         0,
         0,
         {39, 99},
         200,
         0,
         0,
         250,
         -1},
        {"armour 30 absorbs 30 and loses 4", 0, 100, 0, 0, 0, 0, 30, 0, {0, 0}, 70, 26, 0, 100, -1},
        {"armour larger than the hit: 1, armour loses 21",
         0,
         50,
         0,
         0,
         0,
         0,
         200,
         0,
         {0, 0},
         1,
         179,
         0,
         50,
         -1},
        {"a dodged hit still wears armour", 0, 100, 0, 0, 0, 50, 10, 0, {0, 0}, 1, 8, 0, 100, -1},
        {"holy shield cancels a normal attack", 0, 100, 40, 0, 0, 0, 30, 1, {}, 0, 30, 0, -1, -1},
        {"skill damage ignores shield, critical, evasion, armour",
         2,
         100,
         200,
         0,
         0,
         100,
         30,
         1,
         {},
         100,
         30,
         1,
         -1,
         -1},
        {"big attack ignores armour and is counted", 1, 293, 200, 0, 0, 100, 30, 1, {}, 293, 30, 1, -1, 293},
        {"poison ignores armour", 3, 20, 0, 0, 0, 100, 30, 0, {}, 20, 30, 0, -1, -1},
        {"a hit of 0 deals 1", 2, 0, 0, 0, 0, 0, 0, 0, {}, 1, 0, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        u->Crt = c.atkCrt;
        u->Evd = c.atkEvd;
        e->Crt = c.defCrt;
        e->Evd = c.defEvd;
        e->Buffs[kBuffArmour] = c.armour;
        e->Buffs[kBuffHolyShield] = c.shield;
        push(c.draws);
        // A sentinel: it must still be waiting afterwards, so the hit drew exactly the forced values.
        push({0});

        hit(e, u, c.kind, c.amount);

        EXPECT_EQ(t.random().pending(), 1u);
        EXPECT_EQ(e->Hp, 900 - c.loss);
        EXPECT_EQ(e->Buffs[kBuffArmour], c.armourAfter);
        EXPECT_EQ(e->Buffs[kBuffHolyShield], c.shieldAfter);
        EXPECT_EQ(amountOf(0, kCensusDamage, "普通攻击", -1), c.attackLine);
        EXPECT_EQ(amountOf(0, kCensusDamage, "大招", -1), c.bigLine);
        EXPECT_TRUE(t->DamageCensus_3.empty());
        EXPECT_EQ(u->Hp, 900);
    }
}

TEST_F(DamageTest, NoHitAfterTheFightOrOnTheDead) {
    t->FightIsEnd = true;
    hit(e, u, kDamSkill, 100);
    EXPECT_EQ(e->Hp, 900);

    t->FightIsEnd = false;
    e->isLive = false;
    hit(e, u, kDamSkill, 100);
    EXPECT_EQ(e->Hp, 900);
}

TEST_F(DamageTest, KillingBlowEndsTheFightOnce) {
    e->Hp = 50;
    hit(e, u, kDamSkill, 80);
    EXPECT_EQ(e->Hp, 0);
    EXPECT_FALSE(e->isLive);
    EXPECT_TRUE(t->FightIsEnd);
    EXPECT_EQ(t->EnemyLv, 1);

    // The fight is over: a hit on the player (the old record or the restored one) changes nothing.
    const int gold = t->tGold;
    hit(u, e, kDamSkill, 5000);
    hit(t->tFighter[0], e, kDamSkill, 5000);
    EXPECT_EQ(u->Hp, 900);
    EXPECT_EQ(t->tFighter[0]->Hp, 900);
    EXPECT_EQ(t->tGold, gold);
    EXPECT_EQ(t->EnemyLv, 1);
}

TEST_F(DamageTest, PlayerDeathLoses) {
    t->EnemyLv = 3;
    const int gold = t->tGold;
    hit(u, e, kDamSkill, 5000);
    EXPECT_TRUE(t->FightIsEnd);
    EXPECT_FALSE(u->isLive);
    EXPECT_EQ(t->tGold, gold + (0 * 2 + 12) * 3);
    EXPECT_EQ(t->EnemyLv, 3);
}

TEST_F(DamageTest, RecordNoLongerInTheFightIsStillHit) {
    const ManPtr old = e;
    const ManPtr next = t.fighter(1);
    hit(old, u, kDamSkill, 100);
    EXPECT_EQ(old->Hp, 800);
    EXPECT_EQ(next->Hp, 900);
}

TEST_F(DamageTest, HealAgainstGrievousWound) {
    struct Case {
        int hp, wound, heal;
        int hpAfter, woundAfter;
    };
    const std::vector<Case> cases = {
        {500, 50, 30, 500, 20},  // absorbed whole
        {500, 50, 80, 530, 0},   // the wound is cleared, the rest heals
        {500, 50, 50, 500, 0},   // exactly absorbed
        {890, 0, 50, 900, 0},    // stops at the maximum
        {500, 0, 0, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heal " << c.heal << " against wound " << c.wound);
        u->Hp = c.hp;
        u->Buffs[kBuffWound] = c.wound;
        t->HealHP(u, c.heal);
        EXPECT_EQ(u->Hp, c.hpAfter);
        EXPECT_EQ(u->Buffs[kBuffWound], c.woundAfter);
    }

    t->FightIsEnd = true;
    u->Hp = 100;
    u->Buffs[kBuffWound] = 5;
    t->HealHP(u, 50);
    EXPECT_EQ(u->Hp, 100);
    EXPECT_EQ(u->Buffs[kBuffWound], 5);
}

TEST_F(DamageTest, NegativeHealAddsNoWound) {
    u->Hp = 500;
    t->HealHP(u, -30);
    EXPECT_EQ(u->Hp, 500);
    EXPECT_EQ(u->Buffs[kBuffWound], 0);
}

TEST_F(DamageTest, EnergyReleasesOneBigAttackPerChange) {
    const int big = 7 * u->Power + 230;

    u->Energy = 990;
    t->ChangeEnergy(u, 20);
    EXPECT_EQ(u->Energy, 360);
    t.seconds(0.9);
    EXPECT_EQ(e->Hp, 900) << "the big attack flies for a whole second";
    t.seconds(0.2);
    EXPECT_EQ(e->Hp, 900 - big);
    EXPECT_EQ(amountOf(0, kCensusDamage, "大招", -1), big);

    e->Hp = 900;
    u->Energy = 0;
    t->ChangeEnergy(u, 2000);
    EXPECT_EQ(u->Energy, 1350);
    t.seconds(1.1);
    EXPECT_EQ(e->Hp, 900 - big);
    t->ChangeEnergy(u, 0);
    EXPECT_EQ(u->Energy, 700);
    t.seconds(1.1);
    EXPECT_EQ(e->Hp, 900 - 2 * big);

    t->ChangeEnergy(u, 299);
    EXPECT_EQ(u->Energy, 999);
    t.seconds(1.1);
    EXPECT_EQ(e->Hp, 900 - 2 * big);
}

TEST_F(DamageTest, BigAttackLandsInALaterFightButANormalAttackDoesNot) {
    auto normal = std::make_shared<BaseDam>();
    normal->HowDam = 50;
    auto big = std::make_shared<BaseDam>();
    big->Type = kDamBig;
    big->HowDam = 300;
    t->ManAttackOtherMan(u, e, normal);
    t->ManAttackOtherMan_BigAtt(u, e, big);
    t->EnemyLv += 1;
    t.seconds(1.2);
    EXPECT_EQ(e->Hp, 600);
}

TEST_F(DamageTest, NormalAttackFlightTimeWithOrWithoutTheFightScreen) {
    for (bool screen : {true, false}) {
        SCOPED_TRACE(screen ? "projectile on the fight canvas" : "no attack template");
        fresh();
        if (!screen) t->pf_Attack = nullptr;
        auto dam = std::make_shared<BaseDam>();
        dam->HowDam = 50;
        t->ManAttackOtherMan(u, e, dam);
        t.seconds(0.65);
        EXPECT_EQ(e->Hp, 900);
        t.seconds(0.1);
        EXPECT_EQ(e->Hp, 850);
        EXPECT_EQ(dam->HowDam, 50) << "the record in flight is never changed by the pipeline";
    }
}

TEST_F(DamageTest, ProjectilesAreCosmetic) {
    ASSERT_TRUE(t->image_Fight);
    ASSERT_TRUE(t->pf_Attack);
    platform::Node& canvas = *t->image_Fight;
    const std::size_t before = canvas.children().size();
    const auto* original = t->pf_Attack->find("sound")->as<platform::Sound>();
    ASSERT_TRUE(original);
    push({0});

    auto normal = std::make_shared<BaseDam>();
    normal->HowDam = 1;
    auto big = std::make_shared<BaseDam>();
    big->Type = kDamBig;
    big->HowDam = 1;
    t->ManAttackOtherMan(u, e, normal);
    t->ManAttackOtherMan_BigAtt(e, u, big);
    EXPECT_EQ(t.random().pending(), 1u) << "launching draws nothing from the gameplay stream";

    ASSERT_EQ(canvas.children().size(), before + 2);
    platform::Node& shot = *canvas.children()[before];
    platform::Node& bigShot = *canvas.children()[before + 1];
    EXPECT_EQ(shot.scale, (platform::Vec2{1, 1}));
    EXPECT_TRUE(shot.position == C_Fight::Vector2_Man_Att[0] || shot.position == C_Fight::Vector2_Man_Att[1]);
    const auto* sound = shot.find("sound")->as<platform::Sound>();
    EXPECT_TRUE(sound->playing());
    EXPECT_FLOAT_EQ(sound->volume(), std::max(0.0f, original->volume() - 0.2f));
    EXPECT_GE(sound->pitch(), 0.8f);
    EXPECT_LE(sound->pitch(), 1.2f);

    EXPECT_EQ(bigShot.scale, (platform::Vec2{2, 2}));
    EXPECT_EQ(bigShot.tint, (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(bigShot.position, C_Fight::Vector2_Man[1]);
    const auto* bigSound = bigShot.find("sound")->as<platform::Sound>();
    EXPECT_FLOAT_EQ(bigSound->pitch(), -1.0f);
    EXPECT_FLOAT_EQ(bigSound->volume(), original->volume());

    t.frames(3);
    EXPECT_NE(shot.rotation, 0.0f) << "the projectile spins in flight";

    // Both land (the big one a little later), then vanish a tenth of a second after landing.
    const std::string name = t->pf_Attack->name;
    const auto inFlight = [&] {
        return std::count_if(canvas.children().begin(), canvas.children().end(),
                             [&](const auto& child) { return child->name == name; });
    };
    EXPECT_EQ(inFlight(), 2);
    t.seconds(1.2);
    EXPECT_EQ(inFlight(), 0);
    EXPECT_EQ(e->Hp, 899);
    EXPECT_EQ(u->Hp, 899);
}

}  // namespace
