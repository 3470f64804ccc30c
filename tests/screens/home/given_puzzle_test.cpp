// A puzzle given on the command line: played as soon as a game can start (the tutorial's closing
// game on a first start, else at once from the home screen), asked about in its own words when a
// game is in progress, and never played again later.
#include <gtest/gtest.h>

#include "content/localization_helper.hpp"
#include "gameui/message_box.hpp"
#include "platform/view/text.hpp"
#include "puzzle/grid.hpp"
#include "records/play/play_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "tests/screens/support/game_run.hpp"
#include "tests/screens/support/game_steps.hpp"

namespace Zelto::Sudoku {
namespace {

using testing::CountingStore;
using testing::GameRun;
using testing::RunSettings;

constexpr const char* kDots = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

RunSettings Given()
{
    RunSettings settings;
    settings.puzzle = kDots;
    return settings;
}

std::string Board()
{
    Grid grid(PlayData::Instance().Side());
    for (const Sudo& cell : PlayData::Instance().resource_table) {
        grid.At(cell.row, cell.col) = cell.number;
    }
    return GridToText(grid);
}

// The tutorial's four taps and its start button, as a newcomer makes them.
void WalkTutorial(GameRun& run)
{
    auto& h = run.Harness();
    ASSERT_TRUE(h.Tap("Sudo/Area_5/Cell_4"));
    h.Advance(2.2F);
    for (const char* key : {"Number/8", "Number/4", "Number/6"}) {
        ASSERT_TRUE(h.Tap(key)) << key;
        h.Advance(key[7] == '6' ? 3.2F : 2.6F);
    }
    ASSERT_TRUE(h.Tap("PlayArea/StartButton"));
    h.Advance(2.0F);
}

TEST(GivenPuzzle, OnAFirstStartItIsTheTutorialsClosingGameAndIsNotPlayedAgainFromHome)
{
    CountingStore store;
    GameRun run(store, Given());
    run.FinishLoading();
    ASSERT_EQ(run.TopScene(), "GuideScene");
    WalkTutorial(run);
    ASSERT_EQ(run.TopScene(), "PlayScene");
    EXPECT_EQ(Board(), kDots);
    EXPECT_EQ(PlayData::Instance().difficulty, SudoDifficulty::Normal);

    run.Harness().Back();  // home; the given game stays in progress
    run.Harness().Advance(2.0F);
    EXPECT_EQ(run.TopScene(), "MainScene");  // no question, no second start
    run.Harness().Advance(3.0F);
    EXPECT_EQ(run.TopScene(), "MainScene");
}

TEST(GivenPuzzle, AReturningPlayerWithoutAGameInProgressPlaysItAtOnce)
{
    CountingStore store;
    testing::StoreRecord(store, testing::kReturningPlayer);
    GameRun run(store, Given());
    run.FinishLoading();
    run.Harness().Advance(1.0F);
    ASSERT_EQ(run.TopScene(), "PlayScene");
    EXPECT_EQ(Board(), kDots);
}

TEST(GivenPuzzle, AGameInProgressIsReplacedOnlyAfterAQuestionAboutTheGivenPuzzle)
{
    CountingStore store;
    testing::StoreRecord(store, testing::kReturningPlayer);
    {
        GameRun first(store);
        first.FinishLoading();
        testing::StartEasyGame(first);
    }
    GameRun run(store, Given());
    run.FinishLoading();
    run.Harness().Advance(1.0F);
    ASSERT_EQ(run.TopScene(), "MessageBox");
    EXPECT_EQ(testing::MessageBoxText(), GameFrame::Common::LocalizationHelper::Text("Import_ReplaceGiven"));
    EXPECT_NE(testing::MessageBoxText().find("given"), std::string::npos);
    run.Harness().Back();  // Cancel keeps the game in progress
    run.Harness().Advance(1.0F);
    EXPECT_EQ(run.TopScene(), "MainScene");
    EXPECT_EQ(PlayData::PlayInstance().difficulty, SudoDifficulty::Easy);
    run.Harness().Advance(2.0F);
    EXPECT_EQ(run.TopScene(), "MainScene");  // asked once only
}

}  // namespace
}  // namespace Zelto::Sudoku
