// The saved equipment is JSON text read back from the store. Whatever the text, Load_Equip keeps only pieces
// of a known shape (a known identifier, one of the six body slots, known skills) with their grade and skill
// levels within their ranges, no more pieces in the bag than it holds, keeps a text it could not read whole
// under a key of its own instead of losing it, and what it loaded saves to a text that loads back to the
// very same pieces.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/base_equip.h"
#include "core/c_fight.h"
#include "core/field_ranges.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "scene/game_host.h"

namespace {

// One started game for the whole run: only its equipment and its store's equipment keys change.
GameHost& host() {
    static platform::NullAudio audio;
    static const std::unique_ptr<GameHost> instance = [] {
        platform::setLogSink([](platform::LogLevel, const std::string&) {});
        HostOptions options;
        options.virtualTime = true;
        auto h = std::make_unique<GameHost>(options, audio);
        h->prefs().setInt("agreeYSZC", 1);
        h->start();
        return h;
    }();
    return *instance;
}

[[noreturn]] void fail(const std::string& what, const std::string& text) {
    std::fprintf(stderr, "load_equip: %s (text: %s)\n", what.c_str(), text.c_str());
    std::abort();
}

// Removes the equipment text and every text kept aside from it.
void clearEquipKeys(platform::PrefStore& prefs, const std::string& key) {
    auto& memory = dynamic_cast<platform::MemoryPrefStore&>(prefs);
    std::vector<std::string> keys;
    for (const auto& [k, v] : memory.entries())
        if (k.rfind(key, 0) == 0) keys.push_back(k);
    for (const std::string& k : keys)
        prefs.deleteKey(k);
}

std::size_t keptAsideCount(const platform::PrefStore& prefs, const std::string& key) {
    std::size_t n = 0;
    for (const auto& [k, v] : dynamic_cast<const platform::MemoryPrefStore&>(prefs).entries())
        if (k.rfind(key + ".unreadable-", 0) == 0) ++n;
    return n;
}

void checkPiece(const EquipPtr& piece, const std::string& text) {
    if (!piece) return;
    if (piece->Id < 0 || piece->Id >= 1000) fail("a piece of unknown identifier was loaded", text);
    if (piece->Star < 1 || piece->Star > 6) fail("a piece of grade outside 1 to 6 was loaded", text);
    if (piece->whichBuWei < 0 || piece->whichBuWei > 5) fail("a piece of no body slot was loaded", text);
    for (const SkillPtr& skill : piece->Skills)
        if (skill && !field_range::kSkillLv.contains(skill->Lv))
            fail("a piece skill of a level outside 1 to 999 was loaded", text);
}

// Loads the text as the saved equipment and returns what saving it again writes.
std::string loadAndSave(C_Fight& game, const std::string& text) {
    game.tEquipIn.fill(nullptr);
    game.U_AllEquip.clear();
    game.prefs().setString(game.SavePrefKey, text);
    game.Load_Equip();
    for (const EquipPtr& piece : game.tEquipIn)
        checkPiece(piece, text);
    for (const EquipPtr& piece : game.U_AllEquip)
        checkPiece(piece, text);
    if (game.U_AllEquip.size() > static_cast<std::size_t>(game.uCanGetHowMuchEquip))
        fail("the bag loaded beyond its capacity", text);
    game.savedValues.clear();
    game.Save_Equip();
    return game.prefs().getString(game.SavePrefKey);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    C_Fight& game = host().game();
    platform::PrefStore& prefs = game.prefs();
    const std::string text(reinterpret_cast<const char*>(data), size);
    clearEquipKeys(prefs, game.SavePrefKey);

    const std::string saved = loadAndSave(game, text);
    const std::size_t aside = keptAsideCount(prefs, game.SavePrefKey);
    for (const auto& [k, v] : dynamic_cast<const platform::MemoryPrefStore&>(prefs).entries()) {
        if (k.rfind(game.SavePrefKey + ".unreadable-", 0) == 0 && prefs.getString(k) != text)
            fail("a text kept aside differs from the text read", text);
    }
    const std::string again = loadAndSave(game, saved);
    if (again != saved) fail("the saved equipment does not load back to the same pieces: " + again, text);
    if (keptAsideCount(prefs, game.SavePrefKey) != aside)
        fail("a text the game wrote itself was kept aside", text);
    clearEquipKeys(prefs, game.SavePrefKey);
    return 0;
}
