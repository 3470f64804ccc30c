// The challenge tab through the screen, with the clock fixed on chosen dates: month pages, day marks,
// choosing and paging, the play button, resuming, and the trophy stamp after a won challenge.
#include <gtest/gtest.h>

#include <string>

#include "platform/view/text.hpp"
#include "records/play/play_data.hpp"
#include "scenes/re_button.hpp"
#include "scenes/ui_page_view.hpp"
#include "screens/home/challenge_month.hpp"
#include "screens/home/main_scene.hpp"
#include "tests/screens/support/game_run.hpp"

namespace Zelto::Sudoku {
namespace {

namespace zp = zs::platform;
using GameFrame::Scenes::MySceneManager;
using testing::CountingStore;
using testing::GameRun;
using testing::RunSettings;

// Path below the home screen's "Root" element. View() puts "Root/" in front of it because it
// searches from the home element, while the paths given to run->Find and Tap start below "Root".
constexpr const char* kView = "Challenge/Scroll View";

// A player whose first start was `first`, seen on `today`, with the home screen built anew.
class CalendarTest : public ::testing::Test {
protected:
    // The record goes into the store before the GameRun is built on it, and the date is set before
    // loading, since the month pages depend on both the first start and today. FinishLoading
    // leaves the home screen up, so tests can go straight on to ShowTab.
    void Open(Date first, Date today, bool after_win = false)
    {
        testing::StoreRecord(store, R"({"first_open_time":{"year":)" + std::to_string(first.year) + R"(,"month":)" +
                                        std::to_string(first.month) + R"(,"day":)" + std::to_string(first.day) +
                                        R"(},"has_show_rule":true})");
        RunSettings settings;
        settings.today = today;
        run = std::make_unique<GameRun>(store, settings);
        run->FinishLoading();
        if (after_win) {
            Rebuild(true);
        }
    }
    // Builds a new home screen from the records as they stand now. Tests that change ChallengeData
    // after Open call this so that the day marks are made from the changed entries. Pages, days
    // and views taken from the earlier screen should not be used afterwards.
    void Rebuild(bool after_win)
    {
        if (auto* home = MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate)) {
            home->OnStart(after_win);
        }
        run->Harness().Advance(0.3F);
    }
    // Goes through the bottom bar as a player would, then lets the switch settle. An ASSERT in a
    // void helper leaves only the helper: the calling test goes on after a failure here, so its
    // later failures may be mere consequences of this one.
    void ShowTab()
    {
        ASSERT_TRUE(run->Harness().Tap("BottomArea/Challenge"));
        run->Harness().Advance(0.6F);
        ASSERT_TRUE(run->IsActive("Challenge"));
    }
    // Needs an open home screen. Instance() is null once the play screen has closed it, so call
    // Rebuild before using this, View() or Page() after a game was started.
    MainScene& Home() const { return *MainScene::Instance(); }
    // Looked up afresh on every call, so it follows the screen that the last Rebuild made.
    GameFrame::UIs::UIPageView& View() const
    {
        return *Home().GetElement().FindComponent<GameFrame::UIs::UIPageView>(std::string("Root/") + kView);
    }
    // The page shown now.
    Month& Page() const { return *dynamic_cast<Month*>(View().GetIndex(View().PageIndex)); }
    // Searches by day number only, as a page holds a single month. The result points into
    // page.days and is null when the month has no such day; it must not outlive the page.
    static const Day* DayOf(const Month& page, int day)
    {
        for (const Day& d : page.days) {
            if (d.date.day == day) {
                return &d;
            }
        }
        return nullptr;
    }
    // A missing element and an element without a Text both give an empty string, so a wrong path
    // shows up as a failed comparison with the expected label and not as a crash.
    std::string TextAt(std::string_view path) const
    {
        const zp::Element* e = run->Find(path);
        const auto* text = e != nullptr ? e->GetComponent<zp::Text>() : nullptr;
        return text != nullptr ? text->Content() : std::string();
    }
    // Taps day `day` of the page shown now, as the player would.
    void TapDay(int day)
    {
        const Day* d = DayOf(Page(), day);
        ASSERT_NE(d, nullptr) << day;
        // The tap lands on the cell's centre in screen coordinates, so it passes through the
        // scrolled page and the usual hit test. That works only for a day on the page in view.
        run->Harness().TapAt(d->dayTF->Rect().LocalToScreen(d->dayTF->Rect().LocalRect().Center()));
        run->Harness().Advance(0.6F);
    }
    // False also when the button cannot be found, so a check for a disabled button is paired with
    // a check of its label.
    bool PlayEnabled() const
    {
        const zp::Element* e = run->Find("Challenge/PlayButton/Image");
        const auto* b = e != nullptr ? e->GetComponent<GameFrame::UIs::REButton>() : nullptr;
        return b != nullptr && b->Interactable();
    }
    // Changes the records only: the entry is added first so that there is one to find, then each
    // entry of that date is marked as won. A screen already built needs a Rebuild before its marks
    // are relied on.
    static void Win(const Date& date)
    {
        ChallengeData::Instance().AddChallenge(date);
        for (DateChallengeData& d : ChallengeData::Instance().challenge_list) {
            if (d.challenge_date == date) {
                d.playData.gameState = GameState::Success;
            }
        }
    }

