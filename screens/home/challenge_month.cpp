// Month and Day: laying a month out, the cells' marks, choosing a day, the trophy stamp.
#include "screens/home/challenge_month.hpp"

#include <string>

#include "core/child_action.hpp"
#include "gameui/game_clock.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/graphic.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "records/challenge_data.hpp"
#include "records/root/game_data.hpp"
#include "scenes/base_scene.hpp"
#include "scenes/re_button.hpp"
#include "scenes/re_button_manager.hpp"
#include "screens/home/challenge_paint.hpp"
#include "screens/home/screen_parts.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::WithChild;
using GameFrame::UIs::REButton;
using GameFrame::UIs::REButtonManager;

namespace {

// Which of kDayMarks each state shows, in the order of kDayMarks.
constexpr bool kMarksOn[5][6] = {
    {true, false, false, false, false, false},  // None
    {false, true, false, true, false, false},   // Show
    {false, false, true, true, false, false},   // Current
    {false, false, false, false, true, false},  // Complete
    {false, false, false, false, true, true},   // CurrentComplete
};

constexpr float kFaintNumberAlpha = 0.45F;

// The length is the distance in days from the first of this month to the first of the next, so
// leap years come out of the date arithmetic: February 2024 gives 29. December asks for month 13
// and relies on Date carrying that into January.
int DaysInMonth(int year, int month) { return Date(year, month + 1, 1) - Date(year, month, 1); }

// Scans the list and returns the first record of that date, or null if there is none. The pointer
// leads into challenge_list itself, so use it at once and don't keep it across changes to the
// list.
const DateChallengeData* RecordOf(const Date& date)
{
    for (const DateChallengeData& day : ChallengeData::Instance().challenge_list) {
        if (day.challenge_date == date) {
            return &day;
        }
    }
    return nullptr;
}

}  // namespace

// Looks the record up afresh on each call and never returns a chosen state, which is why Choose
// can use it to undo a choice.
DayState PlainDayState(const Date& date)
{
    const DateChallengeData* record = RecordOf(date);
    if (record == nullptr) {
        return DayState::None;
    }
    return record->playData.gameState == GameState::Success ? DayState::Complete : DayState::Show;
}

void Day::SetNumber() const
{
    const std::string number = std::to_string(date.day);
    WithChild<zp::Text>(*dayTF, "NormalText", [&number](zp::Text& t) {
        t.SetText(number);
        // Days not yet available read as faint numbers with no disc around them.
        zp::Color faint = GetColor(PartPoint::ChallengeLabel);
        faint.a = kFaintNumberAlpha;
        t.SetColor(faint);
    });
    WithChild<zp::Text>(*dayTF, "CurrentText", [&number](zp::Text& t) { t.SetText(number); });
}

// The listener keeps `this`, so the Day must stay at its address as long as its cell can be
// tapped. The state changes before `callback` runs, so the callback already sees the day as
// chosen.
void Day::SetButton(std::function<void()> callback)
{
    auto* button = dayTF->GetComponent<REButton>();
    if (button == nullptr) {
        return;
    }
    button->ResetListener([this, callback = std::move(callback)] {
        if (state == DayState::Show) {
            SetState(DayState::Current, true);
        } else if (state == DayState::Complete) {
            // A won day is chosen without the pop, which belongs to the "Current" mark only.
            SetState(DayState::CurrentComplete, false);
        } else {
            // Days without a record and days already chosen end here, so a second tap on the
            // chosen day does not run the callback again.
            return;
        }
        callback();
    });
}

void Day::SetState(DayState day_state, bool do_ani)
{
    // Stored before the marks are looked up, so TrophyCount and the tap logic work even for a cell
    // that lacks some marks.
    state = day_state;
    // All six marks are found before the first one is switched; a cell that lacks one keeps its
    // look instead of ending up half switched.
    zp::Element* marks[kDayMarks.size()] = {};
    for (std::size_t k = 0; k < kDayMarks.size(); ++k) {
        marks[k] = dayTF->Find(kDayMarks[k]);
        if (marks[k] == nullptr) {
            return;
        }
    }
    // The enum's value is the row number, so the rows of kMarksOn must keep the order of DayState:
    // Complete is 3 and picks the row that shows "Finish" alone.
    const bool* on = kMarksOn[static_cast<int>(day_state)];
    for (std::size_t k = 0; k < kDayMarks.size(); ++k) {
        marks[k]->SetActive(on[k]);
    }
    if (do_ani && day_state == DayState::Current) {
        // Covers both halves of the pop, 2 x 0.1 s = 0.2 s.
        REButtonManager::Instance().AddBusyTime(2 * Month::kPopSeconds);
        // Index 2 is "Current" in kDayMarks; reordering that array would pop another mark.
        zp::Element& mark = *marks[2];
        zp::Tween& pop = dayTF->GetWorld().Tweens().Create();
        pop.Then(zp::ScaleTo(mark, {1.1F, 1.1F, 1.1F}, Month::kPopSeconds));
        pop.Then(zp::ScaleTo(mark, {1, 1, 1}, Month::kPopSeconds));
    }
}

