/*
 * Turns a seed into a pair of fighter builds and starts a game host on virtual time for them to
 * fight in.
 */
#include "duel_builds.h"

#include "platform/random.h"
#include "skills/factory.h"

std::array<FighterBuild, 2> variedBuilds(std::uint64_t seed, int maxSkills) {
    platform::SeededRandom draw(seed * 7919 + 17);
    const auto& names = allSkillNames();
    std::array<FighterBuild, 2> builds;
    // Both builds share one sequence of draws, so adding or moving a draw changes everything after
    // it for the same seed.
    for (FighterBuild& b : builds) {
        b.HpMax = draw.range(600, 1500);
        b.Power = draw.range(6, 25);
        b.Attack_CD = draw.range(80, 160);
        b.Crt = draw.range(0, 30);
        b.Evd = draw.range(0, 30);
        const int count = draw.range(0, maxSkills + 1);
        for (int i = 0; i < count; ++i) {
            // The upper bound is exclusive, so the pick stays a valid index; the same skill may be
            // picked twice.
            const auto pick = static_cast<std::size_t>(draw.range(0, static_cast<int>(names.size())));
            b.skills.push_back(SkillLevel{names[pick], draw.range(1, 6)});
        }
    }
    return builds;
}

DuelHost::DuelHost(bool presentation, TimerTrace* trace) {
    HostOptions options;
    options.virtualTime = true;
    options.presentation = presentation;
    host_ = std::make_unique<GameHost>(options, audio_);
    host_->timer().setTrace(trace);
    host_->prefs().setInt("agreeYSZC", 1);
    host_->start();
}
