// The home tab and the difficulty choice on the real start-up: continue block, warning, restart, new game.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/view/text.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "screens/home/main_scene.hpp"
#include "tests/play/support/play_bed.hpp"
#include "tests/screens/support/game_run.hpp"

namespace Zelto::Sudoku {
namespace {

using GameFrame::Scenes::MySceneManager;
using testing::CountingStore;
using testing::GameRun;
using testing::kReturningPlayer;
using testing::StoreRecord;

// Drives the started game through GameRun's harness: tests tap elements by path, advance time,
// then check the scene on top, the active elements and the shared play records. The fixture stores
// a returning player's record before it builds the run, so loading ends on the home screen instead
// of the tutorial. Many tests write a state straight into the PlayData or ChallengeData singletons
// and then call BackHome, because the home screen has to be started again to show it. The deal
// seed is static state too, set once loading is done and cleared when the fixture goes.
class HomeFlowTest : public ::testing::Test {
protected:
    HomeFlowTest()
    {
        StoreRecord(store, kReturningPlayer);
        run = std::make_unique<GameRun>(store);
        run->FinishLoading();
        PlayScene::SetDealSeed(7);
    }
    ~HomeFlowTest() override { PlayScene::SetDealSeed(std::nullopt); }

    // A new home screen, as every return to it builds one.
    void BackHome()
    {
        // False gives the ordinary opening on the home tab; the won challenge test passes true to
        // land on the Challenge tab instead. The short advance afterwards lets the new screen
        // settle before a test looks at it.
        if (auto* home = MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate)) {
            home->OnStart(false);
        }
        run->Harness().Advance(0.2F);
    }
    void Tap(std::string_view path, float settle = 0.6F)
    {
        // A failed assertion here leaves only this helper, not the calling test, so callers assert
        // the top scene themselves before they rely on the tap.
        ASSERT_TRUE(run->Harness().Tap(path)) << path;
        run->Harness().Advance(settle);
    }
    std::string TextAt(std::string_view path) const
    {
        // A missing element or one without a Text component gives an empty string, so a wrong path
        // shows up as a failed comparison and not as a null dereference.
        const zs::platform::Element* e = run->Find(path);
        const auto* text = e != nullptr ? e->GetComponent<zs::platform::Text>() : nullptr;
        return text != nullptr ? text->Content() : std::string();
    }

