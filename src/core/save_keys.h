#pragma once

// The keys of the save and the kind of value each holds, spelled once: the save writes by these entries,
// the load reads by them, and the few other places that look at the store (the consent, the start-up's
// test for a save, the fight speed) name them here too. Changing a name here changes the stored layout:
// saves of earlier versions would no longer load, so names stay as they are.

#include <cstddef>
#include <string>

// The kind of value a key holds: an integer, a single-precision real or a text.
enum class SaveKind { Int, Real, Text };

struct SaveKey {
    const char* name;
    SaveKind kind;

    // An indexed key: the name followed by the index in decimal ("XunLian_Lv3").
    std::string at(std::size_t i) const { return name + std::to_string(i); }
};

namespace save_keys {

// Progress, in the save's order.
inline constexpr SaveKey kIfHaveSaveData{"IfHaveSaveData", SaveKind::Int};
inline constexpr SaveKey kGameVar{"GameVar", SaveKind::Int};
inline constexpr SaveKey kMapZuiQian{"tMap_ZuiQian", SaveKind::Int};
inline constexpr SaveKey kMapPassZuiQian{"tMapPass_ZuiQian", SaveKind::Int};
inline constexpr SaveKey kMapSelect{"tMap_Select", SaveKind::Int};
inline constexpr SaveKey kGold{"tGold", SaveKind::Int};
inline constexpr SaveKey kWhichIsU{"which_isU", SaveKind::Int};
// The advert counters and their countdowns.
inline constexpr SaveKey kTimeAdGetGold{"time_AD_GetGold", SaveKind::Int};
inline constexpr SaveKey kTodayAdGetGold{"TodayHowTime_AD_GetGold", SaveKind::Int};
inline constexpr SaveKey kTimeTodayAdGetGold{"time_TodayHowTime_AD_GetGold", SaveKind::Int};
inline constexpr SaveKey kTodayAdFirstAds{"TodayHowTime_AD_FirstADS", SaveKind::Int};
inline constexpr SaveKey kTimeTodayAdFirstAds{"time_TodayHowTime_AD_FirstADS", SaveKind::Int};
// Settings.
inline constexpr SaveKey kMusicVol{"musicVol", SaveKind::Real};
inline constexpr SaveKey kMusicVol2{"musicVol_2", SaveKind::Real};
inline constexpr SaveKey kFightSpeed{"fightSpeed", SaveKind::Int};
inline constexpr SaveKey kShowOdds{"showOdds", SaveKind::Int};
// Worlds and equipment fragments; the fragment gift's marker (its presence marks the gift given).
inline constexpr SaveKey kWhichWorld{"whichWorld", SaveKind::Int};
inline constexpr SaveKey kEquipSuiPian{"tEquipSuiPian", SaveKind::Int};
inline constexpr SaveKey kZengSongSuiPian{"ifHaveZengSongSuiPian", SaveKind::Int};
// The day of the last scored daily challenge and the line-up position it reached.
inline constexpr SaveKey kDailyDate{"daily_date", SaveKind::Text};
inline constexpr SaveKey kDailyPosition{"daily_position", SaveKind::Int};
// Indexed keys (SaveKey::at): training levels, the roster's owned and met entries, other-world counters.
inline constexpr SaveKey kXunLianLv{"XunLian_Lv", SaveKind::Int};
inline constexpr SaveKey kBuyMan{"If_Buy_tMan", SaveKind::Int};
inline constexpr SaveKey kBuyManAppear{"If_Buy_tMan_Appear", SaveKind::Int};
inline constexpr SaveKey kOtherWorldTongGuan{"num_otherWorld_TongGuan", SaveKind::Int};
// The save's local time stamp and the equipment text, written last (the equipment's key is the controller's
// SavePrefKey, which starts as this one).
inline constexpr SaveKey kDateTime{"string_dateTime", SaveKind::Text};
inline constexpr SaveKey kEquipData{"save_data", SaveKind::Text};
// The privacy consent, which the consent window writes and a store made again gets back.
inline constexpr SaveKey kAgreeYSZC{"agreeYSZC", SaveKind::Int};

}  // namespace save_keys
