/*
 * Turns a chosen set of C_Fight member functions into a table that can be searched by text and
 * called with a list of integers. The template op wraps one member pointer in an Operation: the
 * parameter count comes from the pointer's type, and a lambda spreads the argument list over the
 * parameters. The function operations builds the table on its first call and returns the same one
 * afterwards. A caller finds a name, compares its own argument count with arity, then runs call on
 * a game it supplies. The table keeps no game, so one table serves several games.
 */
#include "cli/operations.h"

#include <type_traits>
#include <utility>

#include "core/c_fight.h"

namespace cli {

namespace {

// The table entry of a member operation; its arity is the number of its integer parameters. A result,
// if any, is dropped: `call` is an action.
template <class R, class... A>
Operation op(R (C_Fight::*f)(A...)) {
    // The fold checks the parameter types at compile time, so a member with a bool, float or long
    // parameter is refused at the place where it is listed. Without the check such a member would
    // still compile, because an int converts to those types silently. An empty pack folds to true,
    // so members without parameters pass. A const member does not match the pointer type that op
    // takes and would need an op overload of its own. A name with several matching overloads is
    // ambiguous and would need a cast that picks one.
    static_assert((std::is_same_v<A, int> && ...), "only operations with integer parameters");
    // The arity is fixed by the type of the pointer: a member taking two integers gives 2, one
    // taking none gives 0. The lambda copies the member pointer, so the Operation stays usable
    // after op returns, and it receives the game anew on each call instead of storing it. Nothing
    // here compares args.size() with the arity, and indexing a span is not checked either. The
    // caller must therefore compare the two first: with arity 2 and one argument, args[1] would
    // read past the end of the span.
    return {sizeof...(A), [f](C_Fight& game, std::span<const int> args) {
                [&]<std::size_t... I>(std::index_sequence<I...>) {
                    (game.*f)(args[I]...);
                }
                (std::index_sequence_for<A...>{});
            }};
}

}  // namespace

// Start is not here: the driver's `start` runs it once, with the host.
const std::map<std::string, Operation, std::less<>>& operations() {
    // A local static is built once, on the first call, and the language makes that step wait if
    // several threads arrive together. The comparator std::less<> allows a search by string_view
    // or literal without first building a std::string. Names match exactly, including upper and
    // lower case. The key is typed separately from the member pointer, so the compiler does not
    // notice when the two differ; keep them the same when adding a line. A key listed twice still
    // gives a single entry, so the table can be smaller than the list.
    static const std::map<std::string, Operation, std::less<>> table{
        // Start-up, new game and the player's fighter.
        {"FirstSet", op(&C_Fight::FirstSet)},
        {"GameStart", op(&C_Fight::GameStart)},
        {"setU", op(&C_Fight::setU)},
        {"FirstSetU", op(&C_Fight::FirstSetU)},
        // Save and load.
        {"Save", op(&C_Fight::Save)},
        {"Load", op(&C_Fight::Load)},
        {"Save_Time", op(&C_Fight::Save_Time)},
        {"Load_Time", op(&C_Fight::Load_Time)},
        {"Save_Equip", op(&C_Fight::Save_Equip)},
        {"Load_Equip", op(&C_Fight::Load_Equip)},
        {"click_Save", op(&C_Fight::click_Save)},
        // Title, settings, sounds, help and quit.
        {"GameTitle_TimeByTimeChangeColor", op(&C_Fight::GameTitle_TimeByTimeChangeColor)},
        {"Set_color_GameTitle_FangXiang", op(&C_Fight::Set_color_GameTitle_FangXiang)},
        {"click_Setting", op(&C_Fight::click_Setting)},
        {"close_Setting", op(&C_Fight::close_Setting)},
        {"click_close_Setting", op(&C_Fight::click_close_Setting)},
        {"Music_ValueChangeCheck", op(&C_Fight::Music_ValueChangeCheck)},
        {"Music_ValueChangeCheck_2", op(&C_Fight::Music_ValueChangeCheck_2)},
        {"play_Sound_BGM_Main", op(&C_Fight::play_Sound_BGM_Main)},
        {"play_Sound_BGM_Fight", op(&C_Fight::play_Sound_BGM_Fight)},
        {"play_Sound_Gold", op(&C_Fight::play_Sound_Gold)},
        {"play_Sound_Upgrade", op(&C_Fight::play_Sound_Upgrade)},
        {"play_Sound_BuyMan", op(&C_Fight::play_Sound_BuyMan)},
        {"click_Help", op(&C_Fight::click_Help)},
        {"clickClose_Help", op(&C_Fight::clickClose_Help)},
        {"click_Help_Fight", op(&C_Fight::click_Help_Fight)},
        {"click_Help_Other", op(&C_Fight::click_Help_Other)},
        {"click_Quit", op(&C_Fight::click_Quit)},
        // Privacy consent.
        {"firstShow_YSZC", op(&C_Fight::firstShow_YSZC)},
        {"Toggle_YinSiZhengCe_OnClick", op(&C_Fight::Toggle_YinSiZhengCe_OnClick)},
        {"click_closeShow_YinSiZhengCe", op(&C_Fight::click_closeShow_YinSiZhengCe)},
        {"click_YSZC_NoAgree", op(&C_Fight::click_YSZC_NoAgree)},
        // Trigger dispatch.
        {"FirstSetSpell", op(&C_Fight::FirstSetSpell)},
        // Roster, enemy line-ups and enemy generation.
        {"FirstSet_AllMan", op(&C_Fight::FirstSet_AllMan)},
        {"FirstSet_BuyBoss_needMan", op(&C_Fight::FirstSet_BuyBoss_needMan)},
        {"FirstSet_All_Equip_Skills", op(&C_Fight::FirstSet_All_Equip_Skills)},
        {"FirstSetEnemySet_All", op(&C_Fight::FirstSetEnemySet_All)},
        {"beforeFight_SetE", op(&C_Fight::beforeFight_SetE)},
        {"SetLittleBoss", op(&C_Fight::SetLittleBoss)},
        {"SetBoss", op(&C_Fight::SetBoss)},
        // Learn pools, offers and the removal window.
        {"FirstSet_AllLearnSkill", op(&C_Fight::FirstSet_AllLearnSkill)},
        {"FirstSet_AllLearnSkill_E", op(&C_Fight::FirstSet_AllLearnSkill_E)},
        {"FirstSet_AllLearnSkill_Legend", op(&C_Fight::FirstSet_AllLearnSkill_Legend)},
        {"FirstSet_AllLearnSkill_deleteChengZhangSkill",
         op(&C_Fight::FirstSet_AllLearnSkill_deleteChengZhangSkill)},
        {"show_Learn", op(&C_Fight::show_Learn)},
        {"makeLearnSkill", op(&C_Fight::makeLearnSkill)},
        {"click_LearnSkill", op(&C_Fight::click_LearnSkill)},
        {"show_DestroySkill", op(&C_Fight::show_DestroySkill)},
        {"getRandomNeed", op(&C_Fight::getRandomNeed)},
        {"click_CloseShowDestroySkill", op(&C_Fight::click_CloseShowDestroySkill)},
        {"cleanDestroyAllSkill", op(&C_Fight::cleanDestroyAllSkill)},
        // Worlds and maps.
        {"show_MapName", op(&C_Fight::show_MapName)},
        {"show_SelectWorldName", op(&C_Fight::show_SelectWorldName)},
        {"click_Map_Add", op(&C_Fight::click_Map_Add)},
        {"click_Map_Min", op(&C_Fight::click_Map_Min)},
        {"click_World", op(&C_Fight::click_World)},
        {"close_AllMainScene", op(&C_Fight::close_AllMainScene)},
        {"click_SelectWorld", op(&C_Fight::click_SelectWorld)},
        {"click_SelectWorld_Select", op(&C_Fight::click_SelectWorld_Select)},
        {"show_selectWorld_whichSelected", op(&C_Fight::show_selectWorld_whichSelected)},
        {"click_SelectWorld_OK", op(&C_Fight::click_SelectWorld_OK)},
        {"click_Map_Start", op(&C_Fight::click_Map_Start)},
        // Training.
        {"FirstSet_XunLianMaxLv", op(&C_Fight::FirstSet_XunLianMaxLv)},
        {"SetXunLianPrice", op(&C_Fight::SetXunLianPrice)},
        {"click_showXunLian", op(&C_Fight::click_showXunLian)},
        {"click_XunLian", op(&C_Fight::click_XunLian)},
        // The roster window and its purchases.
        {"click_ShowBuyMan", op(&C_Fight::click_ShowBuyMan)},
        {"show_BuyMan", op(&C_Fight::show_BuyMan)},
        {"Add_BuyManOne", op(&C_Fight::Add_BuyManOne)},
        {"show_Gold_buyMan", op(&C_Fight::show_Gold_buyMan)},
        {"click_BuyMan_One", op(&C_Fight::click_BuyMan_One)},
        {"show_BuyMan_Info", op(&C_Fight::show_BuyMan_Info)},
        {"click_BuyOrUsed", op(&C_Fight::click_BuyOrUsed)},
        {"show_BuyMan_Minion", op(&C_Fight::show_BuyMan_Minion)},
        {"show_BuyMan_Boss", op(&C_Fight::show_BuyMan_Boss)},
        {"click_BuyMan_Minion_Yes", op(&C_Fight::click_BuyMan_Minion_Yes)},
        {"click_BuyMan_Boss_Yes", op(&C_Fight::click_BuyMan_Boss_Yes)},
        {"click_BuyMan_Minion_No", op(&C_Fight::click_BuyMan_Minion_No)},
        {"click_BuyMan_Boss_No", op(&C_Fight::click_BuyMan_Boss_No)},
        {"click_CloseShowBuyMan", op(&C_Fight::click_CloseShowBuyMan)},
        // The map-start offer and the re-roll label.
        {"Show_Image_FirstADS", op(&C_Fight::Show_Image_FirstADS)},
        {"click_show_AD_FirstADS_No", op(&C_Fight::click_show_AD_FirstADS_No)},
        {"close_Show_Image_FirstADS", op(&C_Fight::close_Show_Image_FirstADS)},
        {"show_text_if_HaveWatchAd_ReadomLearn", op(&C_Fight::show_text_if_HaveWatchAd_ReadomLearn)},

        // Equipment catalogue and workshop.
        {"FirstSet_All_Equip_Skills", op(&C_Fight::FirstSet_All_Equip_Skills)},
        {"FirstSet_Equip_canBuy_All", op(&C_Fight::FirstSet_Equip_canBuy_All)},
        {"FirstSet_Equip_canBuy_EveryStar", op(&C_Fight::FirstSet_Equip_canBuy_EveryStar)},
        {"Click_Show_Window_Equip", op(&C_Fight::Click_Show_Window_Equip)},
        {"click_CloseShowAllEquipBtn", op(&C_Fight::click_CloseShowAllEquipBtn)},
        {"show_All_u_Equip", op(&C_Fight::show_All_u_Equip)},
        {"cleanAllEquipBtn", op(&C_Fight::cleanAllEquipBtn)},
        {"show_how_EquipSuiPian", op(&C_Fight::show_how_EquipSuiPian)},
        {"click_Equip_ShowEquipInfo_tInEquip", op(&C_Fight::click_Equip_ShowEquipInfo_tInEquip)},
        {"click_CloseShowEquipInfo", op(&C_Fight::click_CloseShowEquipInfo)},
        {"click_Equip_equipInOrOut", op(&C_Fight::click_Equip_equipInOrOut)},
        {"click_show_MakeEquip", op(&C_Fight::click_show_MakeEquip)},
        {"click_CloseShow_MakeEquip", op(&C_Fight::click_CloseShow_MakeEquip)},
        {"click_GetEquip_DaZao", op(&C_Fight::click_GetEquip_DaZao)},
        {"GetEquip_AD", op(&C_Fight::GetEquip_AD)},
        {"click_show_FenJieEquip", op(&C_Fight::click_show_FenJieEquip)},
        {"click_CloseShow_FenJieEquip", op(&C_Fight::click_CloseShow_FenJieEquip)},
        {"click_FenJieEquip_OK", op(&C_Fight::click_FenJieEquip_OK)},
        // Fight loop and clocks.
        {"click_StartFight", op(&C_Fight::click_StartFight)},
        {"beforeFight_SetU", op(&C_Fight::beforeFight_SetU)},
        {"StartFight", op(&C_Fight::StartFight)},
        {"click_GiveUp", op(&C_Fight::click_GiveUp)},
        {"FightWin", op(&C_Fight::FightWin)},
        {"FightLose", op(&C_Fight::FightLose)},
        {"Start_TianLei", op(&C_Fight::Start_TianLei)},
        {"TimeByTime_TianLei", op(&C_Fight::TimeByTime_TianLei)},
        {"TimeByTime_FightTime", op(&C_Fight::TimeByTime_FightTime)},
        {"show_FightTime", op(&C_Fight::show_FightTime)},
        // Damage statistics and their window.
        {"addDamageConsus_Attack", op(&C_Fight::addDamageConsus_Attack)},
        {"addDamageConsus_Du", op(&C_Fight::addDamageConsus_Du)},
        {"addDamageConsus_BigSkill", op(&C_Fight::addDamageConsus_BigSkill)},
        {"click_show_DamageCensus", op(&C_Fight::click_show_DamageCensus)},
        {"click_changeCensus_UE", op(&C_Fight::click_changeCensus_UE)},
        {"click_show_DamageCensus_012", op(&C_Fight::click_show_DamageCensus_012)},
        {"click_CloseShow_DamageCensus", op(&C_Fight::click_CloseShow_DamageCensus)},
        {"clean_JM_DamageCensus", op(&C_Fight::clean_JM_DamageCensus)},
        {"change_CensusBtnColor", op(&C_Fight::change_CensusBtnColor)},
        // Fight presentation and the skill-list window.
        {"show_GuanQia", op(&C_Fight::show_GuanQia)},
        {"click_show_ManAllSkill", op(&C_Fight::click_show_ManAllSkill)},
        {"cleanManAllSkill", op(&C_Fight::cleanManAllSkill)},
        {"click_CloseShowManAllSkill", op(&C_Fight::click_CloseShowManAllSkill)},
        // Rewarded adverts.
        {"FirstSet_ADS", op(&C_Fight::FirstSet_ADS)},
        {"click_show_AD_FirstADS_Yes", op(&C_Fight::click_show_AD_FirstADS_Yes)},
        {"onShowAdSuccess_FirstADS", op(&C_Fight::onShowAdSuccess_FirstADS)},
        {"click_show_AD_RandomLearn", op(&C_Fight::click_show_AD_RandomLearn)},
        {"onShowAdSuccess_RandomLearn", op(&C_Fight::onShowAdSuccess_RandomLearn)},
        {"click_show_AD_GetGold", op(&C_Fight::click_show_AD_GetGold)},
        {"onShowAdSuccess_GetGold", op(&C_Fight::onShowAdSuccess_GetGold)},
        {"show_btn_AD_GetGold", op(&C_Fight::show_btn_AD_GetGold)},
        {"TimeByTime_AD_GetGold", op(&C_Fight::TimeByTime_AD_GetGold)},
        {"vel_load_AD_FirstAD", op(&C_Fight::vel_load_AD_FirstAD)},
        {"vel_load_AD_RandomLearn", op(&C_Fight::vel_load_AD_RandomLearn)},
        {"vel_load_AD_GetGold", op(&C_Fight::vel_load_AD_GetGold)},
        // The run history and its window.
        {"Save_History", op(&C_Fight::Save_History)},
        {"click_Show_History", op(&C_Fight::click_Show_History)},
        {"click_CloseShow_History", op(&C_Fight::click_CloseShow_History)},
        {"click_History_Page", op(&C_Fight::click_History_Page)},
        {"click_History_Run", op(&C_Fight::click_History_Run)},
        {"click_CloseShow_HistoryRun", op(&C_Fight::click_CloseShow_HistoryRun)},
        {"click_History_Replay", op(&C_Fight::click_History_Replay)},
        // Build codes and the duel against one.
        {"click_Copy_Build", op(&C_Fight::click_Copy_Build)},
        {"click_Show_BuildDuel", op(&C_Fight::click_Show_BuildDuel)},
        {"click_CloseShow_BuildDuel", op(&C_Fight::click_CloseShow_BuildDuel)},
        {"click_BuildDuel_Paste", op(&C_Fight::click_BuildDuel_Paste)},
        {"click_BuildDuel_Start", op(&C_Fight::click_BuildDuel_Start)},
        // The daily challenge and its window.
        {"click_Daily_Start", op(&C_Fight::click_Daily_Start)},
        {"click_Copy_DailyCode", op(&C_Fight::click_Copy_DailyCode)},
        {"click_Daily_Paste", op(&C_Fight::click_Daily_Paste)},
        {"click_CloseShow_Daily", op(&C_Fight::click_CloseShow_Daily)},
    };
    // The reference stays valid until the statics are destroyed at program exit, so callers may
    // keep it, or an iterator or pointer into it, without copying the table. It is const, so
    // entries can't be added or replaced at run time. Walking the table gives the names in the
    // order of their characters and not in the groups used above: in ASCII upper case sorts before
    // lower case, so Save comes before click_Save.
    return table;
}

}  // namespace cli
