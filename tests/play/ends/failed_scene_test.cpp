// The failed dialog over a game that reached the mistake limit: the second chance with no video,
// with a video that pays nothing and with one that pays out; and the way to a new game.
#include <gtest/gtest.h>

#include <optional>

#include "core/services_seam.hpp"
#include "play/ends/failed_scene.hpp"
#include "play/ends/second_chance.hpp"
#include "tests/play/ends/ends_screen_fixture.hpp"

namespace Zelto::Sudoku::testing {
namespace {

class FailedSceneTest : public EndsScreenTest {
protected:
    void SetUp() override
    {
        EndsScreenTest::SetUp();
        ASSERT_NE(PlayBed::OpenNewGame(SudoDifficulty::Normal), nullptr);
        Advance(1.5F);
        const PlayData& play = PlayData::Instance();
        // The three numbers differ from each other and from the answer, so each key is a fresh
        // mistake in the same cell. With answer 7 on a board of side 9 they are 8, 9 and 1.
        for (int k = 1; k <= 3; ++k) {
            Run("key " + std::to_string(EndsBed::Wrong(play, k)) + "\nwait 0.3\n");
        }
        Advance(0.6F);
    }
    void TearDown() override
    {
        // The installed function captures this fixture, so it has to be dropped before the fixture
        // is destroyed; a later call would otherwise write to a dead object.
        SetSecondChanceVideo({});
        GameFrame::Common::ServicesSeam::Install({});
        EndsScreenTest::TearDown();
    }
    // A video service that is ready and keeps the closing call for the test to answer.
    void InstallVideo()
    {
        GameFrame::Common::PendingServiceHooks hooks;
        hooks.rewardedVideoReady = [] { return true; };
        GameFrame::Common::ServicesSeam::Install(std::move(hooks));
        // Returns true at once but leaves the outcome open, which lets a test look at the dialog
        // or wait before it answers through `pending`.
        SetSecondChanceVideo([this](VideoClosed closed) {
            ++shown;
            pending = std::move(closed);
            return true;
        });
    }
    void TapSecondChance() { Run("tap ButtonArea/AdButton/ButtonImage\nwait 0.2\n"); }

    int shown = 0;
    VideoClosed pending;
};

TEST_F(FailedSceneTest, TheThirdMistakeOpensTheDialogOverTheStoppedGame)
{
    EXPECT_EQ(TopClass(), "FailedScene");
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Failed);
    EXPECT_EQ(TextAt("Back/Title"), "Game Over");
    EXPECT_EQ(TextAt("ButtonArea/AdButton/Text"), "Second Chance <img=ad>");
    EXPECT_EQ(TextAt("ButtonArea/NewGame/Text"), "New Game");
}

TEST_F(FailedSceneTest, WithoutAVideoTheSecondChanceLeavesTheGameFailedAndTheDialogOpen)
{
    TapSecondChance();
    Advance(0.5F);
    EXPECT_EQ(TopClass(), "FailedScene");
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Failed);
    EXPECT_EQ(PlayData::Instance().ad_save_error_number, 0);
}

TEST_F(FailedSceneTest, AVideoClosedWithoutTheRewardChangesNothingAndMayBeTriedAgain)
{
    InstallVideo();
    TapSecondChance();
    ASSERT_TRUE(pending);
    pending(false);
    Advance(0.5F);
    EXPECT_EQ(TopClass(), "FailedScene");
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Failed);
    TapSecondChance();
    // A count of 2 proves that the second tap reached the video again, so the unrewarded first one
    // did not use up the chance.
    EXPECT_EQ(shown, 2);
}

TEST_F(FailedSceneTest, APaidOutVideoForgivesOneMistakeTakesTheEntryBackAndTheNextMistakeFailsAgain)
{
    InstallVideo();
    TapSecondChance();
    ASSERT_TRUE(pending);
    pending(true);
    Advance(0.5F);
    const PlayData& play = PlayData::Instance();
    EXPECT_FALSE(OnStack("FailedScene"));
    EXPECT_EQ(play.gameState, GameState::Playing);
    EXPECT_EQ(play.ad_save_error_number, 1) << "counted once, not by the dialog and the revive both";
    // Three real mistakes less one forgiven leaves 2, one below the limit.
    EXPECT_EQ(play.CountedMistakes(), 2);
    const auto gap = EndsBed::SelectedGap(play);
    ASSERT_TRUE(gap);
    EXPECT_EQ(play.GetFullPlayingTable().At(gap->row, gap->col), EndsBed::Wrong(play, 2))
        << "the entry that reached the limit was taken back, the one before it shows again";

    // One more wrong entry takes the counted mistakes from 2 back to 3, so the dialog must open
    // again.
    Run("key " + std::to_string(EndsBed::Wrong(play, 1)) + "\nwait 0.8\n");
    EXPECT_EQ(TopClass(), "FailedScene");
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Failed);
}

TEST_F(FailedSceneTest, NewGameChoosesADifficultyThenClosesTheDialogAndTheOldGame)
{
    PlayScene* old = PlayScene::Instance();
    ASSERT_NE(old, nullptr);
    // The id is kept because the old scene is destroyed below and its pointer must not be used
    // after that. The id also tells the two games apart, since the top class is PlayScene for
    // either of them.
    const auto oldId = old->Id();
    Run("tap ButtonArea/NewGame/ButtonImage\nwait 0.5\n");
    EXPECT_EQ(TopClass(), "DifficultyScene");
    Run("tap ChooseArea/Easy\nwait 1.0\n");
    EXPECT_FALSE(OnStack("FailedScene"));
    EXPECT_FALSE(World().IsAlive(oldId));
    EXPECT_EQ(TopClass(), "PlayScene");
    EXPECT_EQ(PlayData::Instance().difficulty, SudoDifficulty::Easy);
    EXPECT_EQ(GameData::Instance().statisticsData.GetStatisc(SudoDifficulty::Normal).play_count, 1)
        << "the failed game is counted as lost when the next one is dealt";
}

TEST_F(FailedSceneTest, TheBackKeyLeadsOneStepBackAndTheSheetLeadsHome)
{
    Run("back\nwait 0.6\n");
    ASSERT_EQ(TopClass(), "DifficultyScene") << "the dialog's back key is its New Game";
    Run("back\nwait 0.6\n");
    EXPECT_EQ(TopClass(), "FailedScene") << "the sheet's back key closes only the sheet";
    Run("back\nwait 0.6\n");
    ASSERT_EQ(TopClass(), "DifficultyScene");
    // The picture and the text check come before the tap, because the tap on Home leaves the
    // sheet.
    Run("shot screens/ends_failed_difficulty_sheet.png\nexpect BackArea/ChooseArea/Home/Text text \"Home\"\n"
        "tap BackArea/ChooseArea/Home\nwait 1\n");
    EXPECT_EQ(TopClass(), "MainScene");
    EXPECT_FALSE(OnStack("PlayScene"));
    EXPECT_FALSE(OnStack("FailedScene"));
}

}  // namespace
}  // namespace Zelto::Sudoku::testing
