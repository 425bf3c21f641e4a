// The buttons of the main screen's windows whose work spans subsystems: the settings window (opened over
// the main screen's windows, saved as it closes), the world chosen, the odds setting, training and roster
// purchases (with their sounds and saves), the workshop (the player's fighter as it is built and drawn)
// and its forge window (with the equipment advert's counter).

#include <string>

#include "core/c_fight.h"

void C_Fight::click_Setting() {
    if (isShowing_Setting) {
        close_Setting();
        return;
    }
    close_AllMainScene();
    if (view.image_Setting) view.image_Setting->visible = true;
    isShowing_Setting = true;
}

void C_Fight::click_close_Setting() {
    Save();
    close_Setting();
}

void C_Fight::click_SelectWorld_OK() {
    if (view.image_SelectWorld) view.image_SelectWorld->visible = false;
    show_MapName();
    Save();
}

void C_Fight::click_ShowOdds(bool on) {
    if (on == showOdds) return;
    showOdds = on;
    show_OfferOdds();
    Save();
}

void C_Fight::click_XunLian(int which) {
    if (!buyTraining(which)) return;
    play_Sound_Upgrade();
    Save();
}

void C_Fight::click_BuyMan_Minion_Yes() {
    if (buyShownMinion()) play_Sound_BuyMan();
}

void C_Fight::click_BuyMan_Boss_Yes() {
    if (buyShownBoss()) play_Sound_BuyMan();
}

void C_Fight::Click_Show_Window_Equip() {
    if (tMap_ZuiQian < 3) {
        show_News("通关原始世界第4世界后开放！");
        return;
    }
    if (view.image_MainWindow_Equip) view.image_MainWindow_Equip->visible = true;
    setU(1);
    if (view.Image_Equip_tMan) view.Image_Equip_tMan->picture = portraitOf(which_isU);
    show_All_u_Equip();
    show_how_EquipSuiPian();
}

void C_Fight::click_show_MakeEquip() {
    ifIsShowingAD_GetGoldJieMian = true;
    if (view.image_MakeEquip) view.image_MakeEquip->visible = true;
    show_how_EquipSuiPian();
    show_btn_AD_GetGold();
}
