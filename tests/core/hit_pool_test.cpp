// The hit pool: a block given back is the next one taken of its size, records made from the pool outlive
// the game that made them, and sizes past its classes go to the heap.

#include "core/hit_pool.h"

#include <gtest/gtest.h>

#include <set>

#include "core/records.h"

namespace {

TEST(HitPool, ReusesEachBlockItWasGiven) {
    HitPool pool;
    void* a = pool.take(40);
    void* b = pool.take(48);
    EXPECT_NE(a, b) << "one size class, two blocks";
    pool.give(a, 40);
    EXPECT_EQ(pool.take(33), a) << "the block given back comes first";
    std::set<void*> blocks;
    for (int i = 0; i < 300; ++i)
        blocks.insert(pool.take(16));
    EXPECT_EQ(blocks.size(), 300u) << "the pool grows by whole chunks";
    void* big = pool.take(4096);
    pool.give(big, 4096);
}

TEST(HitPool, ARecordKeepsItsPoolAlive) {
    auto pool = makeHandle<HitPool>();
    DamPtr first = allocateHandle<BaseDam>(HitAllocator<BaseDam>(pool));
    const BaseDam* at = first.get();
    first.reset();
    DamPtr dam = allocateHandle<BaseDam>(HitAllocator<BaseDam>(pool));
    EXPECT_EQ(dam.get(), at) << "a hit's record takes the block the last one left";
    pool.reset();
    dam->HowDam = 7;
    EXPECT_EQ(dam->HowDam, 7);
    dam.reset();
}

}  // namespace
