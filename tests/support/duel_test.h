#pragma once

// The fixture of the tests that play between two new default fighters in a started game.

#include <gtest/gtest.h>

#include "support/test_game.h"

// A started game with new default fighters: the player p (side 0) and the enemy e (side 1).
class DuelTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.start();
        p = t.fighter(0);
        e = t.fighter(1);
    }

    TestGame t;
    ManPtr p, e;
};
