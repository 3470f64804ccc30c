// AppUISelectable: a touch ripple: a grey circle grows from the press point and fades on release.
//
//   AppUISelectable             - pointer down/up handler on a DelayBehaviour
//     kRipplePicture            - "image_circle.png"
//     RippleCount               - ripples alive (image_count)
//
// Ripples are clipped to the element: a rectangle mask is added while any ripple lives and removed
// with the last one (a mask the element already had is left alone).
#pragma once

#include <deque>

#include "core/delay_behaviour.hpp"
#include "platform/view/input.hpp"

namespace GameFrame::UIs {

class AppUISelectable : public Base::DelayBehaviour,
                        public zs::platform::PointerDownHandler,
                        public zs::platform::PointerUpHandler {
public:
    static constexpr const char* kRipplePicture = "image_circle.png";

    AppUISelectable() = default;
    AppUISelectable(const AppUISelectable& other) : DelayBehaviour(other) {}

    void OnPointerDown(const zs::platform::PointerEvent& event) override;
    void OnPointerUp(const zs::platform::PointerEvent& event) override;
    int RippleCount() const { return image_count; }

private:
    void EnsureMask();
    void RippleEnded(zs::platform::ObjectId image);

    std::deque<zs::platform::ObjectId> image_queue;
    bool complete = false;
    int image_count = 0;
    zs::platform::ObjectId addedMask_ = zs::platform::NoObject;
};

}  // namespace GameFrame::UIs
