#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform {

using PrefValue = std::variant<int, float, std::string>;

// A store that failed, with its cause, so the player can be told the true one.
class StoreFault : public std::runtime_error {
public:
    // DiskFull: no room left. Moved: the file was removed or replaced while the game ran; the next
    // transaction recreates it at its path, so the whole state must be written again. ReadOnly: the file or
    // its folder cannot be written. Busy: another program holds it. Other: any other fault of the disk.
    enum class Cause { DiskFull, Moved, ReadOnly, Busy, Other };
    StoreFault(Cause cause, const std::string& message) : std::runtime_error(message), cause_(cause) {}
    Cause cause() const { return cause_; }

private:
    Cause cause_;
};

// What a key holds, read without conversion: the value of its kind, or for a row no kind reads (a 64-bit
// integer, a blob, NULL, an unknown kind) nothing and its raw form as text, cut to kRawFormLimit bytes.
struct StoredEntry {
    static constexpr std::size_t kRawFormLimit = 256;
    std::optional<PrefValue> value;
    std::string raw;
};

// The key-value preference store: integer, single-precision real and text entries by key.
// Writes between begin() and commit() land together or not at all.
class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual bool hasKey(const std::string& key) const = 0;
    // Nothing when the key is missing.
    virtual std::optional<StoredEntry> entry(const std::string& key) const = 0;
    // Copies the row of `from`, exactly as it is stored, to `to` (nothing when `from` is missing).
    virtual void copyEntry(const std::string& from, const std::string& to) = 0;
    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    virtual float getFloat(const std::string& key, float fallback = 0.0f) const = 0;
    virtual std::string getString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // A store that commits in the background: flush() waits until every commit handed on so far has
    // reached the file, and takeLateFailure() gives (once) the fault of one that did not, after which the
    // store has dropped every later commit until this call, so the caller must write its whole state
    // again. A store that commits at once has nothing to wait for: its commit() throws.
    virtual void flush() {}
    virtual std::exception_ptr takeLateFailure() { return nullptr; }
    // Whether a commit handed on is still waiting or being written (flush() would wait). Once it is not,
    // every commit handed on before has either landed or left its fault for takeLateFailure().
    virtual bool landing() const { return false; }
    // Writes an entry of the kind the value holds.
    void set(const std::string& key, const PrefValue& value) {
        if (const int* i = std::get_if<int>(&value)) {
            setInt(key, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            setFloat(key, *f);
        } else {
            setString(key, std::get<std::string>(value));
        }
    }
};

// In memory, for tests and headless runs without a data folder.
class MemoryPrefStore : public PrefStore {
public:
    bool hasKey(const std::string& key) const override;
    std::optional<StoredEntry> entry(const std::string& key) const override;
    void copyEntry(const std::string& from, const std::string& to) override;
    int getInt(const std::string& key, int fallback = 0) const override;
    float getFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& fallback = "") const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    const std::map<std::string, PrefValue>& entries() const { return values_; }

private:
    std::map<std::string, PrefValue> values_;
    std::optional<std::map<std::string, PrefValue>> before_;
};

// One SQLite file with WAL journal and full sync; every operation is a bound-parameter statement.
class SqlitePrefStore : public PrefStore {
public:
    // Opens or creates the store. A file that is not a readable store is moved aside (its name gets
    // ".unreadable-<time>") and a new store is created; movedAside() then names the kept file.
    // Throws std::runtime_error with a one-line cause and remedy when no store can be opened.
    // A file removed or replaced while the store is open: begin() throws StoreFault (Moved), and the
    // next begin() creates a new store at the path (a file found there is kept as ".replaced-<time>").
    explicit SqlitePrefStore(const std::string& path);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    bool hasKey(const std::string& key) const override;
    std::optional<StoredEntry> entry(const std::string& key) const override;
    void copyEntry(const std::string& from, const std::string& to) override;
    int getInt(const std::string& key, int fallback = 0) const override;
    float getFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& fallback = "") const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    const std::string& movedAside() const { return movedAside_; }
    // Called after every change that reached the file: a commit, or a write or delete outside a transaction
    // (the browser copies the file to lasting storage then), on the thread that made the change.
    void onCommitted(std::function<void()> hook);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string movedAside_;
};

// Commits another store's transactions on a writer thread, so that a save costs the caller no disk time.
// A commit hands the transaction's writes on; commits that wait their turn are merged into one transaction
// (a later value of a key replaces an earlier one), which lands whole or not at all like each of them.
// Every read, flush() and the destructor first wait until what was handed on has landed. A write outside
// a transaction is handed on as a transaction of its own. A failed transaction is rolled back on the
// writer thread, and it and every later one are dropped until takeLateFailure() reports it.
class BackgroundPrefStore : public PrefStore {
public:
    explicit BackgroundPrefStore(std::unique_ptr<PrefStore> inner);
    ~BackgroundPrefStore() override;
    BackgroundPrefStore(const BackgroundPrefStore&) = delete;
    BackgroundPrefStore& operator=(const BackgroundPrefStore&) = delete;

    bool hasKey(const std::string& key) const override;
    std::optional<StoredEntry> entry(const std::string& key) const override;
    void copyEntry(const std::string& from, const std::string& to) override;
    int getInt(const std::string& key, int fallback = 0) const override;
    float getFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& fallback = "") const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    void flush() override;
    std::exception_ptr takeLateFailure() override;
    bool landing() const override;
    PrefStore& inner() { return *inner_; }

private:
    // One change of a transaction: a value to write, nothing to delete, or a row to copy from `from`.
    struct Change {
        std::string key;
        std::optional<PrefValue> value;
        std::string from;
    };
    using Batch = std::vector<Change>;
    void add(Change change);
    void handOn(Batch batch);
    void run();
    // Waits, with `lock` held, until nothing handed on is waiting or being written.
    void waitIdle(std::unique_lock<std::mutex>& lock) const;

    std::unique_ptr<PrefStore> inner_;
    std::optional<Batch> open_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Batch waiting_;
    std::unordered_map<std::string, std::size_t> waitingAt_;
    bool writing_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread writer_;
};

// The per-user data folder: $XDG_DATA_HOME/duelrun, else ~/.local/share/duelrun.
std::string defaultDataDir();
// The store file inside a data folder, creating the folder when missing.
std::string prefStorePath(const std::string& dataDir);

}  // namespace platform
