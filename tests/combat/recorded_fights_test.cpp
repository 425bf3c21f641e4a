// Fights recorded by an earlier version replay exactly: each code of the table, played with presentation off
// and on, gives the recorded winner, frames, life, statistics and timeline. The table holds varied fights
// (random skill sets of 0 to 30 skills a side at mixed levels, short fights, fights that run into sudden
// death, stuns and poison), so any change to how a fight is played shows here.
//
// DUELRUN_RECORD_FIGHTS=FILE writes a new table from the same seeds instead of checking; only a change that
// means to alter fights may do that.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat/fight_code.h"
#include "core/c_fight.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "scene/duel.h"
#include "scene/game_host.h"
#include "skills/factory.h"

namespace {

constexpr int kDrawn = 48;
constexpr int kFights = kDrawn + 3;
constexpr int kMaxFrames = 36000;

struct Host {
    explicit Host(bool presentation) {
        HostOptions o;
        o.virtualTime = true;
        o.presentation = presentation;
        host = std::make_unique<GameHost>(o, audio);
        host->prefs().setInt("agreeYSZC", 1);
        host->game().saving = false;
        host->start();
    }
    platform::NullAudio audio;
    std::unique_ptr<GameHost> host;
};

// A fight drawn from its number: skill counts from none to thirty a side at levels 1 to 12, life from a
// few hundred (a fight of seconds) to millions (a fight that sudden death ends), and varied stats. Every
// other fight leaves out the skills that strike by a share of the opponent's life, so that fights last.
std::array<FighterBuild, 2> drawnBuildOf(int n) {
    platform::SeededRandom r(static_cast<std::uint64_t>(n) * 104729 + 17);
    static const std::set<std::string> kLifeShare{"以守取攻", "死亡射线", "自动激光", "屠龙"};
    std::vector<std::string> names;
    for (const std::string& name : allSkillNames()) {
        if (n % 2 == 0 || !kLifeShare.count(name)) names.push_back(name);
    }
    static const int kCounts[] = {0, 1, 3, 5, 10, 10, 20, 30};
    static const int kLife[] = {300, 900, 3000, 9000, 40000, 2000000};
    std::array<FighterBuild, 2> builds;
    for (FighterBuild& b : builds) {
        const int count = kCounts[r.range(0, 8)];
        for (int i = 0; i < count; ++i)
            b.skills.push_back({names[static_cast<std::size_t>(r.range(0, static_cast<int>(names.size())))],
                                r.range(1, 13)});
        b.HpMax = kLife[r.range(0, 6)];
        b.Power = r.range(5, 60);
        b.Attack_CD = r.range(60, 260);
        b.Crt = r.range(0, 60);
        b.Evd = r.range(0, 50);
    }
    return builds;
}

// The drawn fights, then three made to last: stuns into sudden death, poison, and a chain of reflected
// damage among thirty skills a side.
std::array<FighterBuild, 2> buildOf(int n) {
    if (n < kDrawn) return drawnBuildOf(n);
    std::array<FighterBuild, 2> builds;
    for (FighterBuild& b : builds) {
        b.HpMax = 2000000;
        if (n == kDrawn) b.skills = {{"反震", 10}, {"野性重击", 10}, {"勾刺", 4}};
        if (n == kDrawn + 1) b.skills = {{"持续下毒", 8}, {"紫毒", 6}, {"回血", 3}};
    }
    if (n == kDrawn + 2) {
        builds = drawnBuildOf(7);
        for (FighterBuild& b : builds) {
            b.HpMax = 40000;
            for (const char* name : {"反伤", "反震", "反击", "传说连击", "冰之拳"})
                b.skills.push_back({name, 5});
        }
    }
    return builds;
}

void appendLines(std::ostringstream& out, const std::vector<BaseDamageCensus>& list) {
    out << "|";
    for (const BaseDamageCensus& line : list)
        out << line.Name << ":" << line.tNumber << ":" << line.Type << ":" << line.otherInfo << ";";
}

// Everything a fight leaves to be seen: its end, its statistics and its timeline.
std::string playCode(GameHost& host, const std::string& code) {
    C_Fight& g = host.game();
    EXPECT_TRUE(host.replay(decodeFightCode(code)));
    const ManPtr player = g.tFighter[0];
    const ManPtr enemy = g.tFighter[1];
    g.StartFight();
    int frames = 0;
    for (; !g.FightIsEnd && frames < kMaxFrames; ++frames)
        host.frame();
    std::ostringstream out;
    out << "winner "
        << (!g.FightIsEnd     ? -1
            : !enemy->isLive  ? 0
            : !player->isLive ? 1
                              : -1)
        << " frames " << frames << " hp " << player->Hp << " " << enemy->Hp << " census";
    for (const auto& list : g.DamageCensus)
        appendLines(out, list);
    out << " timeline " << g.timelineSamples.size();
    std::uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](long long v) {
        hash = (hash ^ static_cast<std::uint64_t>(v)) * 1099511628211ULL;
    };
    for (const FightSample& s : g.timelineSamples) {
        mix(static_cast<long long>(s.time * 1000000.0));
        for (std::size_t side = 0; side < 2; ++side) {
            mix(s.Hp[side]);
            mix(s.HpMax[side]);
            mix(s.Energy[side]);
        }
    }
    for (const FightMark& m : g.timelineMarks) {
        mix(static_cast<long long>(m.time * 1000000.0));
        mix(m.side);
        mix(static_cast<long long>(m.kind));
    }
    int stuns = 0;
    for (const FightMark& m : g.timelineMarks)
        stuns += m.kind == FightMarkKind::Stun ? 1 : 0;
    out << " marks " << g.timelineMarks.size() << " stuns " << stuns << " " << hash;
    // The replay hands its fighters back on the next frame.
    host.frame();
    return out.str();
}

struct Recorded {
    std::string code;
    std::string seen;
};

std::vector<Recorded> readTable() {
    std::ifstream in(DUELRUN_SOURCE_DIR "/tests/combat/recorded_fights.txt");
    std::vector<Recorded> table;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        Recorded r;
        r.code = line;
        if (!std::getline(in, r.seen)) break;
        table.push_back(std::move(r));
    }
    return table;
}

void record(const char* path) {
    Host h(false);
    Host again(false);
    std::ofstream out(path);
    out << "# Fight codes and what each fight showed: its end, statistics and timeline (a hash of it).\n";
    for (int n = 0; n < kFights; ++n) {
        playDuel(*h.host, buildOf(n), static_cast<std::uint64_t>(n) + 1, kMaxFrames);
        const std::string code = encodeFightCode(h.host->game().lastFightStart);
        out << code << "\n" << playCode(*again.host, code) << "\n";
    }
}

TEST(RecordedFights, EveryCodeReplaysAsRecorded) {
    if (const char* path = std::getenv("DUELRUN_RECORD_FIGHTS")) {
        record(path);
        GTEST_SKIP() << "recorded a new table into " << path;
    }
    const std::vector<Recorded> table = readTable();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kFights));
    for (bool presentation : {false, true}) {
        Host h(presentation);
        for (std::size_t i = 0; i < table.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "fight " << i << (presentation ? ", presentation on" : ""));
            EXPECT_EQ(playCode(*h.host, table[i].code), table[i].seen);
        }
    }
}

}  // namespace
