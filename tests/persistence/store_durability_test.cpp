#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "persistence/equip_save_data.h"
#include "persistence/faulty_vfs.h"
#include "persistence/persistence_fixture.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

// Keeps the expected error lines of failed saves out of the test output.
class QuietLog {
public:
    QuietLog() : previous_(platform::setLogSink([](platform::LogLevel, const std::string&) {})) {}
    ~QuietLog() { platform::setLogSink(previous_); }

private:
    platform::LogSink previous_;
};

// What a second connection reads of a save: gold and the equipment text.
struct Stored {
    int gold;
    std::string equipment;
    friend bool operator==(const Stored&, const Stored&) = default;
};

Stored readBack(const std::string& path) {
    platform::SqlitePrefStore other(path);
    EXPECT_TRUE(other.movedAside().empty());
    return {other.getInt("tGold"), other.getString("save_data")};
}

// Changes gold and the bag so that the next save differs in many rows and pages.
void change(C_Fight& g, int gold, int pieces) {
    g.tGold = gold;
    g.U_AllEquip.clear();
    for (int i = 0; i < pieces; ++i)
        g.U_AllEquip.push_back(craftedPiece(g, "装备" + std::to_string(gold), i % 1000, 1 + i % 6, i % 6,
                                            {i % 131, -1, -1}, {1, 0, 0}));
    g.savedValues.clear();
}

// For every k of a whole save, the k-th write (or sync) fails: the store keeps the previous save, the game
// keeps its state, and the next save lands.
void failEveryStep(faulty_vfs::Fault fault) {
    faulty_vfs::Installed vfs;
    QuietLog quiet;
    TempDir dir;
    platform::SqlitePrefStore store(dir.store());
    store.setInt("agreeYSZC", 1);
    TestGame t(store);
    t.start();
    int k = 1;
    for (;; ++k) {
        SCOPED_TRACE(k);
        ASSERT_LT(k, 1000) << "the armed fault fires at every step: a save has no end";
        const Stored previous = readBack(dir.store());
        change(t.game(), 5000 + k, 20);
        faulty_vfs::arm(fault, k);
        t->Save();
        const bool fired = faulty_vfs::fired();
        faulty_vfs::disarm();
        if (!fired) {
            EXPECT_TRUE(t->lastSaveLanded);
            break;
        }
        EXPECT_FALSE(t->lastSaveLanded);
        EXPECT_EQ(t->tGold, 5000 + k);
        EXPECT_EQ(t->U_AllEquip.size(), 20u);
        EXPECT_EQ(readBack(dir.store()), previous);
        t->Save();
        ASSERT_TRUE(t->lastSaveLanded);
        EXPECT_EQ(readBack(dir.store()).gold, 5000 + k);
    }
    // A save has more than one write and at least one sync, so several steps were failed.
    EXPECT_GT(k, 1);
}

TEST(StoreDurabilityTest, AFailedWriteAtAnyStepOfASaveKeepsThePreviousSave) {
    failEveryStep(faulty_vfs::Fault::Write);
}

TEST(StoreDurabilityTest, AFailedSyncAtAnyStepOfASaveKeepsThePreviousSave) {
    failEveryStep(faulty_vfs::Fault::Sync);
}

TEST(StoreDurabilityTest, AFullFileSystemKeepsThePreviousSaveUntilThereIsRoomAgain) {
    faulty_vfs::Installed vfs;
    QuietLog quiet;
    TempDir dir;
    platform::SqlitePrefStore store(dir.store());
    store.setInt("agreeYSZC", 1);
    TestGame t(store);
    t.start();
    const Stored previous = readBack(dir.store());
    t->newsLog.clear();
    // A full bag needs pages the files do not have yet.
    change(t.game(), 4242, 150);
    faulty_vfs::arm(faulty_vfs::Fault::Full);
    t->click_Save();
    EXPECT_TRUE(faulty_vfs::fired());
    EXPECT_FALSE(t->lastSaveLanded);
    EXPECT_EQ(readBack(dir.store()), previous);
    t->tGold += 1;
    t->Save();
    EXPECT_FALSE(t->lastSaveLanded);
    EXPECT_EQ(readBack(dir.store()), previous);
    faulty_vfs::disarm();
    t->click_Save();
    EXPECT_TRUE(t->lastSaveLanded);
    EXPECT_EQ(readBack(dir.store()).gold, 4243);
    EXPECT_EQ(t->newsLog, (std::vector<std::string>{"保存失败，请检查存储空间", "成功保存！"}));
}

