/*
 * Assembles the scene in two passes: buildScene creates the widget tree, and bindScene later ties
 * those widgets to the controller. The passes are apart because GameHost builds the scene before
 * the controller exists, and runs both only with presentation on. The per-window builders and
 * binders share nothing but the scene and find each other's widgets by name, so a renamed widget
 * must change on both sides. Once the tree stands, its top-level panels are registered as screens
 * or windows together with the button that closes them.
 */
#include "scene/game_scene.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/c_fight.h"
#include "scene/art/art_book.h"

namespace {

// The button that closes each window, which Escape and the Back key press too. The learn window (a choice
// must be made) and the consent window (its refusal quits) have none.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kCloseButtons{{
    {"image_Setting", "btn_close_Setting"},
    {"image_Help", "btn_CloseHelp"},
    {"image_DamageCensus", "btn_CloseDamageCensus"},
    {"image_ManAllSkill", "btn_CloseManAllSkill"},
    {"Image_DestroySkill", "btn_CloseShowDestroySkill"},
    {"Image_BuyMan", "btn_CloseShowBuyMan"},
    {"image_BuyMan_Minion", "btn_BuyMan_Minion_No"},
    {"image_BuyMan_Boss", "btn_BuyMan_Boss_No"},
    {"image_MainWindow_Equip", "btn_CloseShowAllEquipBtn"},
    {"Image_tSelectEquip_Info", "btn_CloseShowEquipInfo"},
    {"image_MakeEquip", "btn_CloseShow_MakeEquip"},
    {"image_FenJieEquip", "btn_CloseShow_FenJieEquip"},
    {"image_XunLian", "btn_XunLian_Close"},
    {"image_SelectWorld", "btn_SelectWorld_OK"},
    {"image_FirstADS", "btn_show_AD_FirstADS_No"},
    {"image_History", "btn_CloseShow_History"},
    {"image_HistoryRun", "btn_CloseShow_HistoryRun"},
    {"image_BuildDuel", "btn_CloseShow_BuildDuel"},
    {"image_Daily", "btn_CloseShow_Daily"},
}};

// A name missing from the table gives an empty string, as it does for image_Fight and image_Main;
// "image_Help" gives "btn_CloseHelp".
std::string closeButtonOf(std::string_view window) {
    const auto it = std::find_if(kCloseButtons.begin(), kCloseButtons.end(),
                                 [window](const auto& entry) { return entry.first == window; });
    return it == kCloseButtons.end() ? std::string() : std::string(it->second);
}

}  // namespace

void buildScene(platform::Scene& scene, platform::Audio& audio) {
    art::registerArt(scene.pictures());
    // The main screen must exist before the windows that put a button on it: buildHistoryWindow
    // looks up image_Main and leaves its button out when the lookup fails.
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
    buildDailyWindow(scene);
    buildConsentWindow(scene);
    buildMainScreenButtons(scene);
    // Every top-level panel is a screen or a window (the sound sources hold no picture and stay put).
    for (const auto& node : scene.root().children()) {
        // A bare node is no panel, such as the "Timer" node GameHost adds to the root before this
        // runs.
        if (!node->widget()) continue;
        const bool screen = node->name == "image_Fight" || node->name == "image_Main";
        scene.addWindow(node.get(), screen ? platform::Scene::Layer::Screen : platform::Scene::Layer::Window,
                        closeButtonOf(node->name));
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
    bindDailyWindow(scene, game);
    bindConsentWindow(scene, game);
    bindWindowMotion(scene, game);
    bindMapCleared(scene, game);
    // One portrait per roster entry, painted by the art on first use.
    game.sprite_Minion.clear();
    // Cleared first, so that binding again does not append a second set. Entries below kFirstBoss
    // go to sprite_Minion under their own index; a boss sits in sprite_Boss at entry - kFirstBoss,
    // so kFirstBoss + 2 is at index 2.
    game.sprite_Boss.clear();
    for (int entry = 0; entry < C_Fight::kRosterSize; ++entry)
        (entry < C_Fight::kFirstBoss ? game.sprite_Minion : game.sprite_Boss)
            .push_back(art::portraitName(entry));
}
