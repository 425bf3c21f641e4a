#pragma once

// What every skill family shares: the class pattern, the cut to 1, the level-step multiplier, the p %
// chance, the hits skills deal, real-number text, statistics entries, and the delayed and periodic steps
// with their fight-stamp guards.

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/c_fight.h"
#include "core/records.h"

// What a skill class fixes about itself: its catalogue identifier, trigger category, name and level cap;
// the text a new skill shows until its setInfo() runs (empty: the text setInfo() builds at level 1); and
// whether a level given at construction is cut to the cap.
struct SkillDesc {
    std::int32_t Id = 0;
    SkillType Type{};
    std::string Name;
    std::int32_t MaxLv = kTopSkillLv;
    std::string Info{};
    bool CapLv = false;
};

// The base of every skill class: takes the class's descriptor and provides the deep Clone() of the concrete
// class T. A class with a level constructor passes its level on; it keeps the text of level 1 until its
// setInfo() runs again. The catalogue's maker builds the text (a base constructor cannot call the
// concrete setInfo()).
template <class T>
class SkillOf : public BaseSkill {
public:
    explicit SkillOf(const SkillDesc& desc) {
        Id = desc.Id;
        Type = asInt(desc.Type);
        Name = desc.Name;
        MaxLv = desc.MaxLv;
        Info = desc.Info;
    }
    SkillOf(const SkillDesc& desc, int lv) : SkillOf(desc) { Lv = desc.CapLv ? std::min(lv, MaxLv) : lv; }
    SkillPtr Clone() const override { return makeHandle<T>(static_cast<const T&>(*this)); }
};

// The amount an incoming-damage modifier prevents to cut a hit to 1: the damage pipeline raises anything
// below 1 to 1.
constexpr int kCutToOne = 99999;

// The level-step factor JinJieBeiShu * (Lv div JinJieNeedLv) + 1, for texts and effects that use it
// unrounded.
double stepFactor(int Lv);
// trunc(stepFactor(Lv) * base) in double precision.
int stepped(int Lv, double base);

// k normal attacks of `attacker` on `target`, one after the other. Once the attacker is stunned the rest
// would do nothing, and once the fight is at its ceiling the rest are refused together; either way the
// loop stops there, so a level far past its cap costs no more than the attacks that are made.
void extraAttacks(C_Fight& tFight, const ManPtr& attacker, const ManPtr& target, int k);

// A chance of p %: one gameplay draw, a uniform integer in [0, 100), below p.
bool chance(C_Fight& tFight, int p);

// A hit a skill deals: `how` damage of `kind`, skill damage unless given, on `target` and credited to
// `source`, through the whole damage pipeline.
void skillHit(C_Fight& tFight, const ManPtr& target, const ManPtr& source, int how,
              DamKind kind = DamKind::Skill);

// A real number with at most 15 significant digits and no trailing zeros (0.5 * 2 -> "1", 12 * 0.1 -> "1.2").
std::string formatReal(double value);

// The text of one value in a skill text: integers in decimal, reals as formatReal writes them.
inline std::string textPiece(int value) {
    return std::to_string(value);
}
inline std::string textPiece(double value) {
    return formatReal(value);
}

// A skill text: `pattern` with each "{}" replaced by the next value, in turn. A skill's text is built so
// from the very constants and amounts its action uses, so the two cannot drift apart.
template <class... Values>
std::string textOf(std::string_view pattern, const Values&... values) {
    std::string out;
    std::size_t at = 0;
    const auto fill = [&](const std::string& value) {
        const std::size_t hole = pattern.find("{}", at);
        assert(hole != std::string_view::npos && "more values than places in a skill text");
        out.append(pattern.substr(at, hole - at));
        out += value;
        at = hole + 2;
    };
    (fill(textPiece(values)), ...);
    assert(pattern.find("{}", at) == std::string_view::npos && "a place in a skill text with no value");
    out.append(pattern.substr(at));
    return out;
}

// Writes a statistics entry named after the skill for side `who`.
void addSkillCensus(C_Fight& tFight, const BaseSkill& tSkill, int amount, CensusKind kind,
                    std::string_view otherInfo, int who);

// A one-shot step: runs `effect` after `time` seconds while the fight it was scheduled in is still the
// current one. It takes a place in the fight's flight and is dropped when the fight is at its ceiling,
// unless it is given the `seat` its caller was already let through with.
template <class F>
void delayedStep(C_Fight& tFight, double time, F&& effect, FlightTicket seat = nullptr) {
    if (!seat) {
        if (!tFight.canLaunch(nullptr)) return;
        seat = tFight.flightTicket();
    }
    tFight.waitInFight(time,
                       [effect = std::forward<F>(effect), seat = std::move(seat)]() mutable { effect(); });
}

