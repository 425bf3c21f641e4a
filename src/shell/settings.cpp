// The settings window and its two volume sliders: the first sets music and event sounds, the second the
// fight's projectile and hit sounds (on the templates, so every new projectile and burst starts there; a
// big attack is the projectile template played backwards).

#include <cmath>
#include <string>

#include "core/c_fight.h"

namespace {

// The slider value as a whole percentage, rounded half away from zero ("46" for 0.456).
std::string percentText(float value) {
    return std::to_string(std::llround(static_cast<double>(value) * 100.0));
}

platform::Sound* soundOf(platform::Node* node) {
    if (!node) return nullptr;
    platform::Node* holder = node->find("sound");
    return holder ? holder->as<platform::Sound>() : nullptr;
}

}  // namespace

void C_Fight::close_Setting() {
    if (view.image_Setting) view.image_Setting->visible = false;
    isShowing_Setting = false;
}

void C_Fight::Music_ValueChangeCheck() {
    if (view.slider_musicVol) musicVol = view.slider_musicVol->value();
    const float value = musicVol;
    for (platform::Sound* sound :
         {view.tSound_BGM_Main, view.tSound_BGM_Fight, view.tSound_Gold, view.tSound_Upgrade,
          view.tSound_BuyMan, view.tSound_MapWin, view.tSound_FightWin}) {
        if (sound) sound->setVolume(value);
    }
    if (view.text_musicVol) view.text_musicVol->text = percentText(value);
}

void C_Fight::Music_ValueChangeCheck_2() {
    if (view.slider_musicVol_2) musicVol_2 = view.slider_musicVol_2->value();
    const float value = musicVol_2;
    for (platform::Node* node : {view.pf_Attack, view.pf_DamBoom}) {
        if (platform::Sound* sound = soundOf(node)) sound->setVolume(value);
    }
    if (view.text_musicVol_2) view.text_musicVol_2->text = percentText(value);
}

// The value-changed handlers run even when a slider keeps its value, so the sounds and labels follow.
void C_Fight::setVolumes(float music, float fight) {
    musicVol = music;
    musicVol_2 = fight;
    if (view.slider_musicVol) view.slider_musicVol->setValue(music);
    if (view.slider_musicVol_2) view.slider_musicVol_2->setValue(fight);
    Music_ValueChangeCheck();
    Music_ValueChangeCheck_2();
}
