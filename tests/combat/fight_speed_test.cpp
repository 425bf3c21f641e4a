// Fight speed and pause: a fight at x1, x2 and x4, and one paused in the middle, runs exactly the same
// game steps (the scheduler's fire trace, its clock and the fighters at every step); the speed is
// remembered; the wall clock and the manual save's cool-down keep real time whatever the speed.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/timer.h"
#include "skills/factory.h"
#include "support/test_game.h"

namespace {

// One line per game step: the scheduler clock and everything a fired callback can change.
std::string stepLine(TestGame& t) {
    std::ostringstream line;
    line << t.host().virtualClock()->frame();
    for (const ManPtr& man : t->tFighter) {
        if (!man) continue;
        line << " | " << man->Hp << ' ' << man->Energy << ' ' << man->XuanYun << ' ' << man->Power;
        for (int b : man->Buffs)
            line << ' ' << b;
    }
    line << " | " << t->tFightTime << ' ' << t->DamageCensus[0].size() << ' ' << t->DamageCensus[3].size()
         << ' ' << t.host().timer().PendingCount() << ' ' << t->FightIsEnd;
    return line.str();
}

struct FightRun {
    std::vector<std::string> trace;
    int hostFrames = 0;
};

// The scheduler's own record: every call scheduled (with its parent and delay), every tick's instant and
// every call fired, in order.
class FireTrace : public TimerTrace {
public:
    void added(std::uint64_t seq, std::uint64_t parent, std::int64_t now, double time) override {
        log << "+" << seq << '<' << parent << '@' << now << ':' << time << ' ';
    }
    void ticked(std::int64_t now) override { log << "t" << now << ' '; }
    void fired(std::uint64_t seq) override { log << "!" << seq << ' '; }
    std::ostringstream log;
};

// A fight long enough to reach sudden death, with healing, poison and big attacks, at `speedButton`
// (0: x1, 1: x2, 2: x4); with pauseAt > 0 it is paused for 90 frames after that many host frames.
FightRun fight(int speedButton, int pauseAt = 0) {
    TestGame t(7);
    t.start();
    t.frames(3);
    for (int where = 0; where < 2; ++where) {
        ManPtr man = t.fighter(where);
        man->HpMax = 40000;
        man->Hp = 40000;
        man->Power = 30 + where * 5;
        man->Crt = 20;
        t->LearnSkill(man, makeSkill(where == 0 ? "回血" : "收集能量", 3));
    }
    t->tFighter[1]->Buffs[asInt(BuffSlot::Poison)] = 40;
    t->click_FightSpeed(speedButton);
    FightRun run;
    FireTrace fires;
    t.host().timer().setTrace(&fires);
    t.host().setStepObserver([&] {
        run.trace.push_back(stepLine(t) + " | " + fires.log.str());
        fires.log.str("");
    });
    t->StartFight();
    while (!t->FightIsEnd && run.hostFrames < 20000) {
        if (pauseAt > 0 && run.hostFrames == pauseAt) {
            t->click_PauseFight();
            const std::size_t steps = run.trace.size();
            const std::int64_t frame = t.host().virtualClock()->frame();
            t.frames(90);
            EXPECT_EQ(run.trace.size(), steps) << "a paused fight runs no step";
            EXPECT_EQ(t.host().virtualClock()->frame(), frame) << "a paused fight's clock stands still";
            t->click_PauseFight();
        }
        t.frames(1);
        ++run.hostFrames;
    }
    // Some frames after the end, at the game's own pace again.
    t.frames(30);
    run.hostFrames += 30;
    t.host().timer().setTrace(nullptr);
    return run;
}

}  // namespace

TEST(FightSpeed, EveryGameStepIsTheSameAtEverySpeedAndAcrossAPause) {
    const FightRun x1 = fight(0);
    ASSERT_GT(x1.trace.size(), 3600u) << "the fight reaches sudden death";
    EXPECT_NE(x1.trace[100].find('!'), std::string::npos) << "every step fires the fight's clocks";
    const FightRun x2 = fight(1);
    const FightRun x4 = fight(2);
    const FightRun paused = fight(1, 400);
    EXPECT_EQ(x2.trace, x1.trace);
    EXPECT_EQ(x4.trace, x1.trace);
    EXPECT_EQ(paused.trace, x1.trace);
    // The fight itself took a quarter of the frames at x4 (the 30 frames after it run at x1).
    EXPECT_LT(x4.hostFrames - 30, (x1.hostFrames - 30) / 4 + 2);
    EXPECT_GT(x4.hostFrames - 30, (x1.hostFrames - 30) / 4 - 2);
}

