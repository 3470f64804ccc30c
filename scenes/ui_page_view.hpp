// UIPageView: a horizontal pager: a scroll area whose pages snap into place after a swipe.
//
//   UIPageView               - a ScrollRect whose content holds UIPageItem pages side by side
//     Init                   - collects the pages and shows page initIndex at once
//     SetIndex               - goes to a page (animated or at once); false when out of range
//     NextPage / PreviousPage / CurrentPage - SetIndex shortcuts, animated over 0.2 s
//     GetNormalizedX         - the horizontal position that shows a page (0 with one page)
//     GetIndex / GetChildCount - a page by index (null out of range), the number of pages
//     PageChanged            - fires with PageIndex once every settled move
//     kFlingSpeed            - release speed (canvas units per second) that turns the page (200)
//
// A fast release turns one page in its direction; a slow one coasts, and once the coasting drops
// below the fling speed the view settles on the page nearest the middle of its parent.
#pragma once

#include <functional>
#include <vector>

#include "platform/view/event.hpp"
#include "platform/view/scroll_rect.hpp"
#include "scenes/ui_page_item.hpp"

namespace GameFrame::UIs {

class UIPageView : public zs::platform::ScrollRect {
public:
    static constexpr float kFlingSpeed = 200.0F;
    static constexpr float kPageSeconds = 0.2F;

    UIPageView() = default;
    UIPageView(const UIPageView& other)
        : ScrollRect(other), StopDeltaX(other.StopDeltaX), RefDistance(other.RefDistance)
    {}

    void Init(int initIndex);
    bool SetIndex(int pageIndex, bool animtor = true, std::function<void()> callback = {},
                  float duration = kPageSeconds);
    bool NextPage() { return SetIndex(PageIndex + 1, true, {}, kPageSeconds); }
    bool PreviousPage() { return SetIndex(PageIndex - 1 < 0 ? 0 : PageIndex - 1, true, {}, kPageSeconds); }
    bool CurrentPage() { return SetIndex(PageIndex, true, {}, kPageSeconds); }
    float GetNormalizedX(int index) const;
    UIPageItem* GetIndex(int pageIndex) const;
    int GetChildCount() const { return static_cast<int>(_childs.size()); }
    bool IsUnderInertia() const { return _isUnderInertia; }

    void OnBeginDrag(const zs::platform::PointerEvent& event) override;
    void OnEndDrag(const zs::platform::PointerEvent& event) override;
    // A sideways scroll turns one page once it has gone far enough; an upright one is not its own.
    bool OnScroll(const zs::platform::PointerEvent& event) override;

    float StopDeltaX = 200;
    float RefDistance = 140;
    zs::platform::Event<int> PageChanged;
    int PageIndex = 0;

protected:
    void Update(float deltaTime) override;

private:
    void SelectCurrent();
    void Settle();
    int NearestPage() const;
    void WirePage(int index);

    bool _isUnderInertia = false;
    std::vector<UIPageItem*> _childs;
    double _dragEndTime = 0;
    bool clamping_ = false;
    float sideways_ = 0;  // sideways scroll gathered towards the next page turn
};

}  // namespace GameFrame::UIs
