#include "scene/duel.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/c_fight.h"
#include "scene/game_host.h"
#include "skills/factory.h"

namespace {

bool sameLine(const BaseDamageCensus& a, const BaseDamageCensus& b) {
    return a.Name == b.Name && a.tNumber == b.tNumber && a.Type == b.Type && a.otherInfo == b.otherInfo;
}

// A null from the factory becomes an exception here, so checkBuild() and learnAll() reject an
// unknown name in the same way.
SkillPtr skillOf(const SkillLevel& skill) {
    SkillPtr made = makeSkill(skill.name, skill.lv);
    if (!made) throw std::invalid_argument("no skill is named \"" + skill.name + "\"");
    return made;
}

std::vector<SkillPtr> skillsOf(const std::vector<SkillLevel>& skills) {
    std::vector<SkillPtr> made;
    made.reserve(skills.size());
    for (const SkillLevel& skill : skills)
        made.push_back(skillOf(skill));
    return made;
}

// Two builds, checked, with every skill they name made once: each duel's fighters learn clones of these, so
// a duel makes no skill by name. Only read once made (a clone copies no handle of its original), so one
// set serves duels on every thread.
struct MadeBuilds {
    std::array<FighterBuild, 2> builds;
    std::array<std::vector<SkillPtr>, 2> skills;
    // The skills of each worn piece, piece by piece.
    std::array<std::vector<std::vector<SkillPtr>>, 2> itemSkills;
};

MadeBuilds madeBuilds(const std::array<FighterBuild, 2>& builds) {
    MadeBuilds made{builds, {}, {}};
    for (std::size_t side = 0; side < 2; ++side) {
        checkBuild(builds[side]);
        made.skills[side] = skillsOf(builds[side].skills);
        for (const ItemBuild& item : builds[side].items)
            made.itemSkills[side].push_back(skillsOf(item.skills));
    }
    return made;
}

// Learning takes a clone of what it is given, after the given skill's own learn-time step: the step acts on
// a clone of the made skill, never on the made one.
void learnAll(C_Fight& g, const ManPtr& man, const std::vector<SkillPtr>& skills) {
    for (const SkillPtr& skill : skills)
        g.LearnSkill(man, skill->Clone());
}

// Both fighters take their slots first, so what a skill does at learning finds its opponent in place.
std::array<ManPtr, 2> makeFighters(C_Fight& g, const MadeBuilds& made) {
    std::array<ManPtr, 2> men;
    for (std::size_t side = 0; side < 2; ++side) {
        auto man = makeHandle<BaseMan>();
        man->Where = static_cast<int>(side);
        man->isPlayerMan = side == 0;
        const FighterBuild& b = made.builds[side];
        if (b.roster) {
            const auto t = static_cast<std::size_t>(*b.roster);
            man->HpMax = g.Man_HpMax[t];
            man->Power = g.Man_Power[t];
            man->Attack_CD = g.Man_AttCD[t];
            man->Crt = g.Man_Crt[t];
            man->Evd = g.Man_Evd[t];
        } else {
            man->HpMax = b.HpMax;
            man->Power = b.Power;
            man->Attack_CD = b.Attack_CD;
            man->Crt = b.Crt;
            man->Evd = b.Evd;
        }
        man->Hp = man->HpMax;
        g.tFighter[side] = man;
        men[side] = man;
    }
    for (std::size_t side = 0; side < 2; ++side) {
        const FighterBuild& b = made.builds[side];
        const ManPtr& man = men[side];
        if (b.roster) {
            const auto t = static_cast<std::size_t>(*b.roster);
            if (g.Man_Skill_0[t]) g.LearnSkill(man, g.Man_Skill_0[t]);
            if (g.Man_Skill_1[t]) g.LearnSkill(man, g.Man_Skill_1[t]);
        }
        learnAll(g, man, made.skills[side]);
        for (std::size_t k = 0; k < b.items.size(); ++k) {
            const ItemBuild& item = b.items[k];
            g.change_HPMax(man, item.HpMax);
            g.change_Power(man, item.Power);
            g.change_AttCD(man, item.Attack_CD);
            g.change_Crt(man, item.Crt);
            g.change_Evd(man, item.Evd);
            learnAll(g, man, made.itemSkills[side][k]);
        }
        man->Hp = man->HpMax;
    }
    return men;
}

}  // namespace

