// Stat and status changes with their floors and change debts, their timed variants, and the two debt steps.
// Index: maximum life; power, critical, evasion (debt-aware); attack speed; stun; status slots; timed
// variants; debt repayment and creation.

#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "skills/skill_common.h"

namespace {

// Shows stat `which` of a fighter with its new value and unit where the fight screen has a label for it;
// without one (presentation off) the number is not even formatted.
void showStat(C_Fight& fight, const ManPtr& tMan, int which, std::int32_t value, const char* unit = "") {
    if (tMan->Where != 0 && tMan->Where != 1) return;
    const auto& labels = tMan->Where == 0 ? fight.view.text_ShuXings_U : fight.view.text_ShuXings_E;
    if (!labels[static_cast<std::size_t>(which)]) return;
    fight.show_ShuXings(tMan, which, std::to_string(value) + unit);
}

// The debt-aware change shared by power, critical and evasion: repay debt first, remember what a fall below
// 0 could not take, then apply the floor.
void changeWithDebt(C_Fight& fight, const ManPtr& tMan, int which, int how, std::int32_t& stat, int floor) {
    const int h = fight.getTFinalHow(which, how, tMan);
    const int g = fight.canGetHow(which, h, tMan, stat);
    stat = sat::add(stat, g);
    if (stat < floor) stat = floor;
    showStat(fight, tMan, which, stat);
}

// A seat for a timed change, taken before the change so that its reversal always has its place; nullptr at
// the fight's ceiling, when the change is not made at all.
FlightTicket timedSeat(C_Fight& fight) {
    // canLaunch has to be asked first, because flightTicket counts an item without testing the
    // ceiling. A null owner means the refusal is counted in no fighter's statistics.
    return fight.canLaunch(nullptr) ? fight.flightTicket() : nullptr;
}

}  // namespace

void C_Fight::change_HPMax(const ManPtr& tMan, int how) {
    if (!tMan) return;
    change_HPMax_Main(tMan, how);
    if (tMan->Where == 0 || tMan->Where == 1) {
        if (platform::Slider* bar = view.slider_Hp[static_cast<std::size_t>(tMan->Where)]) {
            bar->setMaxValue(static_cast<float>(tMan->HpMax));
        }
    }
    show_Hp(tMan);
}

// Maximum and current life move by the same amount, so the life already lost stays the same: 60 of
// 100 with +20 becomes 80 of 120. Each is then raised to at least 10 on its own, so 60 of 100 with
// -55 ends at 10 of 45. Unlike power, critical and evasion, what the floor gives back is not
// remembered.
void C_Fight::change_HPMax_Main(const ManPtr& tMan, int how) {
    if (!tMan) return;
    tMan->HpMax = sat::add(tMan->HpMax, how);
    tMan->Hp = sat::add(tMan->Hp, how);
    if (tMan->HpMax <= 10) tMan->HpMax = 10;
    if (tMan->Hp <= 10) tMan->Hp = 10;
}

// The number passed on picks both the debt entry in ChangeShuXing_YiChu and the text that
// show_ShuXings writes: 0 power, 1 critical, 2 evasion. The last argument is the floor.
void C_Fight::change_Power(const ManPtr& tMan, int how) {
    if (tMan) changeWithDebt(*this, tMan, 0, how, tMan->Power, 1);
}

void C_Fight::change_Crt(const ManPtr& tMan, int how) {
    if (tMan) changeWithDebt(*this, tMan, 1, how, tMan->Crt, 0);
}

void C_Fight::change_Evd(const ManPtr& tMan, int how) {
    if (tMan) changeWithDebt(*this, tMan, 2, how, tMan->Evd, 0);
}

void C_Fight::change_AttCD(const ManPtr& tMan, int how) {
    if (!tMan) return;
    std::int32_t& debt = tMan->ChangeShuXing_YiChu_Attack_CD;
    int h = how;
    if (how > 0) {
        if (debt < how) {
            h = sat::sub(how, debt);
            debt = 0;
        } else {
            debt = sat::sub(debt, how);
            h = 0;
        }
    }
    const std::int64_t after = static_cast<std::int64_t>(tMan->Attack_CD) + h;
    if (h < 0 && after <= 0) {
        debt = sat::clamp(debt + (1 - after));
        tMan->Attack_CD = 1;
    } else {
        tMan->Attack_CD = sat::clamp(after);
    }
    if (tMan->Attack_CD < 1) tMan->Attack_CD = 1;
    showStat(*this, tMan, 3, tMan->Attack_CD, "%");
}

void C_Fight::change_XuanYun(const ManPtr& tMan, double how) {
    if (!tMan) return;
    // Only added stun is marked on the timeline; the negative steps that count it down are not.
    // Stuns add up, so 1.5 on top of 0.5 leaves 2.
    if (how > 0) markTimeline(tMan, FightMarkKind::Stun);
    tMan->XuanYun += how;
    if (tMan->XuanYun < 0) tMan->XuanYun = 0;
}

