// Every stop Tab reaches on the game's screens shows: the button lies on the screen and inside
// the areas that clip it, and its ring is whole, inside the window and drawn above everything else.
// Pictures of every stop land in <build>/screens/focus/.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/render/recording_renderer.hpp"
#include "platform/view/canvas_walk.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "scenes/focus_reach.hpp"
#include "scenes/keyboard_focus.hpp"
#include "tests/screens/support/game_run.hpp"
#include "tests/screens/support/game_steps.hpp"
#include "tests/screens/support/screen_rects.hpp"

namespace Zelto::Sudoku {
namespace {

namespace fs = std::filesystem;
namespace zp = zs::platform;
using GameFrame::UIs::KeyboardFocus;
using GameFrame::UIs::ScreenRectOf;
using testing::CountingStore;
using testing::GameRun;
using testing::kLayoutSlack;
using testing::PathOf;
using testing::WithinPixels;

// A test builds its run with Start, moves between screens with Tap and Key, and calls
// WalkEveryStop on each screen, which hands every newly reached stop to CheckStop.
class FocusStopsTest : public ::testing::Test {
protected:
    // A fixed seed deals the same puzzle on every run, so the stops and their pictures can be
    // compared.
    FocusStopsTest() { PlayScene::SetDealSeed(7); }
    // The seed is static and outlives the fixture; without this reset, later tests in the same
    // process would be dealt from it too.
    ~FocusStopsTest() override { PlayScene::SetDealSeed(std::nullopt); }

    void Key(zp::Key key, float settle = 0.3F)
    {
        zp::KeyEvent down;
        down.key = key;
        run->Harness().KeyPress(down);
        run->Harness().Advance(settle);
    }

    // Tabs round the top screen until every stop it had has been seen (the order may change as
    // lists scroll their stops into view), checking each stop as the player sees it.
    void WalkEveryStop(const std::string& screen)
    {
        SCOPED_TRACE(screen);
        // Taken once, before the first Tab: this list is what the walk has to cover, even if the
        // order changes on the way.
        const auto stops = KeyboardFocus::Instance().Focusables();
        ASSERT_FALSE(stops.empty());
        std::set<const zp::Button*> unseen(stops.begin(), stops.end());
        fs::create_directories(Shots());
        // Three rounds are the limit, so 10 stops allow at most 30 steps. The walk ends early once
        // all are seen, and a stop that Tab cannot reach ends in the failure below instead of an
        // endless loop.
        for (std::size_t i = 0; i < 3 * stops.size() && !unseen.empty(); ++i) {
            // If the ring already shows, the first step checks the stop it is on before Tab moves
            // away from it.
            if (i > 0 || !KeyboardFocus::Instance().RingShown()) {
                Key(zp::Key::Tab);
            }
            const zp::Button* focused = KeyboardFocus::Instance().Focused();
            ASSERT_NE(focused, nullptr);
            // erase gives 1 only the first time a stop is met, so each is checked and pictured
            // once. The step number in the picture's name can therefore have gaps.
            if (unseen.erase(focused) == 1) {
                CheckStop(*focused);
                ASSERT_TRUE(run->Harness().Screenshot(Shots() / (screen + "_" + std::to_string(i) + ".png")));
            }
        }
        EXPECT_TRUE(unseen.empty()) << unseen.size() << " stops never reached by Tab";
    }

    void CheckStop(const zp::Button& button)
    {
        SCOPED_TRACE(PathOf(button.GetElement()));
        const zp::Vec2 size = run->Harness().Size();
        const zp::RectF screen{0, 0, size.x, size.y};
        const zp::RectF rect = ScreenRectOf(button.GetElement());
        EXPECT_TRUE(WithinPixels(rect, screen)) << "the button runs off the screen";
        // Starts at the parent, since only ancestors can cut the button, and goes up to the root
        // because clipping areas can be nested.
        for (const zp::Element* e = button.GetElement().Parent(); e != nullptr; e = e->Parent()) {
            if (zp::ClipsChildren(*e)) {
                EXPECT_TRUE(WithinPixels(rect, ScreenRectOf(*e))) << "the button is cut by " << PathOf(*e);
            }
        }

        // Draws the world once more into a list of calls, whose order tells what lies above what.
        // Measuring is left to the run's own renderer so that sizes match the real picture.
        zp::render::RecordingRenderer drawn(size);
        drawn.MeasureWith(&run->Harness().Renderer());
        run->World().Draw(drawn);
        const auto& calls = drawn.Calls();
        // calls.size() stands for no ring found yet. A second ring fails the comparison in the
        // loop, and the ASSERT after it guards the indexing.
        std::size_t at = calls.size();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].kind == zp::render::DrawKind::Ring) {
                EXPECT_EQ(at, calls.size()) << "a second ring";
                at = i;
            }
        }
        ASSERT_LT(at, calls.size()) << "no ring drawn";
        const zp::render::DrawCall& ring = calls[at];
        EXPECT_TRUE(WithinPixels(ring.rect, screen)) << "the ring runs off the screen";
        EXPECT_TRUE(!ring.clipped || WithinPixels(ring.rect, ring.clip)) << "the ring is cut";
        // Only the part of the button on the screen has to be inside the ring; a button that runs
        // off has already been reported above.
        EXPECT_TRUE(WithinPixels(rect.Intersect(screen), ring.rect)) << "the ring does not go round its button";
        // One smaller side is enough: a ring as wide as the window but half as high passes.
        EXPECT_TRUE(ring.rect.w < size.x - kLayoutSlack || ring.rect.h < size.y - kLayoutSlack)
            << "the ring goes round the whole screen and shows no button";
        // Calls after the ring are painted over it. Clip changes and the end of the frame paint
        // nothing, and drawing elsewhere is allowed as long as it does not overlap the ring.
        for (std::size_t i = at + 1; i < calls.size(); ++i) {
            const auto kind = calls[i].kind;
            if (kind != zp::render::DrawKind::PushClip && kind != zp::render::DrawKind::PopClip &&
                kind != zp::render::DrawKind::EndFrame) {
                EXPECT_TRUE(calls[i].rect.Intersect(ring.rect).Empty()) << "something is drawn over the ring";
            }
        }
    }

    // The record has to be in the store before GameRun is built; null leaves the store empty,
    // which is a first start.
    void Start(const char* record)
    {
        if (record != nullptr) {
            testing::StoreRecord(store, record);
        }
        run = std::make_unique<GameRun>(store);
        run->FinishLoading();
    }
    // A failed ASSERT leaves only this helper, not the test, so the tests check the top scene
    // after taps that open a screen.
    void Tap(const char* path, float settle = 0.7F)
    {
        ASSERT_TRUE(run->Harness().Tap(path)) << path;
        run->Harness().Advance(settle);
    }
    static fs::path Shots() { return fs::path(ZS_BINARY_DIR) / "screens" / "focus"; }

    // Declared before run, so it is destroyed after the run that uses it.
    CountingStore store;
    std::unique_ptr<GameRun> run;
};

