// Button and EventTrigger.
#include "platform/view/button.hpp"

#include "platform/view/canvas.hpp"

namespace zs::platform {

void Button::SetInteractable(bool value)
{
    if (value != interactable_) {
        interactable_ = value;
        MarkRedraw();
    }
}

bool Button::IsInteractable() const
{
    return interactable_ && IsActiveAndEnabled() && GroupsInteractable(GetElement());
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable()) {
        Press();
    }
}

void Button::Submit()
{
    if (IsInteractable()) {
        Press();
    }
}

void EventTrigger::AddEntry(PointerEventKind kind, Callback callback)
{
    entries_.push_back({kind, std::make_shared<Callback>(std::move(callback))});
}

void EventTrigger::Fire(PointerEventKind kind, const PointerEvent& event)
{
    // A callback may add or clear entries: run the ones present now, each kept alive by the copy.
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
        if (e.kind == kind && *e.callback) {
            (*e.callback)(event);
        }
    }
}

}  // namespace zs::platform
