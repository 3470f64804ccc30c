// Libraries opened at first use: a present library hands out its functions, always the same; a
// missing library or name gives nothing, and the library's failure says why.
#include "platform/core/late_library.hpp"

#include <gtest/gtest.h>

namespace zs::platform {
namespace {

// Loaded by every process that uses the C library.
constexpr const char* kPresent = "libc.so.6";
constexpr const char* kMissing = "libzs-no-such-library.so.0";

TEST(LateLibraryTest, APresentLibraryGivesItsFunctionsAndAMissingOneSaysWhy)
{
    using Strlen = std::size_t (*)(const char*);
    const auto found = LateFunction<Strlen>(kPresent, "strlen");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found("seven!!"), 7U);
    EXPECT_EQ(LateFunction<Strlen>(kPresent, "strlen"), found);
    EXPECT_EQ(LateSymbol(kPresent, "zs_no_such_function"), nullptr);
    EXPECT_EQ(LateLibraryError(kPresent), "");

    EXPECT_EQ(LateSymbol(kMissing, "strlen"), nullptr);
    EXPECT_NE(LateLibraryError(kMissing).find(kMissing), std::string::npos) << LateLibraryError(kMissing);
}

}  // namespace
}  // namespace zs::platform
