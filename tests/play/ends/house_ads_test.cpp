// The house ad network through the play screen: the challenge banner, the tip break that pays for a
// hint or a second chance, and the breaks that pay nothing (closed early, left, never loaded).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/services_seam.hpp"
#include "records/format/key_value_store.hpp"
#include "records/play/play_data.hpp"
#include "records/tip_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "screens/home/main_scene.hpp"
#include "screens/house/house_ads.hpp"
#include "screens/house/tip_break_scene.hpp"
#include "screens/house/tip_lessons.hpp"
#include "services/ads/google_ad_helper.hpp"
#include "services/ads/interstitial_fallback.hpp"
#include "services/ads/show_ad_timer.hpp"
#include "tests/play/ends/ends_screen_fixture.hpp"

namespace Zelto::Sudoku::testing {
namespace {

using GameFrame::Common::GoogleAdHelper;
using GameFrame::Scenes::MySceneManager;

// Runs the house ad network behind a real play screen and checks what a tip break pays, when the
// banner shows, and what happens when there is no ad. SetUp opens a Normal game through Start,
// which puts the network and the service hook in place before the scene exists. Tests then drive
// the game by script: RunOutOfHintsAndAskAgain leads to a break for a hint, FailTheGame to the
// dialog that offers one for a second chance. Results are read from the shared PlayData record,
// the top scene and the elements shown.
constexpr const char* kBreak = "TipBreakScene/Root/";

class HouseAdsTest : public EndsScreenTest {
protected:
    void SetUp() override
    {
        EndsScreenTest::SetUp();
        Start({0.2F, false});
    }
    // The network, the hooks, the banner handler and the ad timer are reached through static
    // functions, so they would outlive the fixture and leak into the next test. They go before the
    // base takes its own screen down.
    void TearDown() override
    {
        GoogleAdHelper::UseNetwork(nullptr);
        GameFrame::Common::ServicesSeam::Install({});
        MySceneManager::SetBannerHandler({});
        GameFrame::Common::ShowAdTimer::Forget();
        EndsScreenTest::TearDown();
    }
    // The game is opened last, so the screen starts with the network chosen, the readiness hook
    // installed and the helper registered. The test of failing loads calls this a second time with
    // other settings.
    void Start(GameFrame::Common::HouseAdSettings settings)
    {
        GameFrame::Common::ShowAdTimer::Forget();
        UseAdNetwork(AdNetworkChoice::House, settings);
        GameFrame::Common::PendingServiceHooks hooks;
        // The helper is asked at each call, so the screen learns of a video that was loaded or
        // used up after the hook was installed.
        hooks.rewardedVideoReady = [] { return GoogleAdHelper::Instance().IsVideoReady(); };
        GameFrame::Common::ServicesSeam::Install(std::move(hooks));
        GoogleAdHelper::Instance().Register();
        ASSERT_NE(PlayBed::OpenNewGame(SudoDifficulty::Normal), nullptr);
        // Gives the opening effect and the start animation time to end, since entries made during
        // them do not reach the board.
        Advance(1.5F);
    }
    // Uses the game's one free hint, then asks for another.
    void RunOutOfHintsAndAskAgain()
    {
        // The first press spends the free hint, and the check for 0 proves it. Only then does the
        // second press mean asking for a paid one.
        Run("key H\nwait 0.2\n");
        ASSERT_EQ(PlayData::Instance().hint_number, 0);
        Run("key H\nwait 0.4\n");
    }
    // Three mistakes end a game, so each round enters one more wrong number. The extra 0.6 s lets
    // the failed dialog open before the top scene is checked.
    void FailTheGame()
    {
        const PlayData& play = PlayData::Instance();
        for (int k = 1; k <= 3; ++k) {
            Run("key " + std::to_string(EndsBed::Wrong(play, k)) + "\nwait 0.3\n");
        }
        Advance(0.6F);
        ASSERT_EQ(TopClass(), "FailedScene");
    }
    // `part` is a path below the break's root. The wait lets a screen change started by the tap
    // finish before the caller looks at the stack.
    void Tap(const std::string& part) { Run("tap " + std::string(kBreak) + part + "\nwait 0.5\n"); }
};

TEST_F(HouseAdsTest, TheBannerInvitesToTodaysChallengeUnderAGameAloneAndLeadsThere)
{
    ASSERT_TRUE(Shown("Banner"));
    EXPECT_EQ(TextAt("Banner/Action/Text"), "Play");
    EXPECT_NE(TextAt("Banner/Text").find("Daily Challenge"), std::string::npos);
    Run("tap TopArea/PauseButton\nwait 0.5\n");
    EXPECT_FALSE(Shown("Banner")) << "covered by the pause dialog";
    Run("tap ContinueButton/Image\nwait 0.5\n");
    EXPECT_TRUE(Shown("Banner"));

    Run("tap Banner\nwait 1.5\n");
    EXPECT_EQ(TopClass(), "PlayScene");
    EXPECT_EQ(PlayData::Instance().difficulty, SudoDifficulty::Challenge);
    EXPECT_FALSE(Shown("Banner")) << "no invitation over the challenge itself";
    // Instance() now gives the challenge, while PlayInstance() still gives the free game: the two
    // are kept as separate records.
    EXPECT_EQ(PlayData::PlayInstance().difficulty, SudoDifficulty::Normal) << "the free game is kept";
}

TEST_F(HouseAdsTest, TheBannerWaitsWhileTheNextStepPanelIsShown)
{
    ASSERT_TRUE(Shown("Banner"));
    // Forbids the two together and accepts either one alone, so each caller also states which of
    // them it expects.
    const auto neverBoth = [this](const char* when) {
        EXPECT_FALSE(Shown("PlayArea/StepPanel") && Shown("Banner")) << when;
    };
    Run("key question\nwait 0.3\n");
    ASSERT_TRUE(Shown("PlayArea/StepPanel"));
    neverBoth("the reasons");
    Run("key Enter\nwait 0.3\n");
    ASSERT_TRUE(Shown("PlayArea/StepPanel"));
    neverBoth("the result");
    Run("back\nwait 0.3\n");
    EXPECT_FALSE(Shown("PlayArea/StepPanel"));
    EXPECT_TRUE(Shown("Banner")) << "back once the panel is closed";
    // A dialog over the game closes the panel; the banner comes back with the game alone again.
    Run("key question\nwait 0.3\ntap TopArea/PauseButton\nwait 0.5\ntap ContinueButton/Image\nwait 0.5\n");
    // Together with the next check this also proves the panel closed: not both are shown, and the
    // banner is.
    neverBoth("after a dialog over the game");
    EXPECT_TRUE(Shown("Banner"));
}

TEST_F(HouseAdsTest, AHintIsEarnedByATipBreakWatchedToItsEnd)
{
    RunOutOfHintsAndAskAgain();
    ASSERT_EQ(TopClass(), "TipBreakScene");
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Pause);
    auto* tip = dynamic_cast<TipBreakScene*>(MySceneManager::Instance().TopScene());
    ASSERT_NE(tip, nullptr);
    // The break lasts about five seconds. After the 0.4 s wait more than 4 s remain, and the 5 s
    // advanced below carry it past its end.
    EXPECT_GT(tip->Remaining(), 4.0F);
    EXPECT_FALSE(Shown(std::string(kBreak) + "Countdown/ContinueButton"));
    Advance(5.0F);
    EXPECT_TRUE(Shown(std::string(kBreak) + "Countdown/ContinueButton"));
    EXPECT_EQ(PlayData::Instance().hint_number, 0) << "paid when the break closes";
    Tap("Countdown/ContinueButton");
    EXPECT_EQ(TopClass(), "PlayScene");
    EXPECT_EQ(PlayData::Instance().hint_number, 1);
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing);
    EXPECT_TRUE(Shown("PlayArea/Functions/Hint/Number/HintNumber"));
    EXPECT_FALSE(Shown("PlayArea/Functions/Hint/Number/AD"));
}