    // Declared before run: members are destroyed in reverse order, so the run goes first, while
    // the store it was built on still exists.
    CountingStore store;
    std::unique_ptr<GameRun> run;
};

struct LayoutCase {
    const char* name;
    Date first;
    Date today;
    // Months from the first offered one to today's, both counted: 20 March to 5 May gives March,
    // April and May, so 3.
    int pages;
    // The first page's month and the cell its 1st sits in (Sunday 0 .. Saturday 6).
    int firstMonth;
    int firstCell;
    // The last day with a record on the page shown (later ones are not yet available).
    int lastOpen;
};

// Three rows hold the less obvious rules. A first start on 31 March seen on 2 April offers April
// alone, not two months. A clock set back from 10 May to 3 May still gives one page, with today as
// its last open day. A first start in January 1990 would make 444 pages by December 2026, but the
// calendar stops at 121: ten years of 12 months plus the current one, so it begins in December
// 2016, whose 1st was a Thursday, cell 4.
const LayoutCase kLayouts[] = {
    {"FirstStartToday", Date(2026, 12, 22), Date(2026, 12, 22), 1, 12, 2, 22},
    {"ThreeMonthsOpenOnTheLast", Date(2026, 3, 20), Date(2026, 5, 5), 3, 3, 0, 5},
    {"FirstStartOnAMonthsLastDay", Date(2026, 3, 31), Date(2026, 4, 2), 1, 4, 3, 2},
    {"MonthStartingOnSaturday", Date(2026, 8, 9), Date(2026, 8, 9), 1, 8, 6, 9},
    {"ClockSetBackBeforeTheFirstStart", Date(2026, 5, 10), Date(2026, 5, 3), 1, 5, 5, 3},
    {"AFirstStartDecadesAgoShowsTenYears", Date(1990, 1, 15), Date(2026, 12, 22), 121, 12, 4, 22},
};

class CalendarLayoutTest : public CalendarTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CalendarLayoutTest, OffersEveryDayFromTheFirstStartMonthAndOpensOnToday)
{
    const LayoutCase& c = GetParam();
    Open(c.first, c.today);
    ShowTab();
    ASSERT_EQ(View().GetChildCount(), c.pages);
    EXPECT_EQ(View().PageIndex, c.pages - 1);
    EXPECT_EQ(Home().currentChoice, c.today);
    EXPECT_EQ(run->IsActive("Challenge/TopArea/left_button"), c.pages > 1);
    EXPECT_FALSE(run->IsActive("Challenge/TopArea/right_button"));

    const auto* first = dynamic_cast<Month*>(View().GetIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->month, c.firstMonth);
    ASSERT_FALSE(first->days.empty());
    const zp::Element& page = first->GetElement();
    EXPECT_EQ(first->days.front().dayTF, page.Child(static_cast<std::size_t>(c.firstCell)));
    EXPECT_EQ(c.firstCell == 0 || !page.Child(static_cast<std::size_t>(c.firstCell - 1))->ActiveSelf(), true);
    EXPECT_FALSE(
        page.Child(static_cast<std::size_t>(c.firstCell + static_cast<int>(first->days.size())))->ActiveSelf());

    // Every day before today on the page shown is open, today is chosen, later days are not yet there.
    for (const Day& day : Page().days) {
        SCOPED_TRACE(day.date.day);
        const DayState expected = day.date.day < c.lastOpen    ? DayState::Show
                                  : day.date.day == c.lastOpen ? DayState::Current
                                                               : DayState::None;
        EXPECT_EQ(day.state, expected);
        const bool number_only = expected == DayState::None;
        EXPECT_EQ(day.dayTF->Find("NormalText")->ActiveSelf(), number_only);
        EXPECT_EQ(day.dayTF->Find("CurrentText")->ActiveSelf(), !number_only);
    }
    EXPECT_EQ(TextAt("Challenge/TopArea/Complete/Text"), "0");
    EXPECT_EQ(TextAt("Challenge/PlayButton/Text"), "Play");
    EXPECT_TRUE(PlayEnabled());
}