// A periodic step: after `time` seconds, runs `step` only while the owner lives, the fight has not ended
// and it is still the current fight. The step applies its effect and then schedules its successor. Nothing
// is scheduled once the fight has ended: a step taken then would act in the next fight. A step only
// replaces the one that ran, so it never multiplies: it counts in the fight's flight but is never refused.
template <class F>
void periodicStep(C_Fight& tFight, const ManPtr& owner, double time, F&& step) {
    if (tFight.FightIsEnd) return;
    tFight.waitInFight(
        time, [&tFight, owner, step = std::forward<F>(step), seat = tFight.flightTicket()]() mutable {
            if (owner->isLive && !tFight.FightIsEnd) step();
        });
}

// The amount of a gain at the skill's level: amount(Lv), or amount(Lv, owner) for an amount that reads the
// owner's stats.
template <class Amount>
int gainAmount(const Amount& amount, const BaseSkill& tSkill, const BaseMan& owner) {
    if constexpr (std::is_invocable_v<Amount, int>) {
        return amount(tSkill.Lv);
    } else {
        return amount(tSkill.Lv, owner);
    }
}

// A gain of the owner's after `time` seconds, as delayedStep lets it: n = gainAmount() goes to the owner
// through `gain` (a C_Fight change such as &C_Fight::HealHP, or a callable on the fight, the owner and n)
// and is written to the statistics as `kind` with `otherInfo`. Nothing is scheduled once the fight has ended.
template <class Gain, class Amount>
void delayedGain(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan, double time, Gain gain,
                 CensusKind kind, const char* otherInfo, Amount amount) {
    if (tFight.FightIsEnd) return;
    delayedStep(tFight, time, [&tFight, tSkill, tMan, gain, kind, otherInfo, amount] {
        const int n = gainAmount(amount, *tSkill, *tMan);
        std::invoke(gain, tFight, tMan, n);
        addSkillCensus(tFight, *tSkill, n, kind, otherInfo, tMan->Where);
    });
}

// A periodic gain of the owner's: every `time` seconds, as periodicStep lets it, n = gainAmount() goes to
// the owner through `gain` as for delayedGain; then the next step is scheduled and n is written to the
// statistics as `kind` with `otherInfo`.
template <class Gain, class Amount>
void periodicGain(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan, double time, Gain gain,
                  CensusKind kind, const char* otherInfo, Amount amount) {
    periodicStep(tFight, tMan, time, [&tFight, tSkill, tMan, time, gain, kind, otherInfo, amount] {
        const int n = gainAmount(amount, *tSkill, *tMan);
        std::invoke(gain, tFight, tMan, n);
        periodicGain(tFight, tSkill, tMan, time, gain, kind, otherInfo, amount);
        addSkillCensus(tFight, *tSkill, n, kind, otherInfo, tMan->Where);
    });
}

// The strike of the periodic damage skills: n skill damage from the owner to its opponent.
inline void skillHitOpponent(C_Fight& tFight, const ManPtr& owner, const ManPtr& opponent, int n) {
    skillHit(tFight, opponent, owner, n);
}

// A periodic strike at the owner's opponent: every `time` seconds, as periodicStep lets it, n =
// gainAmount() (an amount that reads stats reads the opponent's) is dealt by `strike` (a callable on the
// fight, the owner, the opponent and n, such as skillHitOpponent); then the next step is scheduled and n is
// written to the owner's statistics as `kind` with `otherInfo`. Without an opponent the chain ends.
template <class Strike, class Amount>
void periodicStrike(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan, double time, Strike strike,
                    CensusKind kind, const char* otherInfo, Amount amount) {
    periodicStep(tFight, tMan, time, [&tFight, tSkill, tMan, time, strike, kind, otherInfo, amount] {
        const ManPtr opponent = tFight.GetThe_DuiShou(tMan);
        if (!opponent) return;
        const int n = gainAmount(amount, *tSkill, *opponent);
        std::invoke(strike, tFight, tMan, opponent, n);
        periodicStrike(tFight, tSkill, tMan, time, strike, kind, otherInfo, amount);
        addSkillCensus(tFight, *tSkill, n, kind, otherInfo, tMan->Where);
    });
}
