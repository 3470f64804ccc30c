// One page of the statistics tab: a vertical list of one difficulty's figures inside the horizontal pager.
//
//   StaticsItemScroll         - a vertical scroll area (one per page)
//     SetItemShow             - fills the page: trophies (daily challenge only), games, times,
//                               scores (not for the daily challenge), streaks, and the reset button
//     SetSingleData           - fills one row's title and value, or hides it
//     OnBeginDrag / OnDrag / OnEndDrag - a drag that turns sideways hands itself to the pager
//     kHandOverPixels         - sideways distance past which (and upright distance below which) it does
//   StatisItem                - a page item that stops its scroll area while a drag runs far sideways
//   FormatRate                - a fraction as a percentage with one decimal in the player's culture
//
// The content holds the sections "Trophy", "Game", "Time", "Score" and "Streaking " (with its
// trailing blank), each with a label "Title" and a container "Content" of rows; each row has an
// image and the labels "Title" and "Content". "ResetButton" has a label "Text".
#pragma once

#include <string>
#include <string_view>

#include "platform/view/scroll_rect.hpp"
#include "puzzle/sudo.hpp"
#include "scenes/ui_page_item.hpp"

namespace GameFrame::UIs {
class UIPageView;
}

namespace Zelto::Sudoku {

class StaticsItemScroll : public zs::platform::ScrollRect {
public:
    static constexpr float kHandOverPixels = 100.0F;

    StaticsItemScroll() = default;
    StaticsItemScroll(const StaticsItemScroll& other) : ScrollRect(other) {}

    void SetItemShow(SudoDifficulty statis_difficulty, GameFrame::UIs::UIPageView* view);
    static void SetSingleData(const zs::platform::Element& current_transform, std::string_view path,
                              std::string_view title_key, const std::string& content, bool show);

    void OnBeginDrag(const zs::platform::PointerEvent& event) override;
    void OnDrag(const zs::platform::PointerEvent& event) override;
    void OnEndDrag(const zs::platform::PointerEvent& event) override;

    zs::platform::Vec2 startPosition{};
    GameFrame::UIs::UIPageView* parent_rect = nullptr;
    bool draging = false;

private:
    void AskReset(SudoDifficulty difficulty);
};

class StatisItem : public GameFrame::UIs::UIPageItem,
                   public zs::platform::BeginDragHandler,
                   public zs::platform::DragHandler,
                   public zs::platform::EndDragHandler {
public:
    static constexpr float kStopPixels = 200.0F;

    StatisItem() = default;
    StatisItem(const StatisItem& other) : UIPageItem(other) {}

    void OnBeginDrag(const zs::platform::PointerEvent& event) override;
    void OnDrag(const zs::platform::PointerEvent& event) override;
    void OnEndDrag(const zs::platform::PointerEvent& event) override;

    zs::platform::Vec3 startPosition{};

private:
    void EnableScroll(bool enabled);
};

std::string FormatRate(float fraction);

}  // namespace Zelto::Sudoku
