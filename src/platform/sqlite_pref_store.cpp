#include "platform/pref_store.h"

#include <pwd.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"

// The file-backed preference store.
// Index: statements and errors; opening (checks, moving an unreadable file aside); operations; data folder.
//
// Schema: prefs(key TEXT PRIMARY KEY, kind INTEGER, ivalue INTEGER, rvalue REAL, tvalue TEXT).
// - kind 0 integer (in ivalue), 1 real, 2 text (in tvalue). A real keeps its exact 32 bits in ivalue, so -0
//   and NaN survive (SQLite turns NaN into NULL and -0.0 into 0), and its value in rvalue for people reading
//   the file. PRAGMA application_id marks the file as ours.
// - Kinds are strict: a get of a key stored with another kind returns the fallback (no conversion), as
//   MemoryPrefStore does; so does a row no kind reads (an integer beyond 32 bits, a text or blob where a
//   number belongs, NULL, an unknown kind), which entry() describes in its raw form.
// - Unreadable, so moved aside: a non-empty file that is not an SQLite database (checked before SQLite
//   touches it, as SQLite takes a very short file for an empty one and would write over it), an empty file
//   with a journal beside it, a file SQLite finds corrupt, a file of another program (foreign
//   application_id), a file with tables but no prefs table of our columns.
// - Every other failure (folder missing or not writable, file read-only, store locked, disk full) throws
//   std::runtime_error with a one-line cause and remedy, and leaves the file alone.
// - begin()/commit()/rollback() are BEGIN IMMEDIATE / COMMIT / ROLLBACK; begin() inside an open transaction
//   throws std::logic_error, and on a file removed or replaced since it was opened StoreFault (Moved), after
//   which the next begin() closes the old connection and makes a new store at the path;
//   commit() and rollback() outside one do nothing; destroying the store with a transaction open rolls it
//   back.

namespace platform {

namespace {

// The exact 32 bits of a real and back (a plain copy: the standard library of every target has it).
std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOf(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

constexpr int kApplicationId = 0x6475656C;  // "duel"
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;

enum Kind : int { kInt = 0, kReal = 1, kText = 2 };

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Resets a statement and drops its bindings when an operation ends, however it ends.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// A fault of the file's content: the file is moved aside.
struct Unreadable {
    std::string why;
};

std::string remedyFor(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_FULL:
            return "free some disk space and try again";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "close the other duelrun that uses this data folder";
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return "make the data folder and the file writable, or choose another folder with --data-dir";
        default:
            return "check the disk and the data folder, or choose another folder with --data-dir";
    }
}

// True when the folder of `path` has no room left for the store and its journal: SQLite reports a full
// disk met while opening as a plain I/O error.
bool diskFull(const std::string& path) {
    constexpr unsigned long long kRoomNeeded = 64 * 1024;
    struct statvfs fs {};
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (statvfs(folder.empty() ? "." : folder.c_str(), &fs) != 0) return false;
    return static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < kRoomNeeded;
}

StoreFault::Cause causeOf(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_FULL:
            return StoreFault::Cause::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreFault::Cause::Busy;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return StoreFault::Cause::ReadOnly;
        default:
            return StoreFault::Cause::Other;
    }
}

// A column's raw form for a log line: NULL, a number, 'text' or x'hex', cut to `room` bytes.
std::string rawColumn(sqlite3_stmt* row, int column, std::size_t room) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_NULL:
            return "NULL";
        case SQLITE_INTEGER:
            return std::to_string(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT:
            return std::to_string(sqlite3_column_double(row, column));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
            const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(row, column));
            std::string quoted(1, '\'');
            quoted.append(text ? text : "", text ? std::min(bytes, room) : 0);
            return quoted.append(bytes > room ? "...'" : "'");
        }
        default: {
            const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(row, column));
            const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(row, column));
            static constexpr char kHex[] = "0123456789abcdef";
            std::string hex = "x'";
            for (std::size_t i = 0; blob && i < bytes && i * 2 < room; ++i) {
                hex += kHex[blob[i] >> 4];
                hex += kHex[blob[i] & 15];
            }
            return hex + (bytes * 2 > room ? "..." : "") + "'";
        }
    }
}

