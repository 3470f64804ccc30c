// Which buttons a key can reach: those a tap at their centre would press now, and those a scroll
// area holds outside its viewport, which a key reaches by scrolling them into view.
//
//   ScreenRectOf         - an element's rectangle in window pixels
//   ReachedByTap         - a tap at the button's centre would press it
//   ScrollHolding        - the scroll area whose content holds the button (never a pager), or null
//   ScrollRevealing      - the scroll area that would bring the button into view by scrolling, or null:
//                          the button lies in its content, beyond its viewport along an axis it scrolls,
//                          and the viewport itself can be tapped (a page of a pager that is off-screen
//                          cannot, nor can a list under another screen)
//   ScrollIntoView       - starts the short scroll that shows the button with `margin` pixels around it
#pragma once

#include "platform/view/button.hpp"
#include "platform/view/scroll_rect.hpp"
#include "platform/view/world.hpp"

namespace GameFrame::UIs {

zs::platform::RectF ScreenRectOf(const zs::platform::Element& element);
bool ReachedByTap(zs::platform::World& world, const zs::platform::Button& button);
zs::platform::ScrollRect* ScrollHolding(const zs::platform::Button& button);
zs::platform::ScrollRect* ScrollRevealing(zs::platform::World& world, const zs::platform::Button& button);
void ScrollIntoView(zs::platform::World& world, zs::platform::ScrollRect& scroll, const zs::platform::Button& button,
                    float margin);

}  // namespace GameFrame::UIs
