#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "persistence/persistence_fixture.h"
#include "platform/log.h"

namespace {

// Counts error lines while it lives.
class ErrorCount {
public:
    ErrorCount() {
        previous_ = platform::setLogSink([this](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Error) {
                ++count;
                last = line;
            }
        });
    }
    ~ErrorCount() { platform::setLogSink(previous_); }
    int count = 0;
    std::string last;

private:
    platform::LogSink previous_;
};

TEST(SaveFailureTest, AFailedWriteOrCommitAtAnyPointKeepsThePreviousSaveAndTheGameState) {
    FaultyStore store;
    TestGame t(store);
    t.start();
    const auto previous = store.entries();
    // A whole save: every key is written, so every write of it can be the one that fails.
    t->savedValues.clear();
    store.arm(0, false);
    t->Save();
    const int writesOfASave = store.writes;
    ASSERT_EQ(writesOfASave, 19 + 4 + 247 + 247 + 100 + 2);
    ASSERT_EQ(store.entries(), previous);

    for (int k = 1; k <= writesOfASave + 1; ++k) {
        SCOPED_TRACE(k);
        const bool commit = k > writesOfASave;
        t->tGold = 10000 + k;
        t->tEquipIn[0] = craftedPiece(t.game(), "头盔", 1, 1, 0, {0, -1, -1}, {1, 0, 0});
        t->savedValues.clear();
        store.arm(commit ? 0 : k, commit);
        ErrorCount errors;
        t->Save();
        EXPECT_FALSE(t->lastSaveLanded);
        EXPECT_EQ(errors.count, 1);
        EXPECT_EQ(store.entries(), previous);
        EXPECT_EQ(t->tGold, 10000 + k);
        ASSERT_TRUE(t->tEquipIn[0]);

        // The next save lands whole.
        store.arm(0, false);
        t->Save();
        EXPECT_TRUE(t->lastSaveLanded);
        EXPECT_EQ(store.getInt("tGold"), 10000 + k);
        EXPECT_NE(store.getString("save_data").find("头盔"), std::string::npos);
        // Back to the previous save for the next round.
        t->tGold = std::get<int>(previous.at("tGold"));
        t->tEquipIn[0] = nullptr;
        t->Save();
        ASSERT_EQ(store.entries(), previous);
    }
}

TEST(SaveFailureTest, FailuresAreLoggedOnceUntilASaveLandsAndTheManualSaveSaysSo) {
    FaultyStore store;
    TestGame t(store);
    t.start();
    t->newsLog.clear();
    ErrorCount errors;
    for (int i = 0; i < 3; ++i) {
        t->tGold += 1;
        store.arm(1, false);
        t->Save();
    }
    EXPECT_EQ(errors.count, 1);
    EXPECT_NE(errors.last.find("database or disk is full"), std::string::npos);

    store.arm(1, false);
    t->click_Save();
    // A failed manual save starts no cool-down: the player can try again at once.
    store.arm(0, false);
    t->click_Save();
    EXPECT_EQ(t->newsLog, (std::vector<std::string>{"保存失败，请检查存储空间", "成功保存！"}));
    EXPECT_EQ(store.getInt("tGold"), t->tGold);

    store.arm(1, false);
    t->tGold += 1;
    t->Save();
    EXPECT_EQ(errors.count, 2);
}

TEST(SaveFailureTest, DamagedEquipmentTextThatCannotBeKeptAtLoadLandsWithTheNextSave) {
    FaultyStore store;
    {
        TestGame t(store);
        t.start();
    }
    store.setString("save_data", "{broken");
    ErrorCount errors;
    TestGame t(store);
    // After the consent key the start stores, the next write is the copy of the damaged text: it fails,
    // so the load's own save must write it before it replaces the equipment text.
    store.arm(2, false);
    t.start();
    EXPECT_EQ(errors.count, 1);
    EXPECT_TRUE(t->lastSaveLanded);
    int kept = 0;
    for (const auto& [key, value] : store.entries()) {
        if (key.rfind("save_data.unreadable-", 0) == 0) {
            ++kept;
            EXPECT_EQ(std::get<std::string>(value), "{broken");
        }
    }
    EXPECT_EQ(kept, 1);
    // Known to have landed at the game's next look at its saves, the row is no longer written.
    t.frames(1);
    EXPECT_TRUE(t->unkeptCopies.empty());
}

TEST(SaveFailureTest, ARunsHistoryRowLandsWithTheSaveAtItsEndOrWithTheNextOneThatLands) {
    FaultyStore store;
    TestGame t(store);
    t.start();
    ErrorCount errors;
    store.arm(0, true);
    t->FightLose();
    EXPECT_FALSE(t->lastSaveLanded);
    EXPECT_FALSE(store.hasKey("history_run0"));
    EXPECT_FALSE(store.hasKey("history_runs"));
    t->Save();
    EXPECT_TRUE(t->lastSaveLanded);
    EXPECT_TRUE(store.hasKey("history_run0"));
    EXPECT_EQ(store.getInt("history_runs"), 1);
    // Landed once: the next save does not write it again.
    store.written.clear();
    t->Save();
    EXPECT_EQ(std::count(store.written.begin(), store.written.end(), "history_run0"), 0);
}

}  // namespace