INSTANTIATE_TEST_SUITE_P(Months, CalendarLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarTest, EarlierMonthsOfTheFirstStartMonthArePlayable)
{
    Open(Date(2026, 3, 20), Date(2026, 5, 5));
    ShowTab();
    const auto* march = dynamic_cast<Month*>(View().GetIndex(0));
    ASSERT_NE(march, nullptr);
    ASSERT_EQ(march->days.size(), 31U);
    for (const Day& day : march->days) {
        // Open, and the page's own choice is its last day.
        EXPECT_EQ(day.state, day.date.day == 31 ? DayState::Current : DayState::Show) << day.date.day;
    }
    EXPECT_EQ(TextAt("Challenge/TopArea/Date"), "May 2026");
    EXPECT_EQ(TextAt("Challenge/Week/0"), "Sun");
    EXPECT_EQ(TextAt("Challenge/Week/6"), "Sat");
}

TEST_F(CalendarTest, AWonDayReadsCompletedAndPagingShowsEachPagesChoiceAndPlaysIt)
{
    Open(Date(2026, 3, 20), Date(2026, 5, 5));
    Win(Date(2026, 5, 2));
    Win(Date(2026, 4, 10));
    Rebuild(false);
    ShowTab();
    EXPECT_EQ(TextAt("Challenge/TopArea/Complete/Text"), "1");
    EXPECT_EQ(DayOf(Page(), 2)->state, DayState::Complete);

    TapDay(2);
    EXPECT_EQ(DayOf(Page(), 2)->state, DayState::CurrentComplete);
    EXPECT_EQ(DayOf(Page(), 5)->state, DayState::Show);  // the earlier choice went back to plain
    EXPECT_EQ(TextAt("Challenge/PlayButton/Text"), "Completed");
    EXPECT_FALSE(PlayEnabled());
    TapDay(4);
    EXPECT_EQ(DayOf(Page(), 4)->state, DayState::Current);
    EXPECT_EQ(DayOf(Page(), 2)->state, DayState::Complete);
    EXPECT_EQ(TextAt("Challenge/PlayButton/Text"), "Play");
    TapDay(9);  // not yet available: nothing changes
    EXPECT_EQ(DayOf(Page(), 9)->state, DayState::None);
    EXPECT_EQ(Home().currentChoice, Date(2026, 5, 4));

    // April's own choice is its last open day; its page shows that day's label.
    ASSERT_TRUE(run->Harness().Tap("Challenge/TopArea/left_button"));
    run->Harness().Advance(0.8F);
    ASSERT_EQ(View().PageIndex, 1);
    EXPECT_EQ(TextAt("Challenge/TopArea/Date"), "April 2026");
    EXPECT_EQ(TextAt("Challenge/TopArea/Complete/Text"), "1");
    EXPECT_EQ(DayOf(Page(), 30)->state, DayState::Current);
    EXPECT_TRUE(run->IsActive("Challenge/TopArea/right_button"));
    TapDay(10);
    EXPECT_EQ(TextAt("Challenge/PlayButton/Text"), "Completed");
    ASSERT_TRUE(run->Harness().Tap("Challenge/TopArea/left_button"));
    run->Harness().Advance(0.8F);
    ASSERT_EQ(View().PageIndex, 0);
    EXPECT_FALSE(run->IsActive("Challenge/TopArea/left_button"));
    EXPECT_EQ(TextAt("Challenge/PlayButton/Text"), "Play");  // March's choice, 31 March, is open
    EXPECT_EQ(Home().currentChoice, Date(2026, 3, 31));

    // A drag to the left turns back to April, whose choice is still the won 10 April.
    const zp::Vec2 size = run->Harness().GetWorld().ScreenSize();
    run->Harness().DragAt({size.x * 0.8F, size.y * 0.5F}, {size.x * 0.2F, size.y * 0.5F}, 6);
    run->Harness().Advance(0.8F);
    EXPECT_EQ(View().PageIndex, 1);
    EXPECT_EQ(TextAt("Challenge/TopArea/Date"), "April 2026");
    EXPECT_EQ(Home().currentChoice, Date(2026, 4, 10));
    EXPECT_EQ(TextAt("Challenge/PlayButton/Text"), "Completed");
    EXPECT_FALSE(PlayEnabled());
}

