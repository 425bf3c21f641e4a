// The damage pipeline, healing against grievous wound, and energy with the big attack.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/skill_fixture.h"
#include "support/sprites.h"

namespace {

// Two default fighters in a running fight with no clocks: the player (u) and the enemy (e).
using DamageTest = SkillTest;

TEST_F(DamageTest, PipelineSteps) {
    // One hit through the pipeline: what the fighters bring, the draws forced for it, what it leaves.
    struct Case {
        // A case names only what differs from a plain normal attack of 100 between fighters
        // without critical, evasion, armour or shield.
        const char* name;
        DamKind kind = DamKind::Attack;
        int amount = 100;
        int atkCrt = 0, atkEvd = 0, defCrt = 0, defEvd = 0, armour = 0, shield = 0;
        std::vector<int> draws{};  // critical roll, then dodge roll (normal attacks only)
        int loss = 0, armourAfter = 0, shieldAfter = 0;
        // The statistics take the amount after the critical and before evasion and armour, so a
        // dodged hit of 100 costs 1 life but is counted as 100.
        int attackLine = -1, bigLine = -1;  // statistics of the attacker's side, -1 for no line
    };
    // The chances fit the attacker's value less half the defender's for criticals, 40 - 20 / 2 =
    // 30, and half the attacker's evasion taken off the dodge chance, 80 - 40 / 2 = 60. A roll
    // succeeds below the chance, so 29 is critical and 30 is not. Armour lost fits a tenth plus
    // one: 30 loses 4, 200 loses 21 and 10 loses 2. The order shows in 100 * 2.5 = 250, counted,
    // and then 250 * 0.8 = 200 lost.
    const std::vector<Case> cases = {
        {.name = "critical: 40 against 20 is a 30 % chance, hit",
         .atkCrt = 40,
         .defCrt = 20,
         .draws = {29, 0},
         .loss = 250,
         .attackLine = 250},
        {.name = "critical: 40 against 20, missed at 30",
         .atkCrt = 40,
         .defCrt = 20,
         .draws = {30, 0},
         .loss = 100,
         .attackLine = 100},
        {.name = "critical above 100 multiplies by 3.0 at 150",
         .atkCrt = 150,
         .draws = {99, 0},
         .loss = 300,
         .attackLine = 300},
        {.name = "evasion 100 keeps 80 %, not dodged at 80",
         .defEvd = 100,
         .draws = {0, 80},
         .loss = 80,
         .attackLine = 100},
        {.name = "evasion 100 dodges below 80: exactly 1",
         .defEvd = 100,
         .draws = {0, 79},
         .loss = 1,
         .attackLine = 100},
        {.name = "evasion 160 keeps 20 % (19: 1 - 0.8 is just below 0.2), the cap",
         .defEvd = 160,
         .draws = {0, 80},
         .loss = 19,
         .attackLine = 100},
        {.name = "evasion 200 keeps no less than at 160",
         .defEvd = 200,
         .draws = {0, 80},
         .loss = 19,
         .attackLine = 100},
        {.name = "attacker evasion 40 lowers the dodge chance to 60",
         .atkEvd = 40,
         .defEvd = 100,
         .draws = {0, 60},
         .loss = 80,
         .attackLine = 100},
        {.name = "evasion counted after the critical line",
         .atkCrt = 40,
         .defEvd = 100,
         .draws = {39, 99},
         .loss = 200,
         .attackLine = 250},
        {.name = "armour 30 absorbs 30 and loses 4",
         .armour = 30,
         .draws = {0, 0},
         .loss = 70,
         .armourAfter = 26,
         .attackLine = 100},
        {.name = "armour larger than the hit: 1, armour loses 21",
         .amount = 50,
         .armour = 200,
         .draws = {0, 0},
         .loss = 1,
         .armourAfter = 179,
         .attackLine = 50},
        {.name = "a dodged hit still wears armour",
         .defEvd = 50,
         .armour = 10,
         .draws = {0, 0},
         .loss = 1,
         .armourAfter = 8,
         .attackLine = 100},
        {.name = "holy shield cancels a normal attack",
         .atkCrt = 40,
         .armour = 30,
         .shield = 1,
         .loss = 0,
         .armourAfter = 30},
        {.name = "skill damage ignores shield, critical, evasion, armour",
         .kind = DamKind::Skill,
         .atkCrt = 200,
         .defEvd = 100,
         .armour = 30,
         .shield = 1,
         .loss = 100,
         .armourAfter = 30,
         .shieldAfter = 1},
        {.name = "big attack ignores armour and is counted",
         .kind = DamKind::Big,
         .amount = 293,
         .atkCrt = 200,
         .defEvd = 100,
         .armour = 30,
         .shield = 1,
         .loss = 293,
         .armourAfter = 30,
         .shieldAfter = 1,
         .bigLine = 293},
        {.name = "poison ignores armour",
         .kind = DamKind::Poison,
         .amount = 20,
         .defEvd = 100,
         .armour = 30,
         .loss = 20,
         .armourAfter = 30},
        {.name = "a hit of 0 deals 1", .kind = DamKind::Skill, .amount = 0, .loss = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts both fighters back to 900 life with empty statistics, so that no case sees the
        // life, armour or lines the one before left.
        fresh();
        u->Crt = c.atkCrt;
        u->Evd = c.atkEvd;
        e->Crt = c.defCrt;
        e->Evd = c.defEvd;
        e->Buffs[asInt(BuffSlot::Armour)] = c.armour;
        e->Buffs[asInt(BuffSlot::HolyShield)] = c.shield;
        // Cases without draws require that the pipeline rolls nothing: skill, big attack and
        // poison damage, and the normal attack cancelled by the shield.
        push(c.draws);
        // A sentinel: it must still be waiting afterwards, so the hit drew exactly the forced values.
        push({0});

        hit(e, u, c.kind, c.amount);

        // A roll too many would take the sentinel and leave 0 pending, and a roll too few would
        // leave 2.
        EXPECT_EQ(t.random().pending(), 1u);
        EXPECT_EQ(e->Hp, 900 - c.loss);
        EXPECT_EQ(e->Buffs[asInt(BuffSlot::Armour)], c.armourAfter);
        EXPECT_EQ(e->Buffs[asInt(BuffSlot::HolyShield)], c.shieldAfter);
        // The last argument is what amountOf gives when there is no such line, which keeps a
        // missing line apart from one with an amount of 0.
        EXPECT_EQ(amountOf(0, CensusKind::Damage, "普通攻击", -1), c.attackLine);
        EXPECT_EQ(amountOf(0, CensusKind::Damage, "大招", -1), c.bigLine);
        // List 3 is the enemy's damage. Being hit must not add a line to the struck side.
        EXPECT_TRUE(t->DamageCensus[3].empty());
        EXPECT_EQ(u->Hp, 900);
    }
}

// The two conditions are tested apart: first an ended fight with a living target, then a running
// fight with a dead one whose life is still 900.
TEST_F(DamageTest, NoHitAfterTheFightOrOnTheDead) {
    t->FightIsEnd = true;
    hit(e, u, DamKind::Skill, 100);
    EXPECT_EQ(e->Hp, 900);

    t->FightIsEnd = false;
    e->isLive = false;
    hit(e, u, DamKind::Skill, 100);
    EXPECT_EQ(e->Hp, 900);
}

TEST_F(DamageTest, KillingBlowEndsTheFightOnce) {
    e->Hp = 50;
    hit(e, u, DamKind::Skill, 80);
    // 80 against 50 life stops at 0 and does not go negative.
    EXPECT_EQ(e->Hp, 0);
    EXPECT_FALSE(e->isLive);
    EXPECT_TRUE(t->FightIsEnd);
    // A win moves the line-up on by one position, as part of the killing hit itself.
    EXPECT_EQ(t->EnemyLv, 1);

    // The fight is over: a hit on the player (the old record or the restored one) changes nothing.
    const int gold = t->tGold;
    hit(u, e, DamKind::Skill, 5000);
    hit(t->tFighter[0], e, DamKind::Skill, 5000);
    EXPECT_EQ(u->Hp, 900);
    EXPECT_EQ(t->tFighter[0]->Hp, 900);
    // Gold and position must stay as the win left them, or one fight could be both won and lost.
    EXPECT_EQ(t->tGold, gold);
    EXPECT_EQ(t->EnemyLv, 1);
}

TEST_F(DamageTest, AnAfterDamageSkillThatKillsEndsTheHit) {
    learn(u, "屠龙", 3);  // 0.9 % of the enemy's 900 life: 8 after every attack
    learn(e, "警觉", 5);  // would raise the struck enemy's evasion after the hit
    // The attack's 100 leaves 5 life, and the 8 of 屠龙 that follows kills. The death so falls among
    // the after-damage skills and not in the hit itself.
    e->Hp = 105;
    const int evasion = e->Evd;
    landedHit(e, u, DamKind::Attack, 100);
    EXPECT_FALSE(e->isLive);
    EXPECT_TRUE(t->FightIsEnd);
    EXPECT_EQ(e->Evd, evasion) << "the struck enemy's own walk ran after the fight had ended";
    // -1 means there is no line: 警觉 neither acted nor was counted.
    EXPECT_EQ(amountOf(1, CensusKind::Other, "警觉", -1), -1);
}

TEST_F(DamageTest, PlayerDeathLoses) {
    // The position is set by hand, because the gold paid for a loss depends on it.
    t->EnemyLv = 3;
    const int gold = t->tGold;
    hit(u, e, DamKind::Skill, 5000);
    EXPECT_TRUE(t->FightIsEnd);
    EXPECT_FALSE(u->isLive);
    EXPECT_EQ(t->tGold, gold + 36);  // first map: 12 gold for each of the three positions reached
    // Unlike a win, a loss leaves the position where it is.
    EXPECT_EQ(t->EnemyLv, 3);
}

// Setting up a new fighter for side 1 replaces the record in the game, while the old one is kept
// alive by its handle. The hit must change the record it was given and not look up whoever now
// stands on that side.
TEST_F(DamageTest, RecordNoLongerInTheFightIsStillHit) {
    const ManPtr old = e;
    const ManPtr next = t.fighter(1);
    hit(old, u, DamKind::Skill, 100);
    EXPECT_EQ(old->Hp, 800);
    EXPECT_EQ(next->Hp, 900);
}

// Healing is used up against the wound first, and only the rest reaches life. A heal of 80 against
// a wound of 50 clears the wound and adds 30, so 500 becomes 530.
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
        // The same fighter serves for each case, so both its life and its wound are set anew.
        u->Hp = c.hp;
        u->Buffs[asInt(BuffSlot::Wound)] = c.wound;
        t->HealHP(u, c.heal);
        EXPECT_EQ(u->Hp, c.hpAfter);
        EXPECT_EQ(u->Buffs[asInt(BuffSlot::Wound)], c.woundAfter);
    }

