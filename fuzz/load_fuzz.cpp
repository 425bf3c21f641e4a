// A whole save read back: a store filled with arbitrary keys and values, one entry a line, "i KEY INTEGER",
// "f KEY REAL" or "s KEY TEXT" (other lines are skipped). Whatever the store holds, Load() leaves every
// field of the progress within its range, the fighter played is one the player owns, and a save it wrote
// loads back to the very same progress.

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base_equip.h"
#include "core/c_fight.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "scene/game_host.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "load: %s\n", what.c_str());
    std::abort();
}

void fill(platform::PrefStore& prefs, std::string_view input) {
    while (!input.empty()) {
        const std::size_t newline = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, newline);
        input.remove_prefix(std::min(newline + 1, input.size()));
        if (line.size() < 3 || line[1] != ' ') continue;
        const std::size_t space = line.find(' ', 2);
        const std::string key(
            line.substr(2, space == std::string_view::npos ? std::string_view::npos : space - 2));
        const std::string value(space == std::string_view::npos ? std::string_view()
                                                                : line.substr(space + 1));
        if (line[0] == 'i') {
            int v = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), v);
            if (error == std::errc()) prefs.setInt(key, v);
        } else if (line[0] == 'f') {
            prefs.setFloat(key, std::strtof(value.c_str(), nullptr));
        } else if (line[0] == 's') {
            prefs.setString(key, value);
        }
    }
}

void expectWithin(const char* field, long long value, long long lo, long long hi) {
    if (value < lo || value > hi) {
        fail(std::string(field) + " = " + std::to_string(value) + " is outside " + std::to_string(lo) +
             " to " + std::to_string(hi));
    }
}

void checkRanges(const C_Fight& g) {
    expectWithin("tMap_ZuiQian", g.tMap_ZuiQian, 0, C_Fight::kFirstWorldMaps);
    expectWithin("tMap_Select", g.tMap_Select, 0, C_Fight::kFirstWorldMaps - 1);
    expectWithin("tMapPass_ZuiQian", g.tMapPass_ZuiQian, 0, INT32_MAX);
    expectWithin("tGold", g.tGold, 0, INT32_MAX);
    expectWithin("whichWorld", g.whichWorld, 0, 2);
    expectWithin("tEquipSuiPian", g.tEquipSuiPian, 0, 900000);
    expectWithin("which_isU", g.which_isU, 0, C_Fight::kRosterSize - 1);
    if (g.If_Buy_tMan[static_cast<std::size_t>(g.which_isU)] != 1) fail("the fighter played is not owned");
    for (std::size_t i = 0; i < g.XunLian_Lv.size(); ++i) {
        const int cap = g.XunLian_MaxLv[i] > 0 ? g.XunLian_MaxLv[i] : INT32_MAX;
        expectWithin("XunLian_Lv", g.XunLian_Lv[i], 0, cap);
    }
    for (std::size_t i = 0; i < g.If_Buy_tMan.size(); ++i) {
        expectWithin("If_Buy_tMan", g.If_Buy_tMan[i], 0, 1);
        expectWithin("If_Buy_tMan_Appear", g.If_Buy_tMan_Appear[i], 0, 1);
    }
    for (const std::int32_t n : g.num_otherWorld_TongGuan)
        expectWithin("num_otherWorld_TongGuan", n, 0, INT32_MAX);
    for (const auto& pieces : {std::vector<EquipPtr>(g.tEquipIn.begin(), g.tEquipIn.end()), g.U_AllEquip}) {
        for (const EquipPtr& piece : pieces) {
            if (!piece) continue;
            expectWithin("a piece's grade", piece->Star, 1, 6);
            expectWithin("a piece's body slot", piece->whichBuWei, 0, 5);
            for (const SkillPtr& skill : piece->Skills)
                if (skill) expectWithin("a piece's skill level", skill->Lv, 1, kTopSkillLv);
        }
    }
    expectWithin("the bag's size", static_cast<long long>(g.U_AllEquip.size()), 0, g.uCanGetHowMuchEquip);
    if (!g.tFighter[0]) fail("no fighter was built after loading");
}

// The progress as the store holds it after a save, but for the time stamp, which moves with the clock.
std::map<std::string, platform::PrefValue> progress(const platform::PrefStore& prefs) {
    auto entries = dynamic_cast<const platform::MemoryPrefStore&>(prefs).entries();
    entries.erase("string_dateTime");
    return entries;
}

// Equal kinds and values, reals by their bits (a stored NaN is the same NaN).
bool sameValue(const platform::PrefValue& a, const platform::PrefValue& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    if (x && y) return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::setLogSink([](platform::LogLevel, const std::string&) {});
    static platform::NullAudio audio;
    HostOptions options;
    options.virtualTime = true;
    GameHost host(options, audio);
    platform::PrefStore& prefs = host.prefs();
    prefs.setInt("agreeYSZC", 1);
    prefs.setInt("IfHaveSaveData", 1);
    fill(prefs, std::string_view(reinterpret_cast<const char*>(data), size));
    // The consent gates the game: without it there is nothing loaded to check.
    if (prefs.getInt("agreeYSZC") != 1) return 0;
    host.start();
    C_Fight& g = host.game();
    if (!prefs.hasKey("IfHaveSaveData")) return 0;
    checkRanges(g);

    // Load() ends with a save, and loading a save changes nothing once the catch-up of the advert
    // countdowns has run at the time of the save: a clock set back lengthens them past their range on the
    // first load (as the game defines it), and the next load holds them to it.
    g.Load();
    checkRanges(g);
    const auto first = progress(prefs);
    g.Load();
    checkRanges(g);
    const auto second = progress(prefs);
    for (const auto& [key, value] : first) {
        const auto it = second.find(key);
        if (it == second.end() || !sameValue(it->second, value))
            fail("the progress Load() saved does not load back the same: " + key + " changed");
    }
    if (second.size() != first.size()) fail("loading the progress Load() saved added entries");
    return 0;
}
