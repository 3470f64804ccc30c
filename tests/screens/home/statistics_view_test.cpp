// The statistics tab through the screen: each difficulty's rows and figures, the chooser and the pager
// following each other, the reset question, and a drag handed from a page's list to the pager.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/view/text.hpp"
#include "records/play/play_data.hpp"
#include "records/statistics_data.hpp"
#include "scenes/focus_reach.hpp"
#include "scenes/ui_page_view.hpp"
#include "screens/home/main_scene.hpp"
#include "screens/home/statics_item_scroll.hpp"
#include "tests/screens/support/game_run.hpp"

namespace Zelto::Sudoku {
namespace {

namespace zp = zs::platform;
using GameFrame::Scenes::MySceneManager;
using testing::CountingStore;
using testing::GameRun;
using testing::RunSettings;

// The path down to the pager's content. A page's name, such as "Easy", is appended directly, hence
// the slash at the end.
constexpr const char* kPages = "Statics/Scroll View/Viewport/Content/";

class StatisticsTest : public ::testing::Test {
protected:
    // Stores the record before the run is made, and leaves the home screen loaded. Each test calls
    // it first, as run is null until then.
    void Open(GameFrame::Common::SystemLanguage language = GameFrame::Common::SystemLanguage::English)
    {
        testing::StoreRecord(store, testing::kReturningPlayer);
        RunSettings settings;
        settings.language = language;
        run = std::make_unique<GameRun>(store, settings);
        run->FinishLoading();
    }
    // Starts the home screen again so that figures written straight into the records reach the
    // rows. Tests that change records after Open call this before reading the screen.
    void Rebuild()
    {
        if (auto* home = MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate)) {
            home->OnStart(false);
        }
        run->Harness().Advance(0.3F);
    }
    void Tap(std::string_view path, float settle = 0.6F)
    {
        ASSERT_TRUE(run->Harness().Tap(path)) << path;
        run->Harness().Advance(settle);
    }
    GameFrame::UIs::UIPageView& View() const
    {
        return *MainScene::Instance()->GetElement().FindComponent<GameFrame::UIs::UIPageView>(
            "Root/Statics/Scroll View");
    }
    // Gives an empty string both for a missing element and for one without text, so a wrong path
    // fails the comparison instead of crashing.
    std::string TextAt(std::string_view path) const
    {
        const zp::Element* e = run->Find(path);
        const auto* text = e != nullptr ? e->GetComponent<zp::Text>() : nullptr;
        return text != nullptr ? text->Content() : std::string();
    }
    // The value of a row on a difficulty's page: "Game/Content/Start".
    std::string Value(const char* page, const std::string& row) const
    {
        // For page "Easy" and row "Game/Content/Start" the path ends in
        // Easy/Viewport/Content/Game/Content/Start/Content; that last element holds the figure.
        return TextAt(std::string(kPages) + page + "/Viewport/Content/" + row + "/Content");
    }
    // Whether the part shows when its page is on screen: it and every element above it on the
    // page are active (the pager may switch off the pages it does not show).
    bool Shown(const char* page, const std::string& part) const
    {
        const zp::Element* list = run->Find(std::string(kPages) + page);
        const zp::Element* e = run->Find(std::string(kPages) + page + "/Viewport/Content/" + part);
        if (list == nullptr || e == nullptr) {
            return false;
        }
        // Climbs from the part and stops below the page, whose own active flag is not looked at. A
        // part that does not exist has already counted as not shown.
        for (; e != nullptr && e != list; e = e->Parent()) {
            if (!e->ActiveSelf()) {
                return false;
            }
        }
        return e == list;
    }
    // Some finished games of Easy, none of Hard.
    static void PlaySomeEasyGames()
    {
        DifficultyStatisc& easy = StatisticsData::Instance().GetStatisc(SudoDifficulty::Easy);
        easy.start_count = 9;
        easy.play_count = 9;
        easy.win_count = 2;
        easy.week_play_count = 3;
        easy.week_win_count = 1;
        easy.best_time = 125;
        // With two wins the averages leave a remainder: 301 / 2 is 150.5 seconds and 7001 / 2 is
        // 3500.5 points. The screen is expected to drop the half, giving 02:30 and 3500.
        easy.total_time = 301;
        easy.best_score = 4200;
        easy.total_score = 7001;
        easy.win_streak = 1;
        easy.best_win_streak = 2;
        easy.no_error_count = 1;
    }