TEST(FightSpeed, SpeedIsRememberedAndPauseOnlyDuringAFight) {
    TestGame t;
    t.start();
    EXPECT_EQ(t->fightSpeed, 1);
    t->click_FightSpeed(2);
    EXPECT_EQ(t->fightSpeed, 4);
    EXPECT_EQ(t.prefs().getInt("fightSpeed"), 4);
    t->click_FightSpeed(3);
    t->click_FightSpeed(-1);
    EXPECT_EQ(t->fightSpeed, 4) << "no such button";
    EXPECT_EQ(t->fightSteps(), 1) << "outside a fight the game runs at its own pace";

    t->click_PauseFight();
    EXPECT_FALSE(t->fightPaused) << "nothing to pause between fights";
    ASSERT_TRUE(t->view.btn_PauseFight);
    EXPECT_FALSE(t->view.btn_PauseFight->interactable);

    t.fighter(0);
    t.fighter(1);
    t->StartFight();
    EXPECT_EQ(t->fightSteps(), 4);
    EXPECT_TRUE(t->view.btn_PauseFight->interactable);
    t->click_PauseFight();
    EXPECT_EQ(t->fightSteps(), 0);
    ASSERT_TRUE(t->view.text_FightPaused);
    EXPECT_TRUE(t->view.text_FightPaused->visible);
    t->click_GiveUp();
    EXPECT_FALSE(t->view.text_FightPaused->visible);
    EXPECT_EQ(t->fightSteps(), 1);
    t->tFighter[0] = nullptr;
    t.fighter(0);
    t.fighter(1);
    t->StartFight();
    EXPECT_FALSE(t->fightPaused) << "a new fight starts unpaused";

    for (int stored : {2, 1, 3, 0, -4}) {
        TestGame again;
        again.prefs().setInt("fightSpeed", stored);
        again.start();
        EXPECT_EQ(again->fightSpeed, stored == 2 ? 2 : 1) << stored;
    }
}

TEST(FightSpeed, TheWallClockKeepsRealTimeAtX4) {
    TestGame t;
    t.start();
    t.fighter(0)->HpMax = 100000;
    t->tFighter[0]->Hp = 100000;
    t.fighter(1)->HpMax = 100000;
    t->tFighter[1]->Hp = 100000;
    t->click_FightSpeed(2);
    t->StartFight();
    const std::int64_t wall = t.host().fixedWall()->nowTicks();
    const std::int64_t frame = t.host().virtualClock()->frame();
    t.frames(60);
    EXPECT_EQ(t.host().virtualClock()->frame() - frame, 240);
    EXPECT_NEAR(static_cast<double>(t.host().fixedWall()->nowTicks() - wall) / platform::kTicksPerSecond, 1.0,
                1e-4);
}

TEST(FightSpeed, TheManualSaveCoolDownKeepsRealTimeAtX4) {
    TestGame t;
    t.start();
    t->click_Save();
    ASSERT_TRUE(t->saveIsTooMuch);
    for (int where = 0; where < 2; ++where) {
        t.fighter(where)->HpMax = 1000000;
        t->tFighter[static_cast<std::size_t>(where)]->Hp = 1000000;
    }
    t->click_FightSpeed(2);
    t->StartFight();
    t.seconds(2.0);
    EXPECT_TRUE(t->saveIsTooMuch) << "8 s of fight, but only 2 s of real time";
    t.seconds(2.9);
    EXPECT_TRUE(t->saveIsTooMuch);
    t.seconds(0.3);
    EXPECT_FALSE(t->saveIsTooMuch) << "5 s of real time";
}

TEST(FightSpeed, TheAdvertClockKeepsRealTimeAtX4) {
    TestGame t;
    t.start();
    t->time_AD_GetGold = 300;
    for (int where = 0; where < 2; ++where) {
        t.fighter(where)->HpMax = 1000000;
        t->tFighter[static_cast<std::size_t>(where)]->Hp = 1000000;
    }
    t->click_FightSpeed(2);
    t->StartFight();
    t.seconds(10.0);
    ASSERT_FALSE(t->FightIsEnd);
    EXPECT_NEAR(t->time_AD_GetGold, 290, 1) << "ten real seconds, forty seconds of fight";
    t->click_GiveUp();
    t.seconds(5.0);
    EXPECT_NEAR(t->time_AD_GetGold, 285, 1);
}
