// EscButton: wiring a screen's back key to a button.
#include "scenes/esc_button.hpp"

#include "platform/view/world.hpp"
#include "scenes/base_scene.hpp"
#include "scenes/re_button.hpp"
#include "scenes/re_button_manager.hpp"

namespace GameFrame::ESC {

void EscButton::Awake()
{
    auto* button = GetComponent<UIs::REButton>();
    if (button == nullptr) {
        return;
    }
    auto* scene = GetComponentInParent<Scenes::BaseScene>();
    if (scene == nullptr) {
        return;
    }
    // Assignment replaces any earlier action, so of several such buttons under one screen the last
    // to wake answers the back key. The button is found again by id at each press, since it may be
    // gone by then.
    scene->OnEscClick = [&world = GetWorld(), id = button->Id()] {
        auto* target = dynamic_cast<UIs::REButton*>(world.FindComponentById(id));
        if (target == nullptr || UIs::REButtonManager::Instance().IsBusying()) {
            return;
        }
        target->Press();
    };
}

}  // namespace GameFrame::ESC
