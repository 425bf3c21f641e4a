// A fight played from event to event is the fight played frame by frame with every clock firing: a host
// whose scheduler is traced runs every tick in full, as the game did before its clocks could pass quietly;
// a host without presentation jumps over the frames where nothing is due; one with presentation passes
// them quietly one by one. All three see the same blows, energy, stuns, poison, timeline and fight time.

#include <gtest/gtest.h>

#include <sstream>

#include "core/c_fight.h"
#include "core/timer.h"
#include "support/duel_builds.h"

namespace {

class SilentTrace : public TimerTrace {
public:
    void added(std::uint64_t, std::uint64_t, std::int64_t, double) override {}
    void ticked(std::int64_t) override {}
    void fired(std::uint64_t) override {}
};

// Everything a fight leaves that its clocks feed: the result, the fight time, every timeline sample and
// mark, and what is left of both fighters' energy and stun.
struct Played {
    DuelResult result;
    std::string trail;
};

Played play(GameHost& host, const std::array<FighterBuild, 2>& builds, std::uint64_t seed, long long* calls) {
    Duel duel(host, builds, seed);
    long long n = 0;
    while (!duel.over()) {
        duel.frame();
        ++n;
    }
    if (calls) *calls = n;
    const C_Fight& g = host.game();
    std::ostringstream trail;
    trail.precision(17);
    trail << "time " << g.tFightTime << '\n';
    for (const FightSample& s : g.timelineSamples)
        trail << s.time << ' ' << s.Hp[0] << ' ' << s.Hp[1] << ' ' << s.Energy[0] << ' ' << s.Energy[1]
              << '\n';
    for (const FightMark& m : g.timelineMarks)
        trail << "mark " << m.time << ' ' << m.side << ' ' << static_cast<int>(m.kind) << '\n';
    return {duel.result(), trail.str()};
}

// Varied builds with many skills (stuns, poison, energy gains and drains among them); every fourth pair
// has life enough to reach sudden death.
std::array<FighterBuild, 2> buildsFor(std::uint64_t seed) {
    auto builds = variedBuilds(seed, 14);
    if (seed % 4 == 0) {
        for (FighterBuild& b : builds)
            b.HpMax *= 40;
    }
    return builds;
}

TEST(EventDriven, FightsPlayTheSameFromEventToEventAsFrameByFrame) {
    SilentTrace trace;
    DuelHost everyTick(false, &trace);
    DuelHost jumping(false);
    DuelHost shown(true);
    long long frames = 0;
    long long steps = 0;
    int longFights = 0;
    for (std::uint64_t seed = 1; seed <= 160; ++seed) {
        SCOPED_TRACE(seed);
        const auto builds = buildsFor(seed);
        long long calls = 0;
        const Played reference = play(*everyTick, builds, seed, nullptr);
        const Played jumped = play(*jumping, builds, seed, &calls);
        const Played onScreen = play(*shown, builds, seed, nullptr);
        ASSERT_TRUE(jumped.result == reference.result)
            << "frames " << jumped.result.frames << " / " << reference.result.frames;
        ASSERT_EQ(jumped.trail, reference.trail);
        ASSERT_TRUE(onScreen.result == reference.result);
        ASSERT_EQ(onScreen.trail, reference.trail);
        frames += reference.result.frames;
        steps += calls;
        if (reference.result.frames > 3600) ++longFights;
    }
    EXPECT_GT(longFights, 10) << "some fights reach sudden death";
    EXPECT_LT(steps * 10, frames * 8) << "the host jumps over frames where nothing is due";
}

// What the quiet clocks catch up on is exact whenever it can be read: energy, stun, life and the fight's
// time after every jump are those of the fight stepped frame by frame, at x1 and at x4 (four game steps a
// host frame).
TEST(EventDriven, EnergyReadBetweenJumpsIsTheFrameByFrameEnergy) {
    SilentTrace trace;
    DuelHost everyTick(false, &trace);
    DuelHost jumping(false);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        for (DuelHost* host : {&everyTick, &jumping})
            (*host)->game().click_FightSpeed(seed % 2 == 0 ? 0 : 2);
        auto builds = buildsFor(seed);
        Duel a(*everyTick, builds, seed);
        Duel b(*jumping, builds, seed);
        while (!b.over()) {
            const std::int64_t before = jumping->virtualClock()->frame();
            b.frame();
            while (everyTick->virtualClock()->frame() < jumping->virtualClock()->frame())
                a.frame();
            ASSERT_EQ(everyTick->virtualClock()->frame(), jumping->virtualClock()->frame()) << before;
            for (int side = 0; side < 2; ++side) {
                const BaseMan& x = *everyTick->game().tFighter[static_cast<std::size_t>(side)];
                const BaseMan& y = *jumping->game().tFighter[static_cast<std::size_t>(side)];
                ASSERT_EQ(x.Energy, y.Energy);
                ASSERT_EQ(x.XuanYun, y.XuanYun);
                ASSERT_EQ(x.Hp, y.Hp);
            }
            ASSERT_EQ(everyTick->game().tFightTime, jumping->game().tFightTime);
        }
        EXPECT_TRUE(a.over());
        EXPECT_TRUE(a.result() == b.result());
    }
}

}  // namespace
