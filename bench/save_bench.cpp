// What saving costs, on an SQLite store in a temporary folder with the game's settings (WAL, full sync,
// committed by the writer thread): what one Save() after a fight (a handful of changed keys in one
// transaction) costs the game thread, and the same save until it has landed on the disk; a whole first
// Save() of every key; and the same keys written one by one, each its own transaction.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/pref_store.h"
#include "scene/game_host.h"

namespace {

namespace fs = std::filesystem;

// A started game keeping its store in a fresh temporary folder, removed at the end.
struct SavedGame {
    SavedGame() : dir(makeDir()), host(options(dir), audio) {
        host.prefs().setInt("agreeYSZC", 1);
        host.start();
    }
    ~SavedGame() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    static std::string makeDir() {
        std::string pattern = (fs::temp_directory_path() / "duelrun-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        return pattern;
    }
    static HostOptions options(const std::string& dir) {
        HostOptions o;
        o.virtualTime = true;
        o.dataDir = dir;
        return o;
    }
    // What a won fight changes: gold, the run's progress, and the time stamp a second later.
    void fightEnds() {
        C_Fight& g = host.game();
        g.tGold += 37;
        g.tMapPass_ZuiQian += 1;
        host.fixedWall()->advanceSeconds(1);
    }
    std::string dir;
    platform::NullAudio audio;
    GameHost host;
};

void BM_SaveAfterAFight(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        game.fightEnds();
        game.host.game().Save();
    }
}
BENCHMARK(BM_SaveAfterAFight)->Unit(benchmark::kMicrosecond);

void BM_SaveAfterAFightLanded(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        game.fightEnds();
        game.host.game().Save();
        game.host.prefs().flush();
    }
}
BENCHMARK(BM_SaveAfterAFightLanded)->Unit(benchmark::kMillisecond);

void BM_WholeFirstSave(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        game.fightEnds();
        game.host.game().savedValues.clear();
        game.host.game().Save();
        game.host.prefs().flush();
    }
}
BENCHMARK(BM_WholeFirstSave)->Unit(benchmark::kMillisecond);

// The keys of a whole save, each written on its own: every write is a transaction with its own sync.
void BM_PerKeyAutocommit(benchmark::State& state) {
    SavedGame game;
    C_Fight& g = game.host.game();
    g.savedValues.clear();
    g.Save();
    const auto keys = g.savedValues;
    // Straight into the SQLite store, past the writer thread (which would merge the writes).
    game.host.prefs().flush();
    auto* background = dynamic_cast<platform::BackgroundPrefStore*>(&game.host.prefs());
    platform::PrefStore& prefs = background ? background->inner() : game.host.prefs();
    for (auto _ : state) {
        for (const auto& [key, value] : keys)
            prefs.set(key, value);
    }
    state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_PerKeyAutocommit)->Unit(benchmark::kMillisecond);

}  // namespace
