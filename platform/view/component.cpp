// Component: enabling, pending waits and removal, forwarded to the World that runs them.
#include "platform/view/component.hpp"

#include "platform/view/world.hpp"

namespace zs::platform {

void Component::SetEnabled(bool enabled)
{
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (!awake_ || destroyed_ || !element_->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        GetWorld().EnableComponent(*this);
    } else {
        GetWorld().DisableComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const { return live_; }

WaitId Component::Schedule(WaitFor wait, std::function<void()> call)
{
    if (IsDestroyed() || !element_->ActiveInHierarchy()) {
        return 0;  // it would be dropped at once: an inactive or dying element runs no pending calls
    }
    return GetWorld().AddWait(*this, std::move(wait), std::move(call));
}

void Component::CancelWait(WaitId id)
{
    if (pendingWaits_ > 0) {
        GetWorld().DropWait(*this, id);
    }
}

void Component::CancelWaits()
{
    if (pendingWaits_ > 0) {
        GetWorld().DropWaits(*this);
    }
}

void Component::Destroy()
{
    if (!destroyed_) {
        destroyed_ = true;
        GetWorld().QueueDestroy(*this);
    }
}

// Template prototypes have no element yet: their setters change values and tell nobody.
void Component::MarkRedraw() const
{
    if (element_ != nullptr) {
        GetWorld().MarkRedraw();
    }
}

void Component::MarkLayoutDirty() const
{
    if (element_ != nullptr) {
        GetWorld().MarkLayoutDirty();
    }
}

}  // namespace zs::platform