void C_Fight::change_Buff(const ManPtr& tMan, BuffSlot whichbuff, int how) {
    if (!tMan) return;
    const std::int32_t index = asInt(whichbuff);
    if (index < 0 || index > 3) {
        log().error("change_Buff: status slot " + std::to_string(index) +
                    " does not exist (slots are 0 to 3); nothing changed");
        return;
    }
    if (how > 0) {
        // Poison and grievous wound come from the opponent; armour and holy shield from the fighter itself.
        const bool fromOpponent = whichbuff == BuffSlot::Poison || whichbuff == BuffSlot::Wound;
        const ManPtr applier = fromOpponent ? GetThe_DuiShou(tMan) : tMan;
        if (applier) how = sat::add(how, Spell_BeAddBuffChangeBuff_All(applier, tMan, whichbuff, how));
    }
    std::int32_t& slot = tMan->Buffs[static_cast<std::size_t>(index)];
    slot = sat::add(slot, how);
    if (slot < 0) slot = 0;
    show_Buffs(tMan, whichbuff);
}

// Without a seat neither half happens, so no change is made that lacks its reversal. The step
// holds its own copy of tMan, which keeps the fighter alive while it is pending, and sat::neg
// avoids the overflow that plain negation has at the lowest int.
void C_Fight::change_Power_InTime(const ManPtr& tMan, int how, double howTime) {
    FlightTicket seat = timedSeat(*this);
    if (!seat) return;
    change_Power(tMan, how);
    delayedStep(
        *this, howTime, [this, tMan, how] { change_Power(tMan, sat::neg(how)); }, std::move(seat));
}

void C_Fight::change_AttCD_InTime(const ManPtr& tMan, int how, double howTime) {
    FlightTicket seat = timedSeat(*this);
    if (!seat) return;
    change_AttCD(tMan, how);
    delayedStep(
        *this, howTime, [this, tMan, how] { change_AttCD(tMan, sat::neg(how)); }, std::move(seat));
}

void C_Fight::change_Crt_InTime(const ManPtr& tMan, int how, double howTime) {
    FlightTicket seat = timedSeat(*this);
    if (!seat) return;
    change_Crt(tMan, how);
    delayedStep(
        *this, howTime, [this, tMan, how] { change_Crt(tMan, sat::neg(how)); }, std::move(seat));
}

// Both halves go through change_Evd, so its debt makes them cancel out: evasion 2 with -5 falls to
// 0 and owes 3, and the reversal's +5 pays 3 and gives back 2.
void C_Fight::change_Evd_InTime(const ManPtr& tMan, int how, double howTime) {
    FlightTicket seat = timedSeat(*this);
    if (!seat) return;
    change_Evd(tMan, how);
    delayedStep(
        *this, howTime, [this, tMan, how] { change_Evd(tMan, sat::neg(how)); }, std::move(seat));
}

void C_Fight::change_Buff_InTime(const ManPtr& tMan, BuffSlot whichbuff, int how, double howTime) {
    FlightTicket seat = timedSeat(*this);
    if (!seat) return;
    change_Buff(tMan, whichbuff, how);
    delayedStep(
        *this, howTime, [this, tMan, whichbuff, how] { change_Buff(tMan, whichbuff, sat::neg(how)); },
        std::move(seat));
}

// Returns what is left of a gain once debt is paid, and lowers the debt as it does so; calling it
// just to look would spend debt. With a debt of 3, a gain of 8 returns 5; with a debt of 10 it
// returns 0 and leaves 2.
int C_Fight::getTFinalHow(int which, int how, const ManPtr& tMan) {
    if (how <= 0 || !tMan || which < 0 || which > 2) return how;
    std::int32_t& debt = tMan->ChangeShuXing_YiChu[static_cast<std::size_t>(which)];
    if (debt < how) {
        const int h = sat::sub(how, debt);
        debt = 0;
        return h;
    }
    debt = sat::sub(debt, how);
    return 0;
}

// Returns the part of a loss the stat can bear and books the rest as debt. A stat of 5 with how -8
// gives after = -3, so the debt grows by 3 and -5 is returned. A loss that lands exactly on 0
// books nothing.
int C_Fight::canGetHow(int which, int how, const ManPtr& tMan, int howShuXingNow) {
    const std::int64_t after = static_cast<std::int64_t>(how) + howShuXingNow;
    if (how >= 0 || after >= 0 || !tMan || which < 0 || which > 2) return how;
    std::int32_t& debt = tMan->ChangeShuXing_YiChu[static_cast<std::size_t>(which)];
    debt = sat::clamp(debt - after);
    return sat::neg(howShuXingNow);
}