bool isContentFault(int rc) {
    return (rc & 0xFF) == SQLITE_NOTADB || (rc & 0xFF) == SQLITE_CORRUPT;
}

std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

}  // namespace

struct SqlitePrefStore::Impl {
    std::string path;
    sqlite3* db = nullptr;
    Statement get{nullptr, &sqlite3_finalize};
    Statement has{nullptr, &sqlite3_finalize};
    Statement put{nullptr, &sqlite3_finalize};
    Statement del{nullptr, &sqlite3_finalize};
    Statement copy{nullptr, &sqlite3_finalize};
    Statement beginTx{nullptr, &sqlite3_finalize};
    Statement commitTx{nullptr, &sqlite3_finalize};
    Statement rollbackTx{nullptr, &sqlite3_finalize};
    std::function<void()> committed;
    // The file was removed or replaced under the open store: the next transaction makes a new one.
    bool moved = false;
    StoreFault::Cause reopenCause = StoreFault::Cause::Other;
    std::string reopenFault;

    explicit Impl(std::string p) : path(std::move(p)) {}
    ~Impl() { close(); }

    void close() {
        for (Statement* s : {&get, &has, &put, &del, &copy, &beginTx, &commitTx, &rollbackTx})
            s->reset();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    [[noreturn]] void fail(const std::string& what, int rc) const {
        const int code = rc & 0xFF;
        if (code == SQLITE_FULL || (code == SQLITE_IOERR && diskFull(path))) {
            throw StoreFault(StoreFault::Cause::DiskFull, "preference store " + path + ": " + what +
                                                              " failed: the disk is full (" +
                                                              remedyFor(SQLITE_FULL) + ")");
        }
        const std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        throw StoreFault(causeOf(rc), "preference store " + path + ": " + what + " failed: " + detail + " (" +
                                          remedyFor(rc) + ")");
    }

    // No connection: the file vanished and no new store could be made at its path yet.
    void ready() const {
        if (!db) throw StoreFault(reopenCause, reopenFault);
    }

    // Opening and checking: content faults throw Unreadable, every other fault std::runtime_error.
    Statement prepare(const char* sql) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
        if (rc != SQLITE_OK) {
            if (isContentFault(rc)) throw Unreadable{sqlite3_errmsg(db)};
            fail(std::string("preparing \"") + sql + "\"", rc);
        }
        return Statement(raw, &sqlite3_finalize);
    }

