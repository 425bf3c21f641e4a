// The shell's widgets and sound sources, looked up by name once at start-up.

#include <string_view>

#include "core/c_fight.h"

namespace {

template <class W>
W* widgetOf(platform::Scene& scene, std::string_view name) {
    platform::Node* node = scene.find(name);
    return node ? node->as<W>() : nullptr;
}

}  // namespace

void C_Fight::bindShellWidgets() {
    platform::Scene& scene = svc.scene;
    image_GameTitle = scene.find("image_GameTitle");
    btn_Start = scene.find("btn_Start");
    btn_Setting = scene.find("btn_Setting");
    image_Setting = scene.find("image_Setting");
    slider_musicVol = widgetOf<platform::Slider>(scene, "slider_musicVol");
    slider_musicVol_2 = widgetOf<platform::Slider>(scene, "slider_musicVol_2");
    text_musicVol = widgetOf<platform::Label>(scene, "text_musicVol");
    text_musicVol_2 = widgetOf<platform::Label>(scene, "text_musicVol_2");
    toggle_ShowOdds = widgetOf<platform::Toggle>(scene, "toggle_ShowOdds");
    image_Help = scene.find("image_Help");
    image_Help_Fight = scene.find("image_Help_Fight");
    tSound_BGM_Main = widgetOf<platform::Sound>(scene, "tSound_BGM_Main");
    tSound_BGM_Fight = widgetOf<platform::Sound>(scene, "tSound_BGM_Fight");
    tSound_Gold = widgetOf<platform::Sound>(scene, "tSound_Gold");
    tSound_Upgrade = widgetOf<platform::Sound>(scene, "tSound_Upgrade");
    tSound_BuyMan = widgetOf<platform::Sound>(scene, "tSound_BuyMan");
    tSound_MapWin = widgetOf<platform::Sound>(scene, "tSound_MapWin");
    tSound_FightWin = widgetOf<platform::Sound>(scene, "tSound_FightWin");
}
