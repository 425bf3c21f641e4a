/*
 * Presses the buttons of one started game in turn and checks, after each, that the recording store
 * was handed the keys the change belongs to. No frame is run between a press and its check, so a
 * save put off to the next frame would fail. The cases share the game and run in the order listed,
 * each on the state the earlier ones left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/save_keys.h"
#include "persistence/persistence_fixture.h"

namespace {

// Every button that changes what the player keeps saves it at once, whichever layer's operation made the
// change: the store holds the changed key before the next frame.
TEST(SaveMomentsTest, EachChangeThePlayerKeepsIsSavedAsItHappens) {
    namespace key = save_keys;
    RecordingStore store;
    TestGame t(store);
    t.start();
    C_Fight& g = t.game();
    g.tGold = 100000;
    g.tEquipSuiPian = 20;
    g.tMap_ZuiQian = 4;
    g.If_Buy_tMan_Appear[12] = 1;
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> keys;
    };
    // The order matters: salvage takes U_AllEquip.at(0), which throws on an empty list, after
    // forging has run, and fighter 12 is chosen after the case that buys it. The lambdas capture
    // by reference and act only when the loop calls them.
    const std::vector<Case> cases = {
        {"forging", [&] { g.click_GetEquip_DaZao(); }, {key::kEquipSuiPian.name, key::kEquipData.name}},
        {"salvage",
         [&] {
             g.click_Equip_ShowEquipInfo(g.U_AllEquip.at(0));
             g.click_show_FenJieEquip();
             g.click_FenJieEquip_OK();
         },
         {key::kEquipSuiPian.name, key::kEquipData.name}},
        {"the equipment advert",
         [&] { g.onShowAdSuccess_GetGold(); },
         {key::kTodayAdGetGold.name, key::kTimeTodayAdGetGold.name, key::kEquipData.name}},
        {"a fighter bought",
         [&] {
             g.BuyMan_isShowingWhich = 12;
             g.click_BuyMan_Minion_Yes();
         },
         {key::kGold.name, key::kBuyMan.at(12)}},
        {"a fighter chosen", [&] { g.click_BuyOrUsed(12); }, {key::kWhichIsU.name}},
        {"training", [&] { g.click_XunLian(1); }, {key::kXunLianLv.at(1)}},
        {"a world chosen",
         [&] {
             g.click_SelectWorld_Select(1);
             g.click_SelectWorld_OK();
         },
         {key::kWhichWorld.name}},
        {"the odds turned off", [&] { g.click_ShowOdds(false); }, {key::kShowOdds.name}},
        {"the fight speed", [&] { g.click_FightSpeed(2); }, {key::kFightSpeed.name}},
        {"the settings closed",
         [&] {
             g.setVolumes(0.5f, 0.25f);
             g.click_close_Setting();
         },
         {key::kMusicVol.name, key::kMusicVol2.name}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the keys of earlier cases, so each button has to cause its own writes.
        store.written.clear();
        c.act();
        // Only presence is checked: a save may write further changed keys, in whatever order.
        for (const std::string& k : c.keys)
            EXPECT_NE(std::find(store.written.begin(), store.written.end(), k), store.written.end()) << k;
    }
    EXPECT_EQ(store.getInt(key::kWhichIsU.name), 12);
    // The button's argument is not the stored value: click_FightSpeed(2) leaves 4 in the store.
    EXPECT_EQ(store.getInt(key::kFightSpeed.name), 4);
}

}  // namespace