    CountingStore store;
    std::unique_ptr<GameRun> run;
};

TEST_F(StatisticsTest, EachPageShowsItsDifficultysRowsAndFigures)
{
    Open();
    PlaySomeEasyGames();
    ChallengeData::Instance().AddChallenge(Date(2026, 12, 20));
    // The day just added is taken to be the last in the list. Its win is the one trophy expected
    // at the end of the test.
    ChallengeData::Instance().challenge_list.back().playData.gameState = GameState::Success;
    Rebuild();
    Tap("BottomArea/Statistics");
    ASSERT_TRUE(run->IsActive("Statics"));
    EXPECT_EQ(TextAt("Statics/TopArea/Title"), "Statistics");
    // The element is called Normal, but the player reads "Medium"; paths use the first and texts
    // the second.
    EXPECT_EQ(TextAt("Statics/TopArea/ChooseArea/Viewport/Content/Normal/open/Text"), "Medium");

    EXPECT_EQ(Value("Easy", "Game/Content/Start"), "9");
    EXPECT_EQ(Value("Easy", "Game/Content/Win"), "2");
    // 2 wins out of 9 games are 22.2%; for the week, 1 out of 3 is 33.3%.
    EXPECT_EQ(Value("Easy", "Game/Content/WinRate"), "22.2%");
    EXPECT_EQ(Value("Easy", "Game/Content/WeekWinRate"), "33.3%");
    EXPECT_EQ(Value("Easy", "Time/Content/Best"), "02:05");
    EXPECT_EQ(Value("Easy", "Time/Content/Average"), "02:30");
    EXPECT_EQ(Value("Easy", "Score/Content/Best"), "4200");
    EXPECT_EQ(Value("Easy", "Score/Content/Average"), "3500");
    // The element's name ends in a space, which the path must keep for the row to be found.
    EXPECT_EQ(Value("Easy", "Streaking /Content/Best"), "2");
    EXPECT_EQ(TextAt(std::string(kPages) + "Easy/Viewport/Content/Streaking /Title"), "Streaks");
    // Hard has no games and no wins, so the rates and averages must come out as zero rather than
    // as a division by zero.
    EXPECT_EQ(Value("Hard", "Game/Content/WinRate"), "0.0%");
    EXPECT_EQ(Value("Hard", "Game/Content/WeekWinRate"), "0.0%");
    EXPECT_EQ(Value("Hard", "Time/Content/Average"), "00:00");
    EXPECT_EQ(Value("Hard", "Score/Content/Average"), "0");

    // Every row on every page: the challenge page trades the weekly rate, the scores and the reset
    // for its trophies; all else is on every page.
    struct Row {
        const char* path;
        bool onChallenge;
        bool onOthers;
    };
    const Row rows[] = {
        {"Trophy/Content/Trophy", true, false},
        {"Game/Content/Start", true, true},
        {"Game/Content/Win", true, true},
        {"Game/Content/WinRate", true, true},
        {"Game/Content/WeekWinRate", false, true},
        {"Time/Content/Best", true, true},
        {"Time/Content/Average", true, true},
        {"Score/Content/Best", false, true},
        {"Score/Content/Average", false, true},
        {"Streaking /Content/Current", true, true},
        {"Streaking /Content/Best", true, true},
        {"Streaking /Content/NoError", true, true},
        {"ResetButton", false, true},
    };
    for (const char* page : {"Infant", "Easy", "Normal", "Hard", "Special", "Challenge"}) {
        const bool challenge = std::string_view(page) == "Challenge";
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(page) + " " + row.path);
            // Checked both ways: a row that should be there must show, and one that belongs to the
            // other kind of page must not.
            EXPECT_EQ(Shown(page, row.path), challenge ? row.onChallenge : row.onOthers);
        }
    }
    EXPECT_EQ(Value("Challenge", "Trophy/Content/Trophy"), "1");
}

TEST_F(StatisticsTest, RatesFollowThePlayersCulture)
{
    Open(GameFrame::Common::SystemLanguage::German);
    PlaySomeEasyGames();
    Rebuild();
    // The same 2 out of 9 as in English, with the decimal comma of German.
    EXPECT_EQ(Value("Easy", "Game/Content/WinRate"), "22,2%");
}

TEST_F(StatisticsTest, TheChooserAndThePagerFollowEachOther)
{
    Open();
    MainScene::Instance()->ShowPlayStatics(SudoDifficulty::Hard);
    run->Harness().Advance(0.5F);
    ASSERT_TRUE(run->IsActive("Statics"));
    // Pages count from 0 in the order Infant, Easy, Normal, Hard, Special, Challenge, so Hard is
    // 3, Easy 1 and Challenge 5.
    EXPECT_EQ(View().PageIndex, 3);
    EXPECT_EQ(MainScene::Instance()->statis_difficulty, SudoDifficulty::Hard);
    // A chip has an open and a close part, and only the chosen one shows its open part.
    EXPECT_TRUE(run->IsActive("Statics/TopArea/ChooseArea/Viewport/Content/Hard/open"));
    EXPECT_FALSE(run->IsActive("Statics/TopArea/ChooseArea/Viewport/Content/Hard/close"));
    EXPECT_FALSE(run->IsActive("Statics/TopArea/ChooseArea/Viewport/Content/Infant/open"));

    Tap("Statics/TopArea/ChooseArea/Viewport/Content/Easy");
    EXPECT_EQ(View().PageIndex, 1);
    View().SetIndex(5, false);  // a swipe that settles on the last page selects its button
    run->Harness().Advance(0.3F);
    EXPECT_EQ(MainScene::Instance()->statis_difficulty, SudoDifficulty::Challenge);
    EXPECT_TRUE(run->IsActive("Statics/TopArea/ChooseArea/Viewport/Content/Challenge/open"));
}

