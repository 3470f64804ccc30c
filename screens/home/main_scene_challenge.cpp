// MainScene's challenge tab: the month pages of the daily challenges, paging, the play button and the stamp.
#include "screens/home/main_scene.hpp"

#include <string>

#include "content/current_culture.hpp"
#include "core/child_action.hpp"
#include "gameui/game_clock.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "platform/view/world.hpp"
#include "records/root/game_data.hpp"
#include "scenes/re_button.hpp"
#include "scenes/ui_page_view.hpp"
#include "screens/home/challenge_month.hpp"
#include "screens/home/challenge_paint.hpp"
#include "screens/home/home_text.hpp"
#include "screens/home/palette_paint.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Common::CurrentCulture;
using GameFrame::Extension::SetChildActive;
using GameFrame::Extension::WithChild;
using GameFrame::Scenes::SceneState;
using GameFrame::UIs::REButton;
using GameFrame::UIs::UIPageView;

namespace {

// Builds the calendar of daily challenges and keeps its header, arrows and play button in step
// with the page and day shown. ShowChallenge fixes max_date and currentChoice, adds the missing
// records, and has ShowChallengeDatas lay out one page or a run of months. Assign gives each page
// a tap handler that updates currentChoice, the date PlayChosenChallenge later plays. Page changes
// arrive through ShowPage. The dates must be set before the pages are built, because the builders
// read them from the members.
constexpr std::string_view kMonthTemplate = "Scenes/Home/ChallengeMonth.prefab";
constexpr std::string_view kDecorationTemplate = "challenge.prefab";
constexpr std::string_view kContentPath = "Challenge/Scroll View/Viewport/Content";
constexpr std::string_view kMonthPath = "Challenge/Scroll View/Viewport/Content/Month";
constexpr std::string_view kPageViewPath = "Challenge/Scroll View";
constexpr std::string_view kPlayPath = "Challenge/PlayButton/Image";

constexpr PaintSlot kChallengeDecor[] = {
    {"Title", PartPoint::TitleLabelColor},
    {"TopArea/Date", PartPoint::TitleLabelColor},
    {"TopArea/Complete/Icon", PartPoint::SmallButtonColor},
    {"TopArea/Complete/Text", PartPoint::ChallengeLabel},
    {"TopArea/left_button", PartPoint::BackColor},
    {"TopArea/left_button/Icon", PartPoint::SmallButtonColor},
    {"TopArea/right_button", PartPoint::BackColor},
    {"TopArea/right_button/Icon", PartPoint::SmallButtonColor},
};

// The calendar reaches back ten years at most, as far as the records it makes: a first start dated
// decades ago (a clock that was wrong then) must not build hundreds of pages.
constexpr int kMostEarlierMonths = 12 * 10;

// The first start; a record without one (never through the start-up) counts from today.
Date FirstOpen(const Date& today)
{
    const Date first = GameData::Instance().first_open_time;
    return first.IsUnset() ? today : first;
}

// Whether a calendar month before today's holds a record dated after the first start, or a game
// the player has begun there: a day won on the very day of a first start at a month's end would
// otherwise be on no page at all.
bool PlayedBeforeThisMonth(const Date& today, const Date& first_open)
{
    for (const DateChallengeData& day : ChallengeData::Instance().challenge_list) {
        const Date& d = day.challenge_date;
        const bool earlierMonth = d.year < today.year || (d.year == today.year && d.month < today.month);
        const bool begun = day.playData.gameState != GameState::Showing;
        if (earlierMonth && (first_open < d || begun)) {
            return true;
        }
    }
    return false;
}

// Counts months from zero so that division carries the year. November 2023 plus 3 gives index 10 +
// 3 = 13, hence year 2023 + 1 and month 13 % 12 + 1 = 2, February 2024. The sum must not be
// negative, because C++ division rounds toward zero; the callers here pass offsets of zero or
// more.
Date MonthAfter(const Date& first, int months)
{
    const int index = first.month - 1 + months;
    return Date(first.year + index / 12, index % 12 + 1, 1);
}

// The first record with this date decides, and a date without a record counts as not won.
bool Won(const Date& date)
{
    for (const DateChallengeData& day : ChallengeData::Instance().challenge_list) {
        if (day.challenge_date == date) {
            return day.playData.gameState == GameState::Success;
        }
    }
    return false;
}

}  // namespace