// How the game meets a store file that vanished: saving at once, through the writer thread and playing
// on (the next frame makes the file again), or through the writer thread and closing right away.
enum class Vanish { AtOnce, Background, BackgroundThenQuit };

// The file under the running game is removed, or replaced by another file (garbage, or another store):
// the store is made again at its path with the whole state, consent included, and the game says so; a
// game opened again finds everything; a file found at the path is kept aside, not overwritten.
void vanishUnderTheGame(Vanish how, const std::function<void(const std::string&)>& vanish,
                        const std::string& keptAs) {
    QuietLog quiet;
    TempDir dir;
    std::unique_ptr<platform::PrefStore> store = std::make_unique<platform::SqlitePrefStore>(dir.store());
    if (how != Vanish::AtOnce) store = std::make_unique<platform::BackgroundPrefStore>(std::move(store));
    store->setInt("agreeYSZC", 1);
    int gold = 31;
    {
        TestGame t(*store);
        t.start();
        change(t.game(), 777, 3);
        t->XunLian_Lv[1] = 4;
        t->If_Buy_tMan[12] = 1;
        t->Save();
        store->flush();
        vanish(dir.store());
        t->newsLog.clear();
        t->tGold = gold;
        t->Save();
        if (how == Vanish::Background) {
            // The writer thread met the vanished file; the next frame hears of it and saves everything.
            store->flush();
            t.frames(1);
            store->flush();
        }
        if (how != Vanish::BackgroundThenQuit) {
            EXPECT_TRUE(t->lastSaveLanded);
            EXPECT_EQ(
                t->newsLog,
                (std::vector<std::string>{"存档文件在游戏运行时被删除或替换，已在原处重新保存全部进度"}));
            // And the game goes on saving only what changes.
            t->tGold = ++gold;
            t->Save();
        }
    }
    store.reset();
    platform::SqlitePrefStore reopened(dir.store());
    EXPECT_TRUE(reopened.movedAside().empty());
    EXPECT_TRUE(reopened.hasKey("agreeYSZC"));
    TestGame again(reopened);
    again.start(false);
    EXPECT_EQ(again->tGold, gold);
    EXPECT_EQ(again->XunLian_Lv[1], 4);
    EXPECT_EQ(again->If_Buy_tMan[12], 1);
    ASSERT_EQ(again->U_AllEquip.size(), 3u);
    EXPECT_EQ(again->U_AllEquip[0]->Name, "装备777");
    int kept = 0;
    for (const auto& file : fs::directory_iterator(fs::path(dir.store()).parent_path())) {
        const std::string name = file.path().filename().string();
        if (name.rfind("duelrun.db.replaced-", 0) != 0 || name.find("-wal") != std::string::npos ||
            name.find("-shm") != std::string::npos)
            continue;
        ++kept;
        std::ifstream in(file.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.substr(0, keptAs.size()), keptAs);
    }
    EXPECT_EQ(kept, keptAs.empty() ? 0 : 1);
}

TEST(StoreDurabilityTest, AStoreFileRemovedOrReplacedWhileTheGameRunsIsWrittenWholeAgain) {
    const auto remove = [](const std::string& path) { fs::remove(path); };
    const auto replace = [](const std::string& path) {
        std::ofstream(path + ".other") << "not a store of ours";
        fs::rename(path + ".other", path);
    };
    const auto replaceWithStore = [](const std::string& path) {
        {
            platform::SqlitePrefStore other(path + ".other");
            other.setInt("tGold", 5);
        }
        fs::rename(path + ".other", path);
    };
    for (const Vanish how : {Vanish::AtOnce, Vanish::Background, Vanish::BackgroundThenQuit}) {
#ifdef __EMSCRIPTEN__
        // The browser build has no threads: its store commits at once.
        if (how != Vanish::AtOnce) continue;
#endif
        SCOPED_TRACE(static_cast<int>(how));
        {
            SCOPED_TRACE("removed");
            vanishUnderTheGame(how, remove, "");
        }
        {
            SCOPED_TRACE("replaced by garbage");
            vanishUnderTheGame(how, replace, "not a store of ours");
        }
        {
            SCOPED_TRACE("replaced by another store");
            vanishUnderTheGame(how, replaceWithStore, "SQLite format 3");
        }
    }
}

