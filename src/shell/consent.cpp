/*
 * Starts the game at once if the agreement key is stored, whatever its value; otherwise shows the
 * consent window. Declining quits.
 */
#include "core/c_fight.h"
#include "core/save_keys.h"
#include "platform/pref_store.h"

void C_Fight::firstShow_YSZC() {
    if (prefs().hasKey(save_keys::kAgreeYSZC.name)) {
        if (view.image_YinSiZhengCe) view.image_YinSiZhengCe->visible = false;
        hooks.GameStart();
        return;
    }
    if (view.image_YinSiZhengCe) view.image_YinSiZhengCe->visible = true;
    Toggle_YinSiZhengCe_OnClick();
}

void C_Fight::Toggle_YinSiZhengCe_OnClick() {
    // A missing toggle counts as off, which hides the button.
    if (view.btn_YinSiZhengCe_JinRu)
        view.btn_YinSiZhengCe_JinRu->visible = view.toggle_YSZC && view.toggle_YSZC->isOn();
}

void C_Fight::click_YSZC_NoAgree() {
    quit();
}
