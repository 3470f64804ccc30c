// UTF-8: valid text round-trips, malformed bytes become U+FFFD one byte at a time.
#include "platform/render/utf8.hpp"

#include <gtest/gtest.h>

namespace zs::platform::render {
namespace {

TEST(Utf8, RoundTripsEveryLength)
{
    const std::u32string cps = U"aЖ数\U0001F600";
    std::string bytes;
    for (const char32_t c : cps) {
        AppendUtf8(bytes, c);
    }
    EXPECT_EQ(bytes, "a\xD0\x96\xE6\x95\xB0\xF0\x9F\x98\x80");
    EXPECT_EQ(DecodeUtf8(bytes), cps);
}

TEST(Utf8, MalformedInputIsReplaced)
{
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"\xFF", U"\uFFFD"},                      // never a lead byte
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xE6\x95", U"\uFFFD\uFFFD"},            // truncated at the end
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"a\x80z", U"a\uFFFDz"},                  // stray continuation byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
    }
}

TEST(Utf8, InvalidCodePointsEncodeAsReplacement)
{
    std::string out;
    AppendUtf8(out, 0xD800);
    AppendUtf8(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace zs::platform::render
