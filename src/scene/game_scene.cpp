#include "scene/game_scene.h"

void buildScene(platform::Scene& scene, platform::Audio& audio) {
    buildMainScreen(scene, audio);
    buildFightScreen(scene, audio);
    buildLearnWindows(scene);
    buildSettingsWindow(scene, audio);
    buildHelpWindow(scene);
    buildConsentWindow(scene);
}

void bindScene(platform::Scene& scene, C_Fight& game) {
    bindMainScreen(scene, game);
    bindFightScreen(scene, game);
    bindLearnWindows(scene, game);
    bindSettingsWindow(scene, game);
    bindHelpWindow(scene, game);
    bindConsentWindow(scene, game);
}
