// Keys alone reach the game's screens: the focus order of the home screen, the difficulty choice,
// the play screen's rows and the dialogs, and Enter pressing what the ring is on.
#include <gtest/gtest.h>

#include "gameui/message_box.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "scenes/keyboard_focus.hpp"
#include "tests/screens/support/game_run.hpp"

namespace Zelto::Sudoku {
namespace {

using GameFrame::UIs::KeyboardFocus;
using testing::CountingStore;
using testing::GameRun;
using testing::kReturningPlayer;
using testing::StoreRecord;

class KeyboardReachTest : public ::testing::Test {
protected:
    KeyboardReachTest()
    {
        StoreRecord(store, kReturningPlayer);
        run = std::make_unique<GameRun>(store);
        run->FinishLoading();
        PlayScene::SetDealSeed(7);
    }
    ~KeyboardReachTest() override { PlayScene::SetDealSeed(std::nullopt); }

    void Key(zs::platform::Key key, bool shift = false, float settle = 0.1F)
    {
        zs::platform::KeyEvent down;
        down.key = key;
        down.shift = shift;
        run->Harness().KeyPress(down);
        run->Harness().Advance(settle);
    }

    // The path of each reachable button below the screen's root element.
    static std::vector<std::string> Order()
    {
        std::vector<std::string> paths;
        for (const zs::platform::Button* b : KeyboardFocus::Instance().Focusables()) {
            paths.push_back(PathOf(*b));
        }
        return paths;
    }

    // Tabs until the focused button's path ends in `suffix` (at most once round the screen).
    bool TabTo(const std::string& suffix)
    {
        const std::size_t n = Order().size();
        for (std::size_t i = 0; i <= n; ++i) {
            Key(zs::platform::Key::Tab);
            if (FocusedPath().ends_with(suffix)) {
                return true;
            }
        }
        return false;
    }
    static std::string FocusedPath()
    {
        const zs::platform::Button* b = KeyboardFocus::Instance().Focused();
        return b != nullptr ? PathOf(*b) : std::string();
    }
    static std::string PathOf(const zs::platform::Button& b)
    {
        std::string path;
        for (const zs::platform::Element* e = &b.GetElement();
             e != nullptr && e->GetComponent<GameFrame::Scenes::BaseScene>() == nullptr; e = e->Parent()) {
            path = path.empty() ? e->Name() : e->Name() + "/" + path;
        }
        return path;
    }

