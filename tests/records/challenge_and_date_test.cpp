// Calendar dates and the daily-challenge records.
#include <gtest/gtest.h>

#include "records/challenge_data.hpp"
#include "records/plain/date.hpp"
#include "records/root/game_data.hpp"
#include "tests/records/record_store_fixture.hpp"

namespace Zelto::Sudoku {
namespace {

TEST(Date, ComparesByYearThenMonthThenDay)
{
    // Month and day both point the other way here (12 > 1, 31 > 1), so the line holds only if the
    // year is compared first.
    EXPECT_TRUE(Date(2020, 12, 31) < Date(2021, 1, 1));
    EXPECT_TRUE(Date(2021, 1, 1) > Date(2020, 12, 31));
    EXPECT_TRUE(Date(2021, 2, 28) < Date(2021, 3, 1));
    EXPECT_EQ(Date(2021, 3, 14), Date(2021, 3, 14));
    EXPECT_NE(Date(2021, 3, 14), Date(2021, 3, 15));
    EXPECT_TRUE(Date().IsUnset());
}

TEST(Date, SubtractionCountsCalendarDays)
{
    struct Case {
        Date b, c;
        std::int32_t days;
    };
    // From 28 February to 1 March 2020 is 2 days because the 29th lies between. 1900-03-01 to
    // 2000-03-01 is 100 * 365 = 36500 days plus 25 leap days, 1904 to 2000, which gives 36525.
    // Month 13 of 2021 counts as January 2022, hence 0, and the last difference is far beyond 32
    // bits and stops at 2147483647.
    for (const Case& k :
         {Case{Date(2021, 3, 1), Date(2021, 2, 27), 2}, Case{Date(2021, 2, 27), Date(2021, 3, 1), -2},
          Case{Date(2020, 3, 1), Date(2020, 2, 28), 2}, Case{Date(2021, 1, 1), Date(2020, 1, 1), 366},
          Case{Date(2000, 3, 1), Date(1900, 3, 1), 36525}, Case{Date(2021, 3, 14), Date(2021, 3, 14), 0},
          // Values no calendar has still count on without failing.
          Case{Date(2021, 13, 1), Date(2022, 1, 1), 0},
          Case{Date(2147483647, 2147483647, 2147483647), Date(-2147483647 - 1, 0, 0), 2147483647}}) {
        EXPECT_EQ(k.b - k.c, k.days) << k.b.year << "-" << k.b.month << "-" << k.b.day;
    }
}

TEST(Date, DaysOfTheWeek)
{
    // Numbering starts with Sunday as 0. The 1969 date lies before the Unix epoch, where a day
    // count from 1970 is negative, so a plain remainder could come out below zero instead of 3.
    EXPECT_EQ(DayOfWeek(Date(2021, 3, 8)), 1);   // Monday
    EXPECT_EQ(DayOfWeek(Date(2021, 3, 14)), 0);  // Sunday
    EXPECT_EQ(DayOfWeek(Date(1969, 12, 31)), 3);
    EXPECT_EQ(AddDays(Date(2021, 3, 1), -1), Date(2021, 2, 28));
    EXPECT_EQ(AddDays(Date(2024, 2, 28), 1), Date(2024, 2, 29));
}

TEST(ChallengeData, SettingTheSameDayTwiceMakesOneRecord)
{
    ChallengeData data;
    EXPECT_EQ(data.CurrentChallenge(), nullptr);
    data.SetCurrentChallenge(Date(2021, 3, 10));
    data.SetCurrentChallenge(Date(2021, 3, 10));
    ASSERT_EQ(data.challenge_list.size(), 1u);
    ASSERT_NE(data.CurrentChallenge(), nullptr);
    EXPECT_EQ(data.CurrentChallenge()->challenge_date, Date(2021, 3, 10));
    EXPECT_EQ(data.CurrentChallenge()->playData.gameState, GameState::Showing);
    EXPECT_TRUE(data.ContainsChallenge(Date(2021, 3, 10)));
    EXPECT_FALSE(data.ContainsChallenge(Date(2021, 3, 11)));
}

TEST(ChallengeData, TheCalendarFillsTheMonthOfTheFirstStartUpToToday)
{
    ChallengeData data;
    data.SetCurrentChallenge(Date(2021, 3, 10));
    data.challenge_list[0].playData.gameState = GameState::Success;
    // Today comes first and the first start second. The calendar needs 1 to 10 March; the 10th
    // already has a record, so nine are added and the list holds ten.
    data.AddCalendarDays(Date(2021, 3, 10), Date(2021, 3, 10));
    ASSERT_EQ(data.challenge_list.size(), 10u);
    EXPECT_EQ(data.challenge_list[0].playData.gameState, GameState::Success);  // existing records stay
    for (int day = 1; day <= 10; ++day) EXPECT_TRUE(data.ContainsChallenge(Date(2021, 3, day)));
    EXPECT_FALSE(data.ContainsChallenge(Date(2021, 3, 11)));

    // The range begins with the whole month of the first start, not its day: 31 days of March and
    // 2 of April make 33.
    data.AddCalendarDays(Date(2021, 4, 2), Date(2021, 3, 10));
    EXPECT_EQ(data.challenge_list.size(), 33u);
}

TEST(ChallengeData, WithTheClockSetBackOnlyTheCurrentMonthUpToTodayIsMade)
{
    ChallengeData data;
    // Today, 3 February, is earlier than the first start on 10 March. Counting from March would
    // give an empty range, so the current month is used instead and 1 to 3 February are made.
    data.AddCalendarDays(Date(2021, 2, 3), Date(2021, 3, 10));
    EXPECT_EQ(data.challenge_list.size(), 3u);
    EXPECT_TRUE(data.ContainsChallenge(Date(2021, 2, 1)));
    EXPECT_FALSE(data.ContainsChallenge(Date(2021, 3, 1)));
}

using ChallengeRecordTest = Testing::RecordStoreTest;

TEST_F(ChallengeRecordTest, SetInstanceChoosesTheDaysGameForChallenges)
{
    ChallengeData::Instance().SetCurrentChallenge(Date(2021, 3, 10));
    PlayData::SetInstance(SudoDifficulty::Challenge);
    // Addresses are compared, not values: play must change the stored record of the day, and a
    // copy would lose it at the next save.
    EXPECT_EQ(&PlayData::Instance(), &ChallengeData::Instance().CurrentChallenge()->playData);
    EXPECT_EQ(GameData::Instance().last_difficulty, SudoDifficulty::Challenge);
    PlayData::SetInstance(SudoDifficulty::Hard);
    EXPECT_EQ(&PlayData::Instance(), &GameData::Instance().currentPlayData);
    EXPECT_EQ(GameData::Instance().last_difficulty, SudoDifficulty::Hard);
}

TEST_F(ChallengeRecordTest, TheChallengeRecordIsMadeWhenTheCurrentDayHasNone)
{
    // Setting the date directly skips SetCurrentChallenge, so no record exists yet and
    // ChallengeInstance has to add one before it can return a reference.
    ChallengeData::Instance().current_chanllenge_date = Date(2021, 3, 10);
    PlayData& day = PlayData::ChallengeInstance();
    EXPECT_EQ(&day, &ChallengeData::Instance().CurrentChallenge()->playData);
    EXPECT_EQ(ChallengeData::Instance().challenge_list.size(), 1u);
}

}  // namespace
}  // namespace Zelto::Sudoku
