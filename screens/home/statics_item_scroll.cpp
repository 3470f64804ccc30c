// StaticsItemScroll and StatisItem: filling a statistics page, its reset question, and the drag hand-over.
#include "screens/home/statics_item_scroll.hpp"

#include <cmath>

#include "content/current_culture.hpp"
#include "core/child_action.hpp"
#include "gameui/message_box.hpp"
#include "gameui/scene_parts.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "platform/view/world.hpp"
#include "puzzle/sudoku_helper.hpp"
#include "records/challenge_data.hpp"
#include "records/play/play_data.hpp"
#include "records/root/game_data.hpp"
#include "records/statistics_data.hpp"
#include "scenes/re_button.hpp"
#include "scenes/ui_page_view.hpp"
#include "screens/home/home_text.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::SetChildActive;
using GameFrame::Extension::WithChild;

namespace {

// Recounted from the day records at each call, so there is no stored total to keep in step. Days
// lost or unfinished add nothing: Success, Playing, Success gives 2.
int TrophiesWon()
{
    int won = 0;
    for (const DateChallengeData& day : ChallengeData::Instance().challenge_list) {
        won += day.playData.gameState == GameState::Success ? 1 : 0;
    }
    return won;
}

// A section's title; its rows are filled by the caller from the returned container.
const zp::Element* Section(const zp::Element& content, std::string_view name, std::string_view title_key)
{
    const zp::Element* section = content.Find(name);
    if (section == nullptr) {
        return nullptr;
    }
    WithChild<zp::Text>(*section, "Title", [title_key](zp::Text& t) {
        t.SetText(Localized(title_key));
        t.SetColor(GetColor(PartPoint::TitleLabelColor));
    });
    return section->Find("Content");
}

// `value` owns its text because the callers build it from temporaries such as std::to_string; the
// two views point at string literals. `show` defaults to true, so only a row that depends on the
// page has to name it.
struct Row {
    std::string_view path;
    std::string_view title_key;
    std::string value;
    bool show = true;
};

// A missing section or a missing "Content" container skips the rows. In the second case the title
// has already been set by Section.
void FillSection(const zp::Element& content, std::string_view name, std::string_view title_key,
                 std::initializer_list<Row> rows)
{
    if (const zp::Element* container = Section(content, name, title_key)) {
        for (const Row& row : rows) {
            StaticsItemScroll::SetSingleData(*container, row.path, row.title_key, row.value, row.show);
        }
    }
}

bool InProgress(GameState state) { return state == GameState::Playing || state == GameState::Pause; }

}  // namespace

// The fraction is scaled here, so callers pass 0.5 for 50 percent, not 50. The culture decides the
// decimal mark (50.0% or 50,0%), while the percent sign follows without a blank in every culture.
std::string FormatRate(float fraction)
{
    return GameFrame::Common::CurrentCulture::Format().OneDecimal(static_cast<double>(fraction) * 100.0) + "%";
}

