// The new player's funnel as the play screens send it: a first game, a restart, a game left
// unfinished, a failure and a win, with the order that PlayCount makes binding.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "play/ends/failed_scene.hpp"
#include "play/ends/success_scene.hpp"
#include "records/root/game_data.hpp"
#include "services/analytics/analy_helper.hpp"
#include "tests/play/ends/ends_screen_fixture.hpp"
#include "tests/services/recording_analytics.hpp"

namespace Zelto::Sudoku::testing {
namespace {

using Events = std::vector<std::string>;

// Records the analytics events that the play screens send and compares them, in order, after each
// step of a new player's first games. Games are opened and replaced through the scene manager, and
// Take hands over the events since the last look, so each comparison covers one step. The level
// events carry PlayCount in their names, which is why the moment of sending matters as much as the
// event itself.
class FunnelEventsTest : public EndsScreenTest {
protected:
    void SetUp() override
    {
        EndsScreenTest::SetUp();
        // Set after the base set-up, because that resets the records.
        GameData::Instance().NewPlayer = true;
        PlayScene::SetDealSeed(7);
        // The recorder goes in before InitFireBase, so the helper starts up with it already in
        // place.
        GameFrame::Common::AnalyHelper::Instance().UseService(recorder);
        GameFrame::Common::AnalyHelper::Instance().InitFireBase();
    }
    void TearDown() override
    {
        GameFrame::Common::AnalyHelper::Instance().UseService(nullptr);
        EndsScreenTest::TearDown();
    }
    // Opens the play screen as the difficulty choice does: a new game, or the same one again.
    template <class Start>
    void OpenPlay(Start start)
    {
        auto& scenes = GameFrame::Scenes::MySceneManager::Instance();
        // The open game is closed first and given 0.1 seconds of frames, so that its leaving is
        // handled before the next game starts.
        if (PlayScene* open = PlayScene::Instance()) {
            scenes.Close(open, {}, {});
            Advance(0.1F);
        }
        auto* scene = scenes.Popup<PlayScene>(PlayScene::kTemplate, &GameFrame::Scenes::SceneEffects::DownFadeInEffect);
        ASSERT_NE(scene, nullptr);
        start(*scene);
        Advance(1.5F);
    }
    void NewGame(SudoDifficulty difficulty)
    {
        OpenPlay([difficulty](PlayScene& scene) { scene.OnStart(difficulty); });
    }
    // Passing true instead of a difficulty plays the same game again; NewGame deals a fresh one.
    void Restart()
    {
        OpenPlay([](PlayScene& scene) { scene.OnStart(true); });
    }
    Events Take()
    {
        Events taken = std::move(recorder->events);
        // A moved-from vector has no promised content, so it is cleared before it records again.
        recorder->events.clear();
        return taken;
    }

    std::shared_ptr<GameFrame::Common::testing::RecordingAnalytics> recorder =
        std::make_shared<GameFrame::Common::testing::RecordingAnalytics>();
};

// PlayCount goes 1, 2, 3. Replacing the first unfinished game reports a level failure, replacing
// the second does not.
TEST_F(FunnelEventsTest, TheFirstGameThenARestartThenAThirdGame)
{
    NewGame(SudoDifficulty::Normal);
    EXPECT_EQ(Take(), (Events{"gamemodle_medium_count", "playerfirststart"}));
    EXPECT_EQ(GameData::Instance().PlayCount, 1);

    // Giving up the first game by restarting it is reported before the restart counts.
    Restart();
    EXPECT_EQ(Take(), (Events{"level_1countfail", "gamemodle_medium_count"}));
    EXPECT_EQ(GameData::Instance().PlayCount, 2);

    NewGame(SudoDifficulty::Easy);
    EXPECT_EQ(Take(), (Events{"gamemodle_easy_count"}));
    EXPECT_EQ(GameData::Instance().PlayCount, 3);
}

TEST_F(FunnelEventsTest, LeavingTheFirstGameUnfinishedForANewOneIsItsFailure)
{
    NewGame(SudoDifficulty::Normal);
    ASSERT_EQ(PlayData::Instance().gameState, GameState::Playing);
    Take();
    NewGame(SudoDifficulty::Infant);
    // Unlike the restart, the new mode is reported before the failure, yet the failure still
    // carries the 1 of the game that was left.
    EXPECT_EQ(Take(), (Events{"gamemodle_fast_count", "level_1countfail"}));
}

TEST_F(FunnelEventsTest, TheFirstGameLostToThreeMistakesReportsItsFailure)
{
    NewGame(SudoDifficulty::Normal);
    Take();
    const PlayData& play = PlayData::Instance();
    for (int k = 1; k <= 3; ++k) {
        Run("key " + std::to_string(EndsBed::Wrong(play, k)) + "\nwait 0.3\n");
    }
    Advance(0.6F);
    ASSERT_EQ(TopClass(), "FailedScene");
    // The whole list is compared, so a failure sent twice, by the game and again by the dialog,
    // would show here.
    EXPECT_EQ(Take(), (Events{"level_1countfail"}));
}

TEST_F(FunnelEventsTest, AWinReportsTheLevelAndTheGameMode)
{
    ASSERT_NE(EndsBed::OpenNearlyWon(SudoDifficulty::Hard, {}), nullptr);
    // Both values are set after the nearly won game is open, so that opening it cannot change
    // them. A PlayCount of 3 gives level_3countwin.
    GameData::Instance().NewPlayer = true;
    GameData::Instance().PlayCount = 3;
    Advance(1.5F);
    Take();
    // One right digit completes the board; the 4 seconds cover the way to the success screen.
    Run("key " + std::to_string(EndsBed::Answer(PlayData::Instance())) + "\nwait 4\n");
    ASSERT_EQ(TopClass(), "SuccessScene");
    EXPECT_EQ(Take(), (Events{"level_3countwin", "gamemodle_difficult_countwin"}));
}

}  // namespace
}  // namespace Zelto::Sudoku::testing
