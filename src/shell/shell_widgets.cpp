// The shell's widgets and sound sources, looked up by name once at start-up.

#include "core/c_fight.h"

// Fills the widget and sound members of C_Fight from svc.scene, pairing each member with the scene
// object of the same name. Plain objects come from find; sliders, labels, the toggle and the
// sounds come from findAs with their type. Nothing is tested here, so code that uses a pointer
// checks it first, as the play helper for the sounds does.
void C_Fight::bindShellWidgets() {
    platform::Scene& scene = svc.scene;
    image_GameTitle = scene.find("image_GameTitle");
    btn_Start = scene.find("btn_Start");
    btn_Setting = scene.find("btn_Setting");
    image_Setting = scene.find("image_Setting");
    slider_musicVol = scene.findAs<platform::Slider>("slider_musicVol");
    slider_musicVol_2 = scene.findAs<platform::Slider>("slider_musicVol_2");
    text_musicVol = scene.findAs<platform::Label>("text_musicVol");
    text_musicVol_2 = scene.findAs<platform::Label>("text_musicVol_2");
    toggle_ShowOdds = scene.findAs<platform::Toggle>("toggle_ShowOdds");
    image_Help = scene.find("image_Help");
    image_Help_Fight = scene.find("image_Help_Fight");
    tSound_BGM_Main = scene.findAs<platform::Sound>("tSound_BGM_Main");
    tSound_BGM_Fight = scene.findAs<platform::Sound>("tSound_BGM_Fight");
    tSound_Gold = scene.findAs<platform::Sound>("tSound_Gold");
    tSound_Upgrade = scene.findAs<platform::Sound>("tSound_Upgrade");
    tSound_BuyMan = scene.findAs<platform::Sound>("tSound_BuyMan");
    tSound_MapWin = scene.findAs<platform::Sound>("tSound_MapWin");
    tSound_FightWin = scene.findAs<platform::Sound>("tSound_FightWin");
}
