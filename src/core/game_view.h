#pragma once

// GameView: the widgets C_Fight shows the game on, by screen and window, looked up by name once at
// start-up (C_Fight::bindWidgets and the bind functions of each subsystem). Without presentation every
// pointer stays null and every display that would write one is skipped: no game state depends on them.

#include <array>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace platform {
class Sound;
}

// One entry of the roster grid: its node and the widgets the roster window changes (the picture is a
// button: a click shows the entry's details).
struct SelfUI_BuyMan {
    platform::Node* node = nullptr;
    platform::Node* image_Man = nullptr;
    platform::Node* image_PriceIcon = nullptr;
    platform::Label* text_Price = nullptr;
    platform::Button* btn_BuyOrUsed = nullptr;
};

// One entry of the removal window: its widgets, its position in the learn pool and its mark.
struct SkillInfo_SelfUI {
    platform::Node* node = nullptr;
    platform::Label* text_Name = nullptr;
    platform::Label* text_Lv = nullptr;
    int isWhich = 0;
    bool isSelect = false;
};

struct GameView {
    // Widgets of the main screen and the consent window (looked up once at start-up).
    platform::Node* image_Main = nullptr;
    platform::Node* image_Fight = nullptr;
    platform::Node* image_YinSiZhengCe = nullptr;
    platform::Toggle* toggle_YSZC = nullptr;
    platform::Node* btn_YinSiZhengCe_JinRu = nullptr;

    // Widgets of the fight screen, its templates and its two windows (bound by bindFightWidgets).
    std::array<platform::Slider*, 2> slider_Hp{}, slider_Energy{};
    std::array<platform::Label*, 2> text_Hp{};
    std::array<platform::Label*, 4> text_Buffs_U{}, text_Buffs_E{}, text_ShuXings_U{}, text_ShuXings_E{};
    platform::Label* text_GuanQia = nullptr;
    platform::Label* text_FightTime = nullptr;
    std::array<platform::Image*, 2> image_ManPortrait{};
    platform::Node* btn_StartFight = nullptr;
    platform::Node* btn_ShowManAllSkill = nullptr;
    platform::Node* btn_GiveUp = nullptr;
    platform::Node* btn_Help = nullptr;
    platform::Node* btn_Setting_inFight = nullptr;
    platform::Node* btn_show_DamageCensus = nullptr;
    std::array<platform::Node*, 5> pf_InManFlyTMP{};
    platform::Node* pf_DamBoom = nullptr;
    platform::Node* pf_image_News = nullptr;
    platform::Node* pf_Attack = nullptr;
    platform::Node* pf_AttackTrail = nullptr;
    platform::Node* pf_Image_ManSkillInfo = nullptr;
    platform::Node* image_ManAllSkill = nullptr;
    platform::ScrollContent* content_ManAllSkill = nullptr;
    platform::Label* text_ManSkillInfo = nullptr;
    std::array<platform::Label*, 5> text_ManShuXing{};
    std::vector<platform::Node*> images_ManAllSkillInfo;
    platform::Node* image_DamageCensus = nullptr;
    platform::ScrollContent* content_DamageCensus = nullptr;
    std::array<platform::Node*, 2> btn_CensusUE{};
    std::array<platform::Node*, 3> btn_Census012{};
    platform::Node* pf_OneDamageCensus = nullptr;
    std::vector<platform::Node*> images_DamageCensus_All;

    // The energy value on each bar and the glow behind a bar about to release.
    std::array<platform::Label*, 2> text_Energy{};
    std::array<platform::Node*, 2> image_EnergyGlow{};

    // The statistics window's row with the last fight's code and its copy button.
    platform::Node* node_FightCode = nullptr;
    platform::Label* text_FightCode = nullptr;

    // Widgets of the shell: title, settings window and its sliders, help window, the main screen's settings
    // button, and the sound sources of music and events (bound by bindShellWidgets).
    platform::Node* image_GameTitle = nullptr;
    platform::Node* btn_Start = nullptr;
    platform::Node* btn_Setting = nullptr;
    platform::Node* image_Setting = nullptr;
    platform::Slider* slider_musicVol = nullptr;
    platform::Slider* slider_musicVol_2 = nullptr;
    platform::Label* text_musicVol = nullptr;
    platform::Label* text_musicVol_2 = nullptr;
    platform::Toggle* toggle_ShowOdds = nullptr;
    platform::Node* image_Help = nullptr;
    platform::Node* image_Help_Fight = nullptr;
    platform::Sound* tSound_BGM_Main = nullptr;
    platform::Sound* tSound_BGM_Fight = nullptr;
    platform::Sound* tSound_Gold = nullptr;
    platform::Sound* tSound_Upgrade = nullptr;
    platform::Sound* tSound_BuyMan = nullptr;
    platform::Sound* tSound_MapWin = nullptr;
    platform::Sound* tSound_FightWin = nullptr;

    // The fight timeline's page in the statistics window (combat/timeline.cpp).
    platform::Node* image_Timeline = nullptr;
    platform::Node* node_TimelineMarks = nullptr;
    std::array<platform::Polyline*, 4> line_Timeline{};  // life of 0 and 1, energy of 0 and 1
    platform::Label* text_TimelineEnd = nullptr;
    platform::Node* btn_CensusTimeline = nullptr;
    std::vector<platform::Node*> census_PageWidgets;  // what the list pages show and the timeline hides

    // The enemy's rank on the fight screen (combat/announcements.cpp): both portrait frames, the enemy's
    // rank tag and the banner that announces an elite or a boss.
    std::array<platform::Image*, 2> image_ManFrame{};
    platform::Node* image_ManRank = nullptr;
    platform::Label* text_ManRank = nullptr;
    platform::Node* pf_Announce = nullptr;

