// The ceiling of what one fight keeps in flight: what counts, what is refused at the ceiling and how the
// refusal shows, and what is never refused.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "skills/skill_common.h"
#include "support/skill_fixture.h"

namespace {

using FlightTest = SkillTest;

// Collects the warnings logged while it lives.
struct Warnings {
    Warnings() {
        // The sink captures this, so the object must stay where it was built. While it is
        // installed, lines of every level go to this lambda and are not passed on to the previous
        // sink; only warnings are kept.
        previous = platform::setLogSink([this](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Warning) lines.push_back(line);
        });
    }
    // Putting the old sink back here, before the members are destroyed, keeps later log lines from
    // reaching a dead vector.
    ~Warnings() { platform::setLogSink(previous); }
    std::vector<std::string> lines;
    platform::LogSink previous;
};

// Holds seats until the fight is at its ceiling.
std::vector<FlightTicket> fillToCeiling(C_Fight& fight) {
    std::vector<FlightTicket> seats;
    // Counts up from whatever the fight already has in flight, so fewer seats are taken if
    // something is flying. The caller must keep the returned vector, since a ticket holds its seat
    // only while it lives.
    while (fight.flightLoad->inFlight < C_Fight::kMaxInFlight)
        seats.push_back(fight.flightTicket());
    return seats;
}

TEST_F(FlightTest, ProjectilesAndDelayedStepsHoldTheirSeatUntilTheyAreGone) {
    t->OneAttack(u, e);
    EXPECT_EQ(t->flightLoad->inFlight, 1);
    t->ChangeEnergy(u, 1000);
    EXPECT_EQ(t->flightLoad->inFlight, 2) << "the big attack's projectile";
    t->change_Power_InTime(u, 5, 0.5);
    delayedStep(t.game(), 0.5, [] {});
    EXPECT_EQ(t->flightLoad->inFlight, 4);
    // 0.6 s is past both 0.5 s delays but short of the projectiles' landing, so the count drops
    // from 4 to 2.
    t.seconds(0.6);
    EXPECT_EQ(t->flightLoad->inFlight, 2) << "the two steps have run";
    t.seconds(1.0);
    EXPECT_EQ(t->flightLoad->inFlight, 0) << "both projectiles have landed and are removed";
    // The peak keeps the highest count reached, 4, although nothing is in flight any more.
    EXPECT_EQ(t->flightLoad->peak, 4);
    EXPECT_EQ(t->flightLoad->refused, 0);
}

TEST_F(FlightTest, AtTheCeilingWhatCanMultiplyIsNotStarted) {
    const struct Case {
        const char* name;
        std::function<void(SkillFight&)> act;
        Values change;  // of both fighters' values, against what they were before
        // Expected amount in fighter 0's census entry for the ceiling. A waiting big attack and
        // refused timed changes add nothing there, so they expect 0.
        int refusedAttacks;
    } cases[] = {
        {"a normal attack is not made: no projectile, no energy",
         [](SkillFight& f) { f.t->OneAttack(f.u, f.e); },
         {},
         1},
        {"seven extra attacks are refused at once",
         [](SkillFight& f) { extraAttacks(f.t.game(), f.u, f.e, 7); },
         {},
         7},
        {"a big attack waits with its energy",
         [](SkillFight& f) { f.t->ChangeEnergy(f.u, 1000); },
         {{"u.Energy", 1000}},
         0},
        {"a timed change is not made at all",
         [](SkillFight& f) { f.t->change_Power_InTime(f.u, 5, 0.5); },
         {},
         0},
        {"a timed status change is not made at all",
         [](SkillFight& f) { f.t->change_Buff_InTime(f.u, BuffSlot::Armour, 5, 0.5); },
         {},
         0},
    };
    for (const Case& c : cases) {
        fresh();
        // A new load per case starts the counts at zero and lets the once-per-fight warning appear
        // again.
        t->flightLoad = makeHandle<FlightLoad>();
        const Warnings warnings;
        const std::vector<FlightTicket> seats = fillToCeiling(t.game());
        const Values before = values();
        c.act(*this);
        // Long enough for a projectile to land or a 0.5 s change to run out, so anything started
        // despite the ceiling has had time to act.
        t.seconds(2.0);
        EXPECT_EQ(values(), plus(before, c.change)) << c.name;
        EXPECT_EQ(t->flightLoad->inFlight, C_Fight::kMaxInFlight) << c.name;
        EXPECT_EQ(amountOf(0, CensusKind::Other, "飞行上限"), c.refusedAttacks) << c.name;
        if (c.refusedAttacks > 0) {
            EXPECT_EQ(entry(0, CensusKind::Other, "飞行上限")->otherInfo, "未发动") << c.name;
        }
        EXPECT_EQ(warnings.lines.size(), 1u) << c.name;
    }
}

TEST_F(FlightTest, TheCeilingIsLoggedOncePerFightAndLiftsAsItemsLand) {
    const Warnings warnings;
    std::vector<FlightTicket> seats = fillToCeiling(t.game());
    int ran = 0;
    for (int i = 0; i < 5; ++i)
        delayedStep(t.game(), 0.1, [&ran] { ++ran; });
    t->OneAttack(u, e);
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find(std::to_string(C_Fight::kMaxInFlight)), std::string::npos);
    // Five delayed steps and one attack were refused, yet only the first refusal was logged.
    EXPECT_EQ(t->flightLoad->refused, 6);

    seats.pop_back();
    delayedStep(t.game(), 0.1, [&ran] { ++ran; });
    t.seconds(0.5);
    // A count of 1 also shows that the five refused steps were dropped, not queued for a free
    // seat.
    EXPECT_EQ(ran, 1) << "one seat freed, one step let through";
    EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST_F(FlightTest, PeriodicStepsOnlyReplaceThemselvesAndAreNeverRefused) {
    const std::vector<FlightTicket> seats = fillToCeiling(t.game());
    int steps = 0;
    // The lambda schedules itself again by reference, so it needs a named std::function that
    // outlives the pending calls.
    std::function<void()> step = [&] {
        ++steps;
        periodicStep(t.game(), u, 0.5, step);
    };
    periodicStep(t.game(), u, 0.5, step);
    t.seconds(2.1);
    EXPECT_EQ(steps, 4);
    // Steps ran at 0.5, 1.0, 1.5 and 2.0 s; the fifth is pending and holds a seat above the
    // ceiling, so periodic steps are counted though not refused.
    EXPECT_EQ(t->flightLoad->inFlight, C_Fight::kMaxInFlight + 1);
}

// A fight starts with an empty load: what an earlier fight left in flight lands without counting in it.
TEST_F(FlightTest, EveryFightHasItsOwnLoad) {
    const std::vector<FlightTicket> seats = fillToCeiling(t.game());
    t->FightIsEnd = true;
    t->StartFight();
    EXPECT_LT(t->flightLoad->inFlight, 100);
    // Starting a fight may itself put items in flight, so the attack is measured against this
    // count, not against zero.
    const int started = t->flightLoad->inFlight;
    t->OneAttack(u, e);
    EXPECT_EQ(t->flightLoad->inFlight, started + 1);
    EXPECT_EQ(t->flightLoad->refused, 0);
}

}  // namespace
