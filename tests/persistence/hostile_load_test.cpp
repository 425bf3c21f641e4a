/*
 * Plays a game on a memory store, damages single values or the whole equipment text in that store,
 * and starts the game again on it to see what the load makes of them. saveBase() writes a sound
 * save, the test overwrites one or more keys, and reopen() loads the result and hands the running
 * game to a callback for the checks. The callbacks compare the game's fields, the rows left in the
 * store and the captured log lines. The order matters: the damage has to come after the sound
 * save, which would overwrite it, and before the second start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "persistence/equip_save_data.h"
#include "persistence/persistence_fixture.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace {

// The largest int shows up a range check that does arithmetic on the stored value before limiting
// it, since adding 1 to it would overflow.
constexpr int kMax = std::numeric_limits<int>::max();

// A saved game with open advert windows, so their counts survive the load's catch-up.
void saveBase(platform::MemoryPrefStore& store) {
    // The game borrows the store and is gone when this function returns, so the caller's store
    // holds the finished save and a second game can open it.
    TestGame t(store);
    t.start();
    t->time_TodayHowTime_AD_GetGold = 1000;
    t->time_TodayHowTime_AD_FirstADS = 1000;
    // Both halves of each pair are sound and above zero, so a case that damages one half still
    // finds a believable other half.
    t->TodayHowTime_AD_GetGold = 1;
    t->TodayHowTime_AD_FirstADS = 1;
    t->Save();
}

// Opens the game again on the store, at the very second of its time stamp.
void reopen(platform::MemoryPrefStore& store, const std::function<void(TestGame&)>& check) {
    TestGame t(store);
    // The stamp is taken from this game's own fixed clock and stored before start(), so the load
    // sees no time away. Otherwise the catch-up could count the timers down, and a case such as
    // 301 clamped to 300 would read lower.
    const std::int64_t now = t.host().fixedWall()->nowTicks();
    store.setString("string_dateTime", platform::formatLocalDateTime(now));
    t.start();
    check(t);
}

// One damaged integer: the key it is stored under, the value put there, the value the load should
// settle on, and how to read it back from the game.
struct Hostile {
    const char* key;
    int stored;
    int expected;
    std::function<int(C_Fight&)> field;
};

// One key at a time is damaged in an otherwise sound save, so a wrong result points at that key's
// own range.
TEST(HostileLoadTest, EveryStoredIntegerIsKeptWithinItsFieldsRange) {
    // Gives every lambda in the table the same std::function type, so that plain and array fields
    // can share one column.
    const auto f = [](auto member) { return std::function<int(C_Fight&)>(member); };
    // Most rows step just past an end of the range or far beyond it: tMap_ZuiQian stored as 12
    // comes back as 11, and as the largest int also 11. Ranges can differ within one array:
    // XunLian_Lv0 stops at 300, XunLian_Lv1 at 5. which_isU does not go to the nearest end but
    // falls back to fighter 70, which is owned even when its own key says 0.
    const std::vector<Hostile> cases = {
        {"tMap_ZuiQian", -1, 0, f([](C_Fight& g) { return g.tMap_ZuiQian; })},
        {"tMap_ZuiQian", 12, 11, f([](C_Fight& g) { return g.tMap_ZuiQian; })},
        {"tMap_ZuiQian", kMax, 11, f([](C_Fight& g) { return g.tMap_ZuiQian; })},
        {"tMap_Select", -1, 0, f([](C_Fight& g) { return g.tMap_Select; })},
        {"tMap_Select", 11, 10, f([](C_Fight& g) { return g.tMap_Select; })},
        {"tMap_Select", kMax, 10, f([](C_Fight& g) { return g.tMap_Select; })},
        {"tMapPass_ZuiQian", -1, 0, f([](C_Fight& g) { return g.tMapPass_ZuiQian; })},
        {"whichWorld", -1, 0, f([](C_Fight& g) { return g.whichWorld; })},
        {"whichWorld", 3, 2, f([](C_Fight& g) { return g.whichWorld; })},
        {"whichWorld", kMax, 2, f([](C_Fight& g) { return g.whichWorld; })},
        {"which_isU", -1, 70, f([](C_Fight& g) { return g.which_isU; })},
        {"which_isU", 247, 70, f([](C_Fight& g) { return g.which_isU; })},
        {"which_isU", kMax, 70, f([](C_Fight& g) { return g.which_isU; })},
        {"which_isU", 12, 70, f([](C_Fight& g) { return g.which_isU; })},  // not owned
        {"tGold", -1, 0, f([](C_Fight& g) { return g.tGold; })},
        {"tGold", kMax, kMax, f([](C_Fight& g) { return g.tGold; })},
        {"tEquipSuiPian", -1, 0, f([](C_Fight& g) { return g.tEquipSuiPian; })},
        {"tEquipSuiPian", 900001, 900000, f([](C_Fight& g) { return g.tEquipSuiPian; })},
        {"tEquipSuiPian", kMax, 900000, f([](C_Fight& g) { return g.tEquipSuiPian; })},
        {"XunLian_Lv0", -1, 0, f([](C_Fight& g) { return g.XunLian_Lv[0]; })},
        {"XunLian_Lv0", 301, 300, f([](C_Fight& g) { return g.XunLian_Lv[0]; })},
        {"XunLian_Lv1", 6, 5, f([](C_Fight& g) { return g.XunLian_Lv[1]; })},
        {"XunLian_Lv3", kMax, 6, f([](C_Fight& g) { return g.XunLian_Lv[3]; })},
        {"If_Buy_tMan5", -1, 0, f([](C_Fight& g) { return g.If_Buy_tMan[5]; })},
        {"If_Buy_tMan5", 2, 1, f([](C_Fight& g) { return g.If_Buy_tMan[5]; })},
        {"If_Buy_tMan5", kMax, 1, f([](C_Fight& g) { return g.If_Buy_tMan[5]; })},
        {"If_Buy_tMan70", 0, 1, f([](C_Fight& g) { return g.If_Buy_tMan[70]; })},
        {"If_Buy_tMan_Appear246", -1, 0, f([](C_Fight& g) { return g.If_Buy_tMan_Appear[246]; })},
        {"If_Buy_tMan_Appear246", kMax, 1, f([](C_Fight& g) { return g.If_Buy_tMan_Appear[246]; })},
        {"If_Buy_tMan_Appear70", -1, 1, f([](C_Fight& g) { return g.If_Buy_tMan_Appear[70]; })},
        {"num_otherWorld_TongGuan0", -1, 0, f([](C_Fight& g) { return g.num_otherWorld_TongGuan[0]; })},
        {"num_otherWorld_TongGuan1", 501, 500, f([](C_Fight& g) { return g.num_otherWorld_TongGuan[1]; })},
        {"num_otherWorld_TongGuan1", kMax, 500, f([](C_Fight& g) { return g.num_otherWorld_TongGuan[1]; })},
        // Keys past the two counters the game uses hold 0.
        {"num_otherWorld_TongGuan99", 3, 0,
         f([](C_Fight& g) { return g.prefs().getInt("num_otherWorld_TongGuan99", -1); })},
        {"time_AD_GetGold", -1, 0, f([](C_Fight& g) { return g.time_AD_GetGold; })},
        {"time_AD_GetGold", 301, 300, f([](C_Fight& g) { return g.time_AD_GetGold; })},
        {"time_AD_GetGold", kMax, 300, f([](C_Fight& g) { return g.time_AD_GetGold; })},
        {"TodayHowTime_AD_GetGold", -1, 0, f([](C_Fight& g) { return g.TodayHowTime_AD_GetGold; })},
        {"TodayHowTime_AD_GetGold", 13, 12, f([](C_Fight& g) { return g.TodayHowTime_AD_GetGold; })},
        {"time_TodayHowTime_AD_GetGold", 56601, 56600,
         f([](C_Fight& g) { return g.time_TodayHowTime_AD_GetGold; })},
        {"time_TodayHowTime_AD_GetGold", -1, 0, f([](C_Fight& g) { return g.time_TodayHowTime_AD_GetGold; })},
        {"TodayHowTime_AD_FirstADS", -1, 0, f([](C_Fight& g) { return g.TodayHowTime_AD_FirstADS; })},
        {"TodayHowTime_AD_FirstADS", kMax, 86400, f([](C_Fight& g) { return g.TodayHowTime_AD_FirstADS; })},
        {"time_TodayHowTime_AD_FirstADS", 86401, 86400,
         f([](C_Fight& g) { return g.time_TodayHowTime_AD_FirstADS; })},
        {"time_TodayHowTime_AD_FirstADS", kMax, 86400,
         f([](C_Fight& g) { return g.time_TodayHowTime_AD_FirstADS; })},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        platform::MemoryPrefStore store;
        saveBase(store);
        store.setInt(c.key, c.stored);
        // Capturing starts after saveBase(), so lines logged by the first game cannot satisfy the
        // check for a report of the clamp.
        LogCapture log;
        reopen(store, [&](TestGame& t) {
            EXPECT_EQ(c.field(t.game()), c.expected);
            // The clamped value is what the next save holds.
            if (c.stored != c.expected) {
                // The callback runs straight after start() with no Save() in between, so the
                // corrected value must already have reached the store by then. In-range rows skip
                // this, having nothing to correct or report.
                EXPECT_EQ(store.getInt(c.key), c.expected);
                EXPECT_FALSE(log.lines.empty());
            }
            // The player always plays a fighter they own, and the game goes on.
            EXPECT_EQ(t->If_Buy_tMan[static_cast<std::size_t>(t->which_isU)], 1);
            ASSERT_TRUE(t->tFighter[0]);
        });
    }
}

// One value goes to both volume keys, and the sliders, the percent label and the music's actual
// volume must agree on the result.
TEST(HostileLoadTest, VolumesAreKeptWithinZeroToOne) {
    // NaN compares false with everything, so a clamp made of two comparisons would let it through;
    // it has to come out as 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Volume {
        float stored;
        float expected;
        const char* label;
    };
    // The label is the volume in whole percent, rounded: 0.456 is 45.6 percent and shows "46",
    // while the slider keeps 0.456.
    for (const Volume& c : std::vector<Volume>{{nan, 0, "0"},
                                               {-1, 0, "0"},
                                               {2, 1, "100"},
                                               {inf, 1, "100"},
                                               {-inf, 0, "0"},
                                               {0.456f, 0.456f, "46"}}) {
        SCOPED_TRACE(c.stored);
        platform::MemoryPrefStore store;
        saveBase(store);
        store.setFloat("musicVol", c.stored);
        store.setFloat("musicVol_2", c.stored);
        reopen(store, [&](TestGame& t) {
            EXPECT_FLOAT_EQ(t->view.slider_musicVol->value(), c.expected);
            EXPECT_FLOAT_EQ(t->view.slider_musicVol_2->value(), c.expected);
            EXPECT_EQ(t->view.text_musicVol->text, c.label);
            EXPECT_FLOAT_EQ(t->view.tSound_BGM_Main->volume(), c.expected);
        });
    }
}

// Builds the JSON of one sound piece and appends the given fields, which must be empty or begin
// with a comma. A field named there appears twice in the object, and the cases rely on the later
// one counting: with ,"Id":1000 appended, the Id of 5 gives way to 1000.
std::string piece(const std::string& fields) {
    return R"({"Name":"剑","Id":5,"Info":"","Star":2,"HpMax":10,"Power":1,"Attack_CD":0.0,"Crt":0,"Evd":0,)"
           R"("whichBuWei":2,"Skills_ID":[3,-1,-1],"Skills_Lv":[1,0,0])" +
           fields + "}";
}

// Wraps comma-separated pieces as a full equipment text with nothing worn, so whatever loads ends
// up in the bag.
std::string bagOf(const std::string& entries) {
    return R"({"tInEquipData":[],"AllUEquipData":[)" + entries + "]}";
}

struct BrokenEquip {
    const char* what;
    std::string text;
    std::size_t bag;  // pieces loaded into the bag
    int skills;       // skills on the first bag piece, if any
    // True when the load should copy the original text to a key of its own; the same flag tells
    // whether a log line is expected.
    bool keptAside;
};

TEST(HostileLoadTest, DamagedEquipmentTextIsKeptAsideAndNeverCrashes) {
    // A parser that recurses once per bracket could run out of stack on this text, so it must be
    // refused by depth, not by luck.
    std::string deep(100000, '[');
    // Three outcomes are told apart. Text or a piece that cannot be used loads nothing and is kept
    // aside; a grade or skill level out of range is clamped, so the piece loads yet the text is
    // still kept; an unknown skill costs the piece that skill alone. A negative identifier marks
    // an empty entry, which is no damage.
    const std::vector<BrokenEquip> cases = {
        {"not JSON", "{\"tInEquipData\":[", 0, 0, true},
        {"empty", "", 0, 0, true},
        {"an array", "[]", 0, 0, true},
        {"lists of another type", R"({"tInEquipData":5,"AllUEquipData":[]})", 0, 0, true},
        {"a missing list", R"({"tInEquipData":[]})", 0, 0, true},
        {"deeply nested", deep, 0, 0, true},
        {"a sound piece", bagOf(piece("")), 1, 1, false},
        {"an identifier of 1000", bagOf(piece(R"(,"Id":1000)")), 0, 0, true},
        {"a grade of 0 is clamped", bagOf(piece(R"(,"Star":0)")), 1, 1, true},
        {"a grade of 7 is clamped", bagOf(piece(R"(,"Star":7)")), 1, 1, true},
        {"a body slot of 6", bagOf(piece(R"(,"whichBuWei":6)")), 0, 0, true},
        {"a body slot of -1", bagOf(piece(R"(,"whichBuWei":-1)")), 0, 0, true},
        {"an identifier as text", bagOf(piece(R"(,"Id":"5")")), 0, 0, true},
        {"an identifier beyond 32 bits", bagOf(piece(R"(,"Id":1099511627776)")), 0, 0, true},
        {"an unknown skill", bagOf(piece(R"(,"Skills_ID":[131,-1,-1])")), 1, 0, true},
        {"a skill beyond the table", bagOf(piece(R"(,"Skills_ID":[2147483647,-1,-1])")), 1, 0, true},
        {"a skill at level 0 is clamped", bagOf(piece(R"(,"Skills_Lv":[0,0,0])")), 1, 1, true},
        {"a skill at level 2^31 - 1 is clamped", bagOf(piece(R"(,"Skills_Lv":[2147483647,0,0])")), 1, 1,
         true},
        {"four skills", bagOf(piece(R"(,"Skills_ID":[3,3,3,3])")), 0, 0, true},
        {"a negative identifier is an empty entry", bagOf(piece(R"(,"Id":-1)")), 0, 0, false},
    };
    for (const BrokenEquip& c : cases) {
        SCOPED_TRACE(c.what);
        platform::MemoryPrefStore store;
        saveBase(store);
        store.setString("save_data", c.text);
        LogCapture log;
        reopen(store, [&](TestGame& t) {
            ASSERT_EQ(t->U_AllEquip.size(), c.bag);
            if (c.bag > 0) {
                // Empty skill slots are null, so Skills_ID of [3,-1,-1] counts as one skill.
                int skills = 0;
                for (const SkillPtr& s : t->U_AllEquip[0]->Skills)
                    skills += s ? 1 : 0;
                EXPECT_EQ(skills, c.skills);
            }
            std::vector<std::string> aside;
            for (const auto& [key, value] : store.entries()) {
                if (key.rfind("save_data.unreadable-", 0) == 0) {
                    aside.push_back(key);
                    // The copy must match the damaged text byte for byte, not a repaired form of
                    // it.
                    EXPECT_EQ(std::get<std::string>(value), c.text);
                }
            }
            EXPECT_EQ(aside.size(), c.keptAside ? 1u : 0u);
            EXPECT_EQ(!log.lines.empty(), c.keptAside);
            // The store holds a readable equipment text again.
            EXPECT_EQ(store.getString("save_data").rfind(R"({"tInEquipData":[)", 0), 0u);
        });
    }
}

// Four values in two pieces are out of range: grades -2147483648 and 9 become 1 and 6, skill
// levels 2147483647 and -5 become kTopSkillLv and 1.
TEST(HostileLoadTest, ValuesOutsideTheirRangesAreClampedToTheRangesOfGiveAndSet) {
    platform::MemoryPrefStore store;
    saveBase(store);
    store.setString("save_data", bagOf(piece(R"(,"Star":-2147483648,"Skills_Lv":[2147483647,0,0])") + "," +
                                       piece(R"(,"Star":9,"Skills_Lv":[-5,0,0])")));
    LogCapture log;
    reopen(store, [&](TestGame& t) {
        // The size is asserted first because the lines below index both pieces; a failure here
        // leaves the callback, not the test.
        ASSERT_EQ(t->U_AllEquip.size(), 2u);
        EXPECT_EQ(t->U_AllEquip[0]->Star, 1);
        EXPECT_EQ(t->U_AllEquip[0]->Skills[0]->Lv, kTopSkillLv);
        EXPECT_EQ(t->U_AllEquip[1]->Star, 6);
        EXPECT_EQ(t->U_AllEquip[1]->Skills[0]->Lv, 1);
    });
    ASSERT_FALSE(log.lines.empty());
    // The four clamps share one line, which spells out the first and counts the other three.
    EXPECT_NE(log.lines[0].find("-2147483648 is outside 1 to 6; using 1 (and 3 more values clamped)"),
              std::string::npos)
        << log.lines[0];
}

TEST(HostileLoadTest, WornSlotsKeepTheirPlacesAndABagBeyondItsCapacityKeepsTheRestAside) {
    platform::MemoryPrefStore store;
    saveBase(store);
    std::string bag;
    for (int i = 0; i < 200; ++i) {
        if (i) bag += ',';
        // The appended name overrides the default one, so each piece carries its position and the
        // cut between bag and excess can be checked by name.
        bag += piece(std::string(R"(,"Name":"剑)") + std::to_string(i) + "\"");
    }
    // Two worn entries only, the first of them damaged: slot 1 still gets its piece.
    store.setString("save_data", R"({"tInEquipData":[{"Id":"x"},)" + piece(R"(,"whichBuWei":1)") +
                                     R"(],"AllUEquipData":[)" + bag + "]}");
    reopen(store, [&](TestGame& t) {
        EXPECT_FALSE(t->tEquipIn[0]);
        ASSERT_TRUE(t->tEquipIn[1]);
        EXPECT_EQ(t->tEquipIn[1]->Name, "剑");
        // Of the 200 pieces, numbers 0 to 149 fill the bag in stored order, and 150 to 199 are
        // left over.
        ASSERT_EQ(t->U_AllEquip.size(), 150u);
        EXPECT_EQ(t->U_AllEquip[149]->Name, "剑149");
    });
    // The 50 pieces beyond the capacity are an equipment text of their own, in their order.
    int kept = 0;
    for (const auto& [key, value] : store.entries()) {
        if (key.rfind("save_data.excess-", 0) != 0) continue;
        ++kept;
        // Parsing the row back shows that it is a complete equipment text from which the pieces
        // can be recovered.
        const ParsedEquipSave excess = parseEquipSave(std::get<std::string>(value));
        ASSERT_TRUE(excess.readable);
        ASSERT_EQ(excess.data.AllUEquipData.size(), 50u);
        EXPECT_EQ(excess.data.AllUEquipData[0]->Name, "剑150");
        EXPECT_EQ(excess.data.AllUEquipData[49]->Name, "剑199");
    }
    // Without this count the loop would pass when no excess row exists at all.
    EXPECT_EQ(kept, 1);
}

}  // namespace
