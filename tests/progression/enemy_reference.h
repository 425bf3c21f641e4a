#pragma once

// Enemy generation as it was first written: every loop of draws run draw by draw and every pool skill drawn
// by scanning the pool and the fighter. Kept only to prove that the game's generation, which skips what no
// longer changes anything, builds the same enemy and leaves the gameplay stream in the same state.

#include "core/c_fight.h"

namespace reference {

// What C_Fight::beforeFight_SetE does to the enemy, the met flags and the gameplay stream.
void beforeFight_SetE(C_Fight& f);
void SetLittleBoss(C_Fight& f);
void SetBoss(C_Fight& f);

}  // namespace reference
