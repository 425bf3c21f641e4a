// Start-up: the controller built with its hooks, the widgets bound, the catalogues and tables filled, the
// consent asked (once accepted, the advertising service starts) or the game started (a saved one loaded,
// or a new one); the player's fighter built from the roster entry, training and what is worn.

#include "core/c_fight.h"

#include "ads/reward_ad.h"

#include "core/save_keys.h"
#include "core/timer.h"
#include "equipment/catalogue.h"
#include "platform/pref_store.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "skills/dispatchers.h"

C_Fight::C_Fight(Services services) : svc(std::move(services)) {
    ints_AllCanApearEquipSkill = canAppearEquipSkillIds();
    hooks.fightEnded = [this](bool won) { won ? moveRunOnAfterWin() : moveRunOnAfterLoss(); };
    hooks.setU = [this](int ifEquip) { setU(ifEquip); };
    hooks.GameStart = [this] { GameStart(); };
    hooks.close_Setting = [this] { close_Setting(); };
    hooks.Save = [this] { Save(); };
    hooks.show_MainCurrencies = [this] { show_MainCurrencies(); };
    hooks.offerChosen = [this](int which) { noteDailyChoice(which); };
}

C_Fight::~C_Fight() {
    scene().setSettleHook(this, nullptr);
}

void C_Fight::Start() {
    tweens().setCapacity(500, 50);
    bindWidgets();
    loadFightSpeed();
    FirstSet();
    firstShow_YSZC();
}

void C_Fight::click_closeShow_YinSiZhengCe() {
    prefs().setInt(save_keys::kAgreeYSZC.name, 1);
    // Start-up held the advertising service back until now.
    FirstSet_ADS();
    if (view.image_YinSiZhengCe) view.image_YinSiZhengCe->visible = false;
    GameStart();
}

void C_Fight::bindWidgets() {
    scene().beginRecordingMisses();
    view.image_Main = scene().find("image_Main");
    view.image_Fight = scene().find("image_Fight");
    view.image_YinSiZhengCe = scene().find("image_YinSiZhengCe");
    scene().bind("toggle_YSZC", view.toggle_YSZC);
    view.btn_YinSiZhengCe_JinRu = scene().find("btn_YinSiZhengCe_JinRu");
    bindFightWidgets();
    bindTimelineWidgets();
    bindRankWidgets();
    bindOfferCards();
    bindOfferOdds();
    bindProgressionWidgets();
    bindShellWidgets();
    bindWorldWidgets();
    bindEquipmentWidgets();
    bindAdWidgets();
    missingWidgets = scene().endRecordingMisses();
}

void C_Fight::FirstSet() {
    FirstSetSpell();
    FirstSetEnemySet_All();
    FirstSet_XunLianMaxLv();
    FirstSet_AllMan();
    FirstSet_BuyBoss_needMan();
    FirstSet_All_Equip_Skills();
    FirstSet_Equip_canBuy_All();
    // Created once: the service's pending reports point at these wrappers. Each pays its bonus
    // (game/advert_rewards.cpp).
    if (!tRewardAd) tRewardAd = std::make_unique<RewardAd>(*this, [this] { onShowAdSuccess_FirstADS(1); });
    if (!tRewardAd_RandomLearn) {
        tRewardAd_RandomLearn =
            std::make_unique<RewardAd_RandomLearn>(*this, [this] { onShowAdSuccess_RandomLearn(); });
    }
    if (!tRewardAd_GetGold) {
        tRewardAd_GetGold = std::make_unique<RewardAd_GetGold>(*this, [this] { onShowAdSuccess_GetGold(); });
    }
    // The advertising service receives data, so it starts only once the player has agreed to the privacy
    // policy; until then accepting the consent starts it.
    if (prefs().hasKey(save_keys::kAgreeYSZC.name)) FirstSet_ADS();
}

void C_Fight::GameStart() {
    if (prefs().hasKey(save_keys::kIfHaveSaveData.name)) {
        Load();
        setVolumes(musicVol, musicVol_2);
    } else {
        tMap_ZuiQian = 0;
        tMapPass_ZuiQian = 0;
        tGold = kNewGameGold;
        If_Buy_tMan[kStartingFighter] = 1;
        If_Buy_tMan_Appear[kStartingFighter] = 1;
        tEquipSuiPian = kFragmentGift;
        ifHaveZengSongSuiPian = 1;
        num_otherWorld_TongGuan.fill(0);
        which_isU = kStartingFighter;
        setVolumes(0.0f, 0.0f);
        Save();
    }
    show_MapName();
    show_btn_AD_GetGold();
    TimeByTime_AD_GetGold();
    setU(1);
    for (std::int32_t& channel : color_GameTitle_int)
        channel = cosmetic().range(0, 256);
    for (std::int32_t& step : color_GameTitle_FangXiang)
        step = Set_color_GameTitle_FangXiang();
    GameTitle_TimeByTimeChangeColor();
    // The main screen's music starts with the game.
    if (view.tSound_BGM_Main) view.tSound_BGM_Main->play();
}

void C_Fight::setU(int ifEquip) {
    auto man = makeHandle<BaseMan>();
    man->isPlayerMan = true;
    tFighter[0] = man;
    // A roster entry outside the roster (a damaged save) falls back to the starting fighter.
    const int t = which_isU >= 0 && which_isU < kRosterSize ? which_isU : kStartingFighter;
    man->HpMax = Man_HpMax[t];
    man->Hp = man->HpMax;
    man->Power = Man_Power[t];
    man->Attack_CD = Man_AttCD[t];
    man->Crt = Man_Crt[t];
    man->Evd = Man_Evd[t];
    if (Man_Skill_0[t]) LearnSkill(man, Man_Skill_0[t]);
    if (Man_Skill_1[t]) LearnSkill(man, Man_Skill_1[t]);
    change_HPMax(man, XunLian_Lv[0]);
    change_Power(man, XunLian_Lv[1]);
    change_Crt(man, XunLian_Lv[2]);
    change_Evd(man, XunLian_Lv[3]);
    if (ifEquip != 0) {
        // A copy: wearing writes the worn slots while they are walked.
        const auto worn = tEquipIn;
        for (const EquipPtr& piece : worn) {
            if (piece) tEquip_In(piece);
        }
    }
    fighterEquipped = ifEquip != 0;
}