TEST_F(HouseAdsTest, ABreakClosedEarlyPaysNothingAndTheNextOneLoads)
{
    RunOutOfHintsAndAskAgain();
    ASSERT_EQ(TopClass(), "TipBreakScene");
    // Two seconds are well short of the end, so going back here leaves an unfinished break.
    Advance(2.0F);
    Run("back\nwait 0.5\n");
    EXPECT_EQ(TopClass(), "PlayScene");
    EXPECT_EQ(PlayData::Instance().hint_number, 0);
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Pause)
        << "resumed from the pause dialog, as after any unpaid video";
    // The break just closed used up one video, so a ready one means that another was loaded during
    // the wait.
    EXPECT_TRUE(GoogleAdHelper::Instance().IsVideoReady());
}

TEST_F(HouseAdsTest, TheSecondChanceIsEarnedByATipBreak)
{
    FailTheGame();
    Run("tap ButtonArea/AdButton/ButtonImage\nwait 0.5\n");
    ASSERT_EQ(TopClass(), "TipBreakScene");
    Advance(5.0F);
    Tap("Countdown/ContinueButton");
    // Time for the failed dialog to go as well, once the break above it has closed.
    Advance(0.5F);
    EXPECT_EQ(TopClass(), "PlayScene");
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing);
    EXPECT_EQ(PlayData::Instance().ad_save_error_number, 1);
}

