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

// What the player is told when a save fails, by its cause.
const char* saveFaultNews(platform::StoreFault::Cause cause) {
    switch (cause) {
        case platform::StoreFault::Cause::DiskFull:
            return "保存失败，请检查存储空间";
        case platform::StoreFault::Cause::Moved:
            return "保存失败：存档文件在游戏运行时被移走，且无法在原处重新创建";
        case platform::StoreFault::Cause::ReadOnly:
            return "保存失败：存档文件或其文件夹无法写入";
        case platform::StoreFault::Cause::Busy:
            return "保存失败：存档正被另一个游戏程序使用";
        case platform::StoreFault::Cause::Other:
            break;
    }
    return "保存失败：读写存档时出错，请检查磁盘";
}

constexpr const char* kStoreRemade = "存档文件在游戏运行时被删除或替换，已在原处重新保存全部进度";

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
    collectLateSaveFault();
    // A store file that vanished is made again by the next transaction: that one writes everything.
    for (bool retried = false;; retried = true) {
        try {
            prefs.begin();
            if (storeVanished) {
                // The consent the player gave lived in the vanished file too.
                put(*this, "agreeYSZC", 1);
            }
            for (const auto& [key, value] : saveEntries())
                put(*this, key, value);
            Save_History();
            Save_Time();
            Save_Equip();
            prefs.commit();
            break;
        } catch (const platform::StoreFault& fault) {
            if (fault.cause() == platform::StoreFault::Cause::Moved && !retried) {
                try {
                    prefs.rollback();
                } catch (const std::exception&) {
                    // The store rolls back when it is closed.
                }
                savedValues.clear();
                storeVanished = true;
                continue;
            }
            noteSaveFault(std::current_exception());
            return;
        } catch (const std::exception&) {
            noteSaveFault(std::current_exception());
            return;
        }
    }
    lastSaveLanded = true;
    historyHandedOn = historyPending.size();
    unkeptHandedOn = unkeptCopies.size();
    saveFailureLogged = false;
    if (storeVanished) {
        storeVanished = false;
        svc.log.warning(
            "the preference store vanished while the game ran; made it again and wrote the "
            "whole state into it");
        show_News(kStoreRemade);
    }
}

bool C_Fight::collectLateSaveFault() {
    // Asked before the fault: once nothing is landing, every save handed on has landed or left its fault.
    const bool settled = !svc.prefs.landing();
    std::exception_ptr late = svc.prefs.takeLateFailure();
    if (late) {
        noteSaveFault(late);
        return true;
    }
    // The last save handed on is in the store, with the history rows and kept-aside rows it held.
    if (settled) {
        historyPending.erase(historyPending.begin(),
                             historyPending.begin() + static_cast<std::ptrdiff_t>(historyHandedOn));
        unkeptCopies.erase(unkeptCopies.begin(),
                           unkeptCopies.begin() + static_cast<std::ptrdiff_t>(unkeptHandedOn));
        historyHandedOn = 0;
        unkeptHandedOn = 0;
    }
    return false;
}

void C_Fight::tendSaves() {
    if (collectLateSaveFault() && lastSaveFault == platform::StoreFault::Cause::Moved) Save();
}

void C_Fight::finishSaves() {
    if (!saving) return;
    svc.prefs.flush();
    if (!collectLateSaveFault()) return;
    Save();
    svc.prefs.flush();
    collectLateSaveFault();
}

// The previous save stays whole; the game goes on from memory and the next save writes every key.
void C_Fight::noteSaveFault(std::exception_ptr fault) {
    platform::PrefStore& prefs = svc.prefs;
    try {
        prefs.rollback();
    } catch (const std::exception&) {
        // The store refuses even the rollback: it rolls back when it is closed.
    }
    savedValues.clear();
    lastSaveLanded = false;
    // Nothing the failed save held is in the store: the next save writes it again.
    historyHandedOn = 0;
    unkeptHandedOn = 0;
    std::string what = "unknown fault";
    lastSaveFault = platform::StoreFault::Cause::Other;
    try {
        std::rethrow_exception(fault);
    } catch (const platform::StoreFault& e) {
        what = e.what();
        lastSaveFault = e.cause();
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    // Just found vanished, the next save makes the file again; a vanished file that could not be made
    // again is no fault of the player's, so they are told at once, not only at a manual save.
    const bool justVanished = lastSaveFault == platform::StoreFault::Cause::Moved;
    if (justVanished) storeVanished = true;
    if (saveFailureLogged) return;
    svc.log.error("the game could not be saved: " + what + "; playing on, the next save tries again");
    saveFailureLogged = true;
    if (storeVanished && !justVanished) show_News(saveFaultNews(platform::StoreFault::Cause::Moved));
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
    // A row that could not be kept aside at load lands with the save that replaces it, or not at all.
    for (const auto& [key, value] : unkeptCopies)
        put(*this, key, value);
    put(*this, SavePrefKey, equipSaveJson(atEquipSaveData));
}

void C_Fight::click_Save() {
    if (saveIsTooMuch) {
        show_News("不用过多保存，请稍等再试（游戏也会自动保存的）");
        return;
    }
    Save();
    // The player is told what became of this very save: a store that writes in the background lands it
    // first.
    svc.prefs.flush();
    collectLateSaveFault();
    // A failed save starts no cool-down: the player may free some space and try again at once.
    if (!lastSaveLanded) {
        show_News(saveFaultNews(lastSaveFault));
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