// Whichever difficulty is chosen, its chip and the chips beside it are whole in the chooser: a name
// cut in half ("eginner") reads as a fault.
TEST_F(StatisticsTest, TheChosenChipAndItsNeighboursAreWholeInTheChooser)
{
    Open();
    const char* names[] = {"Infant", "Easy", "Normal", "Hard", "Special", "Challenge"};
    // Runs parallel to names: the same index must mean the same difficulty in both.
    const SudoDifficulty order[] = {SudoDifficulty::Infant, SudoDifficulty::Easy,    SudoDifficulty::Normal,
                                    SudoDifficulty::Hard,   SudoDifficulty::Special, SudoDifficulty::Challenge};
    const zp::Element* viewport = run->Find("Statics/TopArea/ChooseArea/Viewport");
    ASSERT_NE(viewport, nullptr);
    // Forwards, then back again: the stop depends on where the chooser stands.
    for (const int i : {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 5, 0}) {
        SCOPED_TRACE(names[i]);
        MainScene::Instance()->ShowPlayStatics(order[i]);
        run->Harness().Advance(0.5F);
        // Measured after the half second above, when the chooser has had time to scroll to the new
        // chip.
        const zp::RectF view = GameFrame::UIs::ScreenRectOf(*viewport);
        for (const int k : {i - 1, i, i + 1}) {
            // The first and last chips have a neighbour on one side only.
            if (k < 0 || k > 5) {
                continue;
            }
            const zp::RectF chip = GameFrame::UIs::ScreenRectOf(
                *run->Find(std::string("Statics/TopArea/ChooseArea/Viewport/Content/") + names[k]));
            // Half a pixel is allowed on either side, so that rounding in the layout doesn't count
            // as a cut.
            EXPECT_GE(chip.x, view.x - 0.5F) << names[k];
            EXPECT_LE(chip.Right(), view.Right() + 0.5F) << names[k];
        }
    }
}

struct ResetCase {
    const char* name;
    GameState free_game;
    SudoDifficulty free_difficulty;
    bool confirm;
    // The start count expected on the Easy page afterwards, as the text of its row.
    const char* started;
};

// The fixture is a plain test class, so the parameter comes in through WithParamInterface instead
// of TestWithParam.
class ResetTest : public StatisticsTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTest, TheQuestionClearsTheFiguresAndCountsAPausedGameAsStarted)
{
    const ResetCase& c = GetParam();
    Open();
    PlaySomeEasyGames();
    // The free game is set before the rebuild and before the reset, which looks at its state and
    // difficulty to choose the new start count.
    PlayData::PlayInstance().difficulty = c.free_difficulty;
    PlayData::PlayInstance().gameState = c.free_game;
    Rebuild();
    MainScene::Instance()->ShowPlayStatics(SudoDifficulty::Easy);
    run->Harness().Advance(0.5F);
    auto* list = run->Find(std::string(kPages) + "Easy")->GetComponent<StaticsItemScroll>();
    ASSERT_NE(list, nullptr);
    // Position 0 is the bottom of the list. The button has to be scrolled into view before it can
    // be tapped.
    list->SetVerticalNormalizedPosition(0);  // the button ends the list
    run->Harness().Advance(0.1F);
    Tap(std::string(kPages) + "Easy/Viewport/Content/ResetButton");
    ASSERT_EQ(run->TopScene(), "MessageBox");
    EXPECT_EQ(TextAt("Back/Content"), "Easy statistics will be cleared. This cannot be undone.");
    Tap(c.confirm ? "ButtonArea/OK/Image" : "ButtonArea/Cancel/Image");
    EXPECT_EQ(run->TopScene(), "MainScene");
    // Read without another rebuild, so the page itself must have refreshed after the answer.
    EXPECT_EQ(Value("Easy", "Game/Content/Start"), c.started);
    EXPECT_EQ(Value("Easy", "Game/Content/Win"), c.confirm ? "0" : "2");
}

