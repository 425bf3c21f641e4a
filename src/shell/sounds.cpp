// The sound sources of music and events, for the scene's widgets; the game's flows start them directly.

#include "core/c_fight.h"

namespace {

void play(platform::Sound* sound) {
    if (sound) sound->play();
}

}  // namespace

void C_Fight::play_Sound_BGM_Main() {
    play(view.tSound_BGM_Main);
}

void C_Fight::play_Sound_BGM_Fight() {
    play(view.tSound_BGM_Fight);
}

void C_Fight::play_Sound_Gold() {
    play(view.tSound_Gold);
}

void C_Fight::play_Sound_Upgrade() {
    play(view.tSound_Upgrade);
}

void C_Fight::play_Sound_BuyMan() {
    play(view.tSound_BuyMan);
}
