// The layer map (layer_map.h), checked on the includes: every include under src/ points down the map or
// stays in its own folder (or the fight's other half), and SDL is included only by the two backends.
// startup serves app and cli only; the SDL and browser backends (platform/sdl, platform/web) include the
// platform and themselves only, and only the programs that link them (app, page_icons) include them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "structure/layer_map.h"

namespace {

namespace fs = std::filesystem;
using namespace layers;

bool isProgramWithBackend(const std::string& folder) {
    return folder == "app" || folder == "page_icons";
}

// Why the file in `from` may not include `include` (a quoted include's path, or an angle include's name
// when `angle`), or nothing when it may.
std::optional<std::string> fault(const std::string& file, const std::string& include, bool angle) {
    const std::string from = folderOf(file);
    const auto here = places().find(from);
    if (here == places().end()) return "its folder \"" + from + "\" is not on the layer map";
    if (angle) {
        if (include.rfind("SDL", 0) == 0 && here->second.kind != Kind::Backend)
            return "SDL is included only by the backends (platform/sdl, platform/web)";
        return std::nullopt;
    }
    const std::string to = include.find('/') == std::string::npos ? from : folderOf(include);
    if (to == from) return std::nullopt;
    const auto there = places().find(to);
    if (there == places().end()) return "\"" + to + "\" is not on the layer map";
    if (there->second.kind == Kind::Backend && !isProgramWithBackend(from))
        return "a backend is included only by itself and the programs that link it (app, page_icons)";
    if (here->second.kind == Kind::Backend && to != "platform")
        return "a backend includes only the platform and itself";
    if (there->second.kind == Kind::Startup && from != "app" && from != "cli")
        return "the start-up serves app and cli only";
    if (here->second.kind == Kind::Startup && to != "platform")
        return "the start-up includes only the platform and itself";
    if (here->second.kind != Kind::Layer || there->second.kind != Kind::Layer) return std::nullopt;
    if (std::string why = reachFault(from, here->second, to, there->second); !why.empty()) return why;
    return std::nullopt;
}

struct Violation {
    std::string where;
    std::string include;
    std::string why;
};

// Every include of every source under `src`, with the faults.
std::vector<Violation> walk(const fs::path& src, int& files) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Violation> found;
    files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".in")) continue;
        ++files;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, includeLine)) continue;
            if (auto why = fault(file, m[2], m[1] == "<"))
                found.push_back({"src/" + file + ":" + std::to_string(number), line, *why});
        }
    }
    return found;
}

TEST(LayerMap, EveryIncludeUnderSrcPointsDownTheMap) {
    int files = 0;
    const std::vector<Violation> found = walk(fs::path(DUELRUN_SOURCE_DIR) / "src", files);
    // The walk found the sources (a wrong folder would pass with nothing to check).
    EXPECT_GT(files, 200);
    for (const Violation& v : found)
        ADD_FAILURE() << v.where << ": " << v.include << " -- " << v.why;
}

// The rules themselves, on includes the tree must never gain.
TEST(LayerMap, TheRulesRefuseWhatPointsUp) {
    struct Case {
        const char* file;
        const char* include;
        bool angle;
        bool allowed;
    };
    const Case cases[] = {
        {"core/c_fight.h", "persistence/run_record.h", false, false},
        {"core/c_fight.cpp", "ads/reward_ad.h", false, false},
        {"combat/fight_loop.cpp", "progression/odds_state.h", false, false},
        {"combat/fight_loop.cpp", "game/flows.h", false, false},
        {"skills/fight_start.cpp", "scene/palette.h", false, false},
        {"persistence/save.cpp", "game/flows.h", false, false},
        {"game/start_up.cpp", "scene/game_host.h", false, false},
        {"scene/game_host.cpp", "cli/driver.h", false, false},
        {"platform/scene.cpp", "core/records.h", false, false},
        {"platform/web/frame_runner.cpp", "platform/sdl/frame_runner.h", false, false},
        {"platform/sdl/sdl_window.cpp", "scene/palette.h", false, false},
        {"scene/fight_screen.cpp", "platform/sdl/draw_list.h", false, false},
        {"cli/driver.cpp", "platform/sdl/sdl_window.h", false, false},
        {"scene/game_host.cpp", "startup/command_line.h", false, false},
        {"app/main.cpp", "SDL.h", true, false},
        {"scene/item_icons.cpp", "SDL_image.h", true, false},
        {"tools/x.cpp", "platform/log.h", false, false},
        {"core/c_fight.h", "core/records.h", false, true},
        {"combat/damage.cpp", "skills/dispatchers.h", false, true},
        {"skills/dispatchers.cpp", "combat/skill_walk.h", false, true},
        {"persistence/save.cpp", "equipment/base_equip.h", false, false},
        {"progression/history_window.cpp", "persistence/run_history.h", false, false},
        {"ads/adverts.cpp", "shell/sounds.h", false, false},
        {"persistence/save.cpp", "core/base_equip.h", false, true},
        {"game/start_up.cpp", "ads/reward_ad.h", false, true},
        {"scene/game_host.cpp", "game/start_up.h", false, true},
        {"app/main.cpp", "platform/sdl/sdl_window.h", false, true},
        {"app/main.cpp", "startup/command_line.h", false, true},
        {"cli/main.cpp", "startup/command_line.h", false, true},
        {"platform/sdl/sdl_window.cpp", "SDL.h", true, true},
        {"platform/web/browser.cpp", "SDL.h", true, true},
        {"platform/web/preloaded_font.cpp", "platform/font_finder.h", false, true},
        {"core/records.h", "vector", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!fault(c.file, c.include, c.angle).has_value(), c.allowed)
            << c.file << " includes " << c.include;
    }
}

}  // namespace
