#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {

using PrefValue = std::variant<int, float, std::string>;

// The key-value preference store: integer, single-precision real and text entries by key.
// Writes between begin() and commit() land together or not at all.
class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual bool hasKey(const std::string& key) const = 0;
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
    explicit SqlitePrefStore(const std::string& path);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    bool hasKey(const std::string& key) const override;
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
    // (the browser copies the file to lasting storage then).
    void onCommitted(std::function<void()> hook);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string movedAside_;
};

// The per-user data folder: $XDG_DATA_HOME/duelrun, else ~/.local/share/duelrun.
std::string defaultDataDir();
// The store file inside a data folder, creating the folder when missing.
std::string prefStorePath(const std::string& dataDir);

}  // namespace platform