    // The run is built on this store, so the store is declared first: members are destroyed in
    // reverse order and the run goes before it.
    CountingStore store;
    std::unique_ptr<GameRun> run;
};

TEST_F(HomeFlowTest, TheWarningAndRestartShowWheneverAFreeGameExists)
{
    // Showing is the one state that counts as no game. Failed and Success games still bring up the
    // warning and the restart button, though the continue block stays hidden for them.
    const struct {
        GameState state;
        bool shown;
    } cases[] = {{GameState::Showing, false},
                 {GameState::Pause, true},
                 {GameState::Playing, true},
                 {GameState::Failed, true},
                 {GameState::Success, true}};
    for (const auto& c : cases) {
        PlayData::PlayInstance().gameState = c.state;
        BackHome();
        Tap("Home/GameState/New/Image");
        ASSERT_EQ(run->TopScene(), "DifficultyScene");
        EXPECT_EQ(run->IsActive("BackArea/ChooseArea/Content"), c.shown) << static_cast<int>(c.state);
        EXPECT_EQ(run->IsActive("BackArea/ChooseArea/Restart"), c.shown) << static_cast<int>(c.state);
        // The element path uses Normal, while the label the player reads is Medium.
        EXPECT_EQ(TextAt("BackArea/ChooseArea/Normal/Text"), "Medium");
        run->Harness().TapAt({270, 100});  // the backdrop above the panel closes it and starts nothing
        run->Harness().Advance(0.6F);
        EXPECT_EQ(run->TopScene(), "MainScene");
    }
}

// Under each level's name a line says what it asks for, in every shipped language, on one line
// that fits beside the level's marks.
TEST_F(HomeFlowTest, EachLevelSaysWhatItAsksForOnALineThatFitsInEveryLanguage)
{
    for (const char* language : testing::kShippedLanguages) {
        SCOPED_TRACE(language);
        // The language is switched before the home screen is started again, so the screen and the
        // sheet opened from it both come up in that language.
        testing::PlayBed::UseLanguage(language);
        BackHome();
        Tap("Home/GameState/New/Image");
        ASSERT_EQ(run->TopScene(), "DifficultyScene");
        std::set<std::string> lines;
        for (const char* level : {"Infant", "Easy", "Normal", "Hard", "Special"}) {
            SCOPED_TRACE(level);
            const zs::platform::Element* asks = run->Find(std::string("BackArea/ChooseArea/") + level + "/Asks");
            ASSERT_NE(asks, nullptr);
            const auto* text = asks->GetComponent<zs::platform::Text>();
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->Content().empty());
            EXPECT_EQ(text->Content().find("LevelAsks"), std::string::npos) << "the key shows instead of its text";
            const auto needed = text->PreferredSize(0.0F);
            ASSERT_TRUE(needed.has_value());
            // Half a unit of slack absorbs rounding: in a rectangle 120 wide, a text needing 120.4
            // passes and one needing 120.6 fails.
            EXPECT_LE(needed->x, asks->Rect().Size().x + 0.5F) << text->Content();
            EXPECT_LE(needed->y, asks->Rect().Size().y + 0.5F) << text->Content();
            lines.insert(text->Content());
        }
        // The set drops duplicates, so two levels sharing a sentence would leave four entries.
        EXPECT_EQ(lines.size(), 5u) << "each level says something of its own";
        run->Harness().TapAt({270, 100});
        run->Harness().Advance(0.6F);
    }
    // The setting outlasts the loop, and other tests here compare English labels.
    testing::PlayBed::UseLanguage("English");
}

TEST_F(HomeFlowTest, TheContinueBlockShowsOnlyForAFreeGameInProgress)
{
    // The first two rows pair a free game that cannot be continued with a paused or running
    // challenge, which proves that the challenge's state does not bring up the block.
    const struct {
        GameState free;
        GameState challenge;
        bool shown;
    } cases[] = {
        {GameState::Showing, GameState::Pause, false},   {GameState::Failed, GameState::Playing, false},
        {GameState::Success, GameState::Showing, false}, {GameState::Pause, GameState::Showing, true},
        {GameState::Playing, GameState::Showing, true},
    };
    for (const auto& c : cases) {
        PlayData::PlayInstance().gameState = c.free;
        PlayData::PlayInstance().difficulty = SudoDifficulty::Hard;
        // 75.4 seconds is one minute and 15.4 seconds; the fraction is dropped, which gives the
        // 01:15 expected below.
        PlayData::PlayInstance().trick = 75.4F;
        ChallengeData::Instance().SetCurrentChallenge(GameClock().Today());
        PlayData::ChallengeInstance().gameState = c.challenge;
        BackHome();
        EXPECT_EQ(run->IsActive("Home/GameState/Continue"), c.shown) << static_cast<int>(c.free);
        if (c.shown) {
            EXPECT_EQ(TextAt("Home/GameState/Continue/infor_text"), "<img=Timer,0> 01:15-Hard");
        }
    }
}

