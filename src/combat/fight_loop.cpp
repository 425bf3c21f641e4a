// The fight loop: starting a fight, its clocks, one attack, one poison tick, and the end of a fight with
// its rewards.
// Index: helpers (clock guard, line-up count); starting a fight; attack and poison; the clocks; the end of
// a fight (win, loss, give-up).

#include <string>
#include <utility>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Starts a fight clock: `step` runs after `delay` seconds and returns the delay to its next run, for as long
// as the fight it was started in still runs (not ended, still the current fight). A clock that fails its
// guard stops for good, and one whose step ended the fight runs no more: it would otherwise act in the next
// fight. Each run schedules the same call again, so a clock is built once per fight.
template <class Step>
void fightClock(C_Fight& fight, double delay, Step&& step) {
    if (fight.FightIsEnd) return;
    fight.waitInFight(delay, [&fight, step = std::forward<Step>(step)]() mutable {
        if (fight.FightIsEnd) return;
        const double next = step();
        if (!fight.FightIsEnd) fight.svc.timer.Again(next);
    });
}

// Number of enemies in the line-up of the world being played; a row that is not loaded counts as 0.
int lineUpCount(const C_Fight& fight) {
    const auto* row = fight.currentLineUp();
    return row ? (*row)[0] : 0;
}

// The sudden-death clock on the two fighters of the fight: the enemy is struck first.
void tianLeiClock(C_Fight& fight, const ManPtr& player, const ManPtr& enemy) {
    fightClock(fight, 0.2, [&fight, player, enemy] {
        BaseDam onEnemy;
        onEnemy.Type = asInt(DamKind::Skill);
        onEnemy.HowDam = sat::toInt(enemy->HpMax * 0.25);
        fight.CostHP(enemy, player, onEnemy);
        BaseDam onPlayer;
        onPlayer.Type = asInt(DamKind::Skill);
        onPlayer.HowDam = sat::toInt(player->HpMax * 0.25);
        fight.CostHP(player, enemy, onPlayer);
        return 0.2;
    });
}

// The interval at the attacker's attack speed, read when the next attack is scheduled.
double attackInterval(const BaseMan& atter) {
    const int speed = atter.Attack_CD < 1 ? 1 : atter.Attack_CD;
    return 100.0 / speed * 0.1;
}

// The clocks of one fight on fighters held in the controller's clock slots.
void attackClock(C_Fight& fight, const ManPtr* atter, const ManPtr* beAtter) {
    fightClock(fight, attackInterval(**atter), [&fight, atter, beAtter] {
        fight.OneAttack(*atter, *beAtter);
        return attackInterval(**atter);
    });
}

void energyClock(C_Fight& fight, const ManPtr* man) {
    fightClock(fight, 0.025, [&fight, man] {
        fight.ChangeEnergy(*man, 4);
        return 0.025;
    });
}

void stunClock(C_Fight& fight, const ManPtr* man) {
    fightClock(fight, 0.02, [&fight, man] {
        if ((*man)->XuanYun > 0) fight.change_XuanYun(*man, -0.02);
        return 0.02;
    });
}

void poisonClock(C_Fight& fight, const ManPtr* beDuer, const ManPtr* makeDuer) {
    fightClock(fight, 0.5, [&fight, beDuer, makeDuer] {
        fight.OneDuDam(*beDuer, *makeDuer);
        return 0.5;
    });
}

void hide(platform::Node* node) {
    if (node) node->visible = false;
}

}  // namespace

void C_Fight::click_StartFight() {
    if (!ifCanStartFight) return;
    ifCanStartFight = false;
    hide(btn_StartFight);
    hide(btn_ShowManAllSkill);
    hide(btn_GiveUp);
    hide(btn_Help);
    hide(btn_Setting_inFight);
    hide(btn_show_DamageCensus);
    close_Setting();
    StartFight();
    click_CloseShowManAllSkill();
}

void C_Fight::beforeFight_SetU() {
    const ManPtr& player = tFighter[0];
    if (!player) return;
    player->Hp = player->HpMax;
    player->Energy = 0;
    player->Buffs.fill(0);
    showFighter(player);
}

void C_Fight::StartFight() {
    const ManPtr player = tFighter[0];
    const ManPtr enemy = tFighter[1];
    if (!player || !enemy) {
        svc.log.error(
            "StartFight: both fighter slots must be filled before a fight starts; no fight started");
        return;
    }
    lastFightStart =
        FightStart{{player->Clone(), enemy->Clone()},
                   {},
                   static_cast<std::int32_t>(platform::VirtualClock::frameAtTicks(svc.clock.nowTicks()) % 3),
                   false};
    if (const auto state = svc.random.state()) {
        lastFightStart.random = *state;
        lastFightStart.replayable = true;
    }
    FightIsEnd = false;
    ++fightSerial;
    fightPaused = false;
    show_FightSpeed();
    resetPortraits();
    flightLoad = std::make_shared<FlightLoad>();
    DamageCensus_0.clear();
    DamageCensus_1.clear();
    DamageCensus_2.clear();
    DamageCensus_3.clear();
    DamageCensus_4.clear();
    DamageCensus_5.clear();
    tPlayer_YuanBen = player->Clone();
    clockMen = {player, enemy};
    clockGuests.clear();
    startTimeline();

    TimeByTime_Attack(player, enemy);
    TimeByTime_Attack(enemy, player);
    for (const ManPtr& man : {player, enemy}) {
        addDamageConsus_Attack(0, man->Where);
        TimeByTime_GetEnergy(man);
        Spell_FightStart_All(man);
        Spell_EveryTime_All(man);
        TimeByTime_minXuanYunTime(man);
        // Opening damage may end the fight at once: a finished fight starts no further clocks, so none of
        // them can carry the next fight's stamp.
        if (FightIsEnd) return;
    }
    TimeByTime_DuDam(enemy, player);
    TimeByTime_DuDam(player, enemy);
    Start_TianLei();
    tFightTime = 0.0;
    show_FightTime();
    TimeByTime_FightTime();
    TimeByTime_Timeline();
}

