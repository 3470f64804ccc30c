// The pause dialog: the game's figures, the rows the settings hide, the tips, and resuming.
#include <gtest/gtest.h>

#include "platform/view/image.hpp"
#include "play/ends/pause_scene.hpp"
#include "puzzle/sudoku_helper.hpp"
#include "records/plain/set_data.hpp"
#include "tests/play/ends/ends_screen_fixture.hpp"

namespace Zelto::Sudoku::testing {
namespace {

// Checks the pause dialog on its own and over a running game. OpenOver fills a record by hand and
// opens the dialog without a play screen, enough for texts, hidden rows and tips; the clock test
// opens a full game and uses the pause button. Both ways share the PlayData record, and the
// settings must be set before the dialog starts.
class PauseSceneTest : public EndsScreenTest {
protected:
    PauseScene& OpenOver(SudoDifficulty difficulty, float trick, int mistakes)
    {
        // Chooses the record that Instance() returns, so it has to come before the fields are
        // written. OnStart follows once they hold the figures to show.
        PlayData::SetInstance(difficulty);
        PlayData& play = PlayData::Instance();
        play.difficulty = difficulty;
        play.trick = trick;
        play.real_error_number = mistakes;
        PauseScene* pause = PauseScene::Show();
        EXPECT_NE(pause, nullptr);
        pause->OnStart();
        Advance(0.4F);
        return *pause;
    }
};

TEST_F(PauseSceneTest, ShowsDifficultyTimeAndMistakes)
{
    // 725.4 s are 12 minutes and 5.4 seconds, shown as 12:05 with the fraction dropped. A
    // challenge shows its difficulty as Easy.
    OpenOver(SudoDifficulty::Challenge, 725.4F, 2);
    EXPECT_EQ(TextAt("Back/Title"), "Paused");
    EXPECT_EQ(TextAt("InforArea/Difficulty/content"), "Easy");
    EXPECT_EQ(TextAt("InforArea/Time/title"), "Time");
    EXPECT_EQ(TextAt("InforArea/Time/content"), "12:05");
    EXPECT_EQ(TextAt("InforArea/Error/content"), "2/3");
    EXPECT_EQ(TextAt("ContinueButton/Image/Text"), "Resume");
}

TEST_F(PauseSceneTest, TheSettingsHideTheTimeAndTheMistakesRows)
{
    SetData::Instance().timer = false;
    SetData::Instance().current_show_error = false;
    OpenOver(SudoDifficulty::Hard, 10.0F, 1);
    EXPECT_TRUE(Shown("InforArea/Difficulty"));
    EXPECT_FALSE(Shown("InforArea/Time"));
    EXPECT_FALSE(Shown("InforArea/Error"));
}

TEST_F(PauseSceneTest, ToolTipsShowPictureTitleAndTextTheLastOnlyText)
{
    PauseScene& pause = OpenOver(SudoDifficulty::Normal, 0.0F, 0);
    pause.ShowTip(3);
    EXPECT_TRUE(Shown("ShowArea/Image"));
    EXPECT_EQ(Find("ShowArea/Image")->GetComponent<zs::platform::Image>()->Sprite(), "Sprites/playscene/btn_biji.png");
    EXPECT_EQ(TextAt("ShowArea/Title"), "Notes");
    pause.ShowTip(5);
    EXPECT_FALSE(Shown("ShowArea/Image"));
    EXPECT_FALSE(Shown("ShowArea/Title"));
    EXPECT_EQ(TextAt("ShowArea/Content"),
              "Look for rows, columns and boxes that are almost full: their missing numbers are the easiest to find.");
}

TEST_F(PauseSceneTest, ThePauseButtonStopsTheClockAndResumePlaysOn)
{
    ASSERT_NE(PlayBed::OpenNewGame(SudoDifficulty::Normal), nullptr);
    Advance(2.0F);
    Run("tap TopArea/PauseButton\nwait 0.5\n");
    ASSERT_EQ(TopClass(), "PauseScene");
    const float paused = PlayData::Instance().trick;
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Pause);
    EXPECT_EQ(TextAt("InforArea/Time/content"), SudokuHelper::ConvertTime(paused));
    Advance(3.0F);
    // Compared exactly, without a tolerance: a stopped clock must not move by even one frame in
    // these three seconds.
    EXPECT_EQ(PlayData::Instance().trick, paused) << "the clock stands while the dialog is open";
    Run("tap ContinueButton/Image\nwait 0.5\n");
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing);
    EXPECT_FALSE(OnStack("PauseScene"));
    const float resumed = PlayData::Instance().trick;
    // The tolerance equals the 0.5 s waited after the tap, during which the clock may already be
    // running again.
    EXPECT_NEAR(resumed, paused, 0.5F) << "it goes on from where it stood, not from nothing";
    Advance(1.0F);
    EXPECT_NEAR(PlayData::Instance().trick, resumed + 1.0F, 0.05F) << "the clock counts the seconds of play again";
}

TEST_F(PauseSceneTest, ResumeWithoutAPlayScreenOnlyCloses)
{
    OpenOver(SudoDifficulty::Easy, 5.0F, 0);
    // Kept to compare with afterwards, because without a play screen the button must close the
    // dialog and leave the state alone.
    const GameState before = PlayData::Instance().gameState;
    Run("tap ContinueButton/Image\nwait 0.5\n");
    EXPECT_FALSE(OnStack("PauseScene"));
    EXPECT_EQ(PlayData::Instance().gameState, before) << "no screen to play on: the record is left as it was";
}

}  // namespace
}  // namespace Zelto::Sudoku::testing
