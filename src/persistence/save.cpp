// Saving: every key of the save in its order, the time stamp and the equipment text, as one transaction of
// the store that lands whole or not at all. Only keys whose value differs from what the store holds are
// written, so a save after a fight touches a handful of rows.
// Index: the save's keys; Save; Save_Time; Save_Equip; the manual save.

#include <algorithm>
#include <cassert>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/base_equip.h"
#include "core/c_fight.h"
#include "core/save_keys.h"
#include "core/timer.h"
#include "persistence/equip_save_data.h"
#include "platform/log.h"
#include "platform/pref_store.h"

namespace {

// Writes one key unless the store already holds that value, and remembers what it holds.
void put(C_Fight& game, const std::string& key, const platform::PrefValue& value) {
    const auto it = game.savedValues.find(key);
    if (it != game.savedValues.end() && it->second == value) return;
    game.prefs().set(key, value);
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
    namespace key = save_keys;
    std::vector<std::pair<std::string, platform::PrefValue>> out;
    out.reserve(720);
    // Every value is written as the kind its key holds.
    const auto addAt = [&out]([[maybe_unused]] const SaveKey& k, std::string name,
                              platform::PrefValue value) {
        assert(value.index() == static_cast<std::size_t>(k.kind) && "a save key written as another kind");
        out.emplace_back(std::move(name), std::move(value));
    };
    const auto add = [&addAt](const SaveKey& k, platform::PrefValue value) {
        addAt(k, k.name, std::move(value));
    };
    const auto addEach = [&addAt](const SaveKey& k, const auto& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            addAt(k, k.at(i), values[i]);
    };
    add(key::kIfHaveSaveData, 1);
    add(key::kGameVar, GameVar);
    add(key::kMapZuiQian, tMap_ZuiQian);
    add(key::kMapPassZuiQian, tMapPass_ZuiQian);
    add(key::kMapSelect, tMap_Select);
    add(key::kGold, tGold);
    add(key::kWhichIsU, which_isU);
    add(key::kTimeAdGetGold, time_AD_GetGold);
    add(key::kTodayAdGetGold, TodayHowTime_AD_GetGold);
    add(key::kTimeTodayAdGetGold, time_TodayHowTime_AD_GetGold);
    add(key::kTodayAdFirstAds, TodayHowTime_AD_FirstADS);
    add(key::kTimeTodayAdFirstAds, time_TodayHowTime_AD_FirstADS);
    add(key::kMusicVol, musicVol);
    add(key::kMusicVol2, musicVol_2);
    add(key::kFightSpeed, fightSpeed);
    add(key::kShowOdds, showOdds ? 1 : 0);
    add(key::kWhichWorld, whichWorld);
    // The day of the last scored daily challenge and the position it reached, once there is one.
    if (!dailyScoreDate.empty()) {
        add(key::kDailyDate, dailyScoreDate);
        add(key::kDailyPosition, dailyScore);
    }
    add(key::kEquipSuiPian, tEquipSuiPian);
    add(key::kZengSongSuiPian, ifHaveZengSongSuiPian);
    addEach(key::kXunLianLv, XunLian_Lv);
    addEach(key::kBuyMan, If_Buy_tMan);
    addEach(key::kBuyManAppear, If_Buy_tMan_Appear);
    for (std::size_t i = 0; i < kOtherWorldKeys; ++i) {
        addAt(key::kOtherWorldTongGuan, key::kOtherWorldTongGuan.at(i),
              i < num_otherWorld_TongGuan.size() ? num_otherWorld_TongGuan[i] : 0);
    }
    return out;
}

void C_Fight::Save() {
    if (!saving) return;
    platform::PrefStore& prefs = this->prefs();
    collectLateSaveFault();
    // A store file that vanished is made again by the next transaction: that one writes everything.
    for (bool retried = false;; retried = true) {
        try {
            prefs.begin();
            if (storeVanished) {
                // The consent the player gave lived in the vanished file too.
                put(*this, save_keys::kAgreeYSZC.name, 1);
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
        log().warning(
            "the preference store vanished while the game ran; made it again and wrote the "
            "whole state into it");
        show_News(kStoreRemade);
    }
}

bool C_Fight::collectLateSaveFault() {
    // Asked before the fault: once nothing is landing, every save handed on has landed or left its fault.
    const bool settled = !prefs().landing();
    std::exception_ptr late = prefs().takeLateFailure();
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
    prefs().flush();
    if (!collectLateSaveFault()) return;
    Save();
    prefs().flush();
    collectLateSaveFault();
}

// The previous save stays whole; the game goes on from memory and the next save writes every key.
void C_Fight::noteSaveFault(std::exception_ptr fault) {
    platform::PrefStore& prefs = this->prefs();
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
    log().error("the game could not be saved: " + what + "; playing on, the next save tries again");
    saveFailureLogged = true;
    if (storeVanished && !justVanished) show_News(saveFaultNews(platform::StoreFault::Cause::Moved));
}

void C_Fight::Save_Time() {
    put(*this, save_keys::kDateTime.name, platform::formatLocalDateTime(wall().nowTicks()));
}

void C_Fight::Save_Equip() {
    atEquipSaveData.tInEquipData.assign(tEquipIn.begin(), tEquipIn.end());
    atEquipSaveData.AllUEquipData = U_AllEquip;
    // A row that could not be kept aside at load lands with the save that replaces it, or not at all.
    for (const auto& [key, value] : unkeptCopies)
        put(*this, key, value);
    put(*this, SavePrefKey, equipSaveJson(atEquipSaveData));
}

void C_Fight::click_Save() {
    // A daily challenge saves nothing until its end: the store keeps the normal game as it was.
    if (dailyRun) {
        show_News("每日挑战中不存档，结束后自动保存");
        return;
    }
    if (saveIsTooMuch) {
        show_News("不用过多保存，请稍等再试（游戏也会自动保存的）");
        return;
    }
    Save();
    // The player is told what became of this very save: a store that writes in the background lands it
    // first.
    prefs().flush();
    collectLateSaveFault();
    // A failed save starts no cool-down: the player may free some space and try again at once.
    if (!lastSaveLanded) {
        show_News(saveFaultNews(lastSaveFault));
        return;
    }
    show_News("成功保存！");
    saveIsTooMuch = true;
    endSaveCoolDown(wall().nowTicks() + 5 * platform::kTicksPerSecond);
}

// The cool-down counts real time: a fight at x2 or x4 runs the scheduler faster, so a step that comes
// early waits again for what is left on the wall clock.
void C_Fight::endSaveCoolDown(std::int64_t dueTicks) {
    const std::int64_t left = dueTicks - wall().nowTicks();
    timer().Wait(static_cast<double>(std::max<std::int64_t>(left, 0)) / platform::kTicksPerSecond,
                 [this, dueTicks] {
                     if (wall().nowTicks() < dueTicks) {
                         endSaveCoolDown(dueTicks);
                         return;
                     }
                     saveIsTooMuch = false;
                 });
}
