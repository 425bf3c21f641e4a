// The stored form of a run: every field read back exactly, every damaged row refused with its reason, and a
// ring of a thousand runs that drops the oldest.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/run_history.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/pref_store.h"

namespace {

// Values sit at the edges of what the reader accepts: world 2 and fighter 246 pass while the cases
// below see 3 and 247 refused, and gold is the largest 32-bit int. The damaged-row test changes
// one field at a time, so each other field here must stay valid or the refusal would name the
// wrong one.
RunRecord sample() {
    RunRecord run;
    run.date = "2027-03-04T05:06:07Z";
    run.world = 2;
    run.map = 7;
    run.fighter = 246;
    run.result = RunResult::Cleared;
    run.position = 55;
    run.gold = 2147483647;
    run.skills = {{"吸血", 3}, {"反伤", 12}};
    run.daily = true;
    run.code = "DR1-abc";
    return run;
}

// The record read back is serialized again and the two texts compared, which covers each field
// toJson writes without an equality operator on RunRecord.
TEST(RunHistory, ARecordReadsBackExactly) {
    const std::string text = history::toJson(sample()).dump();
    std::string why;
    const std::optional<RunRecord> back = history::fromText(text, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(history::toJson(*back).dump(), text);
    // A run without a code is stored as null, not as empty text.
    RunRecord noCode = sample();
    noCode.code.clear();
    EXPECT_TRUE(history::toJson(noCode)["code"].is_null());
}

TEST(RunHistory, DamagedRowsAreRefusedWithTheirReason) {
    const platform::Json good = history::toJson(sample());
    struct Case {
        const char* field;
        platform::Json value;
        const char* why;
    };
    // 4294967296 is 2^32: narrowed to 32 bits before the range check it would become 0 and slip
    // through as a valid position. The last two rows give the same reason for different faults, an
    // unknown skill name and a level of 0.
    const std::vector<Case> cases{
        {"world", 3, "world is out of range"},
        {"map", -1, "map is out of range"},
        {"fighter", 247, "fighter is out of range"},
        {"position", 4294967296LL, "position is out of range"},
        {"gold", "12", "gold is missing or not an integer"},
        {"date", "yesterday", "date is not a date and time"},
        {"result", "won", "result is not cleared, lost or giveup"},
        {"daily", 1, "daily is not true or false"},
        {"code", 5, "code is neither text nor null"},
        {"skills", platform::Json::array({platform::Json::array({"没有的技能", 1})}),
         "skills holds an entry"},
        {"skills", platform::Json::array({platform::Json::array({"吸血", 0})}), "skills holds an entry"},
    };
    for (const Case& c : cases) {
        // Starts again from the good row, so the damage of one case cannot cause the refusal of
        // the next.
        platform::Json row = good;
        row[c.field] = c.value;
        std::string why;
        EXPECT_FALSE(history::fromText(row.dump(), why)) << c.field;
        // A prefix match: the reason must begin with the expected words and may go on with
        // details.
        EXPECT_EQ(why.rfind(c.why, 0), 0u) << c.field << ": " << why;
    }
    std::string why;
    // Text cut off in the middle, then well-formed JSON that is not an object: both must come back
    // as a refusal, not as an exception.
    EXPECT_FALSE(history::fromText("{\"world\":", why));
    EXPECT_FALSE(history::fromText("[1,2]", why));
}

TEST(RunHistory, TheRingKeepsTheLastThousandRunsAndSkipsADamagedOne) {
    platform::MemoryPrefStore prefs;
    // Writes runs 0 to 1004, each with its number as position. Runs 1000 to 1004 take the slots of
    // runs 0 to 4, so 5 to 1004 remain.
    for (int run = 0; run < history::kMaxRuns + 5; ++run) {
        RunRecord record = sample();
        record.position = run;
        history::write(prefs, run, record);
    }
    // The store itself keeps a thousand rows: a new run takes the oldest one's slot.
    int rows = 0;
    // The count's key starts with the same prefix as the rows, so it has to be left out of the
    // tally.
    for (const auto& [key, value] : prefs.entries())
        rows += key.rfind("history_run", 0) == 0 && key != history::kCountKey ? 1 : 0;
    EXPECT_EQ(rows, history::kMaxRuns);
    // Slot 10 still holds run 10, which was not overwritten, so the damage costs exactly one of
    // the surviving runs.
    prefs.setString(history::slotKey(10), "not json");
    std::vector<std::string> warnings;
    const platform::Log log([&](platform::LogLevel, const std::string& line) { warnings.push_back(line); });
    const history::Loaded loaded = history::load(prefs, log);
    // The count is of runs ever written, 1005, not of rows kept; it does not shrink for the
    // damaged row.
    EXPECT_EQ(loaded.count, history::kMaxRuns + 5);
    ASSERT_EQ(loaded.runs.size(), static_cast<std::size_t>(history::kMaxRuns - 1));
    EXPECT_EQ(loaded.runs.front().position, 5);
    EXPECT_EQ(loaded.runs.back().position, history::kMaxRuns + 4);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("history_run10"), std::string::npos);
}

TEST(RunHistory, FightsBySkillCountTheRunsThatEndedHoldingIt) {
    RunRecord won = sample();
    won.position = 10;
    won.skills = {{"吸血", 1}, {"反伤", 1}};
    RunRecord lost = won;
    lost.result = RunResult::Lost;
    lost.position = 4;
    lost.skills = {{"吸血", 2}};
    // The cleared run at position 10 gives 10 fights and 10 wins; the lost one at position 4 gives
    // 5 fights, 4 of them won. The first skill was held in both, so it gets 15 and 14 whatever its
    // level; the second gets the 10 of the cleared run. The last argument caps the number of
    // skills returned.
    const std::vector<history::SkillFights> bySkill = history::fightsBySkill({won, lost}, 10);
    ASSERT_EQ(bySkill.size(), 2u);
    EXPECT_EQ(bySkill[0].name, "吸血");
    EXPECT_EQ(bySkill[0].fights, 15);
    EXPECT_EQ(bySkill[0].wins, 14);
    EXPECT_EQ(bySkill[1].fights, 10);
    EXPECT_EQ(history::fightsBySkill({won, lost}, 1).size(), 1u);
}

}  // namespace