TEST_F(HomeFlowTest, ContinueCarriesOnTheSavedGameWhileANewGameDealsAnother)
{
    Tap("Home/GameState/New/Image");
    // The longer wait covers the change of scene, including the closing of the home screen that is
    // checked below.
    Tap("BackArea/ChooseArea/Easy", 2.0F);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    EXPECT_EQ(PlayData::PlayInstance().difficulty, SudoDifficulty::Easy);
    EXPECT_EQ(MainScene::Instance(), nullptr);  // the play screen closed the home screen once it opened
    // Pausing by hand makes the game one that can be continued, so the restarted home screen
    // offers the block. The board is copied, not referenced, because the later deal overwrites the
    // table.
    PlayData::PlayInstance().gameState = GameState::Pause;
    const std::vector<Sudo> board = PlayData::PlayInstance().resource_table;
    ASSERT_FALSE(board.empty());

    BackHome();
    ASSERT_TRUE(run->IsActive("Home/GameState/Continue"));
    Tap("Home/GameState/Continue/Image", 2.0F);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    // Comparing addresses shows that the free game is the current one, not merely a record with
    // equal contents.
    EXPECT_EQ(&PlayData::Instance(), &PlayData::PlayInstance());
    EXPECT_EQ(PlayData::PlayInstance().resource_table, board);

    BackHome();
    Tap("Home/GameState/New/Image");
    Tap("BackArea/ChooseArea/Normal", 2.0F);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    EXPECT_EQ(PlayData::PlayInstance().difficulty, SudoDifficulty::Normal);
    EXPECT_EQ(GameData::Instance().last_difficulty, SudoDifficulty::Normal);
    EXPECT_NE(PlayData::PlayInstance().resource_table, board);
}

TEST_F(HomeFlowTest, TheTabsSwitchFromTheBottomBarAndNoneHidesThemAll)
{
    MainScene* home = MainScene::Instance();
    ASSERT_NE(home, nullptr);
    Tap("BottomArea/Statistics");
    EXPECT_TRUE(run->IsActive("Statics"));
    EXPECT_FALSE(run->IsActive("Home"));
    EXPECT_TRUE(run->IsActive("BottomArea/Statistics/open"));
    EXPECT_FALSE(run->IsActive("BottomArea/Statistics/close"));
    EXPECT_TRUE(run->IsActive("BottomArea/Home/close"));

    // None matches no tab, so each of the three is hidden and each button falls back to its closed
    // look.
    home->SetCurrentScene(InternalScene::None);
    for (const char* tab : {"Home", "Challenge", "Statics"}) {
        EXPECT_FALSE(run->IsActive(tab)) << tab;
    }
    for (const char* button : {"BottomArea/Home", "BottomArea/Challenge", "BottomArea/Statistics"}) {
        EXPECT_TRUE(run->IsActive(std::string(button) + "/close")) << button;
    }
    zs::platform::Element* first = home->scene_map.front().scene_bject;
    // Adding Home a second time with another element must not replace the element already held by
    // the first entry.
    home->AddSceneMap(InternalScene::Home, run->Find("Challenge"));
    EXPECT_EQ(home->scene_map.front().scene_bject, first);
}

TEST_F(HomeFlowTest, OpeningAfterAWonChallengeShowsTheChallengeTabFirst)
{
    if (auto* home = MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate)) {
        home->OnStart(true);
    }
    run->Harness().Advance(0.2F);
    EXPECT_TRUE(run->IsActive("Challenge"));
    EXPECT_FALSE(run->IsActive("Home"));
    EXPECT_EQ(MainScene::Instance()->current_scene, InternalScene::Challenge);
}

TEST_F(HomeFlowTest, TheChallengeCardResumesAPausedDayAndOnlyShowsAWonOne)
{
    Tap("Home/ChanllengeArea/Button", 2.0F);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    // The current record must now be the challenge's own, separate from the free game's.
    EXPECT_EQ(&PlayData::Instance(), &PlayData::ChallengeInstance());
    PlayData::ChallengeInstance().gameState = GameState::Pause;
    const std::vector<Sudo> board = PlayData::ChallengeInstance().resource_table;
    ASSERT_FALSE(board.empty());

    BackHome();
    // This taps the card itself rather than its button; with the day paused, both lead into play.
    Tap("Home/ChanllengeArea", 2.0F);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    EXPECT_EQ(PlayData::ChallengeInstance().resource_table, board);  // carried on, not dealt anew

    // Once the day is won the button disappears, and a tap on the card opens the Challenge tab
    // with that day chosen instead of starting play.
    PlayData::ChallengeInstance().gameState = GameState::Success;
    BackHome();
    EXPECT_FALSE(run->IsActive("Home/ChanllengeArea/Button"));
    Tap("Home/ChanllengeArea");
    EXPECT_EQ(run->TopScene(), "MainScene");
    EXPECT_TRUE(run->IsActive("Challenge"));
    EXPECT_EQ(MainScene::Instance()->currentChoice, Date(2026, 12, 22));
}

