// AppUISelectable: ripple images as children, animated by tweens that name the image as their target.
#include "diagnostics/app_ui_selectable.hpp"

#include <algorithm>

#include "platform/view/image.hpp"
#include "platform/view/mask.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"

namespace GameFrame::UIs {
namespace {

using zs::platform::Element;
using zs::platform::Vec3;

constexpr float kGrowSeconds = 1.0F;
constexpr float kReleaseSeconds = 0.2F;

}  // namespace

void AppUISelectable::EnsureMask()
{
    // A mask already marked destroyed can't clip the ripples, so it counts as absent.
    auto live = [](auto* mask) { return mask != nullptr && !mask->IsDestroyed(); };
    if (live(GetComponent<zs::platform::RectMask>()) || live(GetComponent<zs::platform::Mask>())) {
        return;
    }
    // The id is remembered only for a mask made here. When the element brought its own, addedMask_
    // stays NoObject, and that is how RippleEnded knows to leave it alone.
    addedMask_ = GetElement().AddComponent<zs::platform::RectMask>().Id();
}

void AppUISelectable::OnPointerDown(const zs::platform::PointerEvent& event)
{
    EnsureMask();
    const zs::platform::Vec2 size = Rect().Size();
    // Sized from the longer side: a 100 by 40 element gets a square of 250, which starts at scale
    // 0.1, so 25 across, and grows to 250 within kGrowSeconds.
    const float side = 2.5F * std::max(size.x, size.y);
    Element& ripple = GetElement().CreateChild("GrayImage");
    ripple.Rect().SetSizeDelta({side, side});
    ripple.Rect().SetLocalScale({0.1F, 0.1F, 0.1F});
    ripple.Rect().SetRotation(0);
    const zs::platform::Vec2 local = Rect().ScreenToLocal(event.position);
    ripple.Rect().SetLocalPosition({local.x, local.y, 0});
    auto& image = ripple.AddComponent<zs::platform::Image>();
    image.SetRaycastTarget(false);
    image.SetSprite(kRipplePicture);
    image.SetPreserveAspect(true);
    image.SetColor({0, 0, 0, 0.1F});
    // Ids are queued instead of pointers, since a ripple's element may be gone by the time the
    // pointer is released.
    image_queue.push_back(ripple.Id());

    auto& tweens = GetWorld().Tweens();
    tweens.KillByTarget(ripple.Id());
    tweens.Play(zs::platform::ScaleTo(ripple, Vec3{1, 1, 1}, kGrowSeconds)).OnComplete([this] { complete = true; });
    ++image_count;
}

void AppUISelectable::OnPointerUp(const zs::platform::PointerEvent&)
{
    Element* ripple = nullptr;
    // Releases are matched to presses oldest first. Ids whose element no longer exists are dropped
    // on the way, and an empty queue ends the call with nothing to fade.
    while (ripple == nullptr && !image_queue.empty()) {
        ripple = GetWorld().FindElement(image_queue.front());
        image_queue.pop_front();
    }
    if (ripple == nullptr) {
        return;
    }
    auto& tweens = GetWorld().Tweens();
    // The growth tween has to stop first, or it would keep driving the scale alongside the release
    // sequence.
    tweens.KillByTarget(ripple->Id());
    auto& sequence = tweens.Create();
    // A short press still shows a full circle: the rest of the growth is hurried through in 0.2 s
    // before the 0.2 s fade. After a completed growth only the fade runs.
    if (!complete) {
        sequence.Then(zs::platform::ScaleTo(*ripple, Vec3{1, 1, 1}, kReleaseSeconds));
    }
    if (auto* image = ripple->GetComponent<zs::platform::Image>()) {
        sequence.Then(zs::platform::FadeTo(*image, 0, kReleaseSeconds));
    }
    const zs::platform::ObjectId id = ripple->Id();
    sequence.OnComplete([this, id] { RippleEnded(id); });
    complete = false;
}

void AppUISelectable::RippleEnded(zs::platform::ObjectId image)
{
    if (Element* ripple = GetWorld().FindElement(image)) {
        ripple->Destroy();
    }
    // The count drops even when the element was already gone; otherwise it would never reach zero
    // and the added mask would stay.
    --image_count;
    if (image_count > 0 || addedMask_ == zs::platform::NoObject) {
        return;
    }
    if (auto* mask = GetWorld().FindComponentById(addedMask_)) {
        mask->Destroy();
    }
    addedMask_ = zs::platform::NoObject;
}

}  // namespace GameFrame::UIs