bool operator==(const DuelResult& a, const DuelResult& b) {
    if (a.winner != b.winner || a.frames != b.frames || a.hp != b.hp) return false;
    // Lists are compared by position: the same lines in another order make the results unequal.
    for (std::size_t i = 0; i < a.census.size(); ++i) {
        if (a.census[i].size() != b.census[i].size()) return false;
        for (std::size_t j = 0; j < a.census[i].size(); ++j) {
            if (!sameLine(a.census[i][j], b.census[i][j])) return false;
        }
    }
    return true;
}

void checkBuild(const FighterBuild& build) {
    // makeFighters() casts the entry to an unsigned index without a test of its own, so a negative
    // one has to be stopped here.
    if (build.roster && (*build.roster < 0 || *build.roster >= C_Fight::kRosterSize)) {
        throw std::invalid_argument("roster entry " + std::to_string(*build.roster) + " is outside 0 to " +
                                    std::to_string(C_Fight::kRosterSize - 1));
    }
    for (const SkillLevel& skill : build.skills)
        skillOf(skill);
    for (const ItemBuild& item : build.items) {
        for (const SkillLevel& skill : item.skills)
            skillOf(skill);
    }
}

Duel::Placement Duel::placement(const std::array<FighterBuild, 2>& builds) {
    auto made = std::make_shared<const MadeBuilds>(madeBuilds(builds));
    return [made](C_Fight& g) { return makeFighters(g, *made); };
}

Duel::Duel(GameHost& host, const std::array<FighterBuild, 2>& builds, std::uint64_t seed, int maxFrames)
    : Duel(host, placement(builds), seed, maxFrames) {}

Duel::Duel(GameHost& host, const Placement& place, std::uint64_t seed, int maxFrames)
    : host_(host), maxFrames_(maxFrames) {
    platform::VirtualClock* clock = host.virtualClock();
    if (!clock) throw std::logic_error("a duel needs a host on the virtual clock");
    C_Fight& g = host.game();
    // A duel stopped at the frame limit is over. Every third frame falls on a whole number of ticks, so each
    // duel starts at the same phase of the clock; what the last duel left pending acts in no other fight.
    g.FightIsEnd = true;
    // With FightIsEnd set, host.frame() makes at most one step, so no multiple of three is jumped
    // over. From frame 100 two calls reach 102.
    while (clock->frame() % 3 != 0)
        host.frame();
    // Reseeding follows the aligning frames, so whatever those draw cannot shift the duel's
    // streams.
    host.reseed(seed);
    g.EnemyLv = 0;
    g.newsLog.clear();
    men_ = place(g);
    g.StartFight();
}

bool Duel::over() const {
    return host_.game().FightIsEnd || frames_ >= maxFrames_;
}

void Duel::frame() {
    frames_ += static_cast<int>(host_.advance(maxFrames_ - frames_));
}

DuelResult Duel::result() const {
    const C_Fight& g = host_.game();
    DuelResult result;
    result.frames = frames_;
    if (g.FightIsEnd) result.winner = men_[1]->Hp <= 0 ? 0 : men_[0]->Hp <= 0 ? 1 : -1;
    result.hp = {men_[0]->Hp, men_[1]->Hp};
    result.census = g.DamageCensus;
    return result;
}

DuelResult playDuel(GameHost& host, const std::array<FighterBuild, 2>& builds, std::uint64_t seed,
                    int maxFrames) {
    return playDuel(host, Duel::placement(builds), seed, maxFrames);
}

DuelResult playDuel(GameHost& host, const Duel::Placement& place, std::uint64_t seed, int maxFrames) {
    Duel duel(host, place, seed, maxFrames);
    while (!duel.over())
        duel.frame();
    return duel.result();
}

DuelWorker::DuelWorker(platform::LogSink log) {
    HostOptions options;
    options.log = std::move(log);
    options.virtualTime = true;
    options.presentation = false;
    host = std::make_unique<GameHost>(options, audio);
    host->prefs().setInt("agreeYSZC", 1);
    host->game().saving = false;
    host->start();
}

// Defined here because the header only declares GameHost, and the unique_ptr needs the whole type
// to delete it.
DuelWorker::~DuelWorker() = default;