TEST_F(HomeFlowTest, TheDifficultySheetDimsLikeADialogAndTheBackKeyClosesIt)
{
    const auto dimmed = [this] {
        run->Harness().Advance(1.2F);  // the dimming layer's whole fade
        return run->Harness().Pixel(270, 60);
    };
    Tap("Home/GameState/New/Image");
    ASSERT_EQ(run->TopScene(), "DifficultyScene");
    EXPECT_FALSE(run->IsActive("BackArea/ChooseArea/Home")) << "home is where the sheet was opened";
    // Sampled while the sheet is still open. The same pixel is read again under the quit dialog,
    // with the same home screen behind it, so a difference would come from the dimming.
    const std::uint32_t under_sheet = dimmed();
    run->Harness().Back();
    run->Harness().Advance(0.6F);
    ASSERT_EQ(run->TopScene(), "MainScene");
    run->Harness().Back();
    ASSERT_EQ(run->TopScene(), "MessageBox");
    EXPECT_EQ(under_sheet, dimmed()) << "the sheet darkens the screen as much as a dialog";
}

TEST_F(HomeFlowTest, WithoutAGameToContinueNewGameSitsRightUnderTheChallengeCard)
{
    // Screen rows (y down) of an element's top and bottom edges.
    const auto edges = [this](std::string_view path) {
        const zs::platform::RectTransform& rect = run->Find(path)->Rect();
        const zs::platform::RectF local = rect.LocalRect();
        const float a = rect.LocalToScreen({0, local.y}).y, b = rect.LocalToScreen({0, local.y + local.h}).y;
        // Taking the smaller and larger value gives top and bottom whichever way the local y axis
        // runs.
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    PlayData::PlayInstance().gameState = GameState::Pause;
    BackHome();
    ASSERT_TRUE(run->IsActive("Home/GameState/Continue"));
    // The gap under the card is measured with the continue block in place, then expected again for
    // the new game block. If the card ends at 400 and the block starts at 420, New must start
    // within 1 of 420 once the block is gone.
    const float with_game = edges("Home/GameState/Continue").first - edges("Home/ChanllengeArea").second;
    EXPECT_GT(edges("Home/GameState/New").first, edges("Home/GameState/Continue").second);
    PlayData::PlayInstance().gameState = GameState::Showing;
    BackHome();
    ASSERT_FALSE(run->IsActive("Home/GameState/Continue"));
    EXPECT_NEAR(edges("Home/GameState/New").first - edges("Home/ChanllengeArea").second, with_game, 1.0F);
    std::filesystem::create_directories(std::filesystem::path(ZS_BINARY_DIR) / "screens");
    EXPECT_TRUE(run->Harness().Screenshot(std::filesystem::path(ZS_BINARY_DIR) / "screens/home_without_a_game.png"));
}

TEST_F(HomeFlowTest, TheBackKeyAsksBeforeQuitting)
{
    run->Harness().Back();
    run->Harness().Advance(0.5F);
    ASSERT_EQ(run->TopScene(), "MessageBox");
    EXPECT_EQ(TextAt("Back/Content"), "Do you want to quit the game?");
    // Cancel must leave the game running and able to ask again; only OK raises the quit request.
    Tap("ButtonArea/Cancel/Image");
    EXPECT_FALSE(run->Harness().QuitRequested());
    run->Harness().Back();
    run->Harness().Advance(0.5F);
    Tap("ButtonArea/OK/Image");
    EXPECT_TRUE(run->Harness().QuitRequested());
}

}  // namespace
}  // namespace Zelto::Sudoku
