// Ctrl+V on the home screen: a refused text changes nothing and says why; an accepted one deals a
// free game of its difficulty, after a question when a free game is in progress; the shared text.
#include <gtest/gtest.h>

#include "play/ends/share_result.hpp"
#include "play/screen/play_scene.hpp"
#include "puzzle/grid.hpp"
#include "records/play/play_data.hpp"
#include "records/root/game_data.hpp"
#include "screens/home/puzzle_paste.hpp"
#include "services/analytics/analy_helper.hpp"
#include "services/device/platform_helper.hpp"
#include "tests/screens/support/game_run.hpp"
#include "tests/services/recording_analytics.hpp"

namespace Zelto::Sudoku {
namespace {

using testing::CountingStore;
using testing::GameRun;

// A complete 9x9 grid written row by row, with no cell left to fill.
constexpr const char* kSolved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// Thirty digits of the grid above, with dots for the empty cells.
constexpr const char* kDots = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

class PuzzlePasteTest : public ::testing::Test {
protected:
    PuzzlePasteTest()
    {
        testing::StoreRecord(store, testing::kReturningPlayer);
        run = std::make_unique<GameRun>(store);
        run->FinishLoading();
    }

    // Goes the player's way, through the clipboard and the key press, then gives the game a second
    // to open the next scene. A failed assertion here leaves only this helper, so the tests check
    // the top scene themselves.
    void Paste(const std::string& text)
    {
        ASSERT_TRUE(GameFrame::Common::PlatformHelper::Clipboard().SetText(text));
        zs::platform::KeyEvent v;
        v.key = zs::platform::Key::V;
        v.ctrl = true;
        run->Harness().KeyPress(v);
        run->Harness().Advance(1.0F);
    }
    // Writes the current game's table back as text, in the form a puzzle is pasted in, so that it
    // can be compared directly with the pasted string.
    static std::string Board()
    {
        Grid grid(PlayData::Instance().Side());
        for (const Sudo& cell : PlayData::Instance().resource_table) {
            grid.At(cell.row, cell.col) = cell.number;
        }
        return GridToText(grid);
    }

