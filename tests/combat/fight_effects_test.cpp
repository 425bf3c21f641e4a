// The fight's effects on the portraits and bars: a struck portrait shakes and comes back, a fallen
// fighter's portrait fades and the next fight shows it whole, the energy bar shows its value and glows
// when nearly full.

#include <gtest/gtest.h>

#include "support/duel_test.h"

namespace {

class FightEffectsTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        // Entry 0 is the number of enemies. With 30 of them an early win moves on to the next
        // enemy instead of clearing the map.
        t->tEnemySet_All = {{30, 0, 0, 0, 0}};
        t->tEnemySet = {30, 0, 0, 0, 0};
    }
    platform::Node* portrait(int side) {
        return t->view.image_ManPortrait[static_cast<std::size_t>(side)]->node();
    }
};

}  // namespace

TEST_F(FightEffectsTest, AStruckPortraitShakesAndComesBack) {
    const float home = C_Fight::Vector2_Man[1].x;
    t->show_DamBoom_InMan(e, false);
    t.frames(2);
    EXPECT_GT(portrait(1)->position.x, home) << "the portrait moves right first";
    EXPECT_LE(portrait(1)->position.x - home, 6.0f);
    EXPECT_EQ(portrait(1)->position.y, C_Fight::Vector2_Man[1].y);
    // Six frames in, 0.1 s of the 0.15 s shake, the portrait has crossed to the left.
    t.frames(4);
    EXPECT_LT(portrait(1)->position.x, home) << "then left";
    EXPECT_GE(portrait(1)->position.x - home, -6.0f);
    // Hit again while it is off to the left: one frame later it must be right of home, which a
    // shake that merely ran on would not give.
    t->show_DamBoom_InMan(e, false);
    t.frames(1);
    EXPECT_GT(portrait(1)->position.x, home) << "a new hit starts the shake again";
    // Ten frames after the second hit, just past its end.
    t.seconds(0.15);
    EXPECT_EQ(portrait(1)->position, C_Fight::Vector2_Man[1]) << "and is back after 0.15 s";
    EXPECT_EQ(portrait(0)->position, C_Fight::Vector2_Man[0]) << "the other side stays still";
}

TEST_F(FightEffectsTest, AFallenFighterFadesAndTheNextFightShowsItWhole) {
    // One blow of 100 outweighs the 30 life, so the first to land ends the fight.
    e->HpMax = e->Hp = 30;
    p->Power = 100;
    t->StartFight();
    // Ten seconds at most, so a fight that never ends fails the assertion below instead of
    // hanging.
    for (int i = 0; i < 600 && !t->FightIsEnd; ++i)
        t.frames(1);
    ASSERT_TRUE(t->FightIsEnd);
    t.seconds(0.6);
    EXPECT_NEAR(portrait(1)->tint.a, 0.25f, 1e-4);
    EXPECT_LT(portrait(1)->scale.x, 1.0f);
    EXPECT_FLOAT_EQ(portrait(0)->tint.a, 1.0f) << "the winner stays";

    // Puts a new enemy on the fallen side; StartFight must then undo the fade and the shrinking.
    t.fighter(1);
    t->StartFight();
    EXPECT_FLOAT_EQ(portrait(1)->tint.a, 1.0f);
    EXPECT_EQ(portrait(1)->scale, (platform::Vec2{1, 1}));
}

TEST_F(FightEffectsTest, TheEnergyBarShowsItsValueAndGlowsWhenNearlyFull) {
    ASSERT_TRUE(t->view.text_Energy[0] && t->view.image_EnergyGlow[0]);
    // 899 and 900 stand on either side of the threshold, which itself glows.
    for (const auto& [energy, glow] : {std::pair{0, false}, std::pair{899, false}, std::pair{900, true}}) {
        p->Energy = energy;
        t->show_Energy(p);
        t.scene().settle();
        EXPECT_EQ(t->view.text_Energy[0]->text, std::to_string(energy));
        EXPECT_EQ(t->view.image_EnergyGlow[0]->visible, glow) << energy;
    }
    EXPECT_FALSE(t->view.image_EnergyGlow[1]->visible) << "only the side shown";
}