void Month::Init(const Date& date, std::function<void(Day&)> callback, const Date& current_choice,
                 std::function<void()>& ani)
{
    year = date.year;
    month = date.month;
    days.clear();
    // Clearing `days` has just invalidated the Day this pointed to.
    current_day = nullptr;
    zp::Element& page = GetElement();
    const int first = DayOfWeek(Date(year, month, 1));
    const int length = DaysInMonth(year, month);
    days.reserve(static_cast<std::size_t>(length));
    for (std::size_t c = 0; c < page.ChildCount(); ++c) {
        zp::Element& cell = *page.Child(c);
        // Shifts the child index by the weekday of the 1st. If the 1st is a Wednesday (first = 3),
        // child 0 gives -2 and is hidden, child 3 gives 1, and in a month of 30 days child 32
        // gives 30 while child 33 is hidden again.
        const int number = static_cast<int>(c) - first + 1;
        const bool inMonth = number >= 1 && number <= length;
        cell.SetActive(inMonth);
        if (inMonth) {
            days.push_back(Day{Date(year, month, number), &cell, DayState::None});
        }
    }
    const Date today = GameClock().Today();
    // From here on listeners and current_day hold addresses of elements of `days`, so the vector
    // must not grow or be reordered until the next Init.
    for (Day& day : days) {
        PaintDayCell(*day.dayTF);
        day.SetNumber();
        GameFrame::Extension::SetChildActive(*day.dayTF, "Today", day.date == today);
        day.SetButton([this, &day, callback] {
            Choose(day);
            callback(day);
        });
        day.SetState(PlainDayState(day.date), false);
    }
    for (Day& day : days) {
        if (day.date == current_choice) {
            current_day = &day;
            // Wraps the earlier `ani` and runs it first, so several pages can add their stamps to
            // one function. The page is looked up by id when the function runs, because it may be
            // gone by then; the world is held by reference and must outlive the function.
            ani = [before = std::move(ani), id = Id(), &world = GetWorld()] {
                if (before) {
                    before();
                }
                if (auto* page = dynamic_cast<Month*>(world.FindComponentById(id))) {
                    page->FlyStamp();
                }
            };
            day.SetState(day.state == DayState::Show ? DayState::Current : DayState::CurrentComplete, false);
            return;
        }
    }
    // Without a requested day on this page, the latest open day is chosen, and only if none is
    // open the latest won one: with 3 and 9 open and 12 won, it is 9. A month without records
    // leaves current_day null.
    for (DayState plain : {DayState::Show, DayState::Complete}) {
        for (auto it = days.rbegin(); it != days.rend(); ++it) {
            if (it->state == plain) {
                current_day = &*it;
                it->SetState(plain == DayState::Show ? DayState::Current : DayState::CurrentComplete, false);
                return;
            }
        }
    }
}

// The tapped day's own listener has already marked it chosen; the page's earlier choice goes back
// to its plain state.
void Month::Choose(Day& day)
{
    // The second test keeps a day that is chosen again from being set back to plain.
    if (current_day != nullptr && current_day != &day) {
        current_day->SetState(PlainDayState(current_day->date), false);
    }
    current_day = &day;
}

// Presses the cell's button, so the choice takes the same path as a tap, callback included. The
// result tells only that the page has the date; it is true even if the day has no record and the
// press changes nothing.
bool Month::SetCurrentDay(const Date& current_date)
{
    bool found = false;
    for (Day& day : days) {
        if (day.date == current_date) {
            if (auto* button = day.dayTF->GetComponent<REButton>()) {
                button->Press();
            }
            found = true;
        }
    }
    return found;
}

// Counts from the cells' states, not the records, so a win recorded later shows up only once the
// day's state is set again.
int Month::TrophyCount() const
{
    int count = 0;
    for (const Day& day : days) {
        count += day.state == DayState::Complete || day.state == DayState::CurrentComplete ? 1 : 0;
    }
    return count;
}

void Month::FlyStamp()
{
    if (current_day == nullptr) {
        return;
    }
    zp::Element* finish = current_day->dayTF->Find("Finish");
    auto* scene = GetElement().GetComponentInParent<GameFrame::Scenes::BaseScene>();
    if (finish == nullptr || scene == nullptr) {
        return;
    }
    zp::Element& root = scene->PathRoot();
    zp::Element* stamp = GetWorld().Clone(kTrophyTemplate, &root);
    if (stamp == nullptr) {
        return;
    }
    PaintTrophy(*stamp);
    stamp->SetActive(true);
    zp::RectTransform& from = finish->Rect();
    // Takes the mark's own size, so the stamp covers the mark exactly when its scale has come down
    // from 3 to 1.
    stamp->Rect().SetSizeDelta(from.Size());
    stamp->Rect().SetRotation(0);
    stamp->Rect().SetLocalScale({3, 3, 3});
    // The mark and the stamp have different parents, so the centre goes from the mark's space to
    // the screen and from there into the root's space.
    const zp::Vec2 centre = root.Rect().ScreenToLocal(from.LocalToScreen(from.LocalRect().Center()));
    stamp->Rect().SetLocalPosition({centre.x, centre.y, 0});
    REButtonManager::Instance().AddBusyTime(kStampSeconds);
    zp::Tween& flight = GetWorld().Tweens().Create();
    flight.SetEase(zp::Ease::Linear);
    flight.Then(zp::ScaleTo(*stamp, {1, 1, 1}, kStampSeconds));
    // The stamp is only a flying copy; once it has landed, the cell's own "Finish" mark stays
    // visible in its place.
    flight.OnComplete([stamp] { stamp->Destroy(); });
}

}  // namespace Zelto::Sudoku
