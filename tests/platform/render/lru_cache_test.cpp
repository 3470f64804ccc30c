// The bounded cache drops the least recently used entry, counting lookups as use.
#include "platform/render/lru_cache.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zs::platform::render {
namespace {

TEST(LruCache, EvictsTheLeastRecentlyUsed)
{
    LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    ASSERT_NE(cache.Find("a"), nullptr); // "a" is now newer than "b"
    cache.Insert("c", 3);
    EXPECT_EQ(cache.Size(), 2U);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
}

TEST(LruCache, ReinsertReplacesAndOwnsMoveOnlyValues)
{
    LruCache<int, std::unique_ptr<int>> cache(3);
    cache.Insert(1, std::make_unique<int>(10));
    cache.Insert(1, std::make_unique<int>(11));
    EXPECT_EQ(cache.Size(), 1U);
    EXPECT_EQ(**cache.Find(1), 11);
    cache.Clear();
    EXPECT_EQ(cache.Find(1), nullptr);
}

} // namespace
} // namespace zs::platform::render
