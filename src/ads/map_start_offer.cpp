// The map-start offer of 200 extra maximum life, shown when a run starts on any map but the first one of
// the first world, with its chance to pay without the advert. Its answers continue the run's start
// (game/run_start.cpp).

#include <algorithm>
#include <string>

#include "core/c_fight.h"

void C_Fight::Show_Image_FirstADS() {
    if (view.image_FirstADS) view.image_FirstADS->visible = true;
    if (view.text_FirstADS_WatchHowTime) {
        view.text_FirstADS_WatchHowTime->text =
            "(当前免看概率:" + std::to_string(firstAdsSkipChance()) + "%)";
    }
}

int C_Fight::firstAdsSkipChance() const {
    // The count only grows by one per watched advert, but a damaged save may hold any value.
    const int watched = std::clamp(TodayHowTime_AD_FirstADS, 0, 17);
    return std::min(5 * watched + 10, 95);
}