TEST_F(HouseAdsTest, ABreakTakenAwayByAScreenChangeChangesNothing)
{
    RunOutOfHintsAndAskAgain();
    ASSERT_EQ(TopClass(), "TipBreakScene");
    Advance(5.0F);  // watched to the end, then the whole stack is replaced
    // Navigation removes the break without its continue button being pressed. Payment hangs on
    // that press, so the hint count stays 0 and the game stays paused.
    ASSERT_NE(MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate), nullptr);
    Advance(0.5F);
    EXPECT_EQ(TopClass(), "MainScene");
    EXPECT_EQ(PlayData::Instance().hint_number, 0);
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Pause);
}

TEST_F(HouseAdsTest, WhenLoadsFailNoBreakIsOfferedAndNoBannerShows)
{
    // SetUp has already opened a game on a network that loads. The world is dropped and wired
    // afresh so that nothing from it, such as a loaded video, reaches this test.
    GameFrame::Base::GameWorld::Set(nullptr);
    EndsScreenTest::SetUp();
    Start({0.1F, true});
    EXPECT_FALSE(Shown("Banner"));
    RunOutOfHintsAndAskAgain();
    EXPECT_EQ(TopClass(), "PlayScene");
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing) << "no video: the hint does nothing";
    FailTheGame();
    Run("tap ButtonArea/AdButton/ButtonImage\nwait 0.5\n");
    EXPECT_EQ(TopClass(), "FailedScene");
    EXPECT_EQ(PlayData::Instance().ad_save_error_number, 0);
}

TEST_F(HouseAdsTest, EveryLessonComesOnceBeforeAnyRepeatsAlsoAcrossRestarts)
{
    const auto watchBreak = [this](KeyValueStore& store) {
        TipData::UseStore(&store);  // the game started again: the records are read anew
        // Each watched break pays one hint, so the count is put back to 0 to make the next press
        // ask for a break again.
        PlayData::Instance().hint_number = 0;
        Run("key H\nwait 0.4\n");
        EXPECT_EQ(TopClass(), "TipBreakScene");
        std::string title = TextAt(std::string(kBreak) + "Card/Title");
        Advance(5.0F);
        Tap("Countdown/ContinueButton");
        EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing);
        return title;
    };
    MemoryKeyValueStore player;
    std::vector<std::string> titles;
    // Runs one break more than there are lessons: with N lessons the breaks 1 to N must differ and
    // break N + 1 must repeat the first.
    for (std::size_t shown = 0; shown <= TipLessons().size(); ++shown) {
        titles.push_back(watchBreak(player));
    }
    // Leaves out the last title, the expected repeat. The set is as large as the lesson list only
    // if no title came twice.
    const std::set<std::string> distinct(titles.begin(), titles.end() - 1);
    EXPECT_EQ(distinct.size(), TipLessons().size()) << ::testing::PrintToString(titles);
    EXPECT_EQ(titles.back(), titles.front()) << "round the list again";
    // Where the round stands is the player's, not the process's: a new player starts at its top.
    MemoryKeyValueStore newcomer;
    EXPECT_EQ(watchBreak(newcomer), titles.front());
    // Detaches TipData from the local stores before they go out of scope, as it was given a bare
    // pointer to them.
    TipData::UseStore(nullptr);
}

TEST_F(HouseAdsTest, TheHouseNetworkNeverHasAnInterstitialSoTheStandInShows)
{
    int standIns = 0;
    GameFrame::Common::InterstitialFallback::Install([&standIns] {
        ++standIns;
        return true;
    });
    EXPECT_TRUE(GoogleAdHelper::Instance().ShowInterstitialAd());
    EXPECT_EQ(standIns, 1);
    GameFrame::Common::InterstitialFallback::Install({});
}

}  // namespace
}  // namespace Zelto::Sudoku::testing
