// The delayed and periodic steps every skill family schedules: a step acts only in the fight it was
// scheduled in, a periodic step only while its owner lives and the fight runs, and a step left over from a
// won fight does nothing in the next one.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "skills/skill_common.h"
#include "support/skill_fixture.h"

namespace {

// Each case of a table starts a fresh() fight one stage on, so that no step of one case acts in the next.
using FightStepsTest = StagedSkillTest;

// How a case moves the game on between scheduling a step and its time coming.
struct Change {
    const char* how;
    std::function<void(SkillFight&)> apply;
    bool acts;
};

const Change kUnchanged = {"the fight goes on", [](SkillFight&) {}, true};
const Change kNextPosition = {"a win moved on to the next enemy", [](SkillFight& f) { f.t->EnemyLv += 1; },
                              false};
const Change kNewFightSamePlace = {"a new fight at the same line-up position",
                                   [](SkillFight& f) { f.t->fightSerial += 1; }, false};

TEST_F(FightStepsTest, DelayedStepActsOnlyInItsOwnFight) {
    for (const Change& c : {kUnchanged, kNextPosition, kNewFightSamePlace}) {
        SCOPED_TRACE(c.how);
        fresh();
        int runs = 0;
        delayedStep(t.game(), 1.0, [&runs] { ++runs; });
        c.apply(*this);
        until(0.95);
        EXPECT_EQ(runs, 0) << "not before its time";
        until(1.1);
        EXPECT_EQ(runs, c.acts ? 1 : 0);
    }
}

TEST_F(FightStepsTest, PeriodicStepActsOnlyWhileItsOwnerFights) {
    const std::vector<Change> cases = {
        kUnchanged,
        kNextPosition,
        kNewFightSamePlace,
        {"the fight ended", [](SkillFight& f) { f.t->FightIsEnd = true; }, false},
        {"the owner fell", [](SkillFight& f) { f.u->isLive = false; }, false},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.how);
        fresh();
        int runs = 0;
        std::function<void()> step = [&] {
            ++runs;
            periodicStep(t.game(), u, 0.5, step);
        };
        periodicStep(t.game(), u, 0.5, step);
        until(0.6);
        ASSERT_EQ(runs, 1);
        c.apply(*this);
        until(1.6);
        EXPECT_EQ(runs, c.acts ? 3 : 1) << "a chain keeps stepping only in its own running fight";
    }
}

TEST_F(FightStepsTest, PeriodicStepIsNotScheduledOnceTheFightHasEnded) {
    t->FightIsEnd = true;
    int runs = 0;
    periodicStep(t.game(), u, 0.5, [&runs] { ++runs; });
    t->FightIsEnd = false;
    until(1.0);
    EXPECT_EQ(runs, 0) << "a step taken after the end would act in the next fight";
}

// A skill's own step left over from a won fight, whether the fight was won by a hit before the step or by
// the opening blow of "生命剥离" before it was scheduled, writes nothing in the next fight; that fight's own
// step comes at its time with the statistics line of one step.
TEST_F(FightStepsTest, StepLeftFromAWonFightDoesNothingInTheNext) {
    struct Case {
        const char* skill;
        double delay;
        CensusLine line;
    };
    const std::vector<Case> cases = {
        {"延迟补给", 6.0, {CensusKind::Heal, 250, ""}},
        {"回血", 1.0, {CensusKind::Heal, 30, ""}},
        {"自动飞弹", 0.4, {CensusKind::Damage, 12, ""}},
    };
    for (const Case& c : cases) {
        for (const bool openingWin : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.skill << (openingWin ? ", won by the opening blow" : ""));
            fresh();
            u->HpMax = 100000;
            e->Hp = 100;
            if (openingWin) learn(u, "生命剥离", 1);
            learn(u, c.skill, 1);
            const int position = t->EnemyLv;
            t->StartFight();
            t.seconds(0.2);
            if (!openingWin) hit(e, u, DamKind::Skill, 100000);
            ASSERT_EQ(t->EnemyLv, position + 1);

            // The next fight starts 0.1 s after the win: the old step would come before the new one.
            t.seconds(0.1);
            e = t.fighter(1);
            e->HpMax = e->Hp = 100000;
            u->Hp = 5000;
            t->StartFight();
            t.seconds(c.delay - 0.05);
            EXPECT_EQ(entry(0, c.line.kind, c.skill), nullptr) << "the old step acted";
            t.seconds(0.1);
            expectEntry(0, c.line.kind, c.skill, c.line.amount, c.line.info);
        }
    }
}

}  // namespace