// The content is switched on for the build and off again at the end, leaving it to SetCurrentScene
// to show the tab. The steps between run in a fixed order: decoration, registration, labels,
// dates, records, pages.
void MainScene::ShowChallenge(bool success)
{
    zp::Element& root = PathRoot();
    zp::Element* challenge = root.Find("Challenge");
    if (challenge != nullptr) {
        challenge->SetActive(true);  // the pages are laid out while they are built
    }
    if (zp::Element* top = root.Find("Challenge/TopArea")) {
        WithChild<zp::Image>(*top, "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::ChallengeTopback)); });
        // The test keeps a repeated build from stacking a second decoration. PlayChosenChallenge
        // resets the pointer, after which a new one may be cloned.
        if (chanllenge_effect == nullptr) {
            chanllenge_effect = GetWorld().Clone(kDecorationTemplate, top);
            if (chanllenge_effect != nullptr) {
                chanllenge_effect->SetAsFirstSibling();  // behind the labels and arrows
                chanllenge_effect->Rect().SetRotation(0);
                chanllenge_effect->Rect().SetLocalScale({1, 1, 1});
                chanllenge_effect->Rect().SetLocalPosition({0, 0, 0});
                PaintDecoration(*chanllenge_effect);
            }
        }
    }
    show_challenge_success_ani = success;
    AddSceneMap(InternalScene::Challenge, challenge);
    if (challenge != nullptr) {
        PaintAll(*challenge, kChallengeDecor);
        WithChild<zp::Text>(*challenge, "Title", [](zp::Text& t) { t.SetText(Localized("DailyChallenge")); });
        for (int k = 0; k < 7; ++k) {
            WithChild<zp::Text>(*challenge, "Week/" + std::to_string(k), [k](zp::Text& t) {
                t.SetText(CurrentCulture::WeekdayShort(k));
                t.SetColor(GetColor(PartPoint::ChallengeLabel));
            });
        }
    }
    max_date = GameClock().Today();
    const DateChallengeData* won = success ? ChallengeData::Instance().CurrentChallenge() : nullptr;
    // After a win the calendar opens on the won challenge's day, which need not be today; without
    // a win or a current challenge it opens on today. Assign passes this member to every page, so
    // it must be set before ShowChallengeDatas.
    currentChoice = won != nullptr ? won->challenge_date : max_date;
    // The records are added first because ShowChallengeDatas searches the same list to decide
    // between one page and many.
    ChallengeData::Instance().AddCalendarDays(max_date, FirstOpen(max_date));
    ShowChallengeDatas(currentChoice);
    if (success) {
        // Clearing first keeps a repeated build from leaving two listeners that would both start
        // the animation. The listener reads success_ani when the scene has opened, not now, and
        // skips it if it is empty.
        ClearStateListener();
        AddSceneListener([this](SceneState state, GameFrame::Scenes::BaseScene&) {
            if (state == SceneState::Opened && success_ani) {
                success_ani();
            }
        });
    }
    if (challenge != nullptr) {
        challenge->SetActive(false);
    }
}

void MainScene::ShowChallengeDatas(const Date& choice)
{
    zp::Element& root = PathRoot();
    for (std::size_t k = 1; k < page_list.size(); ++k) {
        page_list[k]->Destroy();
        page_list[k]->SetActive(false);  // out of the pager at once, though it goes at the frame's end
    }
    page_list.clear();
    zp::Element* monthTF = root.Find(kMonthPath);
    zp::Element* content = root.Find(kContentPath);
    if (monthTF == nullptr || content == nullptr) {
        return;
    }
    int viewIndex = 0;
    const Date first_open = FirstOpen(max_date);
    if (first_open < max_date && PlayedBeforeThisMonth(max_date, first_open)) {
        Date first(first_open.year, first_open.month, 1);
        int n = (max_date.year - first.year) * 12 + max_date.month - first.month;
        if (n > kMostEarlierMonths) {
            first = MonthAfter(first, n - kMostEarlierMonths);
            n = kMostEarlierMonths;
        }
        page_list.push_back(monthTF);
        for (int j = 0; j < n; ++j) {
            if (zp::Element* page = GetWorld().Clone(kMonthTemplate, content)) {
                page_list.push_back(page);
            }
        }
        for (std::size_t j = 0; j < page_list.size(); ++j) {
            const Date month = MonthAfter(first, static_cast<int>(j));
            if (choice.year == month.year && choice.month == month.month) {
                viewIndex = static_cast<int>(j);
            }
            Assign(*page_list[j], month);
        }
    } else {
        Assign(*monthTF, choice);
    }
    if (auto* view = root.FindComponent<UIPageView>(kPageViewPath)) {
        view->Init(0);
        view->PageChanged.RemoveAll();
        view->PageChanged.Add([this, view](int index) { ShowPage(*view, index); });
        // The first look is at once: a slide from the first month would show blank labels until it
        // arrived, and would carry the day away from under the stamp that flies onto it after a win.
        view->SetIndex(viewIndex, false);
        WithChild<REButton>(root, "Challenge/TopArea/left_button",
                            [view](REButton& b) { b.ResetListener([view] { view->PreviousPage(); }); });
        WithChild<REButton>(root, "Challenge/TopArea/right_button",
                            [view](REButton& b) { b.ResetListener([view] { view->NextPage(); }); });
    }
    zp::Vec3 at = content->Rect().LocalPosition();
    at.y = 0;
    content->Rect().SetLocalPosition(at);
    SetStartShow(choice);
    WithChild<REButton>(root, kPlayPath, [this](REButton& b) { b.ResetListener([this] { PlayChosenChallenge(); }); });
}

// Gives a page its month, the day to mark and the tap handler. A tap stores the day before
// refreshing the play button, so the button's look and the day it plays agree. An element without
// a Month component is left as it is.
void MainScene::Assign(zp::Element& monthTF, const Date& date)
{
    if (auto* page = monthTF.GetComponent<Month>()) {
        page->Init(
            date,
            [this](Day& day) {
                currentChoice = day.date;
                SetStartShow(day.date);
            },
            currentChoice, success_ani);
    }
}

void MainScene::ShowPage(UIPageView& view, int index)
{
    auto* page = dynamic_cast<Month*>(view.GetIndex(index));
    if (page == nullptr) {
        return;
    }
    zp::Element& root = PathRoot();
    WithChild<zp::Text>(root, "Challenge/TopArea/Date",
                        [page](zp::Text& t) { t.SetText(CurrentCulture::YearMonth(page->year, page->month)); });
    WithChild<zp::Text>(root, "Challenge/TopArea/Complete/Text",
                        [page](zp::Text& t) { t.SetText(std::to_string(page->TrophyCount())); });
    UpdatePageButton(index, view.GetChildCount());
    // The play button plays the day the page shows as chosen: a label of one day over the action of
    // another restarted won days.
    if (page->current_day != nullptr) {
        currentChoice = page->current_day->date;
        SetStartShow(currentChoice);
    }
}

// With four pages, index 0 hides the left arrow and index 3 the right one, since 3 + 1 equals the
// count. A single page hides both.
void MainScene::UpdatePageButton(int index, int count)
{
    SetChildActive(PathRoot(), "Challenge/TopArea/left_button", index != 0);
    SetChildActive(PathRoot(), "Challenge/TopArea/right_button", index + 1 != count);
}

// Changes only the button's look and whether it can be pressed; currentChoice is left to the
// callers.
void MainScene::SetStartShow(const Date& date)
{
    const bool won = Won(date);
    zp::Element* image = PathRoot().Find(kPlayPath);
    if (image == nullptr) {
        return;
    }
    // A won day's button stays in place but reads as done: the quiet tint of an open day.
    WithChild<zp::Image>(*image, "", [won](zp::Image& i) {
        i.SetColor(GetColor(won ? PartPoint::HomeChallenge : PartPoint::SmallButtonColor));
    });
    // The label is a sibling of the image, so it is reached through their common parent.
    if (zp::Element* parent = image->Parent()) {
        WithChild<zp::Text>(*parent, "Text", [won](zp::Text& t) {
            t.SetText(Localized(won ? "Completed" : "StartTheGame"));
            t.SetColor(GetColor(won ? PartPoint::SmallButtonColor : PartPoint::BackColor));
        });
    }
    WithChild<REButton>(*image, "", [won](REButton& b) { b.SetInteractable(!won); });
}

void MainScene::SetCurrentChoice()
{
    auto* view = PathRoot().FindComponent<UIPageView>(kPageViewPath);
    const Date today = GameClock().Today();
    for (std::size_t j = 0; j < page_list.size(); ++j) {
        auto* page = page_list[j]->GetComponent<Month>();
        // SetCurrentDay stands before the view test and the loop does not stop at a match, so
        // every Month page is told of today even without a pager. Only a page that accepts the day
        // is slid to.
        if (page != nullptr && page->SetCurrentDay(today) && view != nullptr) {
            view->SetIndex(static_cast<int>(j), true, {}, UIPageView::kPageSeconds);
        }
    }
}

void MainScene::PlayChosenChallenge()
{
    if (Won(currentChoice)) {
        return;  // a won day keeps its trophy; it is never dealt again
    }
    if (chanllenge_effect != nullptr) {
        chanllenge_effect->Destroy();
        chanllenge_effect = nullptr;
    }
    PlayChallengeOf(currentChoice);
}

}  // namespace Zelto::Sudoku
