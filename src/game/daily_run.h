#pragma once

// A daily challenge under way: its day and map, the choices its result code will hold, what the removal
// window showed at its start (to tell the strikes from the pool), and the normal game's progress set aside
// until its end.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/c_fight.h"
#include "game/daily_code.h"
#include "platform/random.h"

// What a day's challenge is made of: the first world's map it plays, and the gameplay stream's state when
// the run starts (the draw of the map comes first from the day's stream).
struct DailyDay {
    std::int32_t map = 0;
    platform::Random::State random{};
};
DailyDay dailyDay(const std::string& date);

// The fields a run moves or the challenge sets, as they were before it.
struct DailyAside {
    std::int32_t whichWorld = 0, tMap_Select = 0, tMap_ZuiQian = 0, tMapPass_ZuiQian = 0, which_isU = 0,
                 tGold = 0, tEquipSuiPian = 0, EnemyLv = 0, reRolls = 0, reRollsMax = 0;
    std::array<std::int32_t, 4> XunLian_Lv{};
    std::array<std::int32_t, C_Fight::kRosterSize> If_Buy_tMan_Appear{};
    decltype(C_Fight::num_otherWorld_TongGuan) num_otherWorld_TongGuan{};
    std::array<std::int32_t, 5> tEnemySet{};
    platform::Random::State random{};
    bool saving = true;
};

struct DailyRun {
    DailyCode code;
    std::int32_t map = 0;
    // The removal window's entries at the start (their skills' names, in the window's order) and the learn
    // pool's names then; the first choice finds the strikes by what left the pool.
    std::vector<std::string> removalNames, poolNames;
    bool strikesTaken = false;
    DailyAside aside;
};
