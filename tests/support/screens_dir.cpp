/*
 * Picks and creates the folder for test pictures, and plays a host's frames until the windows on
 * its scene stop changing.
 */
#include "support/screens_dir.h"

#include <cstdlib>

#include "platform/scene.h"
#include "scene/game_host.h"

std::filesystem::path screensDir() {
    const char* chosen = std::getenv("DUELRUN_SCREENS_DIR");
    // An empty variable counts as unset, so the pictures then go to the temporary folder.
    std::filesystem::path dir = chosen && *chosen
                                    ? std::filesystem::path(chosen)
                                    : std::filesystem::temp_directory_path() / "duelrun-screens";
    std::filesystem::create_directories(dir);
    return dir;
}

namespace {

// A window between its first frame and its settled look, or the fading look of one just closed.
bool inMotion(const platform::Scene& scene) {
    for (const auto& node : scene.root().children()) {
        if (!node->widget() || !node->visible || node->name == "image_Fight" || node->name == "image_Main")
            continue;
        // An unnamed window keeps the wait going whatever its scale and tint.
        if (node->name.empty() || node->scale.x != 1.0f || node->tint.a != 1.0f) return true;
    }
    return false;
}

}  // namespace

void letWindowsSettle(GameHost& host) {
    host.scene().settle();
    // Settling comes before the first check because inMotion() reads the nodes' current scale and
    // tint.
    for (int i = 0; i < 15 && inMotion(host.scene()); ++i) {
        host.frame();
        host.scene().settle();
    }
}
