// Loading: the keys of the save in their order, each kept within its field's range, then the catch-up of
// the advert countdowns and the equipment, then a save. A stored value outside its range is clamped to the
// nearest valid one and logged; a damaged equipment text is kept aside under its own key, never lost.
// Index: value clamps; Load; Load_Time; Load_Equip.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/c_fight.h"
#include "equipment/base_equip.h"
#include "platform/log.h"
#include "platform/pref_store.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kMaxFragments = 900000;
constexpr int kStartingFighter = 70;
// The advert windows: cooldown and day window of the equipment advert, its count per window, and the day
// window of the map-start bonus.
constexpr int kGetGoldCooldown = 300;
constexpr int kGetGoldWindow = 56600;
constexpr int kGetGoldPerWindow = 12;
constexpr int kFirstAdsWindow = 86400;
// How far a clock change can move the countdowns, either way.
constexpr std::int64_t kMaxElapsedSeconds = 90000;
constexpr int kEquipIds = 1000;
constexpr int kMaxStar = 6;
constexpr int kBodySlots = 6;

// The stored integer of key, kept within [lo, hi].
int loadInt(const platform::PrefStore& prefs, const std::string& key, int lo, int hi) {
    const int v = prefs.getInt(key);
    const int kept = std::clamp(v, lo, hi);
    if (kept != v) {
        platform::logWarning("save value " + key + " = " + std::to_string(v) + " is outside " +
                             std::to_string(lo) + " to " + std::to_string(hi) + "; using " +
                             std::to_string(kept));
    }
    return kept;
}

// A volume slider value, kept within 0 to 1 (NaN reads as 0).
float loadVolume(const platform::PrefStore& prefs, const std::string& key) {
    const float v = prefs.getFloat(key);
    const float kept = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    if (kept != v) {
        platform::logWarning("save value " + key + " = " + std::to_string(v) + " is outside 0 to 1; using " +
                             std::to_string(kept));
    }
    return kept;
}

void setVolume(platform::Slider* slider, float value) {
    if (slider) slider->setValue(value);
}

}  // namespace

