// The writer thread's store: what the game hands on lands in order, whole, merged while it waits; a fault
// drops every later commit until the game has heard of it; reads and the end of the store wait for it.

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "persistence/persistence_fixture.h"
#include "platform/log.h"

namespace {

// A memory store whose transactions wait at begin() until the test opens the gate, and are counted.
class GatedStore : public FaultyStore {
public:
    void begin() override {
        std::unique_lock<std::mutex> lock(mutex_);
        ++begun_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        lock.unlock();
        FaultyStore::begin();
    }
    void waitBegun(int n) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return begun_ >= n; });
    }
    void open() {
        const std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    int begun() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return begun_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int begun_ = 0;
    bool open_ = false;
};

// The browser build has no threads: its store commits at once.
class BackgroundStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef __EMSCRIPTEN__
        GTEST_SKIP() << "the browser build has no threads";
#endif
    }
};

void transaction(platform::PrefStore& store, const std::vector<std::pair<std::string, int>>& values) {
    store.begin();
    for (const auto& [key, value] : values)
        store.setInt(key, value);
    store.commit();
}

TEST_F(BackgroundStoreTest, CommitsLandInOrderAndThoseThatWaitAreMergedIntoOneTransaction) {
    GatedStore inner;
    platform::BackgroundPrefStore store(std::make_unique<ForwardingStore>(&inner));
    transaction(store, {{"a", 1}});
    inner.waitBegun(1);
    transaction(store, {{"a", 2}, {"b", 1}});
    transaction(store, {{"a", 3}});
    store.begin();
    store.setInt("c", 9);
    store.rollback();
    inner.open();
    // A read waits for what was handed on.
    EXPECT_EQ(store.getInt("a"), 3);
    EXPECT_EQ(inner.getInt("a"), 3);
    EXPECT_EQ(inner.getInt("b"), 1);
    EXPECT_FALSE(inner.hasKey("c"));
    EXPECT_EQ(inner.begun(), 2);
    EXPECT_EQ(inner.written, (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_FALSE(store.takeLateFailure());
}

TEST_F(BackgroundStoreTest, AFaultDropsEveryLaterCommitUntilItIsReported) {
    FaultyStore inner;
    platform::BackgroundPrefStore store(std::make_unique<ForwardingStore>(&inner));
    transaction(store, {{"a", 1}});
    store.flush();
    inner.arm(0, true);
    transaction(store, {{"a", 2}});
    store.flush();
    // Written as a difference to a save that did not land, this one would leave a mix: it is dropped.
    transaction(store, {{"b", 2}});
    store.flush();
    EXPECT_EQ(inner.entries(), (std::map<std::string, platform::PrefValue>{{"a", 1}}));
    const std::exception_ptr fault = store.takeLateFailure();
    ASSERT_TRUE(fault);
    try {
        std::rethrow_exception(fault);
    } catch (const platform::StoreFault& e) {
        EXPECT_EQ(e.cause(), platform::StoreFault::Cause::DiskFull);
    }
    EXPECT_FALSE(store.takeLateFailure());
    transaction(store, {{"a", 3}, {"b", 3}});
    EXPECT_EQ(store.getInt("b"), 3);
}

TEST_F(BackgroundStoreTest, ClosingTheStoreLandsWhatWasHandedOn) {
    GatedStore inner;
    {
        platform::BackgroundPrefStore store(std::make_unique<ForwardingStore>(&inner));
        transaction(store, {{"a", 1}});
        store.setInt("agreeYSZC", 1);
        inner.waitBegun(1);
        inner.open();
    }
    EXPECT_EQ(inner.getInt("a"), 1);
    EXPECT_EQ(inner.getInt("agreeYSZC"), 1);
}

TEST_F(BackgroundStoreTest, ALastSaveThatFailsIsSaidOnceWhenTheStoreCloses) {
    std::vector<std::string> errors;
    const platform::LogSink previous = platform::setLogSink(
        [&errors](platform::LogLevel, const std::string& line) { errors.push_back(line); });
    FaultyStore inner;
    {
        platform::BackgroundPrefStore store(std::make_unique<ForwardingStore>(&inner));
        inner.arm(0, true);
        transaction(store, {{"a", 1}});
    }
    platform::setLogSink(previous);
    EXPECT_EQ(errors, (std::vector<std::string>{"the last save could not be written: committing a "
                                                "transaction failed: database or disk is full"}));
}

// The game on the writer thread's store: its saves cost it no wait, and the manual save still tells what
// became of that very save.
TEST_F(BackgroundStoreTest, TheManualSaveReportsTheOutcomeOfItsOwnSave) {
    const platform::LogSink previous = platform::setLogSink([](platform::LogLevel, const std::string&) {});
    FaultyStore inner;
    platform::BackgroundPrefStore store(std::make_unique<ForwardingStore>(&inner));
    TestGame t(store);
    t.start();
    // The new game's own save lands first, so the armed fault meets the manual save and no other.
    store.flush();
    t->newsLog.clear();
    t->tGold = 4321;
    inner.arm(0, true);
    t->click_Save();
    EXPECT_FALSE(t->lastSaveLanded);
    EXPECT_NE(inner.getInt("tGold"), 4321);
    t->click_Save();
    EXPECT_TRUE(t->lastSaveLanded);
    EXPECT_EQ(inner.getInt("tGold"), 4321);
    EXPECT_EQ(t->newsLog, (std::vector<std::string>{"保存失败，请检查存储空间", "成功保存！"}));
    // The failure emptied what the game believes is stored: the save after it wrote the whole state.
    EXPECT_EQ(inner.getInt("If_Buy_tMan70"), 1);
    platform::setLogSink(previous);
}

// A run's history row is written in the save at the run's end; when that save fails on the writer thread,
// after the game has handed it on, the row is written again by the next save, and once a save holding it
// has landed, no later save writes it.
TEST_F(BackgroundStoreTest, AHistoryRowOfASaveThatFailsLateLandsWithTheNextSave) {
    const platform::LogSink previous = platform::setLogSink([](platform::LogLevel, const std::string&) {});
    FaultyStore inner;
    platform::BackgroundPrefStore store(std::make_unique<ForwardingStore>(&inner));
    TestGame t(store);
    t.start();
    store.flush();
    inner.arm(0, true);
    t->FightLose();
    EXPECT_TRUE(t->lastSaveLanded);
    store.flush();
    EXPECT_FALSE(inner.hasKey("history_run0"));
    // The game hears of it at its next frame; the save after it writes the whole state, the row included.
    t.frames(1);
    EXPECT_FALSE(t->lastSaveLanded);
    t->Save();
    store.flush();
    EXPECT_TRUE(inner.hasKey("history_run0"));
    EXPECT_EQ(inner.getInt("history_runs"), 1);
    t.frames(1);
    inner.written.clear();
    t->tGold += 1;
    t->Save();
    store.flush();
    EXPECT_EQ(std::count(inner.written.begin(), inner.written.end(), "history_run0"), 0);
    EXPECT_EQ(std::count(inner.written.begin(), inner.written.end(), "tGold"), 1);
    platform::setLogSink(previous);
}

// The same for a damaged row that could not be kept aside at load: the load's own save, which writes it,
// fails on the writer thread, so the save after it keeps it.
TEST_F(BackgroundStoreTest, ARowKeptAsideByASaveThatFailsLateLandsWithTheNextSave) {
    const platform::LogSink previous = platform::setLogSink([](platform::LogLevel, const std::string&) {});
    FaultyStore inner;
    {
        TestGame first(inner);
        first.start();
    }
    inner.setString("save_data", "{broken");
    platform::BackgroundPrefStore store(std::make_unique<ForwardingStore>(&inner));
    TestGame t(store);
    // The start's consent key fails to commit, so the copy handed on after it is dropped and the row is
    // left for the load's own save; the first write of that save fails on the writer thread.
    inner.arm(2, true);
    t.start();
    store.flush();
    const auto kept = [&inner] {
        int n = 0;
        for (const auto& [key, value] : inner.entries())
            n += key.rfind("save_data.unreadable-", 0) == 0 &&
                 value == platform::PrefValue(std::string("{broken"));
        return n;
    };
    EXPECT_EQ(kept(), 0);
    EXPECT_EQ(inner.getString("save_data"), "{broken");
    t.frames(1);
    t->Save();
    store.flush();
    t.frames(1);
    EXPECT_EQ(kept(), 1);
    EXPECT_TRUE(t->unkeptCopies.empty());
    platform::setLogSink(previous);
}

}  // namespace