// Tapping a won day, then paging to a month whose choice is open, must play that open day and leave
// the won day's trophy alone.
TEST_F(CalendarTest, PlayAfterPagingPlaysTheShownChoiceAndNeverRestartsAWonDay)
{
    Open(Date(2026, 3, 20), Date(2026, 5, 5));
    Win(Date(2026, 5, 2));
    Rebuild(false);
    ShowTab();
    TapDay(2);
    ASSERT_EQ(TextAt("Challenge/PlayButton/Text"), "Completed");
    ASSERT_TRUE(run->Harness().Tap("Challenge/TopArea/left_button"));
    run->Harness().Advance(0.8F);
    ASSERT_EQ(TextAt("Challenge/TopArea/Date"), "April 2026");
    ASSERT_EQ(TextAt("Challenge/PlayButton/Text"), "Play");
    ASSERT_TRUE(run->Harness().Tap("Challenge/PlayButton/Image"));
    run->Harness().Advance(2.0F);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    EXPECT_EQ(ChallengeData::Instance().current_chanllenge_date, Date(2026, 4, 30));
    for (const DateChallengeData& d : ChallengeData::Instance().challenge_list) {
        if (d.challenge_date == Date(2026, 5, 2)) {
            EXPECT_EQ(d.playData.gameState, GameState::Success);
        }
    }
}

// A first start on a month's last day, won that day: its trophy keeps a page of its own.
TEST_F(CalendarTest, ADayWonOnAFirstStartAtAMonthsEndKeepsItsPage)
{
    Open(Date(2026, 4, 30), Date(2026, 5, 5));
    Win(Date(2026, 4, 30));
    Rebuild(false);
    ShowTab();
    ASSERT_EQ(View().GetChildCount(), 2);
    ASSERT_TRUE(run->Harness().Tap("Challenge/TopArea/left_button"));
    run->Harness().Advance(0.8F);
    EXPECT_EQ(TextAt("Challenge/TopArea/Date"), "April 2026");
    EXPECT_EQ(TextAt("Challenge/TopArea/Complete/Text"), "1");
    EXPECT_EQ(DayOf(Page(), 30)->state, DayState::Complete);
}

// What a cell of each state shows, written out from the player's side: a faint number for a day
// not yet there, a plain disc for an open day, a ring for the chosen one, a trophy for a won day
// and a ringed trophy for a won day that is chosen.
struct MarkCase {
    DayState state;
    bool normalText, notFinish, current, currentText, finish, finishCurrent;
};

const MarkCase kMarks[] = {
    {DayState::None, true, false, false, false, false, false},
    {DayState::Show, false, true, false, true, false, false},
    {DayState::Current, false, false, true, true, false, false},
    {DayState::Complete, false, false, false, false, true, false},
    {DayState::CurrentComplete, false, false, false, false, true, true},
};

const MarkCase& MarksOf(DayState state)
{
    for (const MarkCase& c : kMarks) {
        if (c.state == state) {
            return c;
        }
    }
    ADD_FAILURE() << "no marks for state " << static_cast<int>(state);
    return kMarks[0];
}

// Every cell of the page shown carries exactly the marks of its state.
void ExpectMarks(const Month& page)
{
    for (const Day& day : page.days) {
        SCOPED_TRACE("day " + std::to_string(day.date.day) + " state " + std::to_string(static_cast<int>(day.state)));
        const MarkCase& m = MarksOf(day.state);
        const zp::Element& cell = *day.dayTF;
        EXPECT_EQ(cell.Find("NormalText")->ActiveSelf(), m.normalText);
        EXPECT_EQ(cell.Find("NotFinish")->ActiveSelf(), m.notFinish);
        EXPECT_EQ(cell.Find("Current")->ActiveSelf(), m.current);
        EXPECT_EQ(cell.Find("CurrentText")->ActiveSelf(), m.currentText);
        EXPECT_EQ(cell.Find("Finish")->ActiveSelf(), m.finish);
        EXPECT_EQ(cell.Find("FinishCurrent")->ActiveSelf(), m.finishCurrent);
    }
}

