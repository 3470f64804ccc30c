// The bounded cache drops the least recently used entry, counting lookups as use.
#include "platform/render/lru_cache.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zs::platform::render {
namespace {

// Checks eviction by entry count, eviction by summed cost, and replacement under an existing key.
// Each test builds its own cache and reads it back through Find. A successful Find also refreshes
// the entry, so the order of lookups decides what a later Insert drops.
TEST(LruCache, EvictsTheLeastRecentlyUsed)
{
    LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now newer than "b"
    cache.Insert("c", 3);
    EXPECT_EQ(cache.Size(), 2U);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
}

TEST(LruCache, ABudgetOfCostDropsOldEntriesButKeepsTheNewest)
{
    LruCache<int, int> cache(100, 10);
    cache.Insert(1, 1, 4);
    cache.Insert(2, 2, 4);
    // Costs of 4 and 4 fit the budget of 10, but the third makes 12, so key 1 goes and 8 remains.
    cache.Insert(3, 3, 4);
    EXPECT_EQ(cache.Find(1), nullptr);
    EXPECT_EQ(cache.Cost(), 8U);
    cache.Insert(4, 4, 50);
    EXPECT_EQ(cache.Size(), 1U) << "an entry over the whole budget still stays, alone";
    EXPECT_EQ(*cache.Find(4), 4);
    cache.Insert(4, 5, 2);
    EXPECT_EQ(cache.Cost(), 2U) << "a replaced entry gives its cost back";
}

TEST(LruCache, ReinsertReplacesAndOwnsMoveOnlyValues)
{
    LruCache<int, std::unique_ptr<int>> cache(3);
    cache.Insert(1, std::make_unique<int>(10));
    // The value cannot be copied, so Insert has to move it in.
    cache.Insert(1, std::make_unique<int>(11));
    EXPECT_EQ(cache.Size(), 1U);
    EXPECT_EQ(**cache.Find(1), 11);
    cache.Clear();
    EXPECT_EQ(cache.Find(1), nullptr);
}

}  // namespace
}  // namespace zs::platform::render
