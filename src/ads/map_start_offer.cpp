// The map-start offer of 200 extra maximum life, shown when a run starts on any map but the first one of
// the first world, and its decline path; closing it continues the map start.

#include <algorithm>
#include <string>

#include "core/c_fight.h"

void C_Fight::Show_Image_FirstADS() {
    if (image_FirstADS) image_FirstADS->visible = true;
    // The count only grows by one per watched advert, but a damaged save may hold any value.
    const int watched = std::clamp(TodayHowTime_AD_FirstADS, 0, 17);
    const int chance = std::min(5 * watched + 10, 95);
    if (text_FirstADS_WatchHowTime) {
        text_FirstADS_WatchHowTime->text = "(当前免看概率:" + std::to_string(chance) + "%)";
    }
}

void C_Fight::click_show_AD_FirstADS_No() {
    close_Show_Image_FirstADS();
}

// The removal window comes first on the sixth and later maps of the first world and in the third world.
void C_Fight::close_Show_Image_FirstADS() {
    if (image_FirstADS) image_FirstADS->visible = false;
    if (whichWorld == 1 || (whichWorld != 2 && tMap_Select < 5)) {
        show_Learn();
    } else {
        show_DestroySkill();
    }
}
