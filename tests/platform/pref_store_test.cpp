/*
 * Checks that saved values survive what can happen to a key-value store and its file. A first
 * group of tests runs through the common interface, on a store in memory and on one in an SQLite
 * file. The others work on real files in a temporary folder: they close a store and open it again
 * to see what lasted, plant damaged or foreign bytes to see them moved aside, or provoke an
 * opening error and check its message. Tests that expect a warning swap the process-wide log sink
 * for their scope, and the permission tests do their opening in a child process.
 */
#include "platform/pref_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"

namespace {

namespace fs = std::filesystem;
using platform::MemoryPrefStore;
using platform::PrefStore;
using platform::SqlitePrefStore;

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    // mkdtemp replaces the six X in place and creates the folder, so it needs a writable buffer
    // that ends in them.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "duelrun-prefs-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    // Owner rights come back first, since entries cannot be removed from a folder without write
    // permission. The error_code overloads keep the destructor from throwing when the cleanup
    // fails.
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Reads raw bytes. A file that cannot be opened gives an empty string, so a comparison with
// expected content fails instead of throwing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the
// bytes are in the file before a store opens it.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Silences the moved-aside warning and keeps it for checks.
class CapturedLog {
public:
    // The sink holds a pointer to this object, so the object must stay where it is until its
    // destructor puts the previous sink back.
    CapturedLog() {
        previous_ =
            platform::setLogSink([this](platform::LogLevel, const std::string& m) { lines.push_back(m); });
    }
    ~CapturedLog() { platform::setLogSink(previous_); }
    std::vector<std::string> lines;

private:
    platform::LogSink previous_;
};

// Both stores share the contract; each test runs on each kind.
struct StoreKind {
    // Becomes the last part of the test name, where GoogleTest accepts letters and digits but no
    // spaces.
    const char* name;
    // Gets the test's own folder, so that a store with a file can put it there; the memory store
    // ignores it.
    std::function<std::unique_ptr<PrefStore>(const TempDir&)> make;
};

class PrefStoreContract : public testing::TestWithParam<StoreKind> {
protected:
    // The order of these two members matters: the folder must exist before the store is made in
    // it, and members are destroyed in reverse, so the store closes its file before the folder is
    // removed.
    TempDir dir;
    std::unique_ptr<PrefStore> store = GetParam().make(dir);
};

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefStoreContract,
    testing::Values(StoreKind{"Memory",
                              [](const TempDir&) {
                                  return std::unique_ptr<PrefStore>(std::make_unique<MemoryPrefStore>());
                              }},
                    StoreKind{"Sqlite",
                              [](const TempDir& d) {
                                  return std::unique_ptr<PrefStore>(
                                      std::make_unique<SqlitePrefStore>(d.file("duelrun.db")));
                              }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

const int kInts[] = {0, 1, -1, 900, INT_MAX, INT_MIN};
// Values that a detour through decimal text or a comparison with zero could change: both zeros,
// 0.1f, which has no exact binary form, the largest and smallest magnitudes including a subnormal,
// and the infinities. NaN is tested apart because it equals nothing, not even itself.
const float kFloats[] = {0.0f,
                         -0.0f,
                         0.5f,
                         -3.25f,
                         0.1f,
                         FLT_MAX,
                         -FLT_MAX,
                         FLT_MIN,
                         FLT_TRUE_MIN,
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
// The text with a zero byte needs its length of 10 spelled out, or the string would end after
// "nul". The quote and DROP TABLE text shows whether values are kept apart from the SQL, and the
// long one does not fit in a single database page.
const std::string kTexts[] = {"",
                              "2026-12-23T14:05:09+01:00",
                              "原始世界 破碎世界 遥远的征程",
                              "'); DROP TABLE prefs; --",
                              std::string("nul\0inside", 10),
                              std::string(100000, 'x'),
                              R"([{"Id":3,"Lv":2}])"};

TEST_P(PrefStoreContract, RoundTripsEveryKind) {
    for (std::size_t i = 0; i < std::size(kInts); ++i)
        store->setInt("int" + std::to_string(i), kInts[i]);
    for (std::size_t i = 0; i < std::size(kFloats); ++i)
        store->setFloat("real" + std::to_string(i), kFloats[i]);
    for (std::size_t i = 0; i < std::size(kTexts); ++i)
        store->setString("text" + std::to_string(i), kTexts[i]);
    store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->setInt("键 with 'quotes\"", 7);

    // The fallbacks passed to the getters, 42 and "fallback", are not among the stored values, so
    // a lost entry cannot pass for a stored one.
    for (std::size_t i = 0; i < std::size(kInts); ++i)
        EXPECT_EQ(store->getInt("int" + std::to_string(i), 42), kInts[i]);
    for (std::size_t i = 0; i < std::size(kFloats); ++i) {
        const float got = store->getFloat("real" + std::to_string(i), 42.0f);
        EXPECT_EQ(got, kFloats[i]) << i;
        // 0.0f == -0.0f is true, so the comparison above would miss a lost sign.
        EXPECT_EQ(std::signbit(got), std::signbit(kFloats[i])) << i;
    }
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        EXPECT_EQ(store->getString("text" + std::to_string(i), "fallback"), kTexts[i]) << i;
    }
    EXPECT_TRUE(std::isnan(store->getFloat("nan", 1.0f)));
    EXPECT_EQ(store->getInt("键 with 'quotes\""), 7);
}

// A getter does not convert: the text "12" read as an integer gives the fallback -1, not 12, and
// the integer 5 read as a float gives -1.0f, not 5.
TEST_P(PrefStoreContract, MissingKeysAndOtherKindsGiveTheFallback) {
    EXPECT_FALSE(store->hasKey("gold"));
    EXPECT_EQ(store->getInt("gold", 900), 900);
    EXPECT_EQ(store->getFloat("gold", 0.5f), 0.5f);
    EXPECT_EQ(store->getString("gold", "none"), "none");

    store->setInt("i", 5);
    store->setFloat("f", 1.5f);
    store->setString("s", "12");
    EXPECT_EQ(store->getFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store->getString("i", "x"), "x");
    EXPECT_EQ(store->getInt("f", -1), -1);
    EXPECT_EQ(store->getString("f", "x"), "x");
    EXPECT_EQ(store->getInt("s", -1), -1);
    EXPECT_EQ(store->getFloat("s", -1.0f), -1.0f);
}

// A key holds one value of one kind, so writing text over the integer 2 leaves no integer behind.
// Deleting a missing key does nothing, and the empty string is a key like others.
TEST_P(PrefStoreContract, OverwriteDeleteAndHasKey) {
    store->setInt("k", 1);
    EXPECT_TRUE(store->hasKey("k"));
    store->setInt("k", 2);
    EXPECT_EQ(store->getInt("k"), 2);
    store->setString("k", "now text");
    EXPECT_EQ(store->getInt("k", -1), -1);
    EXPECT_EQ(store->getString("k"), "now text");
    store->deleteKey("k");
    EXPECT_FALSE(store->hasKey("k"));
    store->deleteKey("never there");
    EXPECT_FALSE(store->hasKey(""));
    store->setInt("", 3);
    EXPECT_TRUE(store->hasKey(""));
}

TEST_P(PrefStoreContract, CommitKeepsAndRollbackUndoes) {
    store->setInt("gold", 100);
    store->setString("name", "before");

    // The transaction makes one change of each sort, an overwrite, a new key and a deletion, and
    // the rollback has to undo all three.
    store->begin();
    store->setInt("gold", 200);
    store->setInt("new", 1);
    store->deleteKey("name");
    EXPECT_EQ(store->getInt("gold"), 200);  // a transaction reads its own writes
    store->rollback();
    EXPECT_EQ(store->getInt("gold"), 100);
    EXPECT_FALSE(store->hasKey("new"));
    EXPECT_EQ(store->getString("name"), "before");

    store->begin();
    store->setInt("gold", 300);
    store->commit();
    EXPECT_EQ(store->getInt("gold"), 300);

    // The rollback that follows must not reach back to the transaction already committed: gold
    // stays 300, not 100.
    store->commit();  // outside a transaction: nothing
    store->rollback();
    EXPECT_EQ(store->getInt("gold"), 300);
}

TEST_P(PrefStoreContract, NestedBeginIsAnError) {
    store->begin();
    EXPECT_THROW(store->begin(), std::logic_error);
    // The refused second begin leaves the first transaction open, so this write still belongs to
    // it and the commit keeps it.
    store->setInt("x", 1);
    store->commit();
    EXPECT_EQ(store->getInt("x"), 1);
}

TEST(MemoryPrefStore, EntriesShowTheKinds) {
    MemoryPrefStore store;
    store.setInt("a", 1);
    store.setFloat("b", 2.0f);
    store.setString("c", "3");
    ASSERT_EQ(store.entries().size(), 3u);
    // std::get throws when the entry holds another type, so these lines check the kind as well as
    // the value.
    EXPECT_EQ(std::get<int>(store.entries().at("a")), 1);
    EXPECT_EQ(std::get<float>(store.entries().at("b")), 2.0f);
    EXPECT_EQ(std::get<std::string>(store.entries().at("c")), "3");
}

TEST(SqlitePrefStore, PersistsAcrossReopen) {
    TempDir dir;
    const std::string path = dir.file("duelrun.db");
    {
        // The inner scope closes the store, so the checks after it can be met only from the file.
        // Values are written both on their own and inside a transaction, as both ways have to
        // last.
        SqlitePrefStore store(path);
        EXPECT_EQ(store.movedAside(), "");
        store.setInt("tGold", 1234);
        store.setFloat("volume", 0.75f);
        store.setString("equip", "[]");
        store.begin();
        store.setInt("XunLian_Lv0", 3);
        store.commit();
    }
    SqlitePrefStore store(path);
    EXPECT_EQ(store.movedAside(), "");
    EXPECT_EQ(store.getInt("tGold"), 1234);
    EXPECT_EQ(store.getFloat("volume"), 0.75f);
    EXPECT_EQ(store.getString("equip"), "[]");
    EXPECT_EQ(store.getInt("XunLian_Lv0"), 3);
}

// The browser copies the file to lasting storage on this signal: it must come after every change that
// reached the file, and never for one that is still open or was undone.
TEST(SqlitePrefStore, ReportsEveryChangeThatReachedTheFile) {
    TempDir dir;
    SqlitePrefStore store(dir.file("duelrun.db"));
    int reports = 0;
    store.onCommitted([&reports] { ++reports; });
    store.setInt("agreeYSZC", 1);
    store.setFloat("volume", 0.5f);
    store.setString("equip", "[]");
    store.deleteKey("equip");
    // Outside a transaction each change reaches the file by itself: three sets and one deletion
    // make four reports.
    EXPECT_EQ(reports, 4);

    store.begin();
    store.setInt("tGold", 10);
    store.setInt("tGold", 20);
    store.deleteKey("volume");
    EXPECT_EQ(reports, 4);
    store.commit();
    // Three changes in one transaction count as one report, given at the commit.
    EXPECT_EQ(reports, 5);

    store.begin();
    store.setInt("tGold", 30);
    store.rollback();
    // With the transaction already rolled back, this commit has nothing to write and must not
    // report.
    store.commit();
    EXPECT_EQ(reports, 5);
    EXPECT_EQ(store.getInt("tGold"), 20);
}

TEST(SqlitePrefStore, AnUncommittedTransactionIsLostWhole) {
    TempDir dir;
    const std::string path = dir.file("duelrun.db");
    {
        SqlitePrefStore store(path);
        store.setInt("tGold", 100);
        store.setInt("tMap_ZuiQian", 2);
    }
    {
        // The destructor meets an open transaction here. tGold is overwritten and then deleted in
        // it, so finding 100 again shows that both steps were undone.
        SqlitePrefStore store(path);
        store.begin();
        store.setInt("tGold", 999);
        store.setInt("tMap_ZuiQian", 3);
        store.setString("added", "x");
        store.deleteKey("tGold");
    }  // destroyed without commit
    SqlitePrefStore store(path);
    EXPECT_EQ(store.getInt("tGold"), 100);
    EXPECT_EQ(store.getInt("tMap_ZuiQian"), 2);
    EXPECT_FALSE(store.hasKey("added"));
}

TEST(SqlitePrefStore, UsesWalAndOurSchema) {
    TempDir dir;
    const std::string path = dir.file("duelrun.db");
    SqlitePrefStore store(path);
    store.setInt("k", 1);

    // A second, read-only connection looks at the file while the store is still open, so the check
    // cannot alter what it inspects. WAL mode is recorded in the database file, which is why
    // another connection sees it too.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Gives the first column of the first row as text. A query that fails or finds no row gives an
    // empty string, which matches neither expected value.
    const auto text = [db](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
        return out;
    };
    EXPECT_EQ(text("PRAGMA journal_mode"), "wal");
    // An integer is stored with kind 0 and its value in ivalue, so the value 1 reads "0:1".
    EXPECT_EQ(text("SELECT kind || ':' || ivalue FROM prefs WHERE key = 'k'"), "0:1");
    sqlite3_close(db);
}

// A valid SQLite file that is not ours.
std::string foreignDatabase(const TempDir& dir, const char* sql) {
    const std::string path = dir.file("foreign.db");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes = readFile(path);
    // Each call uses the same file name, so a leftover would carry its tables into the next call's
    // database.
    fs::remove(path);
    return bytes;
}

// One of our stores with page 1 (the schema page) overwritten after the file header.
std::string corruptedStore(const TempDir& dir) {
    const std::string path = dir.file("made.db");
    {
        SqlitePrefStore store(path);
        // One transaction for 200 rows instead of a commit for each. The scope then closes the
        // store, and SQLite moves the journal's content into the main file when the last
        // connection closes, so the bytes read below hold the rows.
        store.begin();
        for (int i = 0; i < 200; ++i)
            store.setString("key" + std::to_string(i), std::string(50, 'v'));
        store.commit();
    }
    std::string bytes = readFile(path);
    // The first 100 bytes are SQLite's file header and stay intact: the file still passes for a
    // database, and the damage shows only when the schema behind the header is read.
    for (std::size_t i = 100; i < 4096 && i < bytes.size(); ++i)
        bytes[i] = '\xA5';
    fs::remove(path);
    return bytes;
}

TEST(SqlitePrefStore, UnreadableFilesAreMovedAsideAndKept) {
    TempDir dir;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"text", "this is not a database\n"},
        {"one byte", "x"},
        {"binary", std::string(8192, '\x5A')},
        {"sqlite header then garbage", std::string("SQLite format 3\0", 16) + std::string(4080, '\xFF')},
        {"other program's tables", foreignDatabase(dir, "CREATE TABLE scores(name TEXT, points INTEGER)")},
        {"other program's id",
         foreignDatabase(dir, "PRAGMA application_id = 1234; CREATE TABLE prefs(key TEXT)")},
        {"prefs of other columns", foreignDatabase(dir, "CREATE TABLE prefs(key TEXT, value TEXT)")},
        {"corrupt store", corruptedStore(dir)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file(std::string(c.what) + ".db");
        writeFile(path, c.bytes);
        CapturedLog log;
        // The optional lets the store be built inside ASSERT_NO_THROW and closed by hand before
        // the same path is opened again.
        std::optional<SqlitePrefStore> store;
        ASSERT_NO_THROW(store.emplace(path));
        const std::string aside = store->movedAside();
        // rfind with start position 0 can match only at the beginning, so this tests that the new
        // name starts with the old path.
        EXPECT_EQ(aside.rfind(path + ".unreadable-", 0), 0u) << aside;
        EXPECT_EQ(readFile(aside), c.bytes);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(aside), std::string::npos);

        // The path must hold a working store after the move: a value written now is found on
        // reopening, and that second opening moves nothing aside.
        store->setInt("fresh", 1);
        store.reset();
        SqlitePrefStore reopened(path);
        EXPECT_EQ(reopened.movedAside(), "");
        EXPECT_EQ(reopened.getInt("fresh"), 1);
    }
}

TEST(SqlitePrefStore, AsideNamesNeverCollide) {
    TempDir dir;
    const std::string path = dir.file("duelrun.db");
    CapturedLog log;
    std::vector<std::string> asides;
    for (int i = 0; i < 3; ++i) {
        writeFile(path, "garbage " + std::to_string(i));
        // The temporary store closes at the end of this statement, so the next round can write
        // garbage over the fresh file it left. The three moves follow each other quickly, and
        // names that differed by time alone could be equal.
        asides.push_back(SqlitePrefStore(path).movedAside());
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readFile(asides[static_cast<std::size_t>(i)]), "garbage " + std::to_string(i));
}

// SQLite looks for a journal by the name of the database plus "-wal". One left behind would lie
// beside the new store's file, and the content set aside would lack its journal.
TEST(SqlitePrefStore, JournalOfAnUnreadableFileGoesAsideWithIt) {
    TempDir dir;
    const std::string path = dir.file("duelrun.db");
    writeFile(path, "garbage");
    writeFile(path + "-wal", "old journal");
    CapturedLog log;
    SqlitePrefStore store(path);
    ASSERT_NE(store.movedAside(), "");
    EXPECT_EQ(readFile(store.movedAside() + "-wal"), "old journal");
    store.setInt("k", 4);
    EXPECT_EQ(store.getInt("k"), 4);
}

// SQLite takes a file of zero bytes for a new database, and there is no content to keep, so
// nothing is moved.
TEST(SqlitePrefStore, AnEmptyFileIsANewStore) {
    TempDir dir;
    const std::string path = dir.file("duelrun.db");
    writeFile(path, "");
    SqlitePrefStore store(path);
    EXPECT_EQ(store.movedAside(), "");
    store.setInt("k", 1);
    EXPECT_EQ(store.getInt("k"), 1);
}

// The one-line error of a store that cannot be opened: true when it names `mentions` and the way out.
bool refusedWithOneLine(const std::string& path, const std::string& mentions, std::string& why) {
    try {
        SqlitePrefStore store(path);
        why = "no error for " + path;
        return false;
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        why = message;
        return message.find('\n') == std::string::npos && message.find(mentions) != std::string::npos &&
               message.find("--data-dir") != std::string::npos;
    }
}

void expectOneLineError(const std::string& path, const std::string& mentions) {
    std::string why;
    EXPECT_TRUE(refusedWithOneLine(path, mentions, why)) << why;
}

TEST(SqlitePrefStore, AFolderThatCannotHoldTheStoreIsAClearError) {
    TempDir dir;
    writeFile(dir.file("plain-file"), "x");
    expectOneLineError(dir.file("plain-file") + "/duelrun.db", "plain-file");
    expectOneLineError(dir.file("missing") + "/duelrun.db", "missing");
    // Opening a store does not create its folder; prefStorePath does that.
    EXPECT_FALSE(fs::exists(dir.file("missing")));
}

// Runs `check` in a child process that holds no root rights, so the permission checks below mean the same
// under root (as in CI) as for a player: root writes into any folder and any file. The child reports its
// failures through its exit status; the parent prints what the child wrote.
void asUnprivilegedUser(const TempDir& dir, const std::function<bool(std::string&)>& check) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node runs one process: there is no child to drop the rights in";
#endif
    // mkdtemp gives the folder to its owner alone, so another user could not even enter it.
    if (geteuid() == 0) {
        // The child runs as "nobody" and must still reach the test's folder.
        fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    }
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(out[0]);
        std::string why;
        bool ok = true;
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            why = "cannot drop root rights";
            ok = false;
        }
        if (ok) ok = check(why);
        if (!why.empty()) (void)!write(out[1], why.data(), why.size());
        // _exit leaves at once, without running the exit handlers or flushing the buffered output
        // that the child copied from the test program.
        _exit(ok ? 0 : 1);
    }
    // While the parent holds a write end itself, the read loop below would never see the end of
    // the pipe.
    close(out[1]);
    std::string said;
    char buf[512];
    // Reading to the end comes before waitpid, so a child with a long message cannot block on a
    // full pipe while the parent waits for it.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        said.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal did not exit normally, so it fails here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
}

