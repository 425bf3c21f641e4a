#include "scene/game_scene.h"

#include "core/c_fight.h"
#include "scene/art/art_book.h"

void buildScene(platform::Scene& scene, platform::Audio& audio) {
    art::registerArt(scene.pictures());
    buildFightScreen(scene, audio);
    buildMainScreen(scene, audio);
    buildLearnWindows(scene);
    buildWorkshopWindow(scene);
    buildSettingsWindow(scene, audio);
    buildHelpWindow(scene);
    buildWorldChooser(scene);
    buildTrainingWindow(scene);
    buildRosterWindow(scene);
    buildMapStartOffer(scene);
    buildHistoryWindow(scene);
    buildBuildDuelWindow(scene);
    buildConsentWindow(scene);
    buildMainScreenButtons(scene);
    // Every top-level panel is a screen or a window (the sound sources hold no picture and stay put).
    for (const auto& node : scene.root().children()) {
        if (!node->widget()) continue;
        const bool screen = node->name == "image_Fight" || node->name == "image_Main";
        scene.addWindow(node.get(), screen ? platform::Scene::Layer::Screen : platform::Scene::Layer::Window);
    }
}

void bindScene(platform::Scene& scene, C_Fight& game) {
    bindMainScreen(scene, game);
    bindFightScreen(scene, game);
    bindLearnWindows(scene, game);
    bindWorkshopWindow(scene, game);
    bindSettingsWindow(scene, game);
    bindHelpWindow(scene, game);
    bindWorldChooser(scene, game);
    bindTrainingWindow(scene, game);
    bindRosterWindow(scene, game);
    bindMapStartOffer(scene, game);
    bindHistoryWindow(scene, game);
    bindBuildDuelWindow(scene, game);
    bindConsentWindow(scene, game);
    // One portrait per roster entry, painted by the art on first use.
    game.sprite_Minion.clear();
    game.sprite_Boss.clear();
    for (int entry = 0; entry < C_Fight::kRosterSize; ++entry)
        (entry < C_Fight::kFirstBoss ? game.sprite_Minion : game.sprite_Boss)
            .push_back(art::portraitName(entry));
}