ManPtr C_Fight::GetThe_DuiShou(const ManPtr& tMan) const {
    if (!tMan || (tMan->Where != 0 && tMan->Where != 1)) return nullptr;
    return tFighter[static_cast<std::size_t>(1 - tMan->Where)];
}

void C_Fight::OneAttack(const ManPtr& Atter, const ManPtr& BeAtter) {
    if (!Atter || !BeAtter || Atter->XuanYun > 0) return;
    if (!canLaunch(Atter)) return;
    auto dam = newFlyingDam();
    dam->Type = asInt(DamKind::Attack);
    dam->HowDam = Atter->Power;
    ManAttackOtherMan(Atter, BeAtter, dam);
    ChangeEnergy(Atter, 4);
    ChangeEnergy(BeAtter, 1);
    Spell_WhenEnemyAtt_All(BeAtter, Atter, *dam);
}

void C_Fight::OneDuDam(const ManPtr& BeDuer, const ManPtr& MakeDuer) {
    if (!BeDuer || !MakeDuer || BeDuer->Buffs[asInt(BuffSlot::Poison)] == 0) return;
    BaseDam dam;
    dam.Type = asInt(DamKind::Poison);
    dam.HowDam = BeDuer->Buffs[asInt(BuffSlot::Poison)];
    CostHP(BeDuer, MakeDuer, dam);
    const int stack = BeDuer->Buffs[asInt(BuffSlot::Poison)];
    change_Buff(BeDuer, BuffSlot::Poison, sat::neg(sat::add(sat::toInt(stack * 0.1), 3)));
    addDamageConsus_Du(dam.HowDam, MakeDuer->Where);
}

// The fight's slots serve its own two fighters; anyone else gets a guest slot, which stays where it is.
const ManPtr& C_Fight::clockSeat(const ManPtr& man) {
    for (const ManPtr& held : clockMen) {
        if (held == man) return held;
    }
    for (const ManPtr& held : clockGuests) {
        if (held == man) return held;
    }
    return clockGuests.emplace_back(man);
}

void C_Fight::TimeByTime_Attack(const ManPtr& Atter, const ManPtr& BeAtter) {
    if (!Atter || !BeAtter) return;
    attackClock(*this, &clockSeat(Atter), &clockSeat(BeAtter));
}

void C_Fight::TimeByTime_GetEnergy(const ManPtr& tMan) {
    if (!tMan) return;
    energyClock(*this, &clockSeat(tMan));
}

void C_Fight::TimeByTime_minXuanYunTime(const ManPtr& tMan) {
    if (!tMan) return;
    stunClock(*this, &clockSeat(tMan));
}

void C_Fight::TimeByTime_DuDam(const ManPtr& BeDuer, const ManPtr& MakeDuer) {
    if (!BeDuer || !MakeDuer) return;
    poisonClock(*this, &clockSeat(BeDuer), &clockSeat(MakeDuer));
}

// The starter names no fighters: sudden death falls on whoever is in the fight when it opens. It acts once.
void C_Fight::Start_TianLei() {
    if (FightIsEnd) return;
    waitInFight(60.0, [this] {
        if (FightIsEnd) return;
        markTimeline(nullptr, FightMarkKind::SuddenDeath);
        TimeByTime_TianLei();
    });
}

void C_Fight::TimeByTime_TianLei() {
    if (!tFighter[0] || !tFighter[1]) return;
    tianLeiClock(*this, tFighter[0], tFighter[1]);
}

void C_Fight::TimeByTime_FightTime() {
    fightClock(*this, 0.01, [this] {
        tFightTime += 0.017;
        show_FightTime();
        return 0.01;
    });
}

// The interval is read at each step, so a timeline that thinned its samples also samples less often.
void C_Fight::TimeByTime_Timeline() {
    fightClock(*this, timelineInterval, [this] {
        recordTimelineSample();
        return timelineInterval;
    });
}

// Formatted when the scene is next read, and only if there is a label to draw it.
void C_Fight::show_FightTime() {
    shownNumbers.timeDirty = text_FightTime != nullptr;
}

void C_Fight::click_GiveUp() {
    close_Setting();
    givingUp = !replaying;
    FightLose();
}

void C_Fight::FightWin() {
    if (replaying) {
        if (!FightIsEnd) endReplay(true);
        return;
    }
    FightIsEnd = true;
    show_FightSpeed();
    recordTimelineSample();
    hideFightEffects();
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
            fragments = svc.random.range(0, 100) <= 9 ? 3 : 2;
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
    if (image_Main) image_Main->visible = true;
    show_MapName();
    play_Sound_Gold();
    if (tSound_BGM_Fight) tSound_BGM_Fight->stop();
    play_Sound_BGM_Main();
    if (whichWorld == 0) GameTitle_TimeByTimeChangeColor();
    click_show_DamageCensus();
    recordRunEnd();
    Save();
}

void C_Fight::FightLose() {
    if (replaying) {
        if (!FightIsEnd) endReplay(false);
        return;
    }
    FightIsEnd = true;
    show_FightSpeed();
    recordTimelineSample();
    hideFightEffects();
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
    if (image_Main) image_Main->visible = true;
    show_MapName();
    play_Sound_Gold();
    recordRunEnd();
    Save();
    if (tSound_BGM_Fight) tSound_BGM_Fight->stop();
    play_Sound_BGM_Main();
    GameTitle_TimeByTimeChangeColor();
    click_show_DamageCensus();
}