TEST(SqlitePrefStore, AnUnwritableFolderIsAClearError) {
    TempDir dir;
    const std::string locked = dir.file("locked");
    fs::create_directory(locked);
    // The folder can be entered and listed but not written. The rights for others apply to the
    // child that gave up root, the owner's rights to a run without root.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    asUnprivilegedUser(
        dir, [&](std::string& why) { return refusedWithOneLine(locked + "/duelrun.db", "locked", why); });
    EXPECT_FALSE(fs::exists(locked + "/duelrun.db"));
    // TempDir's destructor gives rights back to its own folder, not to folders inside it.
    fs::permissions(locked, fs::perms::owner_all);
}

TEST(SqlitePrefStore, AReadOnlyStoreIsAClearErrorAndStaysAsItIs) {
    TempDir dir;
    const std::string path = dir.file("duelrun.db");
    {
        SqlitePrefStore store(path);
        store.setInt("tGold", 5);
    }
    const std::string before = readFile(path);
    // Readable by everyone, writable by no one but root, which the check does not have.
    fs::permissions(path, fs::perms::owner_read | fs::perms::others_read);
    // The side files may not exist after the store was closed; the error_code overload lets that
    // pass without an exception.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ec;
        fs::permissions(path + suffix, fs::perms::owner_read | fs::perms::others_read, ec);
    }
    asUnprivilegedUser(dir, [&](std::string& why) { return refusedWithOneLine(path, "writable", why); });
    EXPECT_EQ(readFile(path), before);
    // One entry in the folder means that the refused opening left no copy set aside, no journal
    // and no new file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