// Only a paused game of the difficulty being reset leaves a 1. A finished game or a paused one of
// Hard gives 0, and Cancel keeps the 9 from the set-up.
const ResetCase kResets[] = {
    {"WhileAnEasyGameIsPaused", GameState::Pause, SudoDifficulty::Easy, true, "1"},
    {"WithNoGameInProgress", GameState::Success, SudoDifficulty::Easy, true, "0"},
    {"WhileAnotherDifficultyIsPaused", GameState::Pause, SudoDifficulty::Hard, true, "0"},
    {"Cancelled", GameState::Pause, SudoDifficulty::Easy, false, "9"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ResetTest, ::testing::ValuesIn(kResets),
                         [](const auto& info) { return std::string(info.param.name); });

struct DragCase {
    const char* name;
    // Positive values go left and up, because the test subtracts both from the starting point: 150
    // and 50 lead from (400, 600) to (250, 550).
    float sideways;  // window pixels, to the left
    float upwards;
    bool pages;
};

class HandOverTest : public StatisticsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(HandOverTest, ASidewaysDragGoesToThePagerAndStaysThere)
{
    const DragCase& c = GetParam();
    Open();
    Tap("BottomArea/Statistics");
    ASSERT_EQ(View().PageIndex, 0);
    auto* list = run->Find(std::string(kPages) + "Infant")->GetComponent<StaticsItemScroll>();
    ASSERT_NE(list, nullptr);
    const float top = list->VerticalNormalizedPosition();
    const zp::Vec2 from{400, 600};
    run->Harness().DragAt(from, {from.x - c.sideways, from.y - c.upwards}, 6);
    run->Harness().Advance(1.0F);
    EXPECT_EQ(View().PageIndex, c.pages ? 1 : 0);
    // Must be cleared in both outcomes, also when the pager took the drag over from the list.
    EXPECT_FALSE(list->draging);
    if (!c.pages) {
        // A drag that doesn't turn the page must have scrolled the list instead of being lost.
        EXPECT_GT(std::fabs(list->VerticalNormalizedPosition() - top), 0.01F);  // the list moved itself
    }
}

// The cases lie on both sides of the limits: 150 sideways turns the page with 50 upwards but not
// with 120, and exactly 100 sideways is not yet enough.
const DragCase kDrags[] = {
    {"SidewaysPastTheLimit", 150, 50, true},
    {"TooFarUpright", 150, 120, false},
    {"ExactlyTheLimitSideways", 100, 50, false},
};

INSTANTIATE_TEST_SUITE_P(Drags, HandOverTest, ::testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.name); });

struct WheelCase {
    const char* name;
    // Negative y moves the content up and shows later rows; negative x moves it left and brings
    // the next page.
    zp::Vec2 scroll;  // window pixels the content is asked to move, per event
    int events;       // a wheel sends a few notches, a touchpad many small steps
    bool down_the_list;
    int page;
};

class WheelTest : public StatisticsTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTest, TheWheelAndTheTouchpadScrollTheListAndTurnThePages)
{
    const WheelCase& c = GetParam();
    Open();
    Tap("BottomArea/Statistics");
    auto* list = run->Find(std::string(kPages) + "Infant")->GetComponent<StaticsItemScroll>();
    ASSERT_NE(list, nullptr);
    const float top = list->VerticalNormalizedPosition();
    // No time passes between the events, so the small steps of a touchpad must add up: 40 times 4
    // pixels make 160.
    for (int i = 0; i < c.events; ++i) {
        run->Harness().ScrollAt({270, 600}, c.scroll);
    }
    run->Harness().Advance(0.6F);
    EXPECT_EQ(View().PageIndex, c.page);
    if (c.down_the_list) {
        // The position falls as the list scrolls down and reaches 0 at its end.
        EXPECT_LT(list->VerticalNormalizedPosition(), top - 0.05F) << "the list shows rows further down";
        // Far past the end it stops there, as a drag would let it settle.
        for (int i = 0; i < 200; ++i) {
            // Even at 4 pixels an event this asks for another 800, and the position must still
            // stop at 0 without overshooting.
            run->Harness().ScrollAt({270, 600}, c.scroll);
        }
        EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.0F, 0.001F);
    } else {
        // A sideways scroll turns the page and must leave the list where it was.
        EXPECT_NEAR(list->VerticalNormalizedPosition(), top, 0.001F);
    }
}

// The sideways cases ask for 130 pixels in one event and 140 in fourteen, and either way exactly
// one page is turned.
const WheelCase kWheels[] = {
    {"WheelTowardsThePlayer", {0, -48}, 3, true, 0},
    {"TouchpadTwoFingersUp", {0, -4}, 40, true, 0},
    {"TiltedWheelToTheRight", {-130, 0}, 1, false, 1},
    {"TouchpadSwipeToTheRight", {-10, 0}, 14, false, 1},
};

INSTANTIATE_TEST_SUITE_P(Wheels, WheelTest, ::testing::ValuesIn(kWheels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zelto::Sudoku
