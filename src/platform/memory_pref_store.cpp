/*
 * Keeps preferences in an ordered map from key to a typed value. A transaction is a full copy of
 * that map taken at begin(): writes go straight to the live map, commit() drops the copy and
 * rollback() puts it back. The copy's presence is what marks a transaction as open.
 */
#include "platform/pref_store.h"

#include <stdexcept>

// Kinds are strict: a get of a key stored with another kind returns the fallback (no conversion).
// One transaction at a time: begin() inside an open transaction throws std::logic_error;
// commit() and rollback() outside a transaction do nothing.

namespace platform {

namespace {

// nullptr stands for both a missing key and a value of another kind, so the getters fall back
// alike.
template <class T>
const T* lookup(const std::map<std::string, PrefValue>& values, const std::string& key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

bool MemoryPrefStore::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::optional<StoredEntry> MemoryPrefStore::entry(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Every value here has a kind, so the raw form stays empty.
    return StoredEntry{it->second, {}};
}

void MemoryPrefStore::copyEntry(const std::string& from, const std::string& to) {
    const auto it = values_.find(from);
    // A missing `from` leaves `to` as it was. Inserting into a std::map keeps `it` valid.
    if (it != values_.end()) values_[to] = it->second;
}

int MemoryPrefStore::getInt(const std::string& key, int fallback) const {
    const int* v = lookup<int>(values_, key);
    return v ? *v : fallback;
}

float MemoryPrefStore::getFloat(const std::string& key, float fallback) const {
    const float* v = lookup<float>(values_, key);
    return v ? *v : fallback;
}

std::string MemoryPrefStore::getString(const std::string& key, const std::string& fallback) const {
    const std::string* v = lookup<std::string>(values_, key);
    return v ? *v : fallback;
}

void MemoryPrefStore::setInt(const std::string& key, int value) {
    values_[key] = value;
}

void MemoryPrefStore::setFloat(const std::string& key, float value) {
    values_[key] = value;
}

void MemoryPrefStore::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void MemoryPrefStore::deleteKey(const std::string& key) {
    values_.erase(key);
}

void MemoryPrefStore::begin() {
    if (before_) throw std::logic_error("PrefStore::begin: a transaction is already open");
    // Even an empty store leaves the optional engaged, so the transaction counts as open.
    before_ = values_;
}

void MemoryPrefStore::commit() {
    before_.reset();
}

void MemoryPrefStore::rollback() {
    if (!before_) return;
    values_ = std::move(*before_);
    // Moving out of the optional leaves it engaged; without the reset the next begin() would
    // throw.
    before_.reset();
}

}  // namespace platform
