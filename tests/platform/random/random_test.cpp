// The random source: ranges stay half-open, seeds repeat, draws are spread evenly.
#include <gtest/gtest.h>

#include <map>

#include "platform/random/random.hpp"

namespace zs::platform {
namespace {

TEST(RandomTest, RangeIsHalfOpenAndCoversEveryValue)
{
    Random random(7);
    std::map<int, int> counts;
    // Nine values share 90000 draws, so about 10000 each. The standard deviation is about 94,
    // which puts the margin of 500 beyond five deviations, and the fixed seed makes the outcome
    // repeatable.
    for (int i = 0; i < 90000; ++i) {
        int value = random.Range(1, 10);
        ASSERT_GE(value, 1);
        ASSERT_LT(value, 10);
        ++counts[value];
    }
    ASSERT_EQ(counts.size(), 9u);
    for (const auto& [value, count] : counts) {
        EXPECT_NEAR(count, 10000, 500) << value;
    }
}

TEST(RandomTest, EmptyAndExtremeRanges)
{
    Random random(1);
    // An empty or reversed range returns its lower bound instead of failing.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(-3, -2), -3);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 4294967295, too large for a 32-bit int, so subtracting the
        // bounds as ints would overflow.
        int value = random.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(value, INT32_MAX);
    }
}

TEST(RandomTest, SameSeedSameSequenceAndReseedingRestarts)
{
    Random a(42);
    Random b(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        first.push_back(a.Range(0, 1000));
        EXPECT_EQ(first.back(), b.Range(0, 1000));
    }
    a.Seed(42);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(a.Range(0, 1000), first[i]);
    }
    EXPECT_EQ(a.SeedValue(), 42u);
    Random other(43);
    int same = 0;
    for (int i = 0; i < 50; ++i) {
        same += other.Range(0, 1000) == first[i];
    }
    // Two unrelated sequences would agree in about 50 / 1000 = 0.05 draws, so a few matches are
    // allowed.
    EXPECT_LT(same, 5);
}

TEST(RandomTest, ValueStaysBelowOne)
{
    Random random(3);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        float value = random.Value();
        ASSERT_GE(value, 0.0f);
        // Checked as a float: a double just below 1 can round up to 1.0f when narrowed.
        ASSERT_LT(value, 1.0f);
        sum += value;
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

}  // namespace
}  // namespace zs::platform