// A header that asks for a later SQLite to write the file (write version above 2) leaves it readable but
// takes no write: refused at the start, never moved aside or written over.
TEST(SqlitePrefStore, AStoreOnlyALaterSqliteMayWriteIsAClearErrorAndStaysAsItIs) {
    TempDir dir;
    const std::string path = dir.file("duelrun.db");
    {
        SqlitePrefStore store(path);
        store.setInt("tGold", 5);
    }
    // Side files left by the first store would break the count of one entry at the end; removing a
    // missing file is no error.
    for (const char* suffix : {"-wal", "-shm"})
        fs::remove(path + suffix);
    std::string bytes = readFile(path);
    ASSERT_GT(bytes.size(), 19u);
    // Byte 18 of the header is the write version and byte 19 the read version. Only the first is
    // raised, so the file can still be read.
    bytes[18] = 34;
    writeFile(path, bytes);
    expectOneLineError(path, "written by a later SQLite");
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// An empty file alone counts as a new store, but a journal beside it may be the last trace of a
// lost one, so here both are set aside.
TEST(SqlitePrefStore, AnEmptyFileWithAJournalBesideItIsMovedAside) {
    TempDir dir;
    const std::string path = dir.file("duelrun.db");
    writeFile(path, "");
    writeFile(path + "-wal", "journal of a lost file");
    CapturedLog log;
    SqlitePrefStore store(path);
    ASSERT_NE(store.movedAside(), "");
    EXPECT_EQ(readFile(store.movedAside() + "-wal"), "journal of a lost file");
    // The new store may have made a "-wal" of its own by now, so its existence is fine; only the
    // old content must be gone from this name.
    EXPECT_FALSE(fs::exists(path + "-wal") && readFile(path + "-wal") == "journal of a lost file");
}

TEST(SqlitePrefStore, AStoreHeldByAnotherRunningGameIsAClearError) {
    TempDir dir;
    const std::string path = dir.file("duelrun.db");
    SqlitePrefStore first(path);
    first.setInt("tGold", 1);
    first.begin();
    first.setInt("tGold", 2);
    // Opening succeeds although the first store has a write under way; the refusal comes when the
    // second asks to write.
    SqlitePrefStore second(path);
    try {
        second.begin();
        ADD_FAILURE() << "a second writer was let in";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("close the other duelrun"), std::string::npos) << e.what();
    }
    first.commit();
    // The failed begin leaves the second store usable, and it reads the first one's value as soon
    // as that is committed.
    EXPECT_EQ(second.getInt("tGold"), 2);
}

