#pragma once

// The energy at which a fighter's big attack is released: damage.cpp releases it, and the fight's energy
// clock passes quietly while a gain cannot reach it.
constexpr int kBigAttackEnergy = 1000;
