// Training: four lines of permanent levels bought with gold (life, attack, critical chance, evasion); the
// levels reach the fighter whenever it is built (setU).

#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"

void C_Fight::FirstSet_XunLianMaxLv() {
    XunLian_MaxLv = {300, 5, 6, 6};
}

void C_Fight::SetXunLianPrice() {
    XunLian_Price[0] = sat::add(XunLian_Lv[0], 100);
    XunLian_Price[1] = sat::add(sat::mul(300, XunLian_Lv[1]), 3000);
    XunLian_Price[2] = sat::add(sat::mul(100, XunLian_Lv[2]), 1000);
    XunLian_Price[3] = sat::add(sat::mul(200, XunLian_Lv[3]), 2000);
}

void C_Fight::click_showXunLian() {
    if (tMap_ZuiQian <= 0) {
        show_News("通关第一世界后开放！");
        return;
    }
    close_AllMainScene();
    SetXunLianPrice();
    if (view.image_XunLian) view.image_XunLian->visible = true;
    for (std::size_t i = 0; i < 4; ++i) {
        if (view.text_XunLian_Lv[i]) {
            view.text_XunLian_Lv[i]->text =
                std::to_string(XunLian_Lv[i]) + "/" + std::to_string(XunLian_MaxLv[i]);
        }
        if (view.text_XunLian_Price[i]) view.text_XunLian_Price[i]->text = std::to_string(XunLian_Price[i]);
    }
    if (view.text_XunLian_Gold) view.text_XunLian_Gold->text = std::to_string(tGold);
    show_MainCurrencies();
}

// A line outside 0 to 3 is no button of the window and buys nothing. The prices are brought up to the
// levels first, so a purchase never reads a price that was not computed yet.
bool C_Fight::buyTraining(int which) {
    if (which < 0 || which > 3) return false;
    SetXunLianPrice();
    const auto line = static_cast<std::size_t>(which);
    if (XunLian_Lv[line] >= XunLian_MaxLv[line]) {
        show_News("该项已满级！");
        return false;
    }
    if (tGold < XunLian_Price[line]) {
        show_News("金币不足");
        return false;
    }
    tGold -= XunLian_Price[line];
    XunLian_Lv[line] += 1;
    click_showXunLian();
    return true;
}