void StaticsItemScroll::SetSingleData(const zp::Element& current_transform, std::string_view path,
                                      std::string_view title_key, const std::string& content, bool show)
{
    zp::Element* row = current_transform.Find(path);
    if (row == nullptr) {
        return;
    }
    WithChild<zp::Image>(*row, "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::StatiscItemBack)); });
    if (show) {
        const zp::Color label = GetColor(PartPoint::StatiscItemLabel);
        WithChild<zp::Text>(*row, "Title", [&](zp::Text& t) {
            t.SetText(Localized(title_key));
            t.SetColor(label);
        });
        WithChild<zp::Text>(*row, "Content", [&](zp::Text& t) {
            t.SetText(content);
            t.SetColor(label);
        });
    }
    // Set on both paths, so a row hidden by one fill comes back with the next: the weekly rate is
    // off for the daily challenge and on again if the page is refilled for another difficulty.
    row->SetActive(show);
}

// Refills the whole page on each call and may be called again with another difficulty, which is
// why sections are switched on as well as off. AskReset relies on this to show the figures after a
// reset.
void StaticsItemScroll::SetItemShow(SudoDifficulty statis_difficulty, GameFrame::UIs::UIPageView* view)
{
    // Kept for the drag hand-over and for the refill after a reset. It may be null, in which case
    // OnDrag never hands a drag over.
    parent_rect = view;
    // Any scrolling still under way is stopped before the list goes back to its top; otherwise it
    // could carry the content away again.
    StopMovement();
    zp::Element* content = Content();
    if (content == nullptr) {
        return;
    }
    content->Rect().SetAnchoredPosition({0, 0});
    const bool challenge = statis_difficulty == SudoDifficulty::Challenge;
    const DifficultyStatisc& s = StatisticsData::Instance().GetStatisc(statis_difficulty);

    FillSection(*content, "Trophy", "Trophy", {{"Trophy", "Trophies_won", std::to_string(TrophiesWon())}});
    SetChildActive(*content, "Trophy", challenge);
    FillSection(*content, "Game", "Game",
                {{"Start", "GameStarted", std::to_string(s.start_count)},
                 {"Win", "GameWon", std::to_string(s.win_count)},
                 {"WinRate", "WinRate", FormatRate(s.WinRate())},
                 {"WeekWinRate", "WinRateThisWeek", FormatRate(s.WeekRate()), !challenge}});
    GetWorld().RebuildLayout();
    FillSection(*content, "Time", "Time",
                {{"Best", "BestTime", SudokuHelper::ConvertTime(s.best_time)},
                 {"Average", "AverageTime", SudokuHelper::ConvertTime(s.TimeAverage())}});
    FillSection(*content, "Score", "Score",
                {{"Best", "HighestScore", std::to_string(s.best_score)},
                 {"Average", "AverageScore", std::to_string(s.ScoreAverage())}});
    SetChildActive(*content, "Score", !challenge);
    FillSection(*content, "Streaking ", "Streak",
                {{"Current", "CurrentWinStreak", std::to_string(s.win_streak)},
                 {"Best", "BestWinStreak", std::to_string(s.best_win_streak)},
                 {"NoError", "WinWithNoMistakes", std::to_string(s.no_error_count)}});

    if (zp::Element* reset = content->Find("ResetButton")) {
        reset->SetActive(!challenge);
        WithChild<zp::Text>(*reset, "Text", [](zp::Text& t) {
            t.SetText(Localized("ResetStatistics"));
            t.SetColor(GetColor(PartPoint::StatiscItemLabel));
        });
        WithChild<zp::Image>(*reset, "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::BackColor)); });
        // The listener is set at each fill, so the button asks about the difficulty the page shows
        // now, not the one it was first filled with.
        WithChild<GameFrame::UIs::REButton>(*reset, "", [this, statis_difficulty](GameFrame::UIs::REButton& b) {
            b.ResetListener([this, statis_difficulty] { AskReset(statis_difficulty); });
        });
    }
    // The texts and the hidden rows above change the layout, so it is brought up to date before
    // the labels are fitted.
    GetWorld().RebuildLayout();
    // A row's name shares its line with the value ("Percentuale di vittorie settimanale  0,0%").
    for (zp::Text* label : content->GetComponentsInChildren<zp::Text>()) {
        // Section headings carry the name "Title" too, so they are fitted along with the row
        // names. The values, named "Content", keep their size.
        if (label->GetElement().Name() == "Title") {
            Parts::FitLabel(*label, label->FontSize());
        }
    }
}

void StaticsItemScroll::AskReset(SudoDifficulty difficulty)
{
    auto* box = MessageBox::Show();
    if (box == nullptr) {
        return;
    }
    // The page may be gone by the time the player answers, so the callback keeps its id and looks
    // it up again instead of holding `this`. The world is held by reference and has to outlive the
    // box.
    const zp::ObjectId id = Id();
    zp::World& world = GetWorld();
    box->OnStart("Reset_Title", DifficultyName(difficulty) + Localized("Reset_Content"), "Reset_Button",
                 "Cancle_Button", [id, &world, difficulty](bool confirmed) {
                     if (!confirmed) {
                         return;
                     }
                     StatisticsData& statistics = StatisticsData::Instance();
                     // The reset comes before AddStart, or it would wipe the start just added.
                     // Without that start, winning the game in progress would put 1 win against 0
                     // games started.
                     statistics.ResetStatisc(difficulty);
                     const PlayData& free = PlayData::PlayInstance();
                     if (free.difficulty == difficulty && InProgress(free.gameState)) {
                         statistics.GetStatisc(difficulty).AddStart();  // the game in progress started again
                     }
                     // Null when the page no longer exists. The statistics are reset all the same;
                     // only the refill is skipped.
                     if (auto* page = dynamic_cast<StaticsItemScroll*>(world.FindComponentById(id))) {
                         page->SetItemShow(difficulty, page->parent_rect);
                     }
                 });
}

// OnDrag measures from this start point, not from the previous event. The flag is cleared here
// too, in case an earlier drag never reached OnEndDrag.
void StaticsItemScroll::OnBeginDrag(const zp::PointerEvent& event)
{
    startPosition = event.position;
    draging = false;
    ScrollRect::OnBeginDrag(event);
}

void StaticsItemScroll::OnDrag(const zp::PointerEvent& event)
{
    // From a start at (300, 500), a pointer at (410, 540) is 110 across and 40 upright, so the
    // pager takes over; at (410, 620) it is 120 upright and the list keeps scrolling. A distance
    // of exactly 100 either way does not hand over.
    if (!draging && parent_rect != nullptr && std::fabs(event.position.x - startPosition.x) > kHandOverPixels &&
        std::fabs(event.position.y - startPosition.y) < kHandOverPixels) {
        draging = true;
        // The list's drag is ended before the pager's begins, so each of them sees a complete
        // begin and end. StopMovement follows so that the release does not leave the list gliding
        // while the pages move.
        ScrollRect::OnEndDrag(event);  // the list lets go where it is
        StopMovement();
        // The pager starts from the current position, not from startPosition, and gets its first
        // OnDrag from this same event below.
        parent_rect->OnBeginDrag(event);
    }
    // Once handed over, the drag stays with the pager until it ends, even if it turns upright
    // again.
    if (draging) {
        parent_rect->OnDrag(event);
    } else {
        ScrollRect::OnDrag(event);
    }
}

void StaticsItemScroll::OnEndDrag(const zp::PointerEvent& event)
{
    // `draging` is set only after OnDrag has found a pager, and it decides who gets the end: the
    // list has already had its own at the hand-over.
    if (draging) {
        draging = false;
        parent_rect->OnEndDrag(event);
    } else {
        ScrollRect::OnEndDrag(event);
    }
}

void StatisItem::EnableScroll(bool enabled)
{
    if (auto* scroll = GetElement().GetComponent<zp::ScrollRect>()) {
        scroll->SetEnabled(enabled);
    }
}

void StatisItem::OnBeginDrag(const zp::PointerEvent& event) { startPosition = {event.position.x, event.position.y, 0}; }

void StatisItem::OnDrag(const zp::PointerEvent& event)
{
    // A start at x = 100 stops the scroll area once the pointer is past 300. Coming back does not
    // restart it; only OnEndDrag does.
    if (std::fabs(event.position.x - startPosition.x) > kStopPixels) {
        EnableScroll(false);
    }
}

// Enables without asking whether this drag had stopped the area, so no drag that ends can leave
// the list frozen.
void StatisItem::OnEndDrag(const zp::PointerEvent&) { EnableScroll(true); }

}  // namespace Zelto::Sudoku
