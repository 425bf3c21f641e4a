// Saving: every key of the save in its order, the time stamp and the equipment text, as one transaction of
// the store that lands whole or not at all. Only keys whose value differs from what the store holds are
// written, so a save after a fight touches a handful of rows.
// Index: the save's keys; Save; Save_Time; Save_Equip; the manual save.

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/c_fight.h"
#include "core/timer.h"
#include "equipment/base_equip.h"
#include "platform/log.h"
#include "platform/pref_store.h"

namespace {

EquipData equipDataOf(const EquipPtr& piece) {
    EquipData e;
    if (!piece) {
        e.Id = -1;
        return e;
    }
    e.Name = piece->Name;
    e.Id = piece->Id;
    e.Info = piece->Info;
    e.Star = piece->Star;
    e.HpMax = piece->HpMax;
    e.Power = piece->Power;
    e.Attack_CD = piece->Attack_CD;
    e.Crt = piece->Crt;
    e.Evd = piece->Evd;
    e.whichBuWei = piece->whichBuWei;
    for (std::size_t j = 0; j < piece->Skills.size(); ++j) {
        const SkillPtr& skill = piece->Skills[j];
        e.Skills_ID[j] = skill ? skill->Id : -1;
        e.Skills_Lv[j] = skill ? skill->Lv : 0;
    }
    return e;
}

// Writes one key unless the store already holds that value, and remembers what it holds.
void put(C_Fight& game, const std::string& key, const platform::PrefValue& value) {
    const auto it = game.savedValues.find(key);
    if (it != game.savedValues.end() && it->second == value) return;
    game.svc.prefs.set(key, value);
    game.savedValues[key] = value;
}

}  // namespace

std::vector<std::pair<std::string, platform::PrefValue>> C_Fight::saveEntries() {
    std::vector<std::pair<std::string, platform::PrefValue>> out;
    out.reserve(720);
    const auto add = [&out](std::string key, platform::PrefValue value) {
        out.emplace_back(std::move(key), std::move(value));
    };
    add("IfHaveSaveData", 1);
    add("GameVar", GameVar);
    add("tMap_ZuiQian", tMap_ZuiQian);
    add("tMapPass_ZuiQian", tMapPass_ZuiQian);
    add("tMap_Select", tMap_Select);
    add("tGold", tGold);
    add("which_isU", which_isU);
    add("time_AD_GetGold", time_AD_GetGold);
    add("TodayHowTime_AD_GetGold", TodayHowTime_AD_GetGold);
    add("time_TodayHowTime_AD_GetGold", time_TodayHowTime_AD_GetGold);
    add("TodayHowTime_AD_FirstADS", TodayHowTime_AD_FirstADS);
    add("time_TodayHowTime_AD_FirstADS", time_TodayHowTime_AD_FirstADS);
    // Without the settings window (presentation off) the stored volumes stay as they are.
    if (slider_musicVol) add("musicVol", slider_musicVol->value());
    if (slider_musicVol_2) add("musicVol_2", slider_musicVol_2->value());
    add("showOdds", showOdds ? 1 : 0);
    add("whichWorld", whichWorld);
    add("tEquipSuiPian", tEquipSuiPian);
    add("ifHaveZengSongSuiPian", ifHaveZengSongSuiPian);
    for (std::size_t i = 0; i < XunLian_Lv.size(); ++i)
        add("XunLian_Lv" + std::to_string(i), XunLian_Lv[i]);
    for (std::size_t i = 0; i < If_Buy_tMan.size(); ++i)
        add("If_Buy_tMan" + std::to_string(i), If_Buy_tMan[i]);
    for (std::size_t i = 0; i < If_Buy_tMan_Appear.size(); ++i)
        add("If_Buy_tMan_Appear" + std::to_string(i), If_Buy_tMan_Appear[i]);
    for (std::size_t i = 0; i < num_otherWorld_TongGuan.size(); ++i)
        add("num_otherWorld_TongGuan" + std::to_string(i), num_otherWorld_TongGuan[i]);
    return out;
}

void C_Fight::Save() {
    if (!saving) return;
    platform::PrefStore& prefs = svc.prefs;
    try {
        prefs.begin();
        for (const auto& [key, value] : saveEntries())
            put(*this, key, value);
        Save_History();
        Save_Time();
        Save_Equip();
        prefs.commit();
    } catch (const std::exception& e) {
        // The previous save stays whole; the game goes on from memory and the next save writes every key.
        try {
            prefs.rollback();
        } catch (const std::exception&) {
            // The store refuses even the rollback: it rolls back when it is closed.
        }
        savedValues.clear();
        lastSaveLanded = false;
        if (!saveFailureLogged) {
            platform::logError(std::string("the game could not be saved: ") + e.what() +
                               "; playing on, the next save tries again");
            saveFailureLogged = true;
        }
        return;
    }
    lastSaveLanded = true;
    historyPending.clear();
    saveFailureLogged = false;
    unkeptEquipTexts.clear();
}

void C_Fight::Save_Time() {
    put(*this, "string_dateTime", platform::formatLocalDateTime(svc.wall.nowTicks()));
}

void C_Fight::Save_Equip() {
    atEquipSaveData = tEquipSaveData{};
    atEquipSaveData.tInEquipData.reserve(tEquipIn.size());
    for (const EquipPtr& piece : tEquipIn)
        atEquipSaveData.tInEquipData.push_back(equipDataOf(piece));
    atEquipSaveData.AllUEquipData.reserve(U_AllEquip.size());
    for (const EquipPtr& piece : U_AllEquip)
        atEquipSaveData.AllUEquipData.push_back(equipDataOf(piece));
    // A damaged text that could not be kept aside at load lands with the save that replaces it, or not at
    // all.
    for (const auto& [key, text] : unkeptEquipTexts)
        put(*this, key, text);
    put(*this, SavePrefKey, equipSaveJson(atEquipSaveData));
}

void C_Fight::click_Save() {
    if (saveIsTooMuch) {
        show_News("不用过多保存，请稍等再试（游戏也会自动保存的）");
        return;
    }
    Save();
    // A failed save starts no cool-down: the player may free some space and try again at once.
    if (!lastSaveLanded) {
        show_News("保存失败，请检查存储空间");
        return;
    }
    show_News("成功保存！");
    saveIsTooMuch = true;
    endSaveCoolDown(svc.wall.nowTicks() + 5 * platform::kTicksPerSecond);
}

// The cool-down counts real time: a fight at x2 or x4 runs the scheduler faster, so a step that comes
// early waits again for what is left on the wall clock.
void C_Fight::endSaveCoolDown(std::int64_t dueTicks) {
    const std::int64_t left = dueTicks - svc.wall.nowTicks();
    svc.timer.Wait(static_cast<double>(std::max<std::int64_t>(left, 0)) / platform::kTicksPerSecond,
                   [this, dueTicks] {
                       if (svc.wall.nowTicks() < dueTicks) {
                           endSaveCoolDown(dueTicks);
                           return;
                       }
                       saveIsTooMuch = false;
                   });
}