    // Declared before run, so it is built first and destroyed after the run that was made from it.
    CountingStore store;
    std::unique_ptr<GameRun> run;
};

TEST_F(PuzzlePasteTest, ARefusedPuzzleSaysWhyAndStoresNothing)
{
    // Three ways to be refused: 78 characters instead of 81, a board without a single digit, and a
    // grid that is already full.
    for (const std::string& text : {std::string(kSolved).substr(3), std::string(81, '.'), std::string(kSolved)}) {
        SCOPED_TRACE(text);
        Paste(text);
        EXPECT_EQ(run->TopScene(), "MessageBox");
        run->Harness().Back();  // OK
        run->Harness().Advance(0.6F);
        EXPECT_EQ(run->TopScene(), "MainScene");
    }
    // Counted over all three refusals, so not one of them may write the root record.
    EXPECT_EQ(store.RootWrites(), 0);
    EXPECT_EQ(PlayData::PlayInstance().gameState, GameState::Showing);
}

TEST_F(PuzzlePasteTest, AnAcceptedPuzzleStartsAsAFreeGameOfItsDifficulty)
{
    Paste(kDots);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    EXPECT_EQ(PlayData::Instance().difficulty, SudoDifficulty::Normal);
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing);
    // The dealt board has to hold the same digits in the same cells, not just a puzzle of equal
    // difficulty.
    EXPECT_EQ(Board(), std::string(kDots));
}

TEST_F(PuzzlePasteTest, AFreeGameInProgressIsReplacedOnlyWhenThePlayerSaysSo)
{
    Paste(kDots);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    run->Harness().Back();  // home; the game stays in progress
    run->Harness().Advance(1.0F);
    ASSERT_EQ(run->TopScene(), "MainScene");
    // The 36 characters make a 6x6 grid. The 0 stands for its one empty cell, where kDots uses a
    // dot.
    std::string six = "023456456123231564564231312645645312";
    Paste(six);
    ASSERT_EQ(run->TopScene(), "MessageBox");
    run->Harness().Back();  // Cancel keeps the game
    run->Harness().Advance(0.6F);
    EXPECT_EQ(run->TopScene(), "MainScene");
    // Still the difficulty of the first puzzle, which shows that the paste was dropped along with
    // the question.
    EXPECT_EQ(PlayData::PlayInstance().difficulty, SudoDifficulty::Normal);
}

// A given puzzle is a new game in the new-player funnel: its mode and first start, and the first
// game it replaces reported as given up.
TEST_F(PuzzlePasteTest, AGivenPuzzleSendsTheEventsOfANewGame)
{
    auto recorder = std::make_shared<GameFrame::Common::testing::RecordingAnalytics>();
    // Puts the recorder in place for this test only. The destructor takes it out again even when
    // an assertion ends the test early, so later tests don't report to it.
    struct Listening {
        explicit Listening(std::shared_ptr<GameFrame::Common::AnalyticsService> service)
        {
            GameFrame::Common::AnalyHelper::Instance().UseService(std::move(service));
            GameFrame::Common::AnalyHelper::Instance().InitFireBase();
        }
        ~Listening() { GameFrame::Common::AnalyHelper::Instance().UseService(nullptr); }
    } listening(recorder);
    // Set after loading, because the fixture starts from the record of a returning player, and
    // before the first paste, which should count as the first game.
    GameData::Instance().NewPlayer = true;
    GameData::Instance().PlayCount = 0;
    using Events = std::vector<std::string>;

    Paste(kDots);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    EXPECT_EQ(recorder->events, (Events{"gamemodle_medium_count", "playerfirststart"}));
    // Cleared so that the next comparison covers the second game alone.
    recorder->events.clear();

    run->Harness().Back();
    run->Harness().Advance(1.0F);
    Paste("023456456123231564564231312645645312");
    ASSERT_EQ(run->TopScene(), "MessageBox");
    ASSERT_TRUE(run->Harness().Tap("ButtonArea/OK/Image"));
    run->Harness().Advance(1.5F);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    // The whole list is compared, so order counts and a second playerfirststart would fail the
    // test.
    EXPECT_EQ(recorder->events, (Events{"gamemodle_fast_count", "level_1countfail"}));
}

TEST_F(PuzzlePasteTest, TheSharedTextNamesTheGameAndItsFiguresOnly)
{
    ResultFacts free;
    free.difficulty = SudoDifficulty::Hard;
    // 312 seconds are 5 * 60 + 12, shown as 05:12.
    free.seconds = 312;
    free.score = 1234;
    free.mistakes = 1;
    free.hints = 2;
    EXPECT_EQ(ShareText(free), "Zelto Sudoku — Hard\nTime 05:12 · Score 1234 · Mistakes 1 · Hints 2");
    ResultFacts daily = free;
    daily.difficulty = SudoDifficulty::Challenge;
    // For a daily challenge the text shows this day in place of a difficulty name; the year is
    // left out.
    daily.challenge_day = Date(2026, 12, 22);
    EXPECT_EQ(ShareText(daily),
              "Zelto Sudoku — Daily Challenge, December 22\nTime 05:12 · Score 1234 · Mistakes 1 · Hints 2");
    PlayData play;
    play.difficulty = SudoDifficulty::Challenge;
    play.trick = 65;
    play.real_error_number = 2;
    // The day comes from the argument and the mistakes from real_error_number.
    const ResultFacts read = FactsOf(play, Date(2026, 12, 20));
    ASSERT_TRUE(read.challenge_day.has_value());
    EXPECT_EQ(read.challenge_day->day, 20);
    EXPECT_EQ(read.mistakes, 2);
}

}  // namespace
}  // namespace Zelto::Sudoku
