// When the rating prompt asks after a win.
#include <gtest/gtest.h>

#include "records/rate_data.hpp"

namespace Zelto::Sudoku {
namespace {

// Counts a win on `today` and shows the prompt when it asks, as the success screen does.
bool WinOn(RateData& rate, const Date& today)
{
    const FixedClock clock(today);
    rate.AddSuccess();
    if (!rate.NeedShowRateScene(clock)) return false;
    rate.SetRateTime(clock);
    return true;
}

TEST(RateData, TheThirdWinAsksFirst)
{
    RateData rate;
    EXPECT_FALSE(WinOn(rate, Date(2021, 3, 1)));
    EXPECT_FALSE(WinOn(rate, Date(2021, 3, 1)));
    EXPECT_TRUE(WinOn(rate, Date(2021, 3, 1)));
    EXPECT_EQ(rate.RateTime, Date(2021, 3, 1));
    EXPECT_EQ(rate.RateCount, 1);
}

TEST(RateData, LaterPromptsComeThreeDaysAfterTheLastAndStopAfterThree)
{
    RateData rate;
    rate.SuccessTime = 2;
    ASSERT_TRUE(WinOn(rate, Date(2021, 3, 1)));
    EXPECT_FALSE(WinOn(rate, Date(2021, 3, 3)));
    EXPECT_TRUE(WinOn(rate, Date(2021, 3, 4)));
    EXPECT_TRUE(WinOn(rate, Date(2021, 3, 30)));
    EXPECT_EQ(rate.RateCount, 3);
    EXPECT_FALSE(WinOn(rate, Date(2021, 6, 1)));
}

TEST(RateData, ARatingEndsTheAsking)
{
    RateData rate;
    rate.SuccessTime = 10;
    rate.HasRate = true;
    EXPECT_FALSE(WinOn(rate, Date(2021, 3, 1)));
}

}  // namespace
}  // namespace Zelto::Sudoku