    // After the end, healing must leave the wound alone as well as the life.
    t->FightIsEnd = true;
    u->Hp = 100;
    u->Buffs[asInt(BuffSlot::Wound)] = 5;
    t->HealHP(u, 50);
    EXPECT_EQ(u->Hp, 100);
    EXPECT_EQ(u->Buffs[asInt(BuffSlot::Wound)], 5);
}

// A negative amount must not pass through the subtraction from the wound, where -30 would raise
// the wound by 30.
TEST_F(DamageTest, NegativeHealAddsNoWound) {
    u->Hp = 500;
    t->HealHP(u, -30);
    EXPECT_EQ(u->Hp, 500);
    EXPECT_EQ(u->Buffs[asInt(BuffSlot::Wound)], 0);
}

// From 1000 energy a change releases one big attack and takes 650: 990 + 20 - 650 = 360. However
// much energy there is, one change releases only one.
TEST_F(DamageTest, EnergyReleasesOneBigAttackPerChange) {
    const int big = 293;  // a default fighter (power 9) releases 7 * 9 + 230

    u->Energy = 990;
    t->ChangeEnergy(u, 20);
    EXPECT_EQ(u->Energy, 360);
    t.seconds(0.9);
    EXPECT_EQ(e->Hp, 900) << "the big attack flies for a whole second";
    t.seconds(0.2);
    EXPECT_EQ(e->Hp, 900 - big);
    EXPECT_EQ(amountOf(0, CensusKind::Damage, "大招", -1), big);

    // Life is put back so that the loss of the next attack can be read alone.
    e->Hp = 900;
    u->Energy = 0;
    t->ChangeEnergy(u, 2000);
    // 2000 - 650 = 1350, still above 1000, yet no second attack leaves until the energy changes
    // again.
    EXPECT_EQ(u->Energy, 1350);
    t.seconds(1.1);
    EXPECT_EQ(e->Hp, 900 - big);
    // A change of 0 is enough to release the next one, and 1350 - 650 = 700 remains.
    t->ChangeEnergy(u, 0);
    EXPECT_EQ(u->Energy, 700);
    t.seconds(1.1);
    EXPECT_EQ(e->Hp, 900 - 2 * big);

    // 700 + 299 = 999 is one short of the threshold, so nothing is released and the enemy's life
    // stays as it was.
    t->ChangeEnergy(u, 299);
    EXPECT_EQ(u->Energy, 999);
    t.seconds(1.1);
    EXPECT_EQ(e->Hp, 900 - 2 * big);
}

