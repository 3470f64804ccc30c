// Culture formats: month-and-day, year-and-month, one-decimal numbers and weekday names in several cultures.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/device/culture.hpp"

namespace zs::platform::device {
namespace {

// Checks CultureFormat against text written out by hand, so a change in the locale data or the
// rounding shows up as a plain string difference. One parametrised test takes its rows from a
// table of cultures, and the plain tests cover number edge cases, the list of needed cultures and
// rejected input. Create has to succeed before a formatter can be asked for anything, which is why
// the tests assert Ok first. Dates come back as results that may hold an error, numbers and
// weekday names as plain text.
struct CultureCase {
    const char* culture;
    const char* monthDay;   // 2026-12-22
    const char* yearMonth;  // 2026-12 (Russian keeps \u202f, a narrow no-break space, before "г.")
    const char* rate;       // 22.25
    const char* sunday;     // the first column of the calendar
};

class CultureTest : public ::testing::TestWithParam<CultureCase> {};

TEST_P(CultureTest, WritesDatesAndDecimalsTheCultureWay)
{
    const CultureCase& c = GetParam();
    auto culture = CultureFormat::Create(c.culture);
    ASSERT_TRUE(culture.Ok()) << culture.GetError().message;
    EXPECT_EQ(culture.Value()->MonthDay(2026, 12, 22).Value(), c.monthDay);
    EXPECT_EQ(culture.Value()->YearMonth(2026, 12).Value(), c.yearMonth);
    // 22.25 is exact in binary, so it is a true tie: the expected 22.3 pins rounding half up,
    // where rounding to even would give 22.2.
    EXPECT_EQ(culture.Value()->OneDecimal(22.25), c.rate);
    EXPECT_EQ(culture.Value()->WeekdayShort(0), c.sunday);
    EXPECT_FALSE(culture.Value()->WeekdayShort(6).empty());
    // Weekdays run from 0, Sunday, to 6; an index past the end gives empty text, not an error.
    EXPECT_TRUE(culture.Value()->WeekdayShort(7).empty());
}

INSTANTIATE_TEST_SUITE_P(Cultures, CultureTest,
                         ::testing::Values(CultureCase{"en-US", "December 22", "December 2026", "22.3", "Sun"},
                                           CultureCase{"de-DE", "22. Dezember", "Dezember 2026", "22,3", "So"},
                                           CultureCase{"ja-JP", "12月22日", "2026年12月", "22.3", "日"},
                                           CultureCase{"ru-RU", "22 декабря", "декабрь 2026\u202fг.", "22,3", "вс"},
                                           CultureCase{"nl-NL", "22 december", "december 2026", "22,3", "zo"}),
                         [](const auto& info) {
                             // GoogleTest allows no hyphen in a parameter name, so "en-US" becomes
                             // "enUS".
                             std::string name = info.param.culture;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

TEST(CultureFormatTest, DecimalsAlwaysShowOneDigitAndNoGrouping)
{
    auto culture = CultureFormat::Create("en-US");
    ASSERT_TRUE(culture.Ok());
    // The reference points into the object that the result holds, so the result must stay in
    // scope.
    const CultureFormat& en = *culture.Value();
    EXPECT_EQ(en.OneDecimal(0), "0.0");
    EXPECT_EQ(en.OneDecimal(100), "100.0");
    EXPECT_EQ(en.OneDecimal(66.666666), "66.7");
    EXPECT_EQ(en.OneDecimal(12345.67), "12345.7");
    // Not-a-number is written as zero, so it never reaches the player as text.
    EXPECT_EQ(en.OneDecimal(std::numeric_limits<double>::quiet_NaN()), "0.0");
}

TEST(CultureFormatTest, EveryCultureTheGameAsksForHasData)
{
    // Each with the decimal mark its players read in the statistics' rates.
    const struct {
        const char* name;
        const char* rate;
    } cases[] = {{"zh-CN", "22.2"}, {"af-ZA", "22,2"}, {"fr-FR", "22,2"}, {"de-DE", "22,2"}, {"it-IT", "22,2"},
                 {"ja-JP", "22.2"}, {"tt-RU", "22,2"}, {"es-ES", "22,2"}, {"tr-TR", "22,2"}, {"en-US", "22.2"}};
    for (const auto& c : cases) {
        auto culture = CultureFormat::Create(c.name);
        ASSERT_TRUE(culture.Ok()) << c.name << ": " << culture.GetError().message;
        EXPECT_FALSE(culture.Value()->MonthDay(2026, 12, 22).Value().empty()) << c.name;
        EXPECT_EQ(culture.Value()->OneDecimal(22.2), c.rate) << c.name;
    }
}

TEST(CultureFormatTest, BadNamesAndDatesAreErrors)
{
    // The last name is well formed but names no known culture; it must fail too, not fall back to
    // another one.
    for (const char* name : {"", "e", "english-please", "en US", "12-US", "en-US;", "xx-YY"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CultureFormat::Create(name).Ok());
    }
    // An underscore is accepted in place of the hyphen.
    auto culture = CultureFormat::Create("en_US");
    ASSERT_TRUE(culture.Ok());
    EXPECT_EQ(culture.Value()->MonthDay(2026, 2, 30).Code(), Errc::InvalidArgument);
    EXPECT_EQ(culture.Value()->MonthDay(2026, 13, 1).Code(), Errc::InvalidArgument);
    EXPECT_EQ(culture.Value()->YearMonth(2026, 0).Code(), Errc::InvalidArgument);
    // 2028 is a leap year, so the day check must depend on the year.
    EXPECT_EQ(culture.Value()->MonthDay(2028, 2, 29).Value(), "February 29");
}

}  // namespace
}  // namespace zs::platform::device