// Restores an environment variable when a test ends.
class EnvVar {
public:
    // The value is copied because setenv may invalidate the pointer from getenv. The name is kept
    // as a bare pointer, so it must outlive this object, as a string literal does.
    explicit EnvVar(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvVar() {
        // A variable that was not set is unset again, which differs from setting it to an empty
        // text.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDir, FollowsXdgThenHome) {
    // Both guards are made before the first setenv, or they would save the test's values instead
    // of the real ones.
    EnvVar xdg("XDG_DATA_HOME"), home("HOME");
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(platform::defaultDataDir(), "/data/xdg/duelrun");
    // The XDG rules ask for an absolute path, so a relative one is treated as if it were not set
    // and HOME decides.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(platform::defaultDataDir(), "/home/player/.local/share/duelrun");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(platform::defaultDataDir(), "/home/player/.local/share/duelrun");
}

TEST(DataDir, StorePathCreatesTheFolder) {
    TempDir dir;
    const std::string nested = dir.file("a/b/duelrun");
    EXPECT_EQ(platform::prefStorePath(nested), nested + "/duelrun.db");
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(platform::prefStorePath(nested), nested + "/duelrun.db");  // already there

    // A folder cannot be made where a file stands, nor below it, and an empty path names none:
    // each case must throw instead of returning a path that cannot work.
    writeFile(dir.file("file"), "x");
    EXPECT_THROW(platform::prefStorePath(dir.file("file")), std::runtime_error);
    EXPECT_THROW(platform::prefStorePath(dir.file("file") + "/sub"), std::runtime_error);
    EXPECT_THROW(platform::prefStorePath(""), std::runtime_error);
}

}  // namespace