// Save number n: every value it writes follows from n, so a mix of two saves shows.
void craftSave(C_Fight& g, int n) {
    g.GameVar = n;
    g.tGold = n;
    g.tMapPass_ZuiQian = n;
    g.num_otherWorld_TongGuan[0] = n;
    g.U_AllEquip.clear();
    for (int i = 0; i < 1 + n % 20; ++i)
        g.U_AllEquip.push_back(
            craftedPiece(g, "第" + std::to_string(n) + "件", i, 1, 0, {-1, -1, -1}, {0, 0, 0}));
}

int roundsFromEnvironment() {
    const char* text = std::getenv("DUELRUN_CRASH_ROUNDS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 200;
}

// A child saves in a loop, telling the parent the number of each save before it starts, until it is killed
// at a random moment; the reopened store must be readable and hold exactly one whole save it started. With
// `background` the child's saves are committed by the writer thread, as the game's are.
void killDuringSaves(bool background) {
    const int rounds = roundsFromEnvironment();
    TempDir dir;
    platform::MemoryPrefStore memory;
    memory.setInt("agreeYSZC", 1);
    ForwardingStore forward(&memory);
    TestGame t(forward);
    t.start();
    std::mt19937 rng(12345);
    std::set<int> started = {0};
    int next = 1;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            try {
                std::unique_ptr<platform::PrefStore> store =
                    std::make_unique<platform::SqlitePrefStore>(dir.store());
                if (background) store = std::make_unique<platform::BackgroundPrefStore>(std::move(store));
                forward.point(store.get());
                t->savedValues.clear();
                if (!store->hasKey("IfHaveSaveData")) {
                    craftSave(t.game(), 0);
                    t->Save();
                    store->flush();
                }
                const int ready = -1;
                if (write(fds[1], &ready, sizeof ready) != sizeof ready) _exit(3);
                for (int n = next;; ++n) {
                    if (write(fds[1], &n, sizeof n) != sizeof n) _exit(3);
                    craftSave(t.game(), n);
                    t->Save();
                }
            } catch (...) {
                _exit(4);
            }
        }
        close(fds[1]);
        int value = 0;
        ASSERT_EQ(read(fds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
        ASSERT_EQ(value, -1);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 8000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
        while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
            started.insert(value);
            next = std::max(next, value + 1);
        }
        close(fds[0]);

        platform::SqlitePrefStore reopened(dir.store());
        ASSERT_TRUE(reopened.movedAside().empty());
        const int n = reopened.getInt("tGold");
        ASSERT_TRUE(started.count(n)) << "gold " << n << " is no save the child started";
        EXPECT_EQ(reopened.getInt("GameVar"), n);
        EXPECT_EQ(reopened.getInt("tMapPass_ZuiQian"), n);
        EXPECT_EQ(reopened.getInt("num_otherWorld_TongGuan0"), n);
        const ParsedEquipSave equipment = parseEquipSave(reopened.getString("save_data"));
        ASSERT_TRUE(equipment.readable);
        ASSERT_EQ(equipment.data.AllUEquipData.size(), static_cast<std::size_t>(1 + n % 20));
        EXPECT_EQ(equipment.data.AllUEquipData[0]->Name, "第" + std::to_string(n) + "件");
    }
}

TEST(CrashTest, KillingTheGameDuringSavesLeavesOneWholeSave) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node runs one process: there is no child game to kill";
#endif
    killDuringSaves(false);
}

TEST(CrashTest, KillingTheGameDuringSavesOfTheWriterThreadLeavesOneWholeSave) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node runs one process: there is no child game to kill";
#endif
    killDuringSaves(true);
}

}  // namespace
