// UIPageView: pages, snapping, flings and the settling after a slow release.
#include "scenes/ui_page_view.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/view/button.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"

namespace GameFrame::UIs {

namespace zp = zs::platform;

// Spreads the pages evenly over 0 to 1: with five pages, index 2 gives 2 / 4 = 0.5. A single page
// would divide by zero, so it gives 0. The index is not checked here.
float UIPageView::GetNormalizedX(int index) const
{
    const int count = GetChildCount();
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0F;
}

UIPageItem* UIPageView::GetIndex(int pageIndex) const
{
    return pageIndex >= 0 && pageIndex < GetChildCount() ? _childs[static_cast<std::size_t>(pageIndex)] : nullptr;
}

// Calls a hook on each page, including those whose state does not change, so the hooks must bear
// repeated calls.
void UIPageView::SelectCurrent()
{
    for (int k = 0; k < GetChildCount(); ++k) {
        if (k == PageIndex) {
            _childs[static_cast<std::size_t>(k)]->OnSelect();
        } else {
            _childs[static_cast<std::size_t>(k)]->UnSelect();
        }
    }
}

// The listener keeps the page's position in _childs, so Init has to run again when pages are
// added, removed or reordered. Pages without a Button cannot be tapped.
void UIPageView::WirePage(int index)
{
    auto* button = _childs[static_cast<std::size_t>(index)]->GetComponent<zp::Button>();
    if (button == nullptr) {
        return;
    }
    // Keeps a second Init from doubling the listener, but also drops click listeners that other
    // code added.
    button->OnClick().RemoveAll();
    button->OnClick().Add([this, index] {
        // PageIndex is read at the time of the tap: the current page gets JoinClick, another one
        // is scrolled to and selected on arrival.
        if (index == PageIndex) {
            _childs[static_cast<std::size_t>(index)]->JoinClick();
        } else {
            SetIndex(
                index, true, [this] { SelectCurrent(); }, kPageSeconds);
        }
    });
}

void UIPageView::Init(int initIndex)
{
    GetWorld().RebuildLayout();
    _childs.clear();
    if (zp::Element* content = Content()) {
        _childs = content->GetComponentsInChildren<UIPageItem>();
    }
    for (int k = 0; k < GetChildCount(); ++k) {
        _childs[static_cast<std::size_t>(k)]->UnSelect();
        WirePage(k);
    }
    if (UIPageItem* page = GetIndex(initIndex)) {
        page->OnSelect();
    }
    // Removed before the position is set, so the clamp listener of an earlier Init neither runs
    // here nor piles up. Listeners added by others go too.
    OnValueChanged().RemoveAll();
    PageIndex = initIndex;
    SetNormalizedPosition({GetNormalizedX(initIndex), 0});
    PageChanged.Invoke(PageIndex);
    OnValueChanged().Add([this](zp::Vec2 position) {
        const zp::Vec2 clamped{std::clamp(position.x, 0.0F, 1.0F), std::clamp(position.y, 0.0F, 1.0F)};
        // Setting the position can raise this event again; clamping_ stops the nested call. A
        // position of 1.08 is put back to 1.
        if (!clamping_ && (clamped.x != position.x || clamped.y != position.y)) {
            clamping_ = true;
            SetNormalizedPosition(clamped);
            clamping_ = false;
        }
    });
}

// PageIndex changes at once, while PageChanged and the callback wait for arrival. An index out of
// range changes nothing and drops the callback.
bool UIPageView::SetIndex(int pageIndex, bool animtor, std::function<void()> callback, float duration)
{
    if (pageIndex < 0 || pageIndex > GetChildCount() - 1) {
        return false;
    }
    PageIndex = pageIndex;
    const float target = GetNormalizedX(pageIndex);
    zp::TweenManager& tweens = GetWorld().Tweens();
    tweens.KillByTag(zp::TagOf(Id()));
    auto arrive = [this, callback = std::move(callback)] {
        PageChanged.Invoke(PageIndex);
        if (callback) {
            callback();
        }
    };
    // Already within 0.001 of the target there is nothing to animate, so arrive runs inside the
    // call, as it does for a jump.
    if (animtor && std::fabs(target - HorizontalNormalizedPosition()) > 0.001F) {
        // Leftover scroll speed would work against the tween.
        StopMovement();
        tweens.Play(zp::ScrollXTo(*this, target, duration)).SetTag(zp::TagOf(Id())).OnComplete(std::move(arrive));
        return true;
    }
    if (!animtor) {
        SetNormalizedPosition({target, 0});
    }
    arrive();
    return true;
}

void UIPageView::OnBeginDrag(const zp::PointerEvent& event)
{
    // The finger takes over from a running page move. The pages stay unselected until a later
    // SelectCurrent.
    GetWorld().Tweens().KillByTag(zp::TagOf(Id()));
    _isUnderInertia = false;
    for (UIPageItem* page : _childs) {
        page->UnSelect();
    }
    ScrollRect::OnBeginDrag(event);
}

bool UIPageView::OnScroll(const zp::PointerEvent& event)
{
    // About a third of a phone's width of sideways scrolling turns a page: one notch of a tilting
    // wheel, or a short two-finger swipe on a touchpad (which sends many small scrolls).
    constexpr float kTurnPixels = 120.0F;
    // False means the scroll was not used here; mostly upright and exactly diagonal scrolls fall
    // in this case.
    if (!IsActiveAndEnabled() || std::fabs(event.scroll.x) <= std::fabs(event.scroll.y)) {
        return false;
    }
    sideways_ += event.scroll.x;
    // Scrolls of -50, -50 and -50 turn the page on the third, at -150. One event of 120 or more
    // turns it alone, and its sign wins because less than 120 was pending.
    if (std::fabs(sideways_) < kTurnPixels && std::fabs(event.scroll.x) < kTurnPixels) {
        return true;
    }
    // The content moving left shows the page to the right.
    const bool next = sideways_ < 0;
    // The remainder is dropped, so one long scroll turns a single page.
    sideways_ = 0;
    if (next) {
        NextPage();
    } else {
        PreviousPage();
    }
    return true;
}

void UIPageView::OnEndDrag(const zp::PointerEvent& event)
{
    _dragEndTime = GetWorld().Time().unscaledTime;
    // Negative speed means the content moves left, towards the next page. Exactly 200 either way
    // still counts as slow.
    const float v = Velocity().x;
    if (v < -kFlingSpeed) {
        StopMovement();
        SetIndex(PageIndex + 1, true, {}, kPageSeconds);
    } else if (v > kFlingSpeed) {
        StopMovement();
        PreviousPage();
    } else {
        _isUnderInertia = true;
    }
    ScrollRect::OnEndDrag(event);
}

void UIPageView::Update(float deltaTime)
{
    ScrollRect::Update(deltaTime);
    // Checked after the base update, so it reads the speed that update leaves. The flag is cleared
    // first, so each release settles once.
    if (_isUnderInertia && std::fabs(Velocity().x) < kFlingSpeed) {
        _isUnderInertia = false;
        Settle();
    }
}

void UIPageView::Settle()
{
    StopMovement();
    GetWorld().Tweens().KillByTag(zp::TagOf(Id()));
    if (GetChildCount() < 2) {
        return;
    }
    // The nearest page may be the current one; going through SetIndex still restores the selection
    // that OnBeginDrag cleared.
    SetIndex(
        NearestPage(), true, [this] { SelectCurrent(); }, kPageSeconds);
}

// Compares page centres by their distance from x = 0 in the parent's local space: centres at -300,
// 40 and 380 give page 1. An empty list gives 0.
int UIPageView::NearestPage() const
{
    const zp::Element* parent = GetElement().Parent();
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (int k = 0; k < GetChildCount(); ++k) {
        zp::RectTransform& page = _childs[static_cast<std::size_t>(k)]->Rect();
        const zp::Vec2 centre = page.LocalToScreen(page.LocalRect().Center());
        const float x = parent != nullptr ? parent->Rect().ScreenToLocal(centre).x : centre.x;
        // The first page wins a tie.
        if (std::fabs(x) < bestDistance) {
            bestDistance = std::fabs(x);
            best = k;
        }
    }
    return best;
}

}  // namespace GameFrame::UIs
