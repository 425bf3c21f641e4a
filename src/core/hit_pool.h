#pragma once

// Blocks for the records every hit makes (its damage record in flight, its place in the fight's flight),
// kept for reuse, so that a hit allocates nothing once a fight is under way. One pool per game, used on the
// game's one thread; every record made from it holds the pool, so a callback that outlives the controller
// may still free its record.

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "core/handle.h"

class HitPool {
public:
    // A block of at least `size` bytes, suitably aligned for any record.
    void* take(std::size_t size) {
        const std::size_t c = classOf(size);
        if (c >= kClasses) return ::operator new(size);
        if (!free_[c]) grow(c);
        Free* block = free_[c];
        free_[c] = block->next;
        return block;
    }
    void give(void* p, std::size_t size) {
        const std::size_t c = classOf(size);
        if (c >= kClasses) {
            ::operator delete(p);
            return;
        }
        auto* block = static_cast<Free*>(p);
        block->next = free_[c];
        free_[c] = block;
    }

private:
    struct Free {
        Free* next;
    };
    static constexpr std::size_t kStep = alignof(std::max_align_t);
    static constexpr std::size_t kClasses = 16;  // blocks of 16 to 256 bytes
    static constexpr std::size_t kBlocksPerChunk = 64;
    static std::size_t classOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }
    void grow(std::size_t c) {
        const std::size_t size = (c + 1) * kStep;
        chunks_.push_back(std::make_unique<std::byte[]>(size * kBlocksPerChunk));
        std::byte* base = chunks_.back().get();
        for (std::size_t i = kBlocksPerChunk; i > 0; --i) {
            auto* block = reinterpret_cast<Free*>(base + (i - 1) * size);
            block->next = free_[c];
            free_[c] = block;
        }
    }
    std::array<Free*, kClasses> free_{};
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
};

// The allocator allocateHandle takes blocks from a HitPool with.
template <class T>
struct HitAllocator {
    using value_type = T;
    Handle<HitPool> pool;
    explicit HitAllocator(Handle<HitPool> p) : pool(std::move(p)) {}
    template <class U>
    HitAllocator(const HitAllocator<U>& other) : pool(other.pool) {}
    T* allocate(std::size_t n) { return static_cast<T*>(pool->take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { pool->give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const HitAllocator<U>& other) const {
        return pool == other.pool;
    }
};
