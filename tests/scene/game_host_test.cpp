// The window's frame clock: real time runs whole 1/60 s periods of the game, a stall catches up only so far,
// and a fight seen on uneven frames at any speed is exactly the fight its code replays.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "combat/fight_code.h"
#include "core/c_fight.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "scene/game_host.h"
#include "skills/factory.h"

namespace {

// GameHost::frame is fed made-up elapsed times here, first to count the game steps they produce,
// then to compare a fight run on irregular frames with a replay of its encoded start. Host bundles
// a silent audio device, the game host and a step counter raised by an observer. The observer
// captures the address of its Host, so a Host must stay where it was built.
struct Host {
    explicit Host(bool virtualTime) {
        HostOptions o;
        o.virtualTime = virtualTime;
        o.presentation = false;
        host = std::make_unique<GameHost>(o, audio);
        // Consent has to be stored before start() for the game to begin with it already given.
        host->prefs().setInt("agreeYSZC", 1);
        host->game().saving = false;
        host->start();
        host->setStepObserver([this] { ++steps; });
    }
    platform::NullAudio audio;
    std::unique_ptr<GameHost> host;
    int steps = 0;
};

TEST(WindowFrameClock, RealTimeRunsWholePeriodsAndAStallCatchesUpOnlySoFar) {
    Host h(false);
    const double period = 1.0 / 60;
    for (int i = 0; i < 4; ++i)
        h.host->frame(period * 0.24);
    EXPECT_EQ(h.steps, 0) << "0.96 of a period";
    // The total is now 1.01 periods: one step runs and 0.01 stays. That small surplus keeps the
    // later sums clear of rounding at a whole period.
    h.host->frame(period * 0.05);
    EXPECT_EQ(h.steps, 1);
    h.host->frame(period * 2.5);
    EXPECT_EQ(h.steps, 3) << "two whole periods, half of one kept";
    h.host->frame(period * 0.5);
    EXPECT_EQ(h.steps, 4);
    // One second is 60 periods, far more than a single frame may catch up.
    h.host->frame(1.0);
    EXPECT_EQ(h.steps, 4 + static_cast<int>(GameHost::kMaxPeriodsPerFrame)) << "a stall runs only the cap";
    h.host->frame(period);
    EXPECT_EQ(h.steps, 5 + static_cast<int>(GameHost::kMaxPeriodsPerFrame))
        << "and what it let go stays gone";
}

// What a fight shows at its end: life and statistics.
std::string endOf(C_Fight& g, const std::array<ManPtr, 2>& men) {
    std::string out = std::to_string(men[0]->Hp) + " " + std::to_string(men[1]->Hp);
    for (const auto* list :
         {&g.DamageCensus[0], &g.DamageCensus[2], &g.DamageCensus[3], &g.DamageCensus[5]}) {
        for (const BaseDamageCensus& line : *list)
            out += " " + line.Name + ":" + std::to_string(line.tNumber);
    }
    return out;
}

TEST(WindowFrameClock, AFightOnUnevenFramesIsTheFightItsCodeReplays) {
    for (int speed : {1, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "x" << speed);
        Host window(false);
        C_Fight& g = window.host->game();
        // These handles keep both fighters readable after the fight, whatever the game then puts
        // in tFighter.
        std::array<ManPtr, 2> men;
        for (int side = 0; side < 2; ++side) {
            auto man = makeHandle<BaseMan>();
            man->Where = side;
            man->isPlayerMan = side == 0;
            man->HpMax = man->Hp = 2500;
            man->Crt = 20;
            man->Evd = 15;
            g.tFighter[static_cast<std::size_t>(side)] = men[static_cast<std::size_t>(side)] = man;
        }
        for (const char* name : {"反震", "持续下毒", "吸血", "连击"})
            g.LearnSkill(men[0], makeSkill(name, 3));
        for (const char* name : {"反伤", "勾刺", "回血", "野性重击"})
            g.LearnSkill(men[1], makeSkill(name, 3));
        // 13 ms is less than a period, so no step runs, but the remainder makes the fight begin
        // partway through one.
        window.host->frame(0.013);
        g.fightSpeed = speed;
        g.StartFight();
        // Seeded by the speed, so each speed gets its own uneven frames and a failure can be
        // repeated.
        platform::SeededRandom uneven(static_cast<std::uint64_t>(speed));
        for (int i = 0; i < 20000 && !g.FightIsEnd; ++i)
            window.host->frame(0.004 + 0.001 * uneven.range(0, 30));
        ASSERT_TRUE(g.FightIsEnd);
        ASSERT_TRUE(g.lastFightStart.replayable);
        const std::string seen = endOf(g, men);

        Host replay(true);
        C_Fight& r = replay.host->game();
        // Encoding and decoding the start means the replay can use only what the code carries.
        ASSERT_TRUE(replay.host->replay(decodeFightCode(encodeFightCode(g.lastFightStart))));
        // Taken after replay() has placed the fighters and before the fight starts, matching the
        // handles held for the first fight.
        const std::array<ManPtr, 2> again{r.tFighter[0], r.tFighter[1]};
        r.StartFight();
        for (int i = 0; i < 36000 && !r.FightIsEnd; ++i)
            replay.host->frame();
        EXPECT_EQ(endOf(r, again), seen);
    }
}

}  // namespace
