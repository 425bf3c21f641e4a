#pragma once

// For the save tests: a capture of what a load logs, a store that records the order of its writes, and one
// that fails its k-th write or its commit, as a full or broken disk would.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base_equip.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "support/test_game.h"

// Captures the warnings of a load, so a test can see what was reported.
class LogCapture {
public:
    LogCapture() {
        previous_ = platform::setLogSink(
            [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { platform::setLogSink(previous_); }
    std::vector<std::string> lines;

private:
    platform::LogSink previous_;
};

class RecordingStore : public platform::MemoryPrefStore {
public:
    void setInt(const std::string& key, int value) override {
        written.push_back(key);
        MemoryPrefStore::setInt(key, value);
    }
    void setFloat(const std::string& key, float value) override {
        written.push_back(key);
        MemoryPrefStore::setFloat(key, value);
    }
    void setString(const std::string& key, const std::string& value) override {
        written.push_back(key);
        MemoryPrefStore::setString(key, value);
    }
    void copyEntry(const std::string& from, const std::string& to) override {
        written.push_back(to);
        MemoryPrefStore::copyEntry(from, to);
    }
    std::vector<std::string> written;
};

// Counts writes from the moment it is armed; the write numbered failWrite (from 1), or the commit when
// failCommit is set, throws as SQLite reports a full disk.
class FaultyStore : public RecordingStore {
public:
    void arm(int k, bool commit) {
        failWrite = k;
        failCommit = commit;
        writes = 0;
    }
    void setInt(const std::string& key, int value) override {
        hit();
        RecordingStore::setInt(key, value);
    }
    void setFloat(const std::string& key, float value) override {
        hit();
        RecordingStore::setFloat(key, value);
    }
    void setString(const std::string& key, const std::string& value) override {
        hit();
        RecordingStore::setString(key, value);
    }
    void copyEntry(const std::string& from, const std::string& to) override {
        hit();
        RecordingStore::copyEntry(from, to);
    }
    void commit() override {
        if (failCommit) {
            failCommit = false;
            throw platform::StoreFault(platform::StoreFault::Cause::DiskFull,
                                       "committing a transaction failed: database or disk is full");
        }
        RecordingStore::commit();
    }
    int writes = 0;
    int failWrite = 0;
    bool failCommit = false;

private:
    void hit() {
        if (++writes == failWrite) {
            throw platform::StoreFault(platform::StoreFault::Cause::DiskFull,
                                       "writing failed: database or disk is full");
        }
    }
};

// A store that forwards to another, so a game built once can save into a store opened after a fork.
class ForwardingStore : public platform::PrefStore {
public:
    explicit ForwardingStore(platform::PrefStore* to) : to_(to) {}
    void point(platform::PrefStore* to) { to_ = to; }
    bool hasKey(const std::string& k) const override { return to_->hasKey(k); }
    std::optional<platform::StoredEntry> entry(const std::string& k) const override { return to_->entry(k); }
    void copyEntry(const std::string& f, const std::string& t) override { to_->copyEntry(f, t); }
    int getInt(const std::string& k, int f) const override { return to_->getInt(k, f); }
    float getFloat(const std::string& k, float f) const override { return to_->getFloat(k, f); }
    std::string getString(const std::string& k, const std::string& f) const override {
        return to_->getString(k, f);
    }
    void setInt(const std::string& k, int v) override { to_->setInt(k, v); }
    void setFloat(const std::string& k, float v) override { to_->setFloat(k, v); }
    void setString(const std::string& k, const std::string& v) override { to_->setString(k, v); }
    void deleteKey(const std::string& k) override { to_->deleteKey(k); }
    void begin() override { to_->begin(); }
    void commit() override { to_->commit(); }
    void rollback() override { to_->rollback(); }
    void flush() override { to_->flush(); }
    std::exception_ptr takeLateFailure() override { return to_->takeLateFailure(); }

private:
    platform::PrefStore* to_;
};

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duelrun-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string store() const { return (path_ / "duelrun.db").string(); }

private:
    std::filesystem::path path_;
};

// A piece of equipment with skills from the registry at the given identifiers and levels (-1: none).
inline EquipPtr craftedPiece(C_Fight& game, const std::string& name, int id, int star, int slot,
                             std::array<int, 3> skillIds, std::array<int, 3> skillLvs) {
    auto piece = std::make_shared<BaseEquip>();
    piece->Name = name;
    piece->Id = id;
    piece->Info = name + "的说明";
    piece->Star = star;
    piece->HpMax = 100 * star;
    piece->Power = 3 * star;
    piece->Crt = star;
    piece->Evd = slot;
    piece->whichBuWei = slot;
    for (std::size_t j = 0; j < 3; ++j) {
        if (skillIds[j] < 0) continue;
        piece->Skills[j] = game.All_Equip_Skills[static_cast<std::size_t>(skillIds[j])]->Clone();
        piece->Skills[j]->Lv = skillLvs[j];
    }
    return piece;
}