    // The fight speed's and the pause's buttons and the paused sign (combat/fight_speed.cpp).
    std::array<platform::Button*, 3> btn_FightSpeed{};
    platform::Button* btn_PauseFight = nullptr;
    platform::Node* text_FightPaused = nullptr;

    // Widgets of the learn and removal windows (bound by bindProgressionWidgets).
    platform::Node* image_LearnSkill = nullptr;
    std::array<platform::Label*, 3> text_LearnSkill_Info{}, text_LearnSkill_AlreadyLearnLv{};

    // The offer cards' name, category tag and legendary border (progression/offer_cards.cpp).
    std::array<platform::Label*, 3> text_LearnSkill_Name{}, text_LearnSkill_Tag{};
    std::array<platform::Node*, 3> image_LearnSkill_Legend{};

    // Each card's odds and their bar, and the figure for no new skill (progression/offer_odds.cpp).
    std::array<platform::Label*, 3> text_LearnSkill_Odds{};
    std::array<platform::Slider*, 3> slider_LearnSkill_Odds{};
    platform::Node* image_NoSkill_Odds = nullptr;
    platform::Label* text_NoSkill_Odds = nullptr;
    platform::Node* Image_DestroySkill = nullptr;
    platform::ScrollContent* Content_DestroySkill = nullptr;
    platform::Node* pf_Image_DestroySkillInfo = nullptr;
    platform::Label* text_AlreadySelect_Destroy = nullptr;
    platform::Label* text_SkillInfo_DestroySkill = nullptr;
    std::vector<SkillInfo_SelfUI> images_AllDestroySkillInfo;

    // Widgets of the map panel, the world chooser, the main screen's top bar and the enemy side at a map
    // start (bound by bindWorldWidgets).
    platform::Image* image_World = nullptr;
    platform::Label* text_Map_Name = nullptr;
    platform::Label* text_MapPass = nullptr;
    std::array<platform::Node*, 2> btn_AddAndMin{};
    platform::Node* image_SelectWorld = nullptr;
    std::array<platform::Label*, 3> text_selectWorld_Selected{};
    platform::Label* text_SelectWorldName = nullptr;
    platform::Label* text_Main_Gold = nullptr;
    platform::Label* text_Main_SuiPian = nullptr;
    platform::Image* image_Enemy = nullptr;
    platform::Node* btn_if_HaveWatchAd_ReadomLearn = nullptr;
    platform::Label* text_if_HaveWatchAd_ReadomLearn = nullptr;
    platform::Node* image_FirstADS = nullptr;
    platform::Label* text_FirstADS_WatchHowTime = nullptr;

    // Widgets of the training window.
    platform::Node* image_XunLian = nullptr;
    std::array<platform::Label*, 4> text_XunLian_Lv{}, text_XunLian_Price{};
    platform::Label* text_XunLian_Gold = nullptr;

    // Widgets of the roster window, its grid and its two purchase windows.
    platform::Node* Image_BuyMan = nullptr;
    platform::ScrollContent* Content_BuyMan = nullptr;
    platform::Node* pf_Image_Buy_Man = nullptr;
    std::vector<SelfUI_BuyMan> images_All_Buy_Man;
    platform::Image* Image_BuyMan_tMan = nullptr;
    std::array<platform::Label*, 6> BuyMan_ManInfo{};
    platform::Label* text_Gold_BuyMan = nullptr;
    platform::Node* image_BuyMan_Minion = nullptr;
    platform::Image* image_BuyMan_Minion_tMan = nullptr;
    platform::Label* text_BuyMan_Minion_Price = nullptr;
    platform::Node* image_BuyMan_Boss = nullptr;
    platform::Image* image_BuyMan_Boss_tMan = nullptr;
    platform::Label* text_BuyMan_Boss_Price = nullptr;
    std::array<platform::Image*, 4> image_BuyMan_Boss_tNeedMan{};
    std::array<platform::Label*, 4> text_BuyMan_Boss_ifHave{};

    // Widgets of the workshop: the window, the fighter and the six worn slots, the stats, the bag, the
    // detail, forge and salvage windows (bound by bindEquipmentWidgets).
    platform::Node* image_MainWindow_Equip = nullptr;
    platform::Image* Image_Equip_tMan = nullptr;
    std::array<platform::Button*, 6> image_InEquip{};
    std::array<platform::Label*, 6> text_InEquipName{}, text_InEquipStar{};
    std::array<platform::Label*, 5> text_ManShuXing_Equip{};
    platform::ScrollContent* Content_Equip = nullptr;
    platform::Node* pf_Btn_Equip = nullptr;
    std::vector<platform::Node*> images_AllEquipBtn;
    platform::Node* Image_tSelectEquip_Info = nullptr;
    platform::Image* Image_tSelectEquip_Info_tEquipImage = nullptr;
    std::array<platform::Label*, 11> text_tSelectEquip_Info_texts{};
    platform::Node* image_MakeEquip = nullptr;
    platform::Label* text_how_EquipSuiPian = nullptr;
    platform::Label* text_how_EquipSuiPian_WaiMianJieMian = nullptr;
    platform::Node* image_FenJieEquip = nullptr;
    platform::Image* image_FenJieEquip_tEquipImage = nullptr;
    std::array<platform::Label*, 3> texts_FenJieEquip{};

    // The equipment advert's count and countdown labels in the forge window (bound by bindAdWidgets).
    platform::Label* text_AD_GetGold = nullptr;
    platform::Label* text_AD_GetGold_CD = nullptr;
};
