#pragma once

// The layer map that the include and call tests check the sources against:
//
//   platform <- core <- combat, skills <- progression, equipment, persistence, shell, ads <- game <- scene
//   <- app, cli (and page_icons, the page's icon writer)
//
// combat and skills are one layer, the fight; the other folders that share a rank are siblings, which
// reach each other only through game/ (the subsystems) or not at all (the programs). startup serves app
// and cli only; the SDL and browser backends (platform/sdl, platform/web) stand beside the platform.

#include <map>
#include <string>

namespace layers {

// Where a folder sits on the map; the backends and the start-up have rules of their own.
enum class Kind { Layer, Backend, Startup };

struct Place {
    Kind kind;
    int rank;
};

inline const std::map<std::string, Place>& places() {
    static const std::map<std::string, Place> map{
        {"platform", {Kind::Layer, 0}},
        {"platform/sdl", {Kind::Backend, 0}},
        {"platform/web", {Kind::Backend, 0}},
        {"startup", {Kind::Startup, 0}},
        {"core", {Kind::Layer, 1}},
        {"combat", {Kind::Layer, 2}},
        {"skills", {Kind::Layer, 2}},
        {"progression", {Kind::Layer, 3}},
        {"equipment", {Kind::Layer, 3}},
        {"persistence", {Kind::Layer, 3}},
        {"shell", {Kind::Layer, 3}},
        {"ads", {Kind::Layer, 3}},
        {"game", {Kind::Layer, 4}},
        {"scene", {Kind::Layer, 5}},
        {"app", {Kind::Layer, 6}},
        {"cli", {Kind::Layer, 6}},
        {"page_icons", {Kind::Layer, 6}},
    };
    return map;
}

// The map's folder of a path under src/ ("combat/damage.cpp", "platform/sdl/sdl_window.h"): the first
// component, or the backend's two.
inline std::string folderOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return {};
    const std::string first = path.substr(0, slash);
    if (first == "platform") {
        const auto second = path.find('/', slash + 1);
        if (second != std::string::npos) return path.substr(0, second);
    }
    return first;
}

inline bool inTheFight(const std::string& folder) {
    return folder == "combat" || folder == "skills";
}

// Why a layer folder `from` may not reach the layer folder `to` (by an include or a call), or an empty
// text when it may: only itself, what is below it, and the other half of the fight.
inline std::string reachFault(const std::string& from, const Place& here, const std::string& to,
                              const Place& there) {
    if (to == from || there.rank < here.rank) return {};
    if (there.rank > here.rank) return from + " is below " + to + " on the layer map";
    if (inTheFight(from) && inTheFight(to)) return {};
    return from + " and " + to + " are siblings on the layer map: what joins them is a flow in game/";
}

}  // namespace layers