    // Runs a statement to its end; returns the first column of each row as text.
    std::vector<std::string> run(const char* sql) {
        Statement stmt = prepare(sql);
        std::vector<std::string> rows;
        for (;;) {
            const int rc = sqlite3_step(stmt.get());
            if (rc == SQLITE_DONE) return rows;
            if (rc != SQLITE_ROW) {
                if (isContentFault(rc)) throw Unreadable{sqlite3_errmsg(db)};
                fail(std::string("running \"") + sql + "\"", rc);
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
            rows.emplace_back(text ? text : "");
        }
    }

    // What SQLite must not see: a non-empty file without a database header, or an empty one with a journal.
    void checkBeforeOpening() const {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            throw std::runtime_error("the preference store " + path +
                                     " is a folder, not a file (move the folder away, or choose another "
                                     "folder with --data-dir)");
        }
        if (!fs::is_regular_file(path, ec)) return;
        const std::uintmax_t size = fs::file_size(path, ec);
        if (ec) return;
        if (size == 0) {
            if (fs::file_size(path + "-wal", ec) > 0 && !ec)
                throw Unreadable{"it is empty but has a journal"};
            return;
        }
        char header[16] = {};
        std::size_t got = 0;
        if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
            got = std::fread(header, 1, sizeof header, in);
            std::fclose(in);
        }
        if (got < sizeof header && size >= sizeof header) {
            throw std::runtime_error("cannot read the preference store " + path +
                                     " (make it readable, or choose another folder with --data-dir)");
        }
        static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                            'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
        if (size < 512 || std::memcmp(header, kMagic, sizeof kMagic) != 0) {
            throw Unreadable{"it is not an SQLite database"};
        }
    }

    void open() {
        checkBeforeOpening();
        const int rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            const std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            close();
            throw std::runtime_error("cannot open the preference store " + path + ": " + detail +
                                     " (check that its folder exists and is writable, or choose another "
                                     "folder with --data-dir)");
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        if (sqlite3_db_readonly(db, "main") == 1) {
            throw std::runtime_error(
                "the preference store " + path +
                " is read-only (make it writable, or choose another folder with --data-dir)");
        }

        const std::vector<std::string> check = run("PRAGMA integrity_check");
        if (check.empty() || check.front() != "ok") {
            throw Unreadable{"integrity check: " +
                             (check.empty() ? std::string("no answer") : check.front())};
        }
        // A file whose header asks for a later SQLite to write it reads, but takes no write: known only once
        // its first page has been read. It stays as it is, as a read-only file does.
        if (sqlite3_db_readonly(db, "main") == 1) {
            throw std::runtime_error("the preference store " + path +
                                     " can be read but not written (it was written by a later SQLite); "
                                     "choose another folder with --data-dir");
        }
        const std::vector<std::string> appId = run("PRAGMA application_id");
        const long id = appId.empty() ? 0 : std::strtol(appId.front().c_str(), nullptr, 10);
        if (id != 0 && id != kApplicationId) throw Unreadable{"the file belongs to another program"};

        // A store holds our one table and its key index, exactly: another layout (a view, a trigger, a table
        // without the key) would lose or hide writes, so such a file is kept aside like any unreadable one.
        static constexpr const char* kCreate =
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, "
            "rvalue REAL, tvalue TEXT)";
        const std::vector<std::string> schema = run(
            "SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master ORDER BY type, name");
        if (schema.empty()) {
            run(kCreate);
            // Pragmas take no bound parameters: the values are literals, checked against the constants.
            static_assert(kApplicationId == 1685415276 && kSchemaVersion == 1);
            run("PRAGMA application_id = 1685415276");
            run("PRAGMA user_version = 1");
        } else {
            const std::vector<std::string> expected = {"index sqlite_autoindex_prefs_1 ",
                                                       std::string("table prefs ") + kCreate};
            if (schema != expected) throw Unreadable{"it has no prefs table of duelrun's layout"};
        }
        run("PRAGMA journal_mode = WAL");
        run("PRAGMA synchronous = FULL");

        get = prepare("SELECT kind, ivalue, rvalue, tvalue FROM prefs WHERE key = ?1");
        has = prepare("SELECT 1 FROM prefs WHERE key = ?1");
        put = prepare(
            "INSERT OR REPLACE INTO prefs(key, kind, ivalue, rvalue, tvalue) VALUES(?1, ?2, ?3, ?4, ?5)");
        del = prepare("DELETE FROM prefs WHERE key = ?1");
        copy = prepare(
            "INSERT OR REPLACE INTO prefs(key, kind, ivalue, rvalue, tvalue) SELECT ?2, kind, ivalue, "
            "rvalue, "
            "tvalue FROM prefs WHERE key = ?1");
        beginTx = prepare("BEGIN IMMEDIATE");
        commitTx = prepare("COMMIT");
        rollbackTx = prepare("ROLLBACK");
    }

    // Operations: any SQLite fault throws std::runtime_error.
    void bindKey(sqlite3_stmt* stmt, const std::string& key) const {
        const int rc = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK) fail("binding the key \"" + key + "\"", rc);
    }

    void step(sqlite3_stmt* stmt, const std::string& what) const {
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) fail(what, rc);
    }

    // The entry of key as it is stored: a value only when its row is one of a kind the store writes.
    std::optional<StoredEntry> lookup(const std::string& key) const {
        ready();
        sqlite3_stmt* row = get.get();
        ResetOnExit reset{row};
        bindKey(row, key);
        const int rc = sqlite3_step(row);
        if (rc == SQLITE_DONE) return std::nullopt;
        if (rc != SQLITE_ROW) fail("reading \"" + key + "\"", rc);
        StoredEntry entry;
        entry.value = decode(row);
        if (!entry.value) {
            constexpr std::size_t kRoom = StoredEntry::kRawFormLimit / 4;
            entry.raw = "kind " + rawColumn(row, 0, kRoom) + ", ivalue " + rawColumn(row, 1, kRoom) +
                        ", rvalue " + rawColumn(row, 2, kRoom) + ", tvalue " + rawColumn(row, 3, kRoom);
        }
        return entry;
    }

    // kind 0: an integer within 32 bits; kind 1: the real's 32 bits, else its double; kind 2: a text.
    static std::optional<PrefValue> decode(sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_INTEGER) return std::nullopt;
        switch (sqlite3_column_int64(row, 0)) {
            case kInt: {
                if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
                const sqlite3_int64 v = sqlite3_column_int64(row, 1);
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                    return std::nullopt;
                return static_cast<int>(v);
            }
            case kReal: {
                if (sqlite3_column_type(row, 1) == SQLITE_INTEGER) {
                    const sqlite3_int64 bits = sqlite3_column_int64(row, 1);
                    if (bits >= 0 && bits <= 0xFFFFFFFF) return floatOf(static_cast<std::uint32_t>(bits));
                }
                const int type = sqlite3_column_type(row, 2);
                if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
                return static_cast<float>(sqlite3_column_double(row, 2));
            }
            case kText: {
                if (sqlite3_column_type(row, 3) != SQLITE_TEXT) return std::nullopt;
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 3));
                const int bytes = sqlite3_column_bytes(row, 3);
                return std::string(text ? text : "", static_cast<std::size_t>(bytes));
            }
            default:
                return std::nullopt;
        }
    }

    // After the file vanished: closes the old connection (which cleans up its journal), keeps whatever now
    // lies at the path aside, and makes a new store there. On failure the store has no connection and
    // the next transaction tries again.
    void reopen() {
        close();
        namespace fs = std::filesystem;
        std::error_code ec;
        const bool replaced = fs::exists(path, ec);
        const std::string base = path + (replaced ? ".replaced-" : ".vanished-") + localStamp();
        std::string aside = base;
        for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
            aside = base + "-" + std::to_string(n);
        if (replaced) fs::rename(path, aside, ec);
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            if (!ec && fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
        }
        try {
            if (ec) {
                throw StoreFault(
                    StoreFault::Cause::ReadOnly,
                    "cannot keep " + path + " aside: " + ec.message() +
                        " (make the data folder writable, or choose another folder with --data-dir)");
            }
            open();
        } catch (const StoreFault& fault) {
            close();
            reopenCause = fault.cause();
            reopenFault = fault.what();
            throw;
        } catch (const std::exception& fault) {
            close();
            reopenCause = StoreFault::Cause::ReadOnly;
            reopenFault = fault.what();
            throw StoreFault(reopenCause, reopenFault);
        } catch (const Unreadable& fault) {
            close();
            reopenCause = StoreFault::Cause::Other;
            reopenFault = "cannot create a new preference store " + path + ": " + fault.why;
            throw StoreFault(reopenCause, reopenFault);
        }
        moved = false;
        if (replaced) {
            logWarning("the preference store " + path +
                       " was replaced while the game ran; kept the file found "
                       "there as " +
                       aside + " and made a new store");
        }
    }

    void store(const std::string& key, int kind, const int* i, const float* r, const std::string* t) {
        ready();
        sqlite3_stmt* stmt = put.get();
        ResetOnExit reset{stmt};
        bindKey(stmt, key);
        int rc = sqlite3_bind_int(stmt, 2, kind);
        if (rc == SQLITE_OK) rc = i ? sqlite3_bind_int64(stmt, 3, *i) : sqlite3_bind_null(stmt, 3);
        if (rc == SQLITE_OK && r) rc = sqlite3_bind_int64(stmt, 3, bitsOf(*r));
        if (rc == SQLITE_OK) rc = r ? sqlite3_bind_double(stmt, 4, *r) : sqlite3_bind_null(stmt, 4);
        if (rc == SQLITE_OK) {
            rc = t ? sqlite3_bind_text(stmt, 5, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT)
                   : sqlite3_bind_null(stmt, 5);
        }
        if (rc != SQLITE_OK) fail("binding the value of \"" + key + "\"", rc);
        step(stmt, "writing \"" + key + "\"");
        committedIfOutside();
    }

    // A write outside a transaction is committed by itself.
    void committedIfOutside() const {
        if (committed && !inTransaction()) committed();
    }

    bool inTransaction() const { return db && sqlite3_get_autocommit(db) == 0; }
};

