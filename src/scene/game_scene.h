#pragma once

// The scene content: every window and template of the game, laid out on the 720 x 1280 canvas,
// with the widget names the controller looks up, and the binding of every button to its operation.

#include "platform/audio.h"
#include "platform/scene.h"

class C_Fight;

void buildScene(platform::Scene& scene, platform::Audio& audio);
void bindScene(platform::Scene& scene, C_Fight& game);

// One builder per window or screen; buildScene calls them in drawing order (the fight screen lies under
// the main screen), and every top-level node becomes a window that comes to the front when it is shown.
void buildMainScreen(platform::Scene& scene, platform::Audio& audio);
void buildFightScreen(platform::Scene& scene, platform::Audio& audio);
void buildConsentWindow(platform::Scene& scene);
void buildLearnWindows(platform::Scene& scene);
// The workshop window and the main screen's equipment button.
void buildWorkshopWindow(platform::Scene& scene);
void buildSettingsWindow(platform::Scene& scene, platform::Audio& audio);
void buildHelpWindow(platform::Scene& scene);
void buildWorldChooser(platform::Scene& scene);
void buildTrainingWindow(platform::Scene& scene);
void buildRosterWindow(platform::Scene& scene);
void buildMapStartOffer(platform::Scene& scene);
// The history window and its button on the main screen.
void buildHistoryWindow(platform::Scene& scene);
// The duel against a build code, its button on the main screen, and 复制阵容 in the skill-list window.
void buildBuildDuelWindow(platform::Scene& scene);
// The daily challenge's button on the main screen and its window at the end of an attempt.
void buildDailyWindow(platform::Scene& scene);
// The main screen's row of window buttons, laid out once every window is built.
void buildMainScreenButtons(platform::Scene& scene);

// One binder per window or screen; bindScene calls them.
void bindMainScreen(platform::Scene& scene, C_Fight& game);
void bindFightScreen(platform::Scene& scene, C_Fight& game);
void bindConsentWindow(platform::Scene& scene, C_Fight& game);
void bindLearnWindows(platform::Scene& scene, C_Fight& game);
void bindWorkshopWindow(platform::Scene& scene, C_Fight& game);
void bindSettingsWindow(platform::Scene& scene, C_Fight& game);
void bindHelpWindow(platform::Scene& scene, C_Fight& game);
void bindWorldChooser(platform::Scene& scene, C_Fight& game);
void bindTrainingWindow(platform::Scene& scene, C_Fight& game);
void bindRosterWindow(platform::Scene& scene, C_Fight& game);
void bindMapStartOffer(platform::Scene& scene, C_Fight& game);
// A run's return to the main screen: the gold counted up, a cleared map hailed, a new world picture
// opening.
void bindMapCleared(platform::Scene& scene, C_Fight& game);
// Windows fade and grow in as they come on screen.
void bindWindowMotion(platform::Scene& scene, C_Fight& game);
void bindHistoryWindow(platform::Scene& scene, C_Fight& game);
void bindBuildDuelWindow(platform::Scene& scene, C_Fight& game);
void bindDailyWindow(platform::Scene& scene, C_Fight& game);