TEST_F(FocusStopsTest, TheHomeTabsTheQuitQuestionTheGearMenuItsScreensAndTheDifficultyChoice)
{
    Start(testing::kReturningPlayer);
    WalkEveryStop("home");
    Tap("BottomArea/Challenge");
    WalkEveryStop("calendar");
    Tap("BottomArea/Statistics");
    WalkEveryStop("statistics");
    Tap("BottomArea/Home");
    // The first Back on the home screen brings up the quit question and the second one, after the
    // walk, closes it.
    run->Harness().Back();
    run->Harness().Advance(0.7F);
    ASSERT_EQ(run->TopScene(), "MessageBox");
    WalkEveryStop("quit_question");
    run->Harness().Back();
    run->Harness().Advance(0.7F);

    Tap("Home/SetButton", 0.4F);
    ASSERT_NE(run->Find("SmallSetting"), nullptr);
    // Pressed before the walk because the walk accepts stops in any order and would not notice a
    // first Tab that lands outside the menu.
    Key(zp::Key::Tab);
    ASSERT_NE(KeyboardFocus::Instance().Focused(), nullptr);
    EXPECT_NE(PathOf(KeyboardFocus::Instance().Focused()->GetElement()).find("SmallSetting/Back/ShowArea/"),
              std::string::npos)
        << "the first Tab lands on an entry of the menu";
    WalkEveryStop("gear_menu");

    Tap("ShowArea/Set");
    ASSERT_EQ(run->TopScene(), "SettingScene");
    WalkEveryStop("settings");
    run->Harness().Back();
    run->Harness().Advance(0.7F);
    // The rules are an entry of the gear menu as well, so the menu is opened again.
    Tap("Home/SetButton", 0.4F);
    Tap("ShowArea/Rule");
    ASSERT_EQ(run->TopScene(), "RuleScene");
    WalkEveryStop("rules");
    run->Harness().Back();
    run->Harness().Advance(0.7F);

    Tap("Home/GameState/New/Image");
    ASSERT_EQ(run->TopScene(), "DifficultyScene");
    WalkEveryStop("difficulty");
}

TEST_F(FocusStopsTest, APlayedGameItsThemesItsPauseItsEndAndTheNewGameSheet)
{
    Start(testing::kReturningPlayer);
    testing::StartEasyGame(*run);
    WalkEveryStop("play");
    Tap("TopArea/ThemeButton");
    ASSERT_EQ(run->TopScene(), "ThemeScene");
    WalkEveryStop("theme");
    run->Harness().Back();
    run->Harness().Advance(0.7F);

    Tap("TopArea/PauseButton");
    ASSERT_EQ(run->TopScene(), "PauseScene");
    WalkEveryStop("pause");
    // Leaves the pause with a key instead of Back; the game has to be on top again before mistakes
    // can be made in it.
    Key(zp::Key::Enter, 0.8F);
    ASSERT_EQ(run->TopScene(), "PlayScene");

    testing::MakeThreeMistakes(*run);
    ASSERT_EQ(run->TopScene(), "FailedScene");
    WalkEveryStop("failed");

    Tap("ButtonArea/NewGame/ButtonImage");
    ASSERT_EQ(run->TopScene(), "DifficultyScene");
    // Same scene as the difficulty choice on the home screen, but opened from the end of a game;
    // its own name keeps the pictures apart.
    WalkEveryStop("new_game_sheet");
}

TEST_F(FocusStopsTest, TheTutorial)
{
    Start(nullptr);  // a first start opens the tutorial
    run->Harness().Advance(1.0F);
    ASSERT_EQ(run->TopScene(), "GuideScene");
    WalkEveryStop("tutorial");
}

}  // namespace
}  // namespace Zelto::Sudoku