SqlitePrefStore::SqlitePrefStore(const std::string& path) : impl_(std::make_unique<Impl>(path)) {
    try {
        impl_->open();
        return;
    } catch (const Unreadable& fault) {
        impl_->close();
        namespace fs = std::filesystem;
        const std::string base = path + ".unreadable-" + localStamp();
        std::string aside = base;
        std::error_code ec;
        for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) {
            aside = base + "-" + std::to_string(n);
        }
        fs::rename(path, aside, ec);
        if (ec) {
            throw std::runtime_error("cannot move the unreadable preference store " + path +
                                     " aside: " + ec.message() +
                                     " (make its folder writable, or move the file away by hand)");
        }
        // The journal files belong to the old file: a new store must not replay them.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
        }
        movedAside_ = aside;
        logWarning("the preference store " + path + " was unreadable (" + fault.why + "); kept it as " +
                   aside + " and started a new store");
    }
    try {
        impl_->open();
    } catch (const Unreadable& fault) {
        throw std::runtime_error("cannot create a new preference store " + path + ": " + fault.why +
                                 " (choose another folder with --data-dir)");
    }
}

SqlitePrefStore::~SqlitePrefStore() {
    if (impl_ && impl_->inTransaction() && impl_->rollbackTx) sqlite3_step(impl_->rollbackTx.get());
}

