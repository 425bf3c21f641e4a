// Rows of the store that no kind reads where the save expects a value: each is logged with its key and raw
// form, copied as it is to "<key>.unreadable-<time>", and read as a missing key; nothing is lost.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "persistence/persistence_fixture.h"
#include "platform/log.h"

namespace {

// Runs SQL on the store file from outside the game, as another program would.
void exec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Every row whose key is `prefix` (exact) or starts with it, as "kind|ivalue|rvalue|tvalue" in SQL's quoted
// forms.
std::vector<std::string> rows(const std::string& path, const std::string& prefix, bool exact = false) {
    sqlite3* db = nullptr;
    std::vector<std::string> out;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return out;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT quote(kind) || '|' || quote(ivalue) || '|' || quote(rvalue) || '|' || "
        "quote(tvalue) FROM prefs WHERE (?2 AND key = ?1) OR (NOT ?2 AND substr(key, 1, length(?1)) = ?1) "
        "ORDER BY key",
        -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, prefix.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(stmt, 2, exact ? 1 : 0);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

struct Unreadable {
    const char* what;
    const char* key;
    const char* row;  // kind, ivalue, rvalue, tvalue as SQL literals
    const char* rawForm;
};

TEST(UnreadableValuesTest, EveryUnreadableRowIsLoggedKeptAsideAndReadAsMissing) {
    const std::vector<Unreadable> cases = {
        {"a 64-bit integer", "tGold", "0, 1099511627776, NULL, NULL", "ivalue 1099511627776"},
        {"text where an integer belongs", "tGold", "0, 'lots', NULL, NULL", "ivalue 'lots'"},
        {"a blob where an integer belongs", "tGold", "0, x'00ff', NULL, NULL", "ivalue x'00ff'"},
        {"NULL", "tGold", "0, NULL, NULL, NULL", "kind 0, ivalue NULL"},
        {"an unknown kind", "tGold", "7, 5, NULL, NULL", "kind 7"},
        {"a text entry where an integer belongs", "tGold", "2, NULL, NULL, 'five'", "text five"},
        {"a real entry where an integer belongs", "XunLian_Lv2", "1, 1077936128, 3.0, NULL", "real 3.0"},
        {"an integer where a real belongs", "musicVol", "0, 1, NULL, NULL", "integer 1"},
        {"a real with neither its bits nor a number", "musicVol", "1, NULL, 'x', NULL", "rvalue 'x'"},
        {"a NULL time stamp", "string_dateTime", "2, NULL, NULL, NULL", "tvalue NULL"},
        {"a text that is no time stamp", "string_dateTime", "2, NULL, NULL, 'yesterday'", "\"yesterday\""},
        {"a blob for the equipment", "save_data", "2, NULL, NULL, x'7b7d'", "tvalue x'7b7d'"},
    };
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        {
            platform::SqlitePrefStore store(dir.store());
            TestGame t(store);
            t.start();
            t->tGold = 500;
            t->XunLian_Lv[2] = 2;
            t->U_AllEquip.push_back(craftedPiece(t.game(), "盾", 3, 2, 1, {0, -1, -1}, {2, 0, 0}));
            t->Save();
        }
        const std::string row = std::string(c.row);
        exec(dir.store(), "INSERT OR REPLACE INTO prefs(key, kind, ivalue, rvalue, tvalue) VALUES('" +
                              std::string(c.key) + "', " + row + ")");
        const std::vector<std::string> before = rows(dir.store(), c.key, true);
        ASSERT_EQ(before.size(), 1u);
        LogCapture log;
        {
            platform::SqlitePrefStore store(dir.store());
            TestGame t(store);
            t.start();
            const std::string key = c.key;
            // The value's default is used; the other values load as they were.
            EXPECT_EQ(t->tGold, key == "tGold" ? 0 : 500);
            EXPECT_EQ(t->XunLian_Lv[2], key == "XunLian_Lv2" ? 0 : 2);
            EXPECT_EQ(t->view.slider_musicVol->value(), 0.0f);
            EXPECT_EQ(t->U_AllEquip.size(), key == "save_data" ? 0u : 1u);
            // The next save wrote a readable value over it.
            ASSERT_TRUE(store.entry(key));
            EXPECT_TRUE(store.entry(key)->value);
        }
        // The row is kept as it was stored, and the log says where, with its key and raw form.
        const std::vector<std::string> kept = rows(dir.store(), std::string(c.key) + ".unreadable-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0], before[0]);
        bool named = false;
        for (const std::string& line : log.lines) {
            named = named || (line.find(std::string("save value ") + c.key) != std::string::npos &&
                              line.find(c.rawForm) != std::string::npos &&
                              line.find(std::string(c.key) + ".unreadable-") != std::string::npos);
        }
        EXPECT_TRUE(named) << (log.lines.empty() ? "no log line" : log.lines[0]);
    }
}

TEST(UnreadableValuesTest, ALogLineQuotesAtMostTwoHundredCharactersOfAStoredValue) {
    platform::MemoryPrefStore store;
    {
        TestGame t(store);
        t.start();
    }
    store.setString("string_dateTime", std::string(1 << 20, 'x'));
    LogCapture log;
    TestGame t(store);
    t.start();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find('"' + std::string(200, 'x') + "\" (and 1048376 more bytes)"),
              std::string::npos);
    EXPECT_LT(log.lines[0].size(), 400u);
    // Whole characters: a cut never splits one.
    EXPECT_EQ(platform::quoteForLog(std::string(300, 'a') + "字"),
              '"' + std::string(200, 'a') + "\" (and 103 more bytes)");
    EXPECT_EQ(platform::quoteForLog(std::string(199, 'a') + "字字"),
              '"' + std::string(199, 'a') + "字\" (and 3 more bytes)");
}

}  // namespace