TEST_F(CalendarTest, EachDayShowsTheMarksOfItsStateAndChoosingMovesThem)
{
    Open(Date(2026, 3, 20), Date(2026, 5, 5));
    Win(Date(2026, 5, 2));
    Rebuild(false);
    ShowTab();
    // Won (2), open (1, 3, 4), chosen today (5), not yet there (6 on).
    ASSERT_EQ(DayOf(Page(), 2)->state, DayState::Complete);
    ASSERT_EQ(DayOf(Page(), 3)->state, DayState::Show);
    ASSERT_EQ(DayOf(Page(), 5)->state, DayState::Current);
    ASSERT_EQ(DayOf(Page(), 6)->state, DayState::None);
    ExpectMarks(Page());

    TapDay(2);  // the won day chosen, today back to open
    ASSERT_EQ(DayOf(Page(), 2)->state, DayState::CurrentComplete);
    ASSERT_EQ(DayOf(Page(), 5)->state, DayState::Show);
    ExpectMarks(Page());
}

TEST_F(CalendarTest, ThePlayButtonStartsTheChosenDayAndResumesItsPausedGame)
{
    Open(Date(2026, 3, 20), Date(2026, 5, 5));
    ShowTab();
    TapDay(3);
    ASSERT_TRUE(run->Harness().Tap("Challenge/PlayButton/Image"));
    run->Harness().Advance(2.0F);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    EXPECT_EQ(ChallengeData::Instance().current_chanllenge_date, Date(2026, 5, 3));
    // Compared by address: the game in play must be the challenge record itself, not the free
    // game.
    EXPECT_EQ(&PlayData::Instance(), &PlayData::ChallengeInstance());
    PlayData::ChallengeInstance().gameState = GameState::Pause;
    // A copy, since the second start works on the same record and a reference would compare the
    // board with itself. It must not be empty either, or two missing boards would pass as a
    // resumed game.
    const std::vector<Sudo> board = PlayData::ChallengeInstance().resource_table;
    ASSERT_FALSE(board.empty());

    Rebuild(false);
    ShowTab();
    TapDay(3);
    ASSERT_TRUE(run->Harness().Tap("Challenge/PlayButton/Image"));
    run->Harness().Advance(2.0F);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    EXPECT_EQ(PlayData::ChallengeInstance().resource_table, board);  // carried on, not dealt anew
}

TEST_F(CalendarTest, AfterAWinTheTabOpensOnThatDayAndATrophyStampShrinksOntoIt)
{
    Open(Date(2026, 3, 20), Date(2026, 5, 5));
    ChallengeData::Instance().SetCurrentChallenge(Date(2026, 5, 3));
    Win(Date(2026, 5, 3));
    // Rebuild is not used here because it advances 0.3 seconds. The stamp has to be caught right
    // after it appears, so only a single frame passes.
    if (auto* home = MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate)) {
        home->OnStart(true);
    }
    run->Harness().Advance(1.0F / 60);
    ASSERT_TRUE(run->IsActive("Challenge"));
    EXPECT_EQ(Home().currentChoice, Date(2026, 5, 3));
    // March is page 0 and April page 1, so May is page 2.
    EXPECT_EQ(View().PageIndex, 2);
    const Day* won = DayOf(Page(), 3);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->state, DayState::CurrentComplete);
    EXPECT_EQ(TextAt("Challenge/PlayButton/Text"), "Completed");
    EXPECT_EQ(TextAt("Challenge/TopArea/Date"), "May 2026");  // at once, not after a slide

    zp::Element& root = *Home().GetElement().Find("Root");
    // The stamp is the newest, last child of Root. It shares the name "Finish" with the mark
    // inside the day's cell, so the two are told apart by where they are looked up.
    zp::Element* stamp = root.Child(root.ChildCount() - 1);
    ASSERT_EQ(stamp->Name(), "Finish");
    // One frame into the shrinking it must still be far larger than its final size.
    EXPECT_GT(stamp->Rect().LocalScale().x, 2.5F);
    const zp::Element& mark = *won->dayTF->Find("Finish");
    // Stamp and mark have different parents, so their centres can be compared only after both are
    // turned into screen coordinates.
    const zp::Vec2 markCentre = mark.Rect().LocalToScreen(mark.Rect().LocalRect().Center());
    const zp::Vec2 stampCentre = stamp->Rect().LocalToScreen(stamp->Rect().LocalRect().Center());
    EXPECT_NEAR(stampCentre.x, markCentre.x, 1.0F);
    EXPECT_NEAR(stampCentre.y, markCentre.y, 1.0F);
    // The id is kept because the element is destroyed when the stamp has landed; the pointer would
    // dangle by then, while a lookup by id simply gives null.
    const zp::ObjectId id = stamp->Id();
    run->Harness().Advance(0.6F);
    EXPECT_EQ(run->Harness().GetWorld().FindElement(id), nullptr);  // landed and gone
}

}  // namespace
}  // namespace Zelto::Sudoku
