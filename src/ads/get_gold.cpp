#include <algorithm>
#include <string>

#include "ads/reward_ad.h"
#include "core/c_fight.h"
#include "core/timer.h"

void C_Fight::click_show_AD_GetGold() {
    if (static_cast<long long>(U_AllEquip.size()) >= uCanGetHowMuchEquip) {
        show_News("你的装备已达到" + std::to_string(uCanGetHowMuchEquip) + "件！请分解掉一些再获取");
        return;
    }
    if (TodayHowTime_AD_GetGold > 11) {
        show_News("今天次数已看完！");
        return;
    }
    if (time_AD_GetGold > 0) {
        show_News("请等待广告冷却完成！");
        return;
    }
    tRewardAd_GetGold->ShowRewardAd();
}

void C_Fight::show_btn_AD_GetGold() {
    if (!ifIsShowingAD_GetGoldJieMian) return;
    if (view.text_AD_GetGold)
        view.text_AD_GetGold->text = "今日 " + std::to_string(TodayHowTime_AD_GetGold) + "/12";
    if (view.text_AD_GetGold_CD) {
        view.text_AD_GetGold_CD->text = transformIntToTimeString(
            TodayHowTime_AD_GetGold > 11 ? time_TodayHowTime_AD_GetGold : time_AD_GetGold);
    }
}

void C_Fight::TimeByTime_AD_GetGold() {
    // One clock for the whole game, however often start-up runs.
    if (adClockRunning) return;
    adClockRunning = true;
    scheduleAdClockStep();
}

// The clock counts real seconds: a fight at x2 or x4 runs the scheduler faster, so a step counts only when
// a second has passed on the wall clock since the last count (every step at x1, as the game defines it; an
// early step just waits again). A wall clock set back restarts the wait.
void C_Fight::scheduleAdClockStep() {
    adClockCounted = wall().nowTicks();
    timer().Wait(1, [this] { adClockStep(); });
}

void C_Fight::adClockStep() {
    // A frame's worth of slack: the step itself lands on the first frame after its second.
    constexpr std::int64_t kDue = platform::kTicksPerSecond - platform::kTicksPerSecond / 60;
    const std::int64_t now = wall().nowTicks();
    if (now < adClockCounted) adClockCounted = now;
    if (now - adClockCounted >= kDue) {
        adClockCounted = now;
        if (time_AD_GetGold > 0) --time_AD_GetGold;
        if (time_TodayHowTime_AD_GetGold > 0) --time_TodayHowTime_AD_GetGold;
        // No window running means no count.
        if (time_TodayHowTime_AD_GetGold <= 0) TodayHowTime_AD_GetGold = 0;
        if (time_TodayHowTime_AD_FirstADS > 0) --time_TodayHowTime_AD_FirstADS;
    }
    show_btn_AD_GetGold();
    timer().Wait(1, [this] { adClockStep(); });
}

std::string C_Fight::transformIntToTimeString(int how) {
    // A countdown never shows below zero.
    if (how < 0) how = 0;
    std::string text;
    if (how >= 3600) {
        const int h = how / 3600;
        text = std::to_string(h) + ":";
        how -= 3600 * h;
    }
    if (how >= 60) {
        const int m = how / 60;
        if (how < 600) text += '0';
        text.append(std::to_string(m)).append(":");
        how -= 60 * m;
    } else {
        text += "00:";
    }
    if (how < 10) text += '0';
    text += std::to_string(how);
    return text;
}
