// The fight loop: starting a fight, its clocks, one attack, one poison tick, and the fight's own end (the
// run moves on in game/fight_end.cpp).
// Index: helpers (clock guard); starting a fight; attack and poison; the clocks; the end of a fight.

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
        if (!fight.FightIsEnd) fight.timer().Again(next);
    });
}

// A fight clock whose steps mostly change only what `Quiet` can catch up on: the scheduler passes it
// quietly (Quiet::pass) for as long as Quiet::passes says a step would do nothing more, and runs `step`
// otherwise. Quiet::pass must leave the game exactly as that many steps would.
template <class Step, class Quiet>
void fightCadence(C_Fight& fight, double delay, Step&& step, Quiet quiet) {
    if (fight.FightIsEnd) return;
    class Hooks final : public TimerCadence {
    public:
        Hooks(C_Fight& f, Quiet q) : fight_(f), stamp_(f.fightStamp()), quiet_(std::move(q)) {}
        Hooks(Hooks&&) noexcept = default;
        ~Hooks() = default;
        std::int64_t quietPasses() const override {
            return fight_.FightIsEnd || !fight_.isCurrentFight(stamp_) ? kOver : quiet_.passes();
        }
        void passQuietly(std::int64_t count) override { quiet_.pass(count); }

    private:
        C_Fight& fight_;
        C_Fight::FightStamp stamp_;
        Quiet quiet_;
    };
    fight.waitInFight(
        delay, [&fight, step = std::forward<Step>(step), hooks = Hooks(fight, std::move(quiet))]() mutable {
            if (fight.FightIsEnd) return;
            const double next = step();
            if (!fight.FightIsEnd) fight.timer().Again(next, &hooks);
        });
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

// Energy rises by kEnergyGain a step; a step that cannot reach the big attack only adds it (and shows it).
constexpr int kEnergyGain = 4;

struct EnergyQuiet {
    C_Fight* fight;
    const ManPtr* man;
    std::int64_t passes() const {
        if (!*man) return TimerCadence::kForever;
        const std::int64_t energy = (*man)->Energy;
        return energy + kEnergyGain >= C_Fight::kBigAttackEnergy
                   ? 0
                   : (C_Fight::kBigAttackEnergy - 1 - energy) / kEnergyGain;
    }
    void pass(std::int64_t count) {
        if (!*man) return;
        (*man)->Energy = static_cast<std::int32_t>((*man)->Energy + count * kEnergyGain);
        fight->show_Energy(*man);
    }
};

void energyClock(C_Fight& fight, const ManPtr* man) {
    fightCadence(
        fight, 0.025,
        [&fight, man] {
            fight.ChangeEnergy(*man, kEnergyGain);
            return 0.025;
        },
        EnergyQuiet{&fight, man});
}

// A step does nothing while its fighter is not stunned.
struct StunQuiet {
    const ManPtr* man;
    std::int64_t passes() const { return *man && (*man)->XuanYun > 0 ? 0 : TimerCadence::kForever; }
    void pass(std::int64_t) {}
};

void stunClock(C_Fight& fight, const ManPtr* man) {
    fightCadence(
        fight, 0.02,
        [&fight, man] {
            if ((*man)->XuanYun > 0) fight.change_XuanYun(*man, -0.02);
            return 0.02;
        },
        StunQuiet{man});
}

// A step does nothing while its fighter is not poisoned.
struct PoisonQuiet {
    const ManPtr* beDuer;
    const ManPtr* makeDuer;
    std::int64_t passes() const {
        const bool idle = !*beDuer || !*makeDuer || (*beDuer)->Buffs[asInt(BuffSlot::Poison)] == 0;
        return idle ? TimerCadence::kForever : 0;
    }
    void pass(std::int64_t) {}
};

void poisonClock(C_Fight& fight, const ManPtr* beDuer, const ManPtr* makeDuer) {
    fightCadence(
        fight, 0.5,
        [&fight, beDuer, makeDuer] {
            fight.OneDuDam(*beDuer, *makeDuer);
            return 0.5;
        },
        PoisonQuiet{beDuer, makeDuer});
}

// What the fight's time counts up by at each step of its clock.
constexpr double kFightTimeStep = 0.017;

// The fight's time only counts up, one frame's worth a step, added step by step as ever.
struct FightTimeQuiet {
    C_Fight* fight;
    std::int64_t passes() const { return TimerCadence::kForever; }
    void pass(std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i)
            fight->tFightTime += kFightTimeStep;
        fight->show_FightTime();
    }
};

void hide(platform::Node* node) {
    if (node) node->visible = false;
}

}  // namespace

void C_Fight::click_StartFight() {
    if (!ifCanStartFight) return;
    ifCanStartFight = false;
    hide(view.btn_StartFight);
    hide(view.btn_ShowManAllSkill);
    hide(view.btn_GiveUp);
    hide(view.btn_Help);
    hide(view.btn_Setting_inFight);
    hide(view.btn_show_DamageCensus);
    hooks.close_Setting();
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
        log().error("StartFight: both fighter slots must be filled before a fight starts; no fight started");
        return;
    }
    lastFightStart =
        FightStart{{player->Clone(), enemy->Clone()},
                   {},
                   static_cast<std::int32_t>(platform::VirtualClock::frameAtTicks(clock().nowTicks()) % 3),
                   false};
    if (const auto state = random().state()) {
        lastFightStart.random = *state;
        lastFightStart.replayable = true;
    }
    FightIsEnd = false;
    ++fightSerial;
    fightPaused = false;
    show_FightSpeed();
    resetPortraits();
    flightLoad = makeHandle<FlightLoad>();
    for (auto& lines : DamageCensus)
        lines.clear();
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
    fightCadence(
        *this, 0.01,
        [this] {
            tFightTime += kFightTimeStep;
            show_FightTime();
            return 0.01;
        },
        FightTimeQuiet{this});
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
    shownNumbers.timeDirty = view.text_FightTime != nullptr;
}

// The fight's own end: it stops (every clock and delayed step of it with it), the speed buttons go, the
// timeline takes its last sample and the effects in flight are hidden; the run then moves on through the
// hook game/ set. A replayed fight ends as a replay does, without the run.
void C_Fight::FightWin() {
    if (replaying) {
        if (!FightIsEnd) endReplay(true);
        return;
    }
    FightIsEnd = true;
    show_FightSpeed();
    recordTimelineSample();
    hideFightEffects();
    hooks.fightEnded(true);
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
    hooks.fightEnded(false);
}
