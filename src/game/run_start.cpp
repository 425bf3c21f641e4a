// The start of a run: the chosen world's unlock rule, the player's fighter and the run's pools, the
// line-up, the save, the fight screen made ready; then the first offer, or on later maps the map-start
// offer of extra life, which continues to the offer (or to the removal window) once taken or declined.
// Index: helpers; the run's start; the map-start offer's answers.

#include <array>
#include <cstdint>
#include <string>

#include "ads/reward_ad.h"
#include "core/c_fight.h"
#include "platform/random.h"
#include "skills/factory.h"

namespace {

void setText(platform::Label* label, const std::string& text) {
    if (label) label->text = text;
}

void setShown(platform::Node* node, bool shown) {
    if (node) node->visible = shown;
}

}  // namespace

void C_Fight::click_Map_Start() {
    click_CloseShow_DamageCensus();

    // The unlock rule of the chosen world; a refusal only refills the player.
    if (whichWorld < 0 || whichWorld > 2) {
        beforeFight_SetU();
        return;
    }
    static const char* const kRefusals[] = {"请先通关前面世界", "请先通关原始世界第4世界",
                                            "请先通关原始世界第8世界"};
    const bool open = whichWorld == 0   ? tMap_Select <= tMap_ZuiQian
                      : whichWorld == 1 ? tMap_ZuiQian >= 3
                                        : tMap_ZuiQian >= 7;
    // The first world's line-up row must exist for the chosen map (a damaged save may point past it).
    const bool loaded = whichWorld == 0
                            ? tMap_Select >= 0 && static_cast<std::size_t>(tMap_Select) < tEnemySet_All.size()
                            : tEnemySet_All_OtherWorld.size() >= 2;
    if (!open || !loaded) {
        if (!open) show_News(kRefusals[whichWorld]);
        beforeFight_SetU();
        return;
    }

    if (whichWorld == 2) {
        const int n = num_otherWorld_TongGuan[1];
        const int count = ((n % 2) + (n % 7) + (n % 3)) * 5 + 40;
        tEnemySet_All_OtherWorld[1] = {count, -100, 0, 30, 2};
    }
    FirstSetU(whichWorld == 0 ? 0 : 1);
    FirstSet_AllLearnSkill();
    FirstSet_AllLearnSkill_E();
    FirstSet_AllLearnSkill_Legend();
    if (whichWorld == 1) FirstSet_AllLearnSkill_deleteChengZhangSkill();
    EnemyLv = 0;
    if (whichWorld == 0) tMapPass_ZuiQian = 0;

    struct RunStart {
        std::array<std::int32_t, 5> lineUp;
        int reRolls;
        const char* label;
    };
    const RunStart run = whichWorld == 0
                             ? RunStart{tEnemySet_All[static_cast<std::size_t>(tMap_Select)], 2, "即将启程"}
                         : whichWorld == 1 ? RunStart{tEnemySet_All_OtherWorld[0], 3, "破碎世界"}
                                           : RunStart{tEnemySet_All_OtherWorld[1], 2, "遥远的征程"};
    tEnemySet = run.lineUp;
    Save();
    setShown(view.image_Main, false);
    setShown(view.image_LearnSkill, false);
    setShown(view.Image_DestroySkill, false);
    close_Setting();
    if_HaveWatchAd_ReadomLearn = 0;
    if_HaveWatchAd_ReadomLearn_Max = run.reRolls;
    show_text_if_HaveWatchAd_ReadomLearn();
    setShown(view.btn_if_HaveWatchAd_ReadomLearn, true);
    if (view.slider_Hp[1]) view.slider_Hp[1]->setValue(view.slider_Hp[1]->maxValue);
    if (view.slider_Energy[1]) view.slider_Energy[1]->setValue(0.0f);
    setText(view.text_Hp[1], run.label);
    if (view.image_Enemy) view.image_Enemy->picture = sprite_MapIcon;
    show_GuanQia();

    if (whichWorld == 0) {
        if (tMap_Select == 0) {
            show_Learn();
        } else {
            Show_Image_FirstADS();
        }
        if (tMap_Select >= 6) LearnSkill(tFighter[0], makeSkill("小成长一", 1));
    } else {
        if (whichWorld == 1) LearnSkill(tFighter[0], makeSkill("小成长一", 1));
        Show_Image_FirstADS();
    }
    if (view.tSound_BGM_Main) view.tSound_BGM_Main->stop();
    play_Sound_BGM_Fight();
    beforeFight_SetU();
}

void C_Fight::click_show_AD_FirstADS_Yes() {
    if (random().range(0, 100) < firstAdsSkipChance()) {
        onShowAdSuccess_FirstADS(0);
        return;
    }
    tRewardAd->ShowRewardAd();
}

void C_Fight::click_show_AD_FirstADS_No() {
    close_Show_Image_FirstADS();
}

// The removal window comes first on the sixth and later maps of the first world and in the third world.
void C_Fight::close_Show_Image_FirstADS() {
    if (view.image_FirstADS) view.image_FirstADS->visible = false;
    if (whichWorld == 1 || (whichWorld != 2 && tMap_Select < 5)) {
        show_Learn();
    } else {
        show_DestroySkill();
    }
}
