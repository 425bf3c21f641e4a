/*
 * Plays games over an in-memory store and checks both halves of persistence: what Save writes, in
 * which order and text, and what the next start makes of it. A restart is a second game built on
 * the same store, usually after the first has gone out of scope. Save skips values equal to those
 * it last wrote, kept in savedValues, so a test that wants a whole save clears that first. Loading
 * happens in start(), so stored keys and the clock must be set before it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/persistence_fixture.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "scene/game_host.h"

namespace {

// A state touching every kind of key: progress, adverts, training, roster, worlds and equipment.
void craftState(C_Fight& g) {
    // The values mostly differ from one another, so two keys swapped on save or load show up as a
    // wrong number.
    g.GameVar = 7;
    g.tMap_ZuiQian = 4;
    g.tMapPass_ZuiQian = 12;
    g.tMap_Select = 3;
    g.tGold = 12345;
    // Fighter 12 is bought and shown, 13 only shown, which tells the two arrays apart when their
    // keys are checked.
    g.If_Buy_tMan[12] = 1;
    g.If_Buy_tMan_Appear[12] = 1;
    g.If_Buy_tMan_Appear[13] = 1;
    g.which_isU = 12;
    g.time_AD_GetGold = 120;
    g.TodayHowTime_AD_GetGold = 3;
    g.time_TodayHowTime_AD_GetGold = 50000;
    g.TodayHowTime_AD_FirstADS = 2;
    g.time_TodayHowTime_AD_FirstADS = 80000;
    // Goes through the sliders, so this needs a game with its settings window; without
    // presentation the slider pointers are null.
    g.view.slider_musicVol->setValue(0.25f);
    g.view.slider_musicVol_2->setValue(0.75f);
    g.whichWorld = 1;
    g.tEquipSuiPian = 345;
    g.XunLian_Lv = {40, 2, 1, 3};
    g.num_otherWorld_TongGuan[0] = 2;
    g.num_otherWorld_TongGuan[1] = 17;
    // Only slot 2 is filled; the other worn slots must be written as empty ones.
    g.tEquipIn[2] = craftedPiece(g, "小匕首", 5, 2, 2, {3, -1, -1}, {2, 0, 0});
    g.U_AllEquip = {craftedPiece(g, "皮帽", 0, 1, 0, {-1, -1, -1}, {0, 0, 0}),
                    craftedPiece(g, "戒指", 10, 6, 1, {6, 14, 130}, {6, 1, 3})};
}

// The index follows the name with no separator: ("XunLian_Lv", 4) gives XunLian_Lv0 to
// XunLian_Lv3.
std::vector<std::string> indexed(const std::string& name, int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back(name + std::to_string(i));
    return keys;
}

// A slot without a piece is still written as a full object, so the list keeps its positions. Its
// Id of -1 sets it apart; its skill ids are 0, unlike the -1 a real piece writes for a missing
// skill.
const std::string kEmptySlot =
    R"({"Name":"","Id":-1,"Info":"","Star":1,"HpMax":0,"Power":0,"Attack_CD":0.0,"Crt":0,"Evd":0,)"
    R"("whichBuWei":0,"Skills_ID":[0,0,0],"Skills_Lv":[0,0,0]})";

// Compared as exact text, so field order and number format count, down to 0.0 for Attack_CD. There
// are six worn slots, the third filled, then the two owned pieces. The numbers follow from
// craftedPiece: a star 2 piece in slot 2 has HpMax 200, Power 6, Crt 2 and Evd 2.
const std::string kCraftedJson =
    R"({"tInEquipData":[)" + kEmptySlot + "," + kEmptySlot +
    R"(,{"Name":"小匕首","Id":5,"Info":"小匕首的说明","Star":2,"HpMax":200,"Power":6,"Attack_CD":0.0,)"
    R"("Crt":2,"Evd":2,"whichBuWei":2,"Skills_ID":[3,-1,-1],"Skills_Lv":[2,0,0]},)" +
    kEmptySlot + "," + kEmptySlot + "," + kEmptySlot +
    R"(],"AllUEquipData":[{"Name":"皮帽","Id":0,"Info":"皮帽的说明","Star":1,"HpMax":100,"Power":3,)"
    R"("Attack_CD":0.0,"Crt":1,"Evd":0,"whichBuWei":0,"Skills_ID":[-1,-1,-1],"Skills_Lv":[0,0,0]},)"
    R"({"Name":"戒指","Id":10,"Info":"戒指的说明","Star":6,"HpMax":600,"Power":18,"Attack_CD":0.0,)"
    R"("Crt":6,"Evd":1,"whichBuWei":1,"Skills_ID":[6,14,130],"Skills_Lv":[6,1,3]}]})";

TEST(SaveTest, AWholeSaveWritesEveryKeyInItsOrderWithTheExactEquipmentText) {
    RecordingStore store;
    TestGame t(store);
    t.start();
    craftState(t.game());
    store.written.clear();
    // With no remembered values each key counts as changed, which makes this a whole save.
    t->savedValues.clear();
    t->Save();

    // 19 single keys, then 4 + 247 + 247 + 100 indexed ones, then the time stamp and the equipment
    // text: 619 writes, with order as part of the check.
    std::vector<std::string> expected = {"IfHaveSaveData",
                                         "GameVar",
                                         "tMap_ZuiQian",
                                         "tMapPass_ZuiQian",
                                         "tMap_Select",
                                         "tGold",
                                         "which_isU",
                                         "time_AD_GetGold",
                                         "TodayHowTime_AD_GetGold",
                                         "time_TodayHowTime_AD_GetGold",
                                         "TodayHowTime_AD_FirstADS",
                                         "time_TodayHowTime_AD_FirstADS",
                                         "musicVol",
                                         "musicVol_2",
                                         "fightSpeed",
                                         "showOdds",
                                         "whichWorld",
                                         "tEquipSuiPian",
                                         "ifHaveZengSongSuiPian"};
    for (const auto& [name, count] :
         std::vector<std::pair<std::string, int>>{{"XunLian_Lv", 4},
                                                  {"If_Buy_tMan", 247},
                                                  {"If_Buy_tMan_Appear", 247},
                                                  {"num_otherWorld_TongGuan", 100}}) {
        const std::vector<std::string> keys = indexed(name, count);
        expected.insert(expected.end(), keys.begin(), keys.end());
    }
    expected.push_back("string_dateTime");
    expected.push_back("save_data");
    EXPECT_EQ(store.written, expected);

    EXPECT_EQ(store.getInt("IfHaveSaveData"), 1);
    EXPECT_EQ(store.getInt("GameVar"), 7);
    EXPECT_EQ(store.getInt("tGold"), 12345);
    EXPECT_EQ(store.getInt("which_isU"), 12);
    EXPECT_EQ(store.getInt("time_TodayHowTime_AD_FirstADS"), 80000);
    EXPECT_FLOAT_EQ(store.getFloat("musicVol"), 0.25f);
    EXPECT_FLOAT_EQ(store.getFloat("musicVol_2"), 0.75f);
    EXPECT_EQ(store.getInt("XunLian_Lv0"), 40);
    EXPECT_EQ(store.getInt("If_Buy_tMan12"), 1);
    EXPECT_EQ(store.getInt("If_Buy_tMan_Appear13"), 1);
    EXPECT_EQ(store.getInt("If_Buy_tMan13"), 0);
    EXPECT_EQ(store.getInt("num_otherWorld_TongGuan1"), 17);
    // No time passes between the save and this line, so the clock still gives the stamp that was
    // written.
    EXPECT_EQ(store.getString("string_dateTime"), platform::formatLocalDateTime(t->wall().nowTicks()));
    EXPECT_EQ(store.getString("save_data"), kCraftedJson);
    EXPECT_FALSE(store.hasKey("agreeYSZC_written_by_save"));
}

TEST(SaveTest, ASaveAfterAFightWritesOnlyWhatChanged) {
    RecordingStore store;
    TestGame t(store);
    t.start();
    store.written.clear();
    t->tGold += 550;
    t->tMapPass_ZuiQian += 1;
    t->Save();
    // Keys come in the save's own order, not in that of the changes: gold was changed first but is
    // written second. The time stamp is absent because the clock has not moved since the save made
    // at the start.
    EXPECT_EQ(store.written, (std::vector<std::string>{"tMapPass_ZuiQian", "tGold"}));
    store.written.clear();
    t.seconds(2);
    t->Save();
    // Two seconds change the stamp's text and nothing else that is stored.
    EXPECT_EQ(store.written, (std::vector<std::string>{"string_dateTime"}));
}

TEST(SaveTest, AGameWithSavingOffWritesNothingAndSavesAgainOnceItIsBackOn) {
    RecordingStore store;
    TestGame t(store);
    t.start();
    store.written.clear();
    t->saving = false;
    t->tGold += 550;
    t->Save();
    EXPECT_TRUE(store.written.empty());
    t->saving = true;
    t->Save();
    // A save skipped while saving is off must not remember the new gold as written, or this one
    // would find nothing to do.
    EXPECT_EQ(store.written, (std::vector<std::string>{"tGold"}));
}

TEST(SaveTest, LoadThenSaveGivesTheSameStateAndTheSameTextByteForByte) {
    platform::MemoryPrefStore store;
    std::string firstJson;
    std::int64_t savedAt = 0;
    {
        // This first game ends with its scope, before the second opens the same store.
        TestGame t(store);
        t.start();
        craftState(t.game());
        t->Save();
        firstJson = store.getString("save_data");
        savedAt = t.host().fixedWall()->nowTicks();
    }
    const auto before = store.entries();
    // Opened again the same instant, however long the first game took: no advert time has run out.
    TestGame t(store);
    // Must come before start(), where the load compares the stored stamp with this clock and runs
    // the advert countdowns down by the difference.
    t.host().fixedWall()->set(savedAt);
    t.start();
    C_Fight& g = t.game();
    // The start has saved again by now, so this text was rebuilt from the loaded pieces and not
    // merely left in place.
    EXPECT_EQ(store.getString("save_data"), firstJson);
    // Only the time stamp and the gift marker change: a present marker is not read back, so it saves as 0.
    for (const auto& [key, value] : before) {
        if (key != "string_dateTime" && key != "ifHaveZengSongSuiPian") {
            EXPECT_EQ(store.entries().at(key), value) << key;
        }
    }
    EXPECT_EQ(store.getInt("ifHaveZengSongSuiPian"), 0);
    EXPECT_EQ(g.GameVar, 7);
    EXPECT_EQ(g.tMap_ZuiQian, 4);
    EXPECT_EQ(g.tMap_Select, 3);
    EXPECT_EQ(g.tGold, 12345);
    EXPECT_EQ(g.which_isU, 12);
    EXPECT_EQ(g.whichWorld, 1);
    EXPECT_EQ(g.XunLian_Lv, (std::array<std::int32_t, 4>{40, 2, 1, 3}));
    EXPECT_FLOAT_EQ(g.view.slider_musicVol->value(), 0.25f);
    // The labels show whole percent: a volume of 0.25 reads as 25.
    EXPECT_EQ(g.view.text_musicVol->text, "25");
    EXPECT_EQ(g.view.text_musicVol_2->text, "75");
    ASSERT_TRUE(g.tEquipIn[2]);
    // An empty slot comes back as a null pointer, not as a blank piece.
    EXPECT_FALSE(g.tEquipIn[0]);
    ASSERT_EQ(g.U_AllEquip.size(), 2u);
    // The piece was crafted with skill ids 6, 14 and 130, so this is entry 130 of the registry, at
    // its saved level 3.
    EXPECT_EQ(g.U_AllEquip[1]->Skills[2]->Name, "生命溢击");
    EXPECT_EQ(g.U_AllEquip[1]->Skills[2]->Lv, 3);
}

TEST(SaveTest, APieceWithOneSkillRebuildsExactlyThatSkill) {
    platform::MemoryPrefStore store;
    {
        TestGame t(store);
        t.start();
        t->tEquipIn[2] = craftedPiece(t.game(), "小匕首", 5, 2, 2, {3, -1, -1}, {4, 0, 0});
        t->Save();
    }
    // The id and level lists run in parallel: skill 3 has level 4, and the two -1 ids carry level
    // 0.
    EXPECT_NE(store.getString("save_data").find(R"("Skills_ID":[3,-1,-1],"Skills_Lv":[4,0,0])"),
              std::string::npos);
    TestGame t(store);
    t.start();
    const EquipPtr& piece = t->tEquipIn[2];
    ASSERT_TRUE(piece);
    ASSERT_TRUE(piece->Skills[0]);
    EXPECT_EQ(piece->Skills[0]->Name, "回血");
    EXPECT_EQ(piece->Skills[0]->Id, 3);
    EXPECT_EQ(piece->Skills[0]->Lv, 4);
    EXPECT_FALSE(piece->Skills[1]);
    EXPECT_FALSE(piece->Skills[2]);
    // A rebuilt skill is a record of its own, not the registry's.
    EXPECT_NE(piece->Skills[0], t->All_Equip_Skills[3]);
    // The piece holds its skill at level 4; had the load set that on the registry's own entry,
    // later copies would start from it.
    EXPECT_EQ(t->All_Equip_Skills[3]->Lv, 1);
}

TEST(SaveTest, TheFragmentGiftIsGivenOnceToASaveWithoutItsKey) {
    platform::MemoryPrefStore store;
    {
        TestGame t(store);
        t.start();
    }
    // Turns the save into one from before the gift: the marker is missing and 5 fragments are
    // held. The load then adds 70, giving 75, and the save at the start stores the marker.
    store.deleteKey("ifHaveZengSongSuiPian");
    store.setInt("tEquipSuiPian", 5);
    {
        TestGame t(store);
        t.start();
        EXPECT_EQ(t->tEquipSuiPian, 75);
        EXPECT_EQ(t->ifHaveZengSongSuiPian, 1);
    }
    EXPECT_TRUE(store.hasKey("ifHaveZengSongSuiPian"));
    // A third start on the same store: the marker is there now, so the fragments stay at 75 and do
    // not become 145.
    TestGame t(store);
    t.start();
    EXPECT_EQ(t->tEquipSuiPian, 75);
    // The key's presence marks the gift; its field is not read back.
    EXPECT_EQ(t->ifHaveZengSongSuiPian, 0);
}

// The advert countdowns after a reload whose time stamp is `offsetSeconds` before the wall clock's now.
struct Catchup {
    const char* what;
    // Positive when the stamp lies in the past; negative puts it in the future, as after the clock
    // was set back.
    std::int64_t offsetSeconds;
    const char* stamp;  // a text instead of the computed stamp, if set
    // Expected values after the load: the cool-down of the gold advert, then for each of the two
    // adverts its count and the seconds left in its window.
    int cooldown, getGoldCount, getGoldWindow, firstAdsCount, firstAdsWindow;
};

TEST(SaveTest, LoadingCatchesTheAdvertCountdownsUpWithTheTimePassed) {
    // Each case starts from a cool-down of 120, counts 3 and 2, and windows 50000 and 80000. Ten
    // minutes take 600 off each, stopping at 0: 120 gives 0, 50000 gives 49400. Thirty hours,
    // 108000 seconds, outlast both windows, so the counts are cleared too. A clock set back
    // lengthens the waits: a day adds 86400, so 120 gives 86520, while ten years add no more than
    // 90000, giving 90120. A stamp that cannot be read leaves the countdowns as saved.
    const std::vector<Catchup> cases = {
        {"ten minutes", 600, nullptr, 0, 3, 49400, 2, 79400},
        {"thirty hours", 30 * 3600, nullptr, 0, 0, 0, 0, 0},
        {"the clock set back a day", -86400, nullptr, 86520, 3, 136400, 2, 166400},
        {"the clock set back ten years", -10LL * 365 * 86400, nullptr, 90120, 3, 140000, 2, 170000},
        {"an unreadable stamp", 0, "23/12/2026 14:05", 120, 3, 50000, 2, 80000},
        {"no stamp", 0, "", 120, 3, 50000, 2, 80000},
    };
    for (const Catchup& c : cases) {
        SCOPED_TRACE(c.what);
        platform::MemoryPrefStore store;
        {
            TestGame t(store);
            t.start();
            t->time_AD_GetGold = 120;
            t->TodayHowTime_AD_GetGold = 3;
            t->time_TodayHowTime_AD_GetGold = 50000;
            t->TodayHowTime_AD_FirstADS = 2;
            t->time_TodayHowTime_AD_FirstADS = 80000;
            t->Save();
        }
        TestGame t(store);
        // A whole second, so the stamp, written to the second, carries the exact offset.
        const std::int64_t now =
            t.host().fixedWall()->nowTicks() / platform::kTicksPerSecond * platform::kTicksPerSecond;
        t.host().fixedWall()->set(now);
        // A null stamp selects the computed one. It is written between building the game and
        // starting it, replacing the stamp the first game saved.
        store.setString("string_dateTime", c.stamp ? c.stamp
                                                   : platform::formatLocalDateTime(
                                                         now - c.offsetSeconds * platform::kTicksPerSecond));
        t.start();
        EXPECT_EQ(t->time_AD_GetGold, c.cooldown);
        EXPECT_EQ(t->TodayHowTime_AD_GetGold, c.getGoldCount);
        EXPECT_EQ(t->time_TodayHowTime_AD_GetGold, c.getGoldWindow);
        EXPECT_EQ(t->TodayHowTime_AD_FirstADS, c.firstAdsCount);
        EXPECT_EQ(t->time_TodayHowTime_AD_FirstADS, c.firstAdsWindow);
    }
}

TEST(SaveTest, TheManualSaveRefusesASecondPressWithinFiveSeconds) {
    RecordingStore store;
    TestGame t(store);
    t.start();
    t->newsLog.clear();
    t->tGold = 4321;
    t->click_Save();
    EXPECT_EQ(store.getInt("tGold"), 4321);
    t->tGold = 99;
    // Refused: the store keeps 4321 while the game goes on with 99, so the change is not lost and
    // the press after the wait saves it.
    t->click_Save();
    EXPECT_EQ(store.getInt("tGold"), 4321);
    // Just past the five seconds, counted on the game's own time.
    t.seconds(5.1);
    t->click_Save();
    EXPECT_EQ(store.getInt("tGold"), 99);
    EXPECT_EQ(t->newsLog, (std::vector<std::string>{
                              "成功保存！", "不用过多保存，请稍等再试（游戏也会自动保存的）", "成功保存！"}));
}

// Without the settings window the volumes are still the game's state: a save keeps them, and the fight
// speed a button sets lands with the save that the button makes, in its transaction.
TEST(SaveTest, WithPresentationOffTheVolumesAndTheFightSpeedAreSavedAndLoadedBack) {
    RecordingStore store;
    // Stored by hand before the start, because this test drives GameHost directly and not through
    // TestGame.
    store.setInt("agreeYSZC", 1);
    platform::NullAudio audio;
    HostOptions options;
    options.virtualTime = true;
    options.store = &store;
    options.presentation = false;
    {
        GameHost host(options, audio);
        host.start();
        C_Fight& g = host.game();
        // Confirms there is no slider to read, so the volumes saved below can only come from the
        // game's own fields.
        ASSERT_EQ(g.view.slider_musicVol, nullptr);
        g.setVolumes(0.25f, 0.75f);
        // Cleared after setVolumes: both volumes still appear in the next list, so setting them
        // does not save by itself and the button's save carries them along.
        store.written.clear();
        g.click_FightSpeed(2);
        EXPECT_EQ(store.written, (std::vector<std::string>{"musicVol", "musicVol_2", "fightSpeed"}));
        // Sets the field directly: Save must notice the new value with no setter or slider
        // involved.
        g.musicVol = 0.5f;
        g.Save();
    }
    EXPECT_FLOAT_EQ(store.getFloat("musicVol"), 0.5f);
    EXPECT_FLOAT_EQ(store.getFloat("musicVol_2"), 0.75f);
    EXPECT_EQ(store.getInt("fightSpeed"), 4);
    // The same options point at the same store, so this host loads what the first one saved.
    GameHost again(options, audio);
    again.start();
    EXPECT_FLOAT_EQ(again.game().musicVol, 0.5f);
    EXPECT_FLOAT_EQ(again.game().musicVol_2, 0.75f);
    EXPECT_EQ(again.game().fightSpeed, 4);
}

}  // namespace