bool SqlitePrefStore::hasKey(const std::string& key) const {
    impl_->ready();
    sqlite3_stmt* stmt = impl_->has.get();
    ResetOnExit reset{stmt};
    impl_->bindKey(stmt, key);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl_->fail("reading \"" + key + "\"", rc);
    return rc == SQLITE_ROW;
}

std::optional<StoredEntry> SqlitePrefStore::entry(const std::string& key) const {
    return impl_->lookup(key);
}

void SqlitePrefStore::copyEntry(const std::string& from, const std::string& to) {
    impl_->ready();
    sqlite3_stmt* stmt = impl_->copy.get();
    ResetOnExit reset{stmt};
    impl_->bindKey(stmt, from);
    const int rc = sqlite3_bind_text(stmt, 2, to.data(), static_cast<int>(to.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) impl_->fail("binding the key \"" + to + "\"", rc);
    impl_->step(stmt, "copying \"" + from + "\" to \"" + to + "\"");
    impl_->committedIfOutside();
}

namespace {

template <class T>
T valueOr(const std::optional<StoredEntry>& entry, const T& fallback) {
    if (!entry || !entry->value) return fallback;
    const T* v = std::get_if<T>(&*entry->value);
    return v ? *v : fallback;
}

}  // namespace

int SqlitePrefStore::getInt(const std::string& key, int fallback) const {
    return valueOr(impl_->lookup(key), fallback);
}

float SqlitePrefStore::getFloat(const std::string& key, float fallback) const {
    return valueOr(impl_->lookup(key), fallback);
}

std::string SqlitePrefStore::getString(const std::string& key, const std::string& fallback) const {
    return valueOr(impl_->lookup(key), fallback);
}

void SqlitePrefStore::setInt(const std::string& key, int value) {
    impl_->store(key, kInt, &value, nullptr, nullptr);
}

void SqlitePrefStore::setFloat(const std::string& key, float value) {
    impl_->store(key, kReal, nullptr, &value, nullptr);
}

void SqlitePrefStore::setString(const std::string& key, const std::string& value) {
    impl_->store(key, kText, nullptr, nullptr, &value);
}

void SqlitePrefStore::deleteKey(const std::string& key) {
    impl_->ready();
    sqlite3_stmt* stmt = impl_->del.get();
    ResetOnExit reset{stmt};
    impl_->bindKey(stmt, key);
    impl_->step(stmt, "deleting \"" + key + "\"");
    impl_->committedIfOutside();
}

void SqlitePrefStore::begin() {
    if (impl_->inTransaction()) throw std::logic_error("PrefStore::begin: a transaction is already open");
    if (impl_->moved) impl_->reopen();
    // A file removed or replaced under the open store would take the writes with it, unseen.
    int moved = 0;
    if (sqlite3_file_control(impl_->db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) {
        impl_->moved = true;
        throw StoreFault(StoreFault::Cause::Moved,
                         "preference store " + impl_->path +
                             ": the file was removed or replaced while the game ran (the next save makes "
                             "it again at its place and writes everything)");
    }
    ResetOnExit reset{impl_->beginTx.get()};
    impl_->step(impl_->beginTx.get(), "starting a transaction");
}

void SqlitePrefStore::commit() {
    if (!impl_->inTransaction()) return;
    ResetOnExit reset{impl_->commitTx.get()};
    impl_->step(impl_->commitTx.get(), "committing a transaction");
    if (impl_->committed) impl_->committed();
}

void SqlitePrefStore::onCommitted(std::function<void()> hook) {
    impl_->committed = std::move(hook);
}

void SqlitePrefStore::rollback() {
    if (!impl_->inTransaction()) return;
    ResetOnExit reset{impl_->rollbackTx.get()};
    impl_->step(impl_->rollbackTx.get(), "rolling back a transaction");
}

std::string defaultDataDir() {
    namespace fs = std::filesystem;
    // The XDG base-directory rule: a relative XDG_DATA_HOME is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return (fs::path(xdg) / "duelrun").string();
    }
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] != '\0') {
        home = h;
    } else {
        passwd pw{};
        passwd* found = nullptr;
        std::vector<char> buf(16384);
        if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) {
            home = found->pw_dir;
        }
    }
    if (home.empty()) {
        throw std::runtime_error(
            "no data folder: neither XDG_DATA_HOME nor HOME is set (set HOME, or choose a "
            "folder with --data-dir)");
    }
    return (fs::path(home) / ".local" / "share" / "duelrun").string();
}

std::string prefStorePath(const std::string& dataDir) {
    namespace fs = std::filesystem;
    if (dataDir.empty()) throw std::runtime_error("no data folder given (choose one with --data-dir)");
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir, ec)) {
        const std::string why = ec ? ec.message() : std::string("it is not a folder");
        throw std::runtime_error("cannot create the data folder " + dataDir + ": " + why +
                                 " (check its permissions, or choose another folder with --data-dir)");
    }
    return (fs::path(dataDir) / "duelrun.db").string();
}

}  // namespace platform