void C_Fight::Load() {
    const platform::PrefStore& prefs = svc.prefs;
    GameVar = prefs.getInt("GameVar");
    tMap_ZuiQian = loadInt(prefs, "tMap_ZuiQian", 0, kFirstWorldMaps);
    tMapPass_ZuiQian = loadInt(prefs, "tMapPass_ZuiQian", 0, kIntMax);
    tMap_Select = loadInt(prefs, "tMap_Select", 0, kFirstWorldMaps - 1);
    tGold = loadInt(prefs, "tGold", 0, kIntMax);
    const int storedFighter = loadInt(prefs, "which_isU", 0, kRosterSize - 1);
    time_AD_GetGold = loadInt(prefs, "time_AD_GetGold", 0, kGetGoldCooldown);
    TodayHowTime_AD_GetGold = loadInt(prefs, "TodayHowTime_AD_GetGold", 0, kGetGoldPerWindow);
    time_TodayHowTime_AD_GetGold = loadInt(prefs, "time_TodayHowTime_AD_GetGold", 0, kGetGoldWindow);
    TodayHowTime_AD_FirstADS = loadInt(prefs, "TodayHowTime_AD_FirstADS", 0, kFirstAdsWindow);
    time_TodayHowTime_AD_FirstADS = loadInt(prefs, "time_TodayHowTime_AD_FirstADS", 0, kFirstAdsWindow);
    setVolume(slider_musicVol, loadVolume(prefs, "musicVol"));
    setVolume(slider_musicVol_2, loadVolume(prefs, "musicVol_2"));
    // The value-changed handlers run even when a value stays as it was, so volumes and labels follow.
    Music_ValueChangeCheck();
    Music_ValueChangeCheck_2();
    // The odds of each offer are shown unless the player turned them off (saves made before the setting
    // existed have no key: on).
    showOdds = !prefs.hasKey("showOdds") || loadInt(prefs, "showOdds", 0, 1) == 1;
    if (toggle_ShowOdds) toggle_ShowOdds->setIsOn(showOdds);
    whichWorld = loadInt(prefs, "whichWorld", 0, 2);
    tEquipSuiPian = loadInt(prefs, "tEquipSuiPian", 0, kMaxFragments);
    // The one-time fragment gift for saves made before it existed; the key's presence marks it given.
    if (!prefs.hasKey("ifHaveZengSongSuiPian")) {
        ifHaveZengSongSuiPian = 1;
        tEquipSuiPian = std::min(tEquipSuiPian + 70, kMaxFragments);
    }
    for (std::size_t i = 0; i < XunLian_Lv.size(); ++i)
        XunLian_Lv[i] = loadInt(prefs, "XunLian_Lv" + std::to_string(i), 0, XunLian_MaxLv[i]);
    for (std::size_t i = 0; i < If_Buy_tMan.size(); ++i)
        If_Buy_tMan[i] = loadInt(prefs, "If_Buy_tMan" + std::to_string(i), 0, 1);
    for (std::size_t i = 0; i < If_Buy_tMan_Appear.size(); ++i)
        If_Buy_tMan_Appear[i] = loadInt(prefs, "If_Buy_tMan_Appear" + std::to_string(i), 0, 1);
    for (std::size_t i = 0; i < num_otherWorld_TongGuan.size(); ++i) {
        // Entry 0 counts clears of the second world, entry 1 wins in the third (500 at most); no other
        // entry is used.
        const int hi = i == 0 ? kIntMax : i == 1 ? 500 : 0;
        num_otherWorld_TongGuan[i] = loadInt(prefs, "num_otherWorld_TongGuan" + std::to_string(i), 0, hi);
    }
    // The starting fighter is always owned and met, and the player plays a fighter they own.
    for (auto* flags : {&If_Buy_tMan, &If_Buy_tMan_Appear}) {
        if ((*flags)[kStartingFighter] == 1) continue;
        platform::logWarning(std::string("save value ") +
                             (flags == &If_Buy_tMan ? "If_Buy_tMan" : "If_Buy_tMan_Appear") +
                             "70 = 0 would drop the starting fighter; using 1");
        (*flags)[kStartingFighter] = 1;
    }
    which_isU = storedFighter;
    if (If_Buy_tMan[static_cast<std::size_t>(which_isU)] != 1) {
        platform::logWarning("save value which_isU = " + std::to_string(which_isU) +
                             " is a fighter not owned; using " + std::to_string(kStartingFighter));
        which_isU = kStartingFighter;
    }
    Load_Time();
    Load_Equip();
    Save();
}

void C_Fight::Load_Time() {
    const std::string text = svc.prefs.getString("string_dateTime");
    std::int64_t s = 0;
    if (const std::optional<std::int64_t> saved = platform::parseDateTime(text)) {
        // Whole seconds, truncated toward zero; a clock moved by years counts as a day and a bit either way.
        s = (svc.wall.nowTicks() - *saved) / platform::kTicksPerSecond;
        s = std::clamp(s, -kMaxElapsedSeconds, kMaxElapsedSeconds);
    } else {
        platform::logWarning("save time stamp \"" + text + "\" is unreadable; counting no time as passed");
    }
    const int elapsed = static_cast<int>(s);
    time_AD_GetGold = std::max(0, time_AD_GetGold - elapsed);
    time_TodayHowTime_AD_GetGold -= elapsed;
    if (time_TodayHowTime_AD_GetGold <= 0) {
        TodayHowTime_AD_GetGold = 0;
        time_TodayHowTime_AD_GetGold = 0;
    }
    time_TodayHowTime_AD_FirstADS -= elapsed;
    if (time_TodayHowTime_AD_FirstADS <= 0) {
        TodayHowTime_AD_FirstADS = 0;
        time_TodayHowTime_AD_FirstADS = 0;
    }
}

