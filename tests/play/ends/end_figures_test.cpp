// What the success screen and the pause dialog show, from the records: panels, best values that
// include this game, the rows the settings hide, times and tips.
#include <gtest/gtest.h>

#include "play/ends/end_figures.hpp"
#include "records/plain/set_data.hpp"
#include "records/play/play_data.hpp"
#include "records/statistics_data.hpp"

namespace Zelto::Sudoku {
namespace {

// Feeds hand-made games, statistics and settings to the functions that work out the displayed
// texts and compares the results, without opening a scene. Won builds a finished game, which the
// success tests both add to the statistics and pass to SuccessFiguresOf. The adding comes first,
// since the best values are expected to include the game itself. The pause tests fill a game and
// its settings field by field, and the tip test needs nothing but a tip number.
PlayData Won(SudoDifficulty difficulty, float trick, std::int32_t score)
{
    PlayData play;
    play.difficulty = difficulty;
    play.trick = trick;
    play.score = score;
    play.gameState = GameState::Success;
    return play;
}

// One row of the success table. `trick` is the playing time in seconds, and `name` becomes part of
// the test's name, so it must be unique and hold only letters, digits or underscores.
struct SuccessCase {
    const char* name;
    SudoDifficulty difficulty;
    std::vector<std::pair<float, std::int32_t>> earlier;  // earlier wins of the same difficulty
    float trick;
    std::int32_t score;
    SuccessFigures expected;
};

class SuccessFiguresTest : public ::testing::TestWithParam<SuccessCase> {};

TEST_P(SuccessFiguresTest, ShowTheGameAndTheBestsThatIncludeIt)
{
    const SuccessCase& c = GetParam();
    StatisticsData statistics;
    // An empty `earlier` adds nothing here, which leaves the game under test as the only win and
    // so as its own best.
    for (const auto& [trick, score] : c.earlier) {
        statistics.GetStatisc(c.difficulty).AddWin(Won(c.difficulty, trick, score));
    }
    const PlayData play = Won(c.difficulty, c.trick, c.score);
    statistics.GetStatisc(c.difficulty).AddWin(play);  // the win is recorded before the screen opens
    const SuccessFigures shown = SuccessFiguresOf(play, statistics);
    EXPECT_EQ(shown.challenge, c.expected.challenge);
    EXPECT_EQ(shown.score, c.expected.score);
    EXPECT_EQ(shown.best_score, c.expected.best_score);
    EXPECT_EQ(shown.time, c.expected.time);
    EXPECT_EQ(shown.best_time, c.expected.best_time);
}

// Times drop the fraction: 325.7 gives 5 * 60 + 25, so "05:25", and 95.9 gives "01:35", not
// "01:36". Best time is the smallest and best score the largest: after 200 s with 2100 points, a
// win of 410.2 s with 1200 points still shows "03:20" and "2100". A daily challenge leaves both
// score texts empty although scores were recorded, but keeps its times, here "02:05" with a best
// of "01:20".
INSTANTIATE_TEST_SUITE_P(Wins, SuccessFiguresTest,
                         ::testing::Values(SuccessCase{"FirstWinIsItsOwnBest",
                                                       SudoDifficulty::Normal,
                                                       {},
                                                       325.7F,
                                                       1460,
                                                       {false, "1460", "1460", "05:25", "05:25"}},
                                           SuccessCase{"SlowerLowerWinKeepsTheEarlierBests",
                                                       SudoDifficulty::Hard,
                                                       {{200.0F, 2100}},
                                                       410.2F,
                                                       1200,
                                                       {false, "1200", "2100", "06:50", "03:20"}},
                                           SuccessCase{"FasterHigherWinIsTheNewBest",
                                                       SudoDifficulty::Easy,
                                                       {{500.0F, 900}},
                                                       95.9F,
                                                       2010,
                                                       {false, "2010", "2010", "01:35", "01:35"}},
                                           SuccessCase{"DailyChallengeShowsNoScore",
                                                       SudoDifficulty::Challenge,
                                                       {{80.0F, 3000}},
                                                       125.0F,
                                                       1700,
                                                       {true, "", "", "02:05", "01:20"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameterised suite is registered as Wins/SuccessFiguresTest, so this plain TEST of the same
// name forms a separate suite and does not use the fixture class.
TEST(SuccessFiguresTest, BestsAreReadFromTheGamesOwnDifficulty)
{
    StatisticsData statistics;
    // The Easy win beats the Normal one in both values, 30 s against 90 s and 5000 points against
    // 1300. Bests mixed across difficulties would therefore show "5000" and "00:30" and fail
    // below.
    statistics.GetStatisc(SudoDifficulty::Easy).AddWin(Won(SudoDifficulty::Easy, 30.0F, 5000));
    const PlayData play = Won(SudoDifficulty::Normal, 90.0F, 1300);
    statistics.GetStatisc(SudoDifficulty::Normal).AddWin(play);
    const SuccessFigures shown = SuccessFiguresOf(play, statistics);
    EXPECT_EQ(shown.best_score, "1300");
    EXPECT_EQ(shown.best_time, "01:30");
}

// One row of the pause table. An expected `time` or `mistakes` of nullopt means that the row is
// hidden, which differs from a row showing "00:00" or "0/3".
struct PauseCase {
    const char* name;
    SudoDifficulty difficulty;
    float trick;
    std::int32_t real_errors;
    std::int32_t forgiven;
    bool timer;
    bool limit;
    std::string_view key;
    std::optional<std::string> time;
    std::optional<std::string> mistakes;
};

class PauseFiguresTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseFiguresTest, RowsFollowTheGameAndTheSettings)
{
    const PauseCase& c = GetParam();
    PlayData play;
    play.difficulty = c.difficulty;
    play.trick = c.trick;
    // The shown count is the real errors less the forgiven ones: 3 made and 1 forgiven read "2/3".
    play.real_error_number = c.real_errors;
    play.ad_save_error_number = c.forgiven;
    SetData settings;
    settings.timer = c.timer;
    settings.current_show_error = c.limit;
    const PauseFigures shown = PauseFiguresOf(play, settings);
    EXPECT_EQ(shown.difficulty_key, c.key);
    EXPECT_EQ(shown.time, c.time);
    EXPECT_EQ(shown.mistakes, c.mistakes);
}

// Minutes do not roll over into hours, so 3600 s reads "60:00", and 59.99 s is cut to "00:59". The
// difficulty keys differ from the enum names: Normal expects "Medium", and Challenge shares
// "Easy". Switching the timer off hides only the time, and switching the limit off hides only the
// mistakes, even with 4 errors made.
INSTANTIATE_TEST_SUITE_P(Games, PauseFiguresTest,
                         ::testing::Values(PauseCase{"TwelveMinutesFive", SudoDifficulty::Normal, 725.4F, 1, 0, true,
                                                     true, "Medium", "12:05", "1/3"},
                                           PauseCase{"AfterASecondChance", SudoDifficulty::Hard, 59.99F, 3, 1, true,
                                                     true, "Difficult", "00:59", "2/3"},
                                           PauseCase{"DailyChallengeIsNamedEasy", SudoDifficulty::Challenge, 0.0F, 0, 0,
                                                     true, true, "Easy", "00:00", "0/3"},
                                           PauseCase{"NoClockNoTimeRow", SudoDifficulty::Infant, 100.0F, 0, 0, false,
                                                     true, "Fast", std::nullopt, "0/3"},
                                           PauseCase{"NoLimitNoMistakesRow", SudoDifficulty::Special, 3600.0F, 4, 0,
                                                     true, false, "Expert", "60:00", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PauseTipTest, FourToolTipsHavePictureAndTitleTheFifthOnlyItsText)
{
    // Listed in tip order. Tips count from 1 and the array from 0, hence the `tip - 1` below.
    const std::string_view titles[] = {"Undo", "Erase", "Notes", "Hint"};
    for (int tip = 1; tip <= 4; ++tip) {
        const PauseTip shown = PauseTipOf(tip);
        EXPECT_FALSE(shown.picture.empty()) << tip;
        EXPECT_EQ(shown.title_key, titles[tip - 1]);
        EXPECT_EQ(shown.text_key, "Resume_tip" + std::to_string(tip));
    }
    const PauseTip last = PauseTipOf(5);
    EXPECT_TRUE(last.picture.empty());
    EXPECT_TRUE(last.title_key.empty());
    EXPECT_EQ(last.text_key, "Resume_tip5");
}

}  // namespace
}  // namespace Zelto::Sudoku
