// The end of a run's fight moving the run on: a win pays or opens the next offer, the last enemy's fall
// ends the run with its pay, a loss or a give-up ends it with a little; each saves. The fight itself has
// already ended (combat/fight_loop.cpp) when these run.
// Index: helpers; the give-up; after a win; after a loss.

#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "platform/random.h"

namespace {

// Number of enemies in the line-up of the world being played; a row that is not loaded counts as 0.
int lineUpCount(const C_Fight& fight) {
    const auto* row = fight.currentLineUp();
    return row ? (*row)[0] : 0;
}

}  // namespace

void C_Fight::click_GiveUp() {
    close_Setting();
    givingUp = !replaying;
    FightLose();
}

void C_Fight::moveRunOnAfterWin() {
    if (tPlayer_YuanBen) tFighter[0] = tPlayer_YuanBen->Clone();
    EnemyLv = sat::add(EnemyLv, 1);

    if (EnemyLv < lineUpCount(*this)) {
        if (tFighter[0]) Spell_AfterKill_All(tFighter[0]);
        show_Learn();
        if (whichWorld == 0 && tMap_Select == tMap_ZuiQian) tMapPass_ZuiQian = sat::add(tMapPass_ZuiQian, 1);
        Save();
        return;
    }

    if (dailyRun) return endDailyRun(RunResult::Cleared);
    noteRunEnd(RunResult::Cleared);
    if (whichWorld == 1) {
        tGold = sat::add(tGold, 4000);
        num_otherWorld_TongGuan[0] = sat::add(num_otherWorld_TongGuan[0], 1);
        setU(1);
        show_News("通关破碎世界！\n金币 + " + std::to_string(4000));
    } else if (whichWorld == 2) {
        const int n = num_otherWorld_TongGuan[1];
        const int gold = sat::add(sat::mul(n, 2), 500);
        tGold = sat::add(tGold, gold);
        int fragments = 1;
        if (n <= 499) {
            num_otherWorld_TongGuan[1] = n + 1;
            fragments = random().range(0, 100) <= 9 ? 3 : 2;
        }
        tEquipSuiPian = sat::add(tEquipSuiPian, fragments);
        setU(1);
        show_News("胜利！\n金币 + " + std::to_string(gold) + "\n装备碎片 + " + std::to_string(fragments));
    } else {
        const int m = tMap_Select;
        const int a = sat::mul(EnemyLv, sat::add(sat::mul(m, 2), 15));
        if (m != tMap_ZuiQian) {
            const int gold = sat::add(sat::add(a, sat::mul(m, 20)), 20);
            tGold = sat::add(tGold, gold);
            show_News("通关！\n金币 + " + std::to_string(gold));
        } else if (m < kFirstWorldMaps - 1) {
            const int gold = sat::add(a, sat::mul(sat::add(m, 1), 100));
            tGold = sat::add(tGold, gold);
            tMap_Select = m + 1;
            tMap_ZuiQian = m + 1;
            tMapPass_ZuiQian = 0;
            show_News("通关！已解锁新地图\n金币 + " + std::to_string(gold) + "\n解锁了新技能！");
        } else if (m == kFirstWorldMaps - 1) {
            const int gold = sat::add(sat::mul(EnemyLv, 35), 3100);
            tGold = sat::add(tGold, gold);
            tMap_ZuiQian = kFirstWorldMaps;
            show_News("全通关！\n金币 + " + std::to_string(gold));
        }
        setU(1);
    }
    if (view.image_Main) view.image_Main->visible = true;
    show_MapName();
    play_Sound_Gold();
    if (view.tSound_BGM_Fight) view.tSound_BGM_Fight->stop();
    play_Sound_BGM_Main();
    if (whichWorld == 0) GameTitle_TimeByTimeChangeColor();
    click_show_DamageCensus();
    recordRunEnd();
    Save();
}

void C_Fight::moveRunOnAfterLoss() {
    if (dailyRun) return endDailyRun(givingUp ? RunResult::GiveUp : RunResult::Lost);
    noteRunEnd(givingUp ? RunResult::GiveUp : RunResult::Lost);
    givingUp = false;
    int gold = sat::mul(sat::add(sat::mul(tMap_Select, 2), 12), EnemyLv);
    if (whichWorld == 1) {
        gold = sat::mul(EnemyLv, 10);
    } else if (whichWorld == 2) {
        gold = sat::mul(EnemyLv, 5);
    }
    tGold = sat::add(tGold, gold);
    setU(1);
    show_News("再接再厉!\n\n金币 + " + std::to_string(gold));
    if (view.image_Main) view.image_Main->visible = true;
    show_MapName();
    play_Sound_Gold();
    recordRunEnd();
    Save();
    if (view.tSound_BGM_Fight) view.tSound_BGM_Fight->stop();
    play_Sound_BGM_Main();
    GameTitle_TimeByTimeChangeColor();
    click_show_DamageCensus();
}