// A projectile in flight must be dropped once the fight it belongs to is over. The fight's serial
// number and the line-up position are changed one at a time, and either change alone has to be
// enough.
TEST_F(DamageTest, ProjectilesLandOnlyInTheFightTheyWereLaunchedIn) {
    for (bool samePosition : {false, true}) {
        SCOPED_TRACE(samePosition ? "a new fight at the same line-up position" : "the next line-up position");
        fresh();
        auto normal = makeHandle<BaseDam>();
        normal->HowDam = 50;
        auto big = makeHandle<BaseDam>();
        big->Type = asInt(DamKind::Big);
        big->HowDam = 300;
        t->ManAttackOtherMan(u, e, normal);
        t->ManAttackOtherMan_BigAtt(u, e, big);
        if (samePosition) {
            t->fightSerial += 1;
        } else {
            t->EnemyLv += 1;
        }
        // Longer than both flights, the big attack's second being the longer, so unchanged life
        // means neither of them landed.
        t.seconds(1.2);
        EXPECT_EQ(e->Hp, 900);
    }
}

// The damage arrives between 0.65 and 0.75 s whether or not there is something to draw. The hit
// must therefore be timed apart from the sprite, or a fight without a screen would run
// differently.
TEST_F(DamageTest, NormalAttackFlightTimeWithOrWithoutTheFightScreen) {
    for (bool screen : {true, false}) {
        SCOPED_TRACE(screen ? "projectile on the fight canvas" : "no attack template");
        fresh();
        if (!screen) t->view.pf_Attack = nullptr;
        auto dam = makeHandle<BaseDam>();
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
    ASSERT_TRUE(t->view.image_Fight);
    ASSERT_TRUE(t->view.pf_Attack);
    const std::string name = t->view.pf_Attack->name;
    // Bolts shown, normal ones under big ones, each kind oldest first.
    const auto inFlight = [&] {
        t.scene().settle();
        std::vector<platform::Node*> shown = shownSprites(t->hitSprites, C_Fight::kBolts);
        for (platform::Node* node : shownSprites(t->hitSprites, C_Fight::kBigBolts))
            shown.push_back(node);
        return shown;
    };
    const auto* original = t->view.pf_Attack->find("sound")->as<platform::Sound>();
    ASSERT_TRUE(original);
    // One forced value waits in the gameplay stream. If drawing a shot took its start point or
    // pitch from that stream, the value would be gone and later rolls would shift.
    push({0});

    auto normal = makeHandle<BaseDam>();
    normal->HowDam = 1;
    auto big = makeHandle<BaseDam>();
    big->Type = asInt(DamKind::Big);
    big->HowDam = 1;
    t->ManAttackOtherMan(u, e, normal);
    t->ManAttackOtherMan_BigAtt(e, u, big);
    EXPECT_EQ(t.random().pending(), 1u) << "launching draws nothing from the gameplay stream";

    ASSERT_EQ(inFlight().size(), 2u);
    platform::Node& shot = *inFlight()[0];
    platform::Node& bigShot = *inFlight()[1];
    EXPECT_EQ(shot.name, name);
    EXPECT_EQ(shot.scale, (platform::Vec2{1, 1}));
    // A normal shot starts from either of two points, so the test accepts both.
    EXPECT_TRUE(shot.position == C_Fight::Vector2_Man_Att[0] || shot.position == C_Fight::Vector2_Man_Att[1]);
    EXPECT_EQ(shot.rotation, t->view.pf_Attack->rotation);
    EXPECT_EQ(shot.tint, t->view.pf_Attack->tint) << "a normal shot is not red";
    const platform::Sound* sound = t->hitSprites.voiceOf(C_Fight::kBolts, 0);
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->playing());
    // A normal shot plays 0.2 quieter than the template, but not below 0.
    EXPECT_FLOAT_EQ(sound->volume(), std::max(0.0f, original->volume() - 0.2f));
    EXPECT_GE(sound->pitch(), 0.8f);
    EXPECT_LE(sound->pitch(), 1.2f);

    EXPECT_EQ(bigShot.scale, (platform::Vec2{2, 2}));
    EXPECT_EQ(bigShot.tint, (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(bigShot.position, C_Fight::Vector2_Man[1]);
    const platform::Sound* bigSound = t->hitSprites.voiceOf(C_Fight::kBigBolts, 0);
    ASSERT_TRUE(bigSound);
    EXPECT_FLOAT_EQ(bigSound->pitch(), -1.0f);
    EXPECT_FLOAT_EQ(bigSound->volume(), original->volume());

    // The motion runs on frames, so a few must pass before the turn and the new position can be
    // seen.
    t.frames(3);
    EXPECT_NE(shot.rotation, 0.0f) << "the projectile spins in flight";
    const platform::Vec2 early = shot.position;
    t.frames(30);
    EXPECT_NE(shot.position, early) << "and flies to its target";

    // Both land (the big one a little later), then vanish a tenth of a second after landing, silent.
    EXPECT_EQ(inFlight().size(), 2u);
    t.seconds(1.2);
    EXPECT_TRUE(inFlight().empty());
    EXPECT_FALSE(sound->playing());
    EXPECT_FALSE(bigSound->playing());
    // Each side was struck once for 1. Landing does the damage, while the sprite's end only clears
    // the picture.
    EXPECT_EQ(e->Hp, 899);
    EXPECT_EQ(u->Hp, 899);

    // The next shots start from the template again: upright, untinted, their sound at its volume.
    push({0});
    // The sides and the launch order are swapped compared with the first pair. The normal shot
    // still comes first below, because its group is listed first, and not because it was launched
    // first.
    t->ManAttackOtherMan_BigAtt(u, e, big);
    t->ManAttackOtherMan(e, u, normal);
    ASSERT_EQ(inFlight().size(), 2u);
    EXPECT_EQ(inFlight()[0]->rotation, t->view.pf_Attack->rotation);
    EXPECT_EQ(inFlight()[0]->tint, t->view.pf_Attack->tint);
    EXPECT_EQ(inFlight()[1]->tint, (platform::Color{1, 0, 0, 1}));
    // Volume and tint are set again for each shot, so nothing is left over from the fade or colour
    // of an earlier one.
    EXPECT_FLOAT_EQ(t->hitSprites.voiceOf(C_Fight::kBigBolts, 0)->volume(), original->volume());
}

// A big attack's trail: three copies of the trail template in the attacker's colour, each smaller and
// fainter, under every bolt, flying the bolt's path a little slower and gone as each arrives; the fight's end
// takes the trail away at once. Nothing of it is a node of the fight canvas itself.
TEST_F(DamageTest, ABigAttackLeavesATrailOfFadingCopies) {
    ASSERT_TRUE(t->view.pf_AttackTrail);
    // Settles the scene before reading, so that copies already removed are not counted.
    const auto trail = [&] {
        t.scene().settle();
        return shownSprites(t->hitSprites, C_Fight::kTrails);
    };
    // Counted before the launch, to show that the trail and the bolt add no child to the canvas.
    const std::size_t canvasNodes = t->view.image_Fight->children().size();
    push({0});
    auto big = makeHandle<BaseDam>();
    big->Type = asInt(DamKind::Big);
    big->HowDam = 1;
    t->ManAttackOtherMan_BigAtt(e, u, big);
    EXPECT_EQ(t->view.image_Fight->children().size(), canvasNodes);
    ASSERT_EQ(trail().size(), 3u);
    const platform::Vec2 start = shownSprites(t->hitSprites, C_Fight::kBigBolts).at(0)->position;
    for (std::size_t i = 0; i < 3; ++i) {
        const platform::Node& copy = *trail()[i];
        // k counts the copies from 1, the nearest to the bolt. The scales are 1.65, 1.30 and 0.95,
        // and the opacities 0.40, 0.25 and 0.10.
        const float k = static_cast<float>(i + 1);
        EXPECT_EQ(copy.name, t->view.pf_AttackTrail->name);
        EXPECT_EQ(copy.position, start) << "they start where the bolt does";
        EXPECT_FLOAT_EQ(copy.scale.x, 2.0f - 0.35f * k);
        EXPECT_FLOAT_EQ(copy.tint.a, 0.55f - 0.15f * k);
        EXPECT_FLOAT_EQ(copy.tint.r, 0.9f) << "the enemy's red";
    }
    const platform::Node* layer = t->hitSprites.node();
    // Children are drawn in order, so the layer's first child lies under the others.
    EXPECT_EQ(layer->children().front().get(), trail()[0]->parent()) << "drawn under the bolts";

    // The bolt's flight is 1 s; the copies arrive 0.06, 0.12 and 0.18 s after it.
    t.frames(30);
    const platform::Node& bolt = *shownSprites(t->hitSprites, C_Fight::kBigBolts).at(0);
    // The enemy's bolt flies down the screen, so a copy that trails behind it has moved from the
    // start but has the larger y.
    EXPECT_LT(trail()[0]->position.y, C_Fight::Vector2_Man[1].y);
    EXPECT_GT(trail()[0]->position.y, bolt.position.y) << "a little behind the bolt";
    // The pairs are further frames to run and the copies then left, adding to the 30 frames above.
    // At 60 frames a second, arrivals at 1.06, 1.12 and 1.18 s fall at 63.6, 67.2 and 70.8 frames.
    // So three are left at frame 63, two at 64, one at 68 and none at 71.
    for (const auto& [frames, left] :
         {std::pair{33, 3u}, std::pair{1, 2u}, std::pair{4, 1u}, std::pair{3, 0u}}) {
        t.frames(frames);
        EXPECT_EQ(trail().size(), left);
    }

    t->ManAttackOtherMan_BigAtt(u, e, big);
    ASSERT_EQ(trail().size(), 3u);
    EXPECT_FLOAT_EQ(trail()[0]->tint.b, 0.97f) << "the player's blue";
    // Called straight after the launch, with all three copies still in flight, so they must go at
    // once and not when they arrive.
    t->hideFightEffects();
    EXPECT_TRUE(trail().empty());
}

}  // namespace
