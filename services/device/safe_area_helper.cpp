// SafeAreaHelper: the safe rectangle made symmetric about the screen centre, as anchors.
#include "services/device/safe_area_helper.hpp"

#include <algorithm>

#include "platform/view/world.hpp"

namespace GameFrame::Common {

SafeAnchors ComputeSafeAnchors(int width, int height, const zs::platform::device::ScreenRect& safeArea)
{
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    // Vertical insets are ignored: the full height is kept.
    const float left = std::max(0.0F, static_cast<float>(safeArea.x));
    const float right = std::min(w, static_cast<float>(safeArea.x + safeArea.width));
    const float bottom = 0;
    const float top = h;
    const float halfWidth = std::max(0.0F, std::min(w / 2 - left, right - w / 2));
    const float halfHeight = std::max(0.0F, std::min(h / 2 - bottom, top - h / 2));
    return {{(w / 2 - halfWidth) / w, (h / 2 - halfHeight) / h}, {(w / 2 + halfWidth) / w, (h / 2 + halfHeight) / h}};
}

void SafeAreaHelper::SetDefaultSafeArea(zs::platform::Element& reference)
{
    const auto screen = zs::platform::device::GetScreenInfo();
    anchors_ = ComputeSafeAnchors(screen.width, screen.height, screen.safeArea);
    reference.Rect().SetAnchors(anchors_.min, anchors_.max);
}

void SafeAreaHelper::SetRectSafeArea(zs::platform::Element& rect)
{
    zs::platform::Element* reference = world_ != nullptr ? world_->FindElement(rect_transform) : nullptr;
    if (world_ == nullptr) {
        world_ = &rect.GetWorld();
        rect_transform = rect.Id();
        reference = &rect;
        SetDefaultSafeArea(rect);
    }
    // A destroyed reference leaves its anchors behind, so later elements still line up.
    if (reference != nullptr) {
        anchors_ = {reference->Rect().AnchorMin(), reference->Rect().AnchorMax()};
    }
    rect.Rect().SetAnchors(anchors_.min, anchors_.max);
}

}  // namespace GameFrame::Common
