// REButtonManager: the button list and the draining busy time.
#include "scenes/re_button_manager.hpp"

#include <algorithm>

#include "scenes/re_button.hpp"

namespace GameFrame::UIs {

// Holds plain pointers to the registered buttons and a countdown that blocks their clicks.
// REButton adds itself in Start and leaves in OnDestroy, and that pairing keeps the pointers valid
// for the loops here.
void REButtonManager::SetInteractable(bool able)
{
    for (REButton* button : buttons) {
        if (!button->IsDestroyed()) {
            button->SetInteractable(able);
        }
    }
}

void REButtonManager::SetButtonInteractable(const REButton& button, bool able)
{
    auto found = std::find(buttons.begin(), buttons.end(), &button);
    if (found != buttons.end()) {
        (*found)->SetInteractable(able);
    }
}

void REButtonManager::AddButton(REButton& button)
{
    if (std::find(buttons.begin(), buttons.end(), &button) == buttons.end()) {
        buttons.push_back(&button);
    }
}

void REButtonManager::RemoveButton(const REButton& button)
{
    auto found = std::find(buttons.begin(), buttons.end(), &button);
    if (found != buttons.end()) {
        buttons.erase(found);
    }
}

void REButtonManager::Update(float deltaTime)
{
    if (busy_time > 0) {
        // With 0.05 s left and a 0.1 s frame the result is 0, not -0.05, so a later AddBusyTime
        // counts in full.
        busy_time = DrainBusyTime(busy_time, deltaTime);
    }
}

}  // namespace GameFrame::UIs