void C_Fight::Load_Equip() {
    if (!svc.prefs.hasKey(SavePrefKey)) return;
    const std::string text = svc.prefs.getString(SavePrefKey);
    ParsedEquipSave parsed = parseEquipSave(text);
    if (!parsed.readable) {
        keepUnreadableEquipText(text, "it is not the equipment's JSON");
        atEquipSaveData = tEquipSaveData{};
        tEquipIn.fill(nullptr);
        U_AllEquip.clear();
        return;
    }
    atEquipSaveData = std::move(parsed.data);
    int dropped = parsed.malformed;

    // A piece of a known shape, or nullptr when its identifier, grade or body slot is out of range.
    const auto pieceOf = [this, &dropped](const EquipData& e) -> EquipPtr {
        if (e.Id >= kEquipIds || e.Star < 1 || e.Star > kMaxStar || e.whichBuWei < 0 ||
            e.whichBuWei >= kBodySlots) {
            ++dropped;
            return nullptr;
        }
        auto piece = std::make_shared<BaseEquip>();
        piece->Name = e.Name;
        piece->Id = e.Id;
        piece->Info = e.Info;
        piece->Star = e.Star;
        piece->HpMax = e.HpMax;
        piece->Power = e.Power;
        piece->Attack_CD = e.Attack_CD;
        piece->Crt = e.Crt;
        piece->Evd = e.Evd;
        piece->whichBuWei = e.whichBuWei;
        for (std::size_t j = 0; j < piece->Skills.size(); ++j) {
            const int id = e.Skills_ID[j];
            if (id < 0) continue;
            const bool known = id < static_cast<int>(All_Equip_Skills.size()) &&
                               All_Equip_Skills[static_cast<std::size_t>(id)];
            if (!known || e.Skills_Lv[j] < 1) {
                ++dropped;
                continue;
            }
            SkillPtr skill = All_Equip_Skills[static_cast<std::size_t>(id)]->Clone();
            skill->Lv = e.Skills_Lv[j];
            skill->setInfo();
            piece->Skills[j] = std::move(skill);
        }
        return piece;
    };

    const std::vector<EquipData>& worn = atEquipSaveData.tInEquipData;
    for (std::size_t i = 0; i < worn.size(); ++i) {
        if (worn[i].Id < 0) continue;
        if (i >= tEquipIn.size()) {
            ++dropped;
            continue;
        }
        if (EquipPtr piece = pieceOf(worn[i])) tEquipIn[i] = std::move(piece);
    }
    U_AllEquip.clear();
    // The bag loads whole even beyond the capacity, which only refuses new pieces.
    for (const EquipData& e : atEquipSaveData.AllUEquipData) {
        if (e.Id < 0) continue;
        if (EquipPtr piece = pieceOf(e)) U_AllEquip.push_back(std::move(piece));
    }
    if (dropped > 0) {
        keepUnreadableEquipText(text,
                                std::to_string(dropped) + " piece(s) or skill(s) out of range were left out");
    }
}

void C_Fight::keepUnreadableEquipText(const std::string& text, const std::string& why) {
    const std::string base =
        SavePrefKey + ".unreadable-" + platform::formatLocalDateTime(svc.wall.nowTicks());
    std::string key = base;
    platform::PrefStore& prefs = svc.prefs;
    try {
        for (int n = 2; prefs.hasKey(key); ++n)
            key = base + "-" + std::to_string(n);
        prefs.begin();
        prefs.setString(key, text);
        prefs.commit();
        platform::logWarning("the saved equipment could not be read whole (" + why + "); kept its text as " +
                             key);
    } catch (const std::exception& e) {
        try {
            prefs.rollback();
        } catch (const std::exception&) {
            // The store rolls back when it is closed.
        }
        // The next save writes it first, in its own transaction, before it replaces the equipment text.
        unkeptEquipTexts.emplace_back(key, text);
        platform::logError("the saved equipment could not be read whole (" + why +
                           ") and its text could not be kept yet: " + std::string(e.what()) +
                           "; the next save keeps it");
    }
}
