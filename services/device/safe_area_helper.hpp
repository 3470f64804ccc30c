// SafeAreaHelper: fits elements to the screen's safe area, the larger side inset applied on both sides.
//
//   SafeAnchors                     - minimum and maximum anchors of a safe area
//   ComputeSafeAnchors              - the anchors for a screen size and safe-area rectangle
//   SafeAreaHelper::SetRectSafeArea - the first element given becomes the reference and gets the safe
//                                     anchors; every element given gets the reference's anchors
#pragma once

#include "core/singleton_class.hpp"
#include "platform/device/screen.hpp"
#include "platform/view/element.hpp"

namespace GameFrame::Common {

struct SafeAnchors {
    zs::platform::Vec2 min;
    zs::platform::Vec2 max;
};

SafeAnchors ComputeSafeAnchors(int width, int height, const zs::platform::device::ScreenRect& safeArea);

class SafeAreaHelper : public Base::SingletonClass<SafeAreaHelper> {
public:
    SafeAreaHelper() = default;
    void SetRectSafeArea(zs::platform::Element& rect);

private:
    void SetDefaultSafeArea(zs::platform::Element& reference);

    zs::platform::World* world_ = nullptr;
    zs::platform::ObjectId rect_transform = zs::platform::NoObject;
    SafeAnchors anchors_{{0, 0}, {1, 1}};
};

}  // namespace GameFrame::Common