    CountingStore store;
    std::unique_ptr<GameRun> run;
};

using Paths = std::vector<std::string>;

TEST_F(KeyboardReachTest, TheHomeScreenTheDifficultyChoiceAndThePlayScreenReadInOrder)
{
    EXPECT_EQ(Order(), (Paths{"Root/Home/SetButton", "Root/Home/ChanllengeArea", "Root/Home/ChanllengeArea/Button",
                              "Root/Home/GameState/New/Image", "Root/BottomArea/Home", "Root/BottomArea/Challenge",
                              "Root/BottomArea/Statistics"}));
    ASSERT_TRUE(TabTo("GameState/New/Image"));
    Key(zs::platform::Key::Enter, false, 0.8F);
    ASSERT_EQ(run->TopScene(), "DifficultyScene");
    EXPECT_EQ(Order(), (Paths{"Root/BackArea/ChooseArea/Infant", "Root/BackArea/ChooseArea/Easy",
                              "Root/BackArea/ChooseArea/Normal", "Root/BackArea/ChooseArea/Hard",
                              "Root/BackArea/ChooseArea/Special"}));
    // The choice opened with its first row focused, since the ring was showing; Down walks the column.
    EXPECT_EQ(FocusedPath(), "Root/BackArea/ChooseArea/Infant");
    Key(zs::platform::Key::Down);
    Key(zs::platform::Key::Down);
    EXPECT_EQ(FocusedPath(), "Root/BackArea/ChooseArea/Normal");
    Key(zs::platform::Key::Enter, false, 2.5F);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    EXPECT_EQ(PlayData::PlayInstance().difficulty, SudoDifficulty::Normal);
    // The board's cells are played by the arrows and digits, so Tab passes them by; the house
    // banner under the game is a button like the others.
    EXPECT_EQ(Order(),
              (Paths{"Root/TopArea/CloseButton", "Root/TopArea/ThemeButton", "Root/TopArea/PauseButton",
                     "Root/TopArea/SetButton", "Root/PlayArea/Functions/Undo", "Root/PlayArea/Functions/Wipe",
                     "Root/PlayArea/Functions/Pencil/Button", "Root/PlayArea/Functions/Hint/Button", "Root/Banner"}));
}

TEST_F(KeyboardReachTest, OnThePlayScreenTheArrowsStayOnTheBoardAndTheToolRowTakesEnter)
{
    ASSERT_TRUE(TabTo("GameState/New/Image"));
    Key(zs::platform::Key::Enter, false, 0.8F);
    ASSERT_TRUE(TabTo("Normal"));
    Key(zs::platform::Key::Enter, false, 2.5F);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    ASSERT_TRUE(TabTo("Functions/Pencil/Button"));
    Key(zs::platform::Key::Right);  // the board's: the focus stays on Notes
    EXPECT_EQ(FocusedPath(), "Root/PlayArea/Functions/Pencil/Button");
    auto* play = dynamic_cast<PlayScene*>(GameFrame::Scenes::MySceneManager::Instance().TopScene());
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->Rules(), nullptr);
    EXPECT_FALSE(play->Rules()->note_mode());
    Key(zs::platform::Key::Enter, false, 0.6F);
    EXPECT_TRUE(play->Rules()->note_mode());
}

TEST_F(KeyboardReachTest, ThePauseDialogTakesTheFocusAndEnterResumes)
{
    ASSERT_TRUE(TabTo("GameState/New/Image"));
    Key(zs::platform::Key::Enter, false, 0.8F);
    ASSERT_TRUE(TabTo("Normal"));
    Key(zs::platform::Key::Enter, false, 2.5F);
    ASSERT_TRUE(TabTo("TopArea/PauseButton"));
    Key(zs::platform::Key::Enter, false, 0.8F);
    ASSERT_EQ(run->TopScene(), "PauseScene");
    EXPECT_EQ(Order(), (Paths{"Root/Back/ContinueButton/Image"}));
    EXPECT_EQ(FocusedPath(), "Root/Back/ContinueButton/Image");
    Key(zs::platform::Key::Enter, false, 0.8F);
    EXPECT_EQ(run->TopScene(), "PlayScene");
    EXPECT_EQ(PlayData::PlayInstance().gameState, GameState::Playing);
}

TEST_F(KeyboardReachTest, AQuestionReadsItsAnswersFromTheLeftAndEnterGivesTheFocusedOne)
{
    std::vector<bool> answers;
    Key(zs::platform::Key::Tab);  // the keyboard is in use before the question comes
    auto* box = MessageBox::Show();
    ASSERT_NE(box, nullptr);
    box->OnStart("", "Quit_infor", "Quit", "Cancle_Button", [&](bool yes) { answers.push_back(yes); });
    run->Harness().Advance(0.8F);
    ASSERT_EQ(run->TopScene(), "MessageBox");
    EXPECT_EQ(Order(), (Paths{"Root/Back/ButtonArea/Cancel/Image", "Root/Back/ButtonArea/OK/Image"}));
    EXPECT_EQ(FocusedPath(), "Root/Back/ButtonArea/Cancel/Image");  // the harmless answer first
    Key(zs::platform::Key::Right);
    Key(zs::platform::Key::Enter, false, 0.8F);
    EXPECT_EQ(run->TopScene(), "MainScene");
    EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
}  // namespace Zelto::Sudoku
