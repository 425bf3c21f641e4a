// The shell's widgets and sound sources, looked up by name once at start-up.

#include "core/c_fight.h"

// Fills the view pointers that the other shell code reads, so it has to run before their handlers
// can have an effect. Those handlers test each pointer for null and skip it. The strings must
// match the scene's node names exactly.
void C_Fight::bindShellWidgets() {
    platform::Scene& scene = this->scene();
    view.image_GameTitle = scene.find("image_GameTitle");
    view.btn_Start = scene.find("btn_Start");
    view.btn_Setting = scene.find("btn_Setting");
    view.image_Setting = scene.find("image_Setting");
    view.slider_musicVol = scene.findAs<platform::Slider>("slider_musicVol");
    view.slider_musicVol_2 = scene.findAs<platform::Slider>("slider_musicVol_2");
    view.text_musicVol = scene.findAs<platform::Label>("text_musicVol");
    view.text_musicVol_2 = scene.findAs<platform::Label>("text_musicVol_2");
    view.toggle_ShowOdds = scene.findAs<platform::Toggle>("toggle_ShowOdds");
    view.image_Help = scene.find("image_Help");
    view.image_Help_Fight = scene.find("image_Help_Fight");
    // These seven sources all follow the first volume slider; the second one works on the
    // pf_Attack and pf_DamBoom templates, which are not bound here.
    view.tSound_BGM_Main = scene.findAs<platform::Sound>("tSound_BGM_Main");
    view.tSound_BGM_Fight = scene.findAs<platform::Sound>("tSound_BGM_Fight");
    view.tSound_Gold = scene.findAs<platform::Sound>("tSound_Gold");
    view.tSound_Upgrade = scene.findAs<platform::Sound>("tSound_Upgrade");
    view.tSound_BuyMan = scene.findAs<platform::Sound>("tSound_BuyMan");
    view.tSound_MapWin = scene.findAs<platform::Sound>("tSound_MapWin");
    view.tSound_FightWin = scene.findAs<platform::Sound>("tSound_FightWin");
}
