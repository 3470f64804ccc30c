// REButton: the guard, the delayed delivery and the registration with the manager.
#include "scenes/re_button.hpp"

#include "platform/view/world.hpp"
#include "scenes/delay_button_func.hpp"
#include "scenes/re_button_manager.hpp"

namespace GameFrame::UIs {

namespace zp = zs::platform;

void REButton::ResetListener(std::function<void()> callback)
{
    OnClick().RemoveAll();
    OnClick().Add(std::move(callback));
}

void REButton::OnPointerClick(const zp::PointerEvent& event)
{
    if (REButtonManager::Instance().IsBusying() || !IsInteractable()) {
        return;
    }
    if (!had_voice) {
        Button::OnPointerClick(event);
        return;
    }
    // The button may be gone when the sound ends; the delivery then finds nothing.
    DelayButtonFunc([&world = GetWorld(), id = Id()] {
        if (auto* self = dynamic_cast<REButton*>(world.FindComponentById(id)); self && !self->IsDestroyed()) {
            self->Press();
        }
    });
}

void REButton::Submit()
{
    if (!REButtonManager::Instance().IsBusying()) {
        Button::Submit();
    }
}

void REButton::Start() { REButtonManager::Instance().AddButton(*this); }

void REButton::OnDestroy()
{
    if (REButtonManager::HasInstance()) {
        REButtonManager::Instance().RemoveButton(*this);
    }
}

}  // namespace GameFrame::UIs
