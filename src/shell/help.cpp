// The help window: two pages, the fight page laid over the other one.

#include "core/c_fight.h"

namespace {

void setShown(platform::Node* node, bool shown) {
    if (node) node->visible = shown;
}

}  // namespace

void C_Fight::click_Help() {
    setShown(view.image_Help, true);
    setShown(view.image_Help_Fight, true);
}

void C_Fight::clickClose_Help() {
    setShown(view.image_Help, false);
}

void C_Fight::click_Help_Fight() {
    setShown(view.image_Help_Fight, true);
}

void C_Fight::click_Help_Other() {
    setShown(view.image_Help_Fight, false);
}
