// What a tap would press, and what a scroll would bring into view.
#include "scenes/focus_reach.hpp"

#include <algorithm>
#include <cmath>

#include "platform/view/tween_targets.hpp"
#include "scenes/ui_page_view.hpp"

namespace GameFrame::UIs {

namespace zp = zs::platform;

namespace {

// Long enough to follow with the eye, short enough not to hold up the next key.
constexpr float kScrollSeconds = 0.2F;

bool TakesClicks(const zp::Element& element)
{
    for (std::size_t i = 0; i < element.ComponentCount(); ++i) {
        zp::Component* c = element.ComponentAt(i);
        if (c != nullptr && c->IsActiveAndEnabled() && dynamic_cast<zp::PointerClickHandler*>(c) != nullptr) {
            return true;
        }
    }
    return false;
}

bool OnScreen(const zp::World& world, zp::Vec2 point)
{
    const zp::Vec2 size = world.ScreenSize();
    return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

bool IsWithin(const zp::Element* element, const zp::Element& ancestor)
{
    for (; element != nullptr; element = element->Parent()) {
        if (element == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

zp::RectF ScreenRectOf(const zp::Element& element)
{
    const zp::RectTransform& rect = element.Rect();
    const zp::RectF local = rect.LocalRect();
    const zp::Vec2 a = rect.LocalToScreen({local.x, local.y});
    const zp::Vec2 b = rect.LocalToScreen({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool ReachedByTap(zp::World& world, const zp::Button& button)
{
    const zp::RectF r = ScreenRectOf(button.GetElement());
    const zp::Vec2 centre = r.Center();
    if (r.Empty() || !OnScreen(world, centre)) {
        return false;
    }
    for (const zp::Element* e = world.Raycast(centre); e != nullptr; e = e->Parent()) {
        if (TakesClicks(*e)) {
            return e == &button.GetElement();
        }
    }
    return false;
}

zp::ScrollRect* ScrollHolding(const zp::Button& button)
{
    // A pager turns whole pages: its buttons off-screen belong to pages the player has not turned to.
    auto* scroll = button.GetComponentInParent<zp::ScrollRect>();
    if (scroll == nullptr || !scroll->IsActiveAndEnabled() || dynamic_cast<UIPageView*>(scroll) != nullptr) {
        return nullptr;
    }
    const zp::Element* content = scroll->Content();
    return content != nullptr && IsWithin(&button.GetElement(), *content) ? scroll : nullptr;
}

zp::ScrollRect* ScrollRevealing(zp::World& world, const zp::Button& button)
{
    zp::ScrollRect* scroll = ScrollHolding(button);
    if (scroll == nullptr) {
        return nullptr;
    }
    const zp::RectF view = ScreenRectOf(*scroll->Viewport());
    const zp::RectF target = ScreenRectOf(button.GetElement());
    const zp::Vec2 centre = target.Center();
    const bool outsideX = centre.x < view.x || centre.x > view.x + view.w;
    const bool outsideY = centre.y < view.y || centre.y > view.y + view.h;
    if (target.Empty() || (!outsideX && !outsideY) || (outsideX && !scroll->Horizontal()) ||
        (outsideY && !scroll->Vertical())) {
        return nullptr;
    }
    // The viewport must be where the player can tap: its visible middle hits the scroll area.
    const zp::Vec2 size = world.ScreenSize();
    const float left = std::max(view.x, 0.0F), right = std::min(view.x + view.w, size.x);
    const float top = std::max(view.y, 0.0F), bottom = std::min(view.y + view.h, size.y);
    if (left >= right || top >= bottom) {
        return nullptr;
    }
    return IsWithin(world.Raycast({(left + right) / 2, (top + bottom) / 2}), scroll->GetElement()) ? scroll : nullptr;
}

void ScrollIntoView(zp::World& world, zp::ScrollRect& scroll, const zp::Button& button, float margin)
{
    const zp::Vec2 to = scroll.NormalizedPositionShowing(ScreenRectOf(button.GetElement()), margin);
    const zp::Vec2 now = scroll.NormalizedPosition();
    if (std::abs(to.x - now.x) < 1e-4F && std::abs(to.y - now.y) < 1e-4F) {
        return;
    }
    scroll.StopMovement();
    zp::TweenManager& tweens = world.Tweens();
    // The same tag as the screen's own scrolls of this area, so the later one wins.
    tweens.KillByTag(zp::TagOf(scroll.Id()));
    tweens.Play(zp::ScrollTo(scroll, to, kScrollSeconds)).SetTag(zp::TagOf(scroll.Id()));
}

}  // namespace GameFrame::UIs
