// FocusRing: the outline that shows which button the keyboard would press.
//
//   FocusRing
//     thickness / radius   - the line's width and the outline's corner radius, in canvas units
//     Draw                 - the outline inside the element's rectangle, in the graphic's colour,
//                            pulled in where that rectangle runs past the window's edges
//
// It never takes the pointer: a tap goes through it to the button beneath.
#pragma once

#include "platform/view/graphic.hpp"

namespace GameFrame::UIs {

class FocusRing : public zs::platform::Graphic {
public:
    FocusRing() { SetRaycastTarget(false); }
    FocusRing(const FocusRing& other) = default;

    void Draw(zs::platform::DrawContext& context) override;
    bool HitTest(zs::platform::Vec2 screen) const override
    {
        (void)screen;
        return false;
    }

    float thickness = 6;
    float radius = 16;
};

}  // namespace GameFrame::UIs
