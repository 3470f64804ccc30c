// Statistics: the counters of a difficulty, the memory of unfinished games and the week.
#include <gtest/gtest.h>

#include "records/play/play_data.hpp"
#include "records/statistics_data.hpp"

namespace Zelto::Sudoku {
namespace {

// Feeds finished games, losses and starts into the statistics and checks the resulting counters,
// averages and streaks. Won supplies a game with just a score, a playing time in trick and a
// number of mistakes, which AddWin turns into totals and bests. The StatisticsData tests then
// cover how entries are made and reset, and how the list of unfinished difficulties grows and is
// cleared. The week cases pair a stored Monday with a fixed clock and check that ResetWeek touches
// the weekly counters only.
PlayData Won(std::int32_t score, float trick, std::int32_t mistakes)
{
    PlayData play;
    play.score = score;
    play.trick = trick;
    play.real_error_number = mistakes;
    return play;
}

TEST(DifficultyStatisc, AWinCountsEverythingInOrder)
{
    DifficultyStatisc entry(SudoDifficulty::Hard);
    // The two games split the records: the first has the higher score, the second the shorter time
    // and no mistakes. Best score, best time and no_error_count therefore cannot all come from the
    // same game.
    entry.AddWin(Won(1500, 300.0f, 1));
    entry.AddWin(Won(1499, 250.0f, 0));
    EXPECT_EQ(entry.play_count, 2);
    EXPECT_EQ(entry.win_count, 2);
    EXPECT_EQ(entry.week_play_count, 2);
    EXPECT_EQ(entry.week_win_count, 2);
    EXPECT_EQ(entry.best_time, 250.0f);
    EXPECT_EQ(entry.total_time, 550.0f);
    EXPECT_EQ(entry.TimeAverage(), 275.0f);
    EXPECT_EQ(entry.best_score, 1500);
    EXPECT_EQ(entry.total_score, 2999);
    // The average is an integer and drops the fraction: 2999 / 2 is 1499.5, which gives 1499.
    EXPECT_EQ(entry.ScoreAverage(), 1499);
    EXPECT_EQ(entry.no_error_count, 1);
    EXPECT_EQ(entry.WinRate(), 1.0f);
}

TEST(DifficultyStatisc, ALossBreaksTheStreakButNotTheBest)
{
    DifficultyStatisc entry(SudoDifficulty::Easy);
    // Three wins bring both streak values to 3. The loss ends the current streak, so the win after
    // it counts as 1 while the best stays 3. Four wins in five games give the rate of 0.8.
    for (int i = 0; i < 3; ++i) entry.AddWin(Won(10, 100, 0));
    entry.AddFailed();
    entry.AddWin(Won(10, 100, 0));
    EXPECT_EQ(entry.win_streak, 1);
    EXPECT_EQ(entry.best_win_streak, 3);
    EXPECT_EQ(entry.play_count, 5);
    EXPECT_FLOAT_EQ(entry.WinRate(), 0.8f);
    EXPECT_FLOAT_EQ(entry.WeekRate(), 0.8f);
    // After the reset the week has no games, and the rate must be 0 instead of a division by zero.
    entry.ResetWeekData();
    EXPECT_EQ(entry.WeekRate(), 0.0f);
}

TEST(DifficultyStatisc, AveragesWithoutGamesAreZero)
{
    const DifficultyStatisc entry(SudoDifficulty::Normal);
    // With no games played, the divisor of all four results is zero, and they must come out as 0.
    EXPECT_EQ(entry.ScoreAverage(), 0);
    EXPECT_EQ(entry.TimeAverage(), 0.0f);
    EXPECT_EQ(entry.WinRate(), 0.0f);
    EXPECT_EQ(entry.WeekRate(), 0.0f);
}

TEST(DifficultyStatisc, StoredCountsAtTheLimitStayThere)
{
    DifficultyStatisc entry(SudoDifficulty::Normal);
    // This is the largest 32-bit signed value, so one more start would overflow.
    entry.start_count = 2147483647;
    // Only 647 points are left below the limit. Adding 5000 would pass it by 4353, so the total
    // stops at 2147483647.
    entry.total_score = 2147483000;
    entry.AddStart();
    entry.AddWin(Won(5000, 1, 0));
    EXPECT_EQ(entry.start_count, 2147483647);
    EXPECT_EQ(entry.total_score, 2147483647);
}

TEST(StatisticsData, EntriesAreMadeOnDemandAndResetToTheEnd)
{
    StatisticsData data;
    // GetStatisc returns the stored entry itself, so AddStart changes the list. The third call
    // finds the Easy entry again, which gives two entries and a start_count of 2.
    data.GetStatisc(SudoDifficulty::Easy).AddStart();
    data.GetStatisc(SudoDifficulty::Hard).AddStart();
    data.GetStatisc(SudoDifficulty::Easy).AddStart();
    ASSERT_EQ(data.statiscs.size(), 2u);
    EXPECT_EQ(data.statiscs[0].start_count, 2);

    // A reset removes the entry and appends an empty one, so the order Easy, Hard becomes Hard,
    // Easy. Code must not rely on an entry keeping its index.
    data.ResetStatisc(SudoDifficulty::Easy);
    data.ResetStatisc(SudoDifficulty::Special);  // made first, then replaced
    ASSERT_EQ(data.statiscs.size(), 3u);
    EXPECT_EQ(data.statiscs[0].difficulty, SudoDifficulty::Hard);
    EXPECT_EQ(data.statiscs[1].difficulty, SudoDifficulty::Easy);
    EXPECT_EQ(data.statiscs[1].start_count, 0);
    EXPECT_EQ(data.statiscs[2].difficulty, SudoDifficulty::Special);
}

TEST(StatisticsData, ThreeUnfinishedGamesReduceTheDifficultyUntilAWin)
{
    StatisticsData data;
    // The three unfinished games need not follow one another: Hard, Normal, Hard holds two of
    // Hard, and the fourth call brings the third.
    data.AddDifficulty(SudoDifficulty::Hard);
    data.AddDifficulty(SudoDifficulty::Normal);
    data.AddDifficulty(SudoDifficulty::Hard);
    EXPECT_FALSE(data.ReduceDifficulty(SudoDifficulty::Hard));
    data.AddDifficulty(SudoDifficulty::Hard);
    EXPECT_TRUE(data.ReduceDifficulty(SudoDifficulty::Hard));
    // One call takes out all three Hard entries and leaves Normal in place.
    data.RemoveDifficulty(SudoDifficulty::Hard);
    EXPECT_FALSE(data.ReduceDifficulty(SudoDifficulty::Hard));
    EXPECT_EQ(data.difficulties, std::vector<SudoDifficulty>{SudoDifficulty::Normal});
}

// One start of the program: the stored week, the time of the start and what ResetWeek should
// leave. An empty Date as the week means that no week was stored yet.
struct WeekCase {
    Date week;          // stored WeekData
    LocalDateTime now;  // the start
    Date expected_week;
    bool cleared;
};

class StatisticsWeek : public ::testing::TestWithParam<WeekCase> {};

TEST_P(StatisticsWeek, StartsANewWeekOnMondayMidnight)
{
    const WeekCase& c = GetParam();
    StatisticsData data;
    data.WeekData = c.week;
    // One loss and one win give both entries a play count of 1, in total and for the week, so the
    // same expectations fit both.
    data.GetStatisc(SudoDifficulty::Easy).AddFailed();
    data.GetStatisc(SudoDifficulty::Hard).AddWin(Won(10, 10, 0));
    data.ResetWeek(FixedClock(c.now));
    EXPECT_EQ(data.WeekData, c.expected_week);
    for (const DifficultyStatisc& entry : data.statiscs) {
        EXPECT_EQ(entry.week_play_count, c.cleared ? 0 : 1);
        // The total count stays at 1 even where the weekly one is cleared.
        EXPECT_EQ(entry.play_count, 1);
    }
}

// Saturday 2 January 2021 goes back five days, across the year end, and Thursday 1 April goes back
// three. The counters are cleared only when a stored week is replaced by a later one; a first
// start sets the week and keeps them.
INSTANTIATE_TEST_SUITE_P(Dates, StatisticsWeek,
                         ::testing::Values(
                             // A first start on Wednesday 10 March 2021 begins the week of Monday the 8th.
                             WeekCase{Date(), {Date(2021, 3, 10), 9, 0, 0}, Date(2021, 3, 8), false},
                             // A first start on a Monday begins that day.
                             WeekCase{Date(), {Date(2021, 3, 15), 0, 0, 0}, Date(2021, 3, 15), false},
                             // A first start on a Sunday goes back six days, across a month end.
                             WeekCase{Date(), {Date(2021, 3, 7), 12, 0, 0}, Date(2021, 3, 1), false},
                             WeekCase{Date(), {Date(2021, 1, 2), 12, 0, 0}, Date(2020, 12, 28), false},
                             // Sunday 23:59 is still the same week; Monday 00:30 is the next one.
                             WeekCase{Date(2021, 3, 8), {Date(2021, 3, 14), 23, 59, 0}, Date(2021, 3, 8), false},
                             WeekCase{Date(2021, 3, 8), {Date(2021, 3, 15), 0, 30, 0}, Date(2021, 3, 15), true},
                             // Weeks later: the Monday of the present week.
                             WeekCase{Date(2021, 3, 8), {Date(2021, 4, 1), 8, 0, 0}, Date(2021, 3, 29), true},
                             // A clock set back before the stored week changes nothing.
                             WeekCase{Date(2021, 3, 8), {Date(2021, 2, 1), 8, 0, 0}, Date(2021, 3, 8), false}));

}  // namespace
}  // namespace Zelto::Sudoku
