#pragma once

// Seeded duels between two described builds on a started game host: what the balance simulator, the
// benchmarks and the equivalence tests play.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/audio.h"
#include "platform/log.h"

class C_Fight;
class GameHost;

// A skill by its Chinese name, at a level.
struct SkillLevel {
    std::string name;
    int lv = 1;
};

// A worn piece described by what it adds: stats and skills.
struct ItemBuild {
    int HpMax = 0;
    int Power = 0;
    int Attack_CD = 0;
    int Crt = 0;
    int Evd = 0;
    std::vector<SkillLevel> skills;
};

// One side of a duel: a roster entry's stats and innate skills, or the stats given here, then the skills
// and items.
struct FighterBuild {
    std::optional<int> roster;
    int HpMax = 900;
    int Power = 9;
    int Attack_CD = 100;
    int Crt = 0;
    int Evd = 0;
    std::vector<SkillLevel> skills;
    std::vector<ItemBuild> items;
};

struct DuelResult {
    int winner = -1;  // 0 the player, 1 the enemy, -1 nobody by the frame limit
    int frames = 0;
    std::array<int, 2> hp{};
    // The six statistics lists: damage, healing, other effects of the player, then of the enemy.
    std::array<std::vector<BaseDamageCensus>, 6> census;
    friend bool operator==(const DuelResult&, const DuelResult&);
};

// Throws std::invalid_argument naming the first skill name the catalogue does not know, or the roster entry
// outside the roster.
void checkBuild(const FighterBuild& build);

// One duel on a started host on the virtual clock, stepped from event to event: the constructor reseeds both
// random streams with `seed`, puts fresh fighters of the two builds in the fight and starts it. The host's
// earlier duels leave no trace in the result, so a seed and the builds decide everything.
class Duel {
public:
    Duel(GameHost& host, const std::array<FighterBuild, 2>& builds, std::uint64_t seed,
         int maxFrames = 36000);
    // The same with fighters put in place by `place` (after the reseed, so what it draws comes from the
    // duel's streams): it fills both slots of the game and returns the two fighters (0 the player).
    using Placement = std::function<std::array<ManPtr, 2>(C_Fight&)>;
    Duel(GameHost& host, const Placement& place, std::uint64_t seed, int maxFrames = 36000);
    // The placement of fresh fighters of two builds, checked once (throws like checkBuild), with every skill
    // they name made once: what many duels of the same builds share, on any number of threads.
    static Placement placement(const std::array<FighterBuild, 2>& builds);
    // The fight has ended, or the frame limit is reached.
    bool over() const;
    // Runs the fight on to its next frame with something to do (GameHost::advance), within the limit.
    void frame();
    DuelResult result() const;

private:
    GameHost& host_;
    std::array<ManPtr, 2> men_;
    int maxFrames_;
    int frames_ = 0;
};

// A whole duel, run to its end.
DuelResult playDuel(GameHost& host, const std::array<FighterBuild, 2>& builds, std::uint64_t seed,
                    int maxFrames = 36000);
DuelResult playDuel(GameHost& host, const Duel::Placement& place, std::uint64_t seed, int maxFrames = 36000);

// A started game for duels: virtual time, presentation off, consent given, no saving, its silent audio beside
// it (so it never moves). What each simulator or odds thread plays on.
struct DuelWorker {
    // `log` receives the game's warnings and errors; none sends them to standard error.
    explicit DuelWorker(platform::LogSink log = {});
    ~DuelWorker();
    DuelWorker(DuelWorker&&) = delete;
    platform::NullAudio audio;
    std::unique_ptr<GameHost> host;
};
