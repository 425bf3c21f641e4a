#include <string>
#include <utility>

#include "platform/log.h"
#include "platform/pref_store.h"

// The writer thread takes everything waiting as one transaction of the inner store. Nothing of the inner
// store is touched by two threads at once: the writer applies a transaction while `writing_` is set, and a
// read waits until nothing is waiting or being written and holds the lock while it reads, so the writer
// cannot take the next transaction meanwhile.
//
// Why a save keeps its guarantees when it lands later:
// - One transaction, whole or not at all: the inner store runs each handed-on transaction between its own
//   begin and commit, with its journal and sync as before. A merged transaction is the later save's whole
//   state, since a save writes the difference to the one before it and the merge keeps every key's last
//   value.
// - Only changed values: the caller still computes the difference; merging only removes repeated writes.
// - Never a mix of two saves: after a failed transaction, everything handed on later (a difference to a
//   state that did not land) is dropped until the caller hears of the failure and writes its whole state.
// - A crash (the process killed) loses at most what had not been committed yet, exactly like a crash just
//   before a synchronous save: what did land was synced in full.
// - Nothing is left behind at the end: the destructor waits for what was handed on.

namespace platform {

BackgroundPrefStore::BackgroundPrefStore(std::unique_ptr<PrefStore> inner)
    : inner_(std::move(inner)), writer_([this] { run(); }) {}

BackgroundPrefStore::~BackgroundPrefStore() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    writer_.join();
    // Nobody is left to hear of a last save that failed: it is said here, once.
    if (failure_) {
        try {
            std::rethrow_exception(failure_);
        } catch (const std::exception& e) {
            logError(std::string("the last save could not be written: ") + e.what());
        } catch (...) {
            logError("the last save could not be written");
        }
    }
}

void BackgroundPrefStore::waitIdle(std::unique_lock<std::mutex>& lock) const {
    changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

bool BackgroundPrefStore::hasKey(const std::string& key) const {
    std::unique_lock<std::mutex> lock(mutex_);
    waitIdle(lock);
    return inner_->hasKey(key);
}

std::optional<StoredEntry> BackgroundPrefStore::entry(const std::string& key) const {
    std::unique_lock<std::mutex> lock(mutex_);
    waitIdle(lock);
    return inner_->entry(key);
}

int BackgroundPrefStore::getInt(const std::string& key, int fallback) const {
    std::unique_lock<std::mutex> lock(mutex_);
    waitIdle(lock);
    return inner_->getInt(key, fallback);
}

float BackgroundPrefStore::getFloat(const std::string& key, float fallback) const {
    std::unique_lock<std::mutex> lock(mutex_);
    waitIdle(lock);
    return inner_->getFloat(key, fallback);
}

std::string BackgroundPrefStore::getString(const std::string& key, const std::string& fallback) const {
    std::unique_lock<std::mutex> lock(mutex_);
    waitIdle(lock);
    return inner_->getString(key, fallback);
}

void BackgroundPrefStore::copyEntry(const std::string& from, const std::string& to) {
    add({to, std::nullopt, from});
}

void BackgroundPrefStore::setInt(const std::string& key, int value) {
    add({key, value, {}});
}

void BackgroundPrefStore::setFloat(const std::string& key, float value) {
    add({key, value, {}});
}

void BackgroundPrefStore::setString(const std::string& key, const std::string& value) {
    add({key, value, {}});
}

void BackgroundPrefStore::deleteKey(const std::string& key) {
    add({key, std::nullopt, {}});
}

void BackgroundPrefStore::add(Change change) {
    if (open_) {
        open_->push_back(std::move(change));
        return;
    }
    Batch alone;
    alone.push_back(std::move(change));
    handOn(std::move(alone));
}

void BackgroundPrefStore::begin() {
    if (open_) throw std::logic_error("PrefStore::begin: a transaction is already open");
    open_.emplace();
}

void BackgroundPrefStore::commit() {
    if (!open_) return;
    Batch batch = std::move(*open_);
    open_.reset();
    handOn(std::move(batch));
}

void BackgroundPrefStore::rollback() {
    open_.reset();
}

void BackgroundPrefStore::handOn(Batch batch) {
    if (batch.empty()) return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // After a failure nothing lands until the caller has heard of it and writes its whole state again.
        if (failure_) return;
        for (Change& change : batch) {
            const bool copy = !change.from.empty();
            const auto at = waitingAt_.find(change.key);
            if (!copy && at != waitingAt_.end()) {
                waiting_[at->second] = std::move(change);
                continue;
            }
            waiting_.push_back(std::move(change));
            // A copy reads what the changes before it left: no later change may replace one of those.
            if (copy) {
                waitingAt_.clear();
            } else {
                waitingAt_[waiting_.back().key] = waiting_.size() - 1;
            }
        }
    }
    changed_.notify_all();
}

void BackgroundPrefStore::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        Batch batch = std::move(waiting_);
        waiting_.clear();
        waitingAt_.clear();
        writing_ = true;
        lock.unlock();
        std::exception_ptr fault;
        try {
            inner_->begin();
            for (const Change& change : batch) {
                if (!change.from.empty()) {
                    inner_->copyEntry(change.from, change.key);
                } else if (change.value) {
                    inner_->set(change.key, *change.value);
                } else {
                    inner_->deleteKey(change.key);
                }
            }
            inner_->commit();
        } catch (...) {
            fault = std::current_exception();
            try {
                inner_->rollback();
            } catch (...) {
                // The inner store rolls back when it is closed.
            }
        }
        lock.lock();
        writing_ = false;
        if (fault) {
            failure_ = fault;
            waiting_.clear();
            waitingAt_.clear();
        }
        changed_.notify_all();
    }
}

void BackgroundPrefStore::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    waitIdle(lock);
}

bool BackgroundPrefStore::landing() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return !waiting_.empty() || writing_;
}

// Waits for nothing: a transaction still being written reports its fault to a later call.
std::exception_ptr BackgroundPrefStore::takeLateFailure() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(failure_, nullptr);
}

}  // namespace platform
