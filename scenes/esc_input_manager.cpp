// EscInputManager: the registrations, the busy marks and the once-per-frame back key.
#include "scenes/esc_input_manager.hpp"

#include <algorithm>

#include "platform/view/world.hpp"

namespace GameFrame::ESC {

void EscInputManager::AddEscAction(std::string name, std::function<void()> callback)
{
    if (!callback) {
        return;
    }
    esc_list.emplace_back(std::move(name), std::move(callback));
}

void EscInputManager::RemoveEscAction(const std::string& name)
{
    auto found = std::find_if(esc_list.begin(), esc_list.end(), [&](const ESCAction& e) { return e.name == name; });
    if (found != esc_list.end()) {
        esc_list.erase(found);
    }
}

void EscInputManager::AddBusy(std::string busyID) { busyList.push_back(std::move(busyID)); }

void EscInputManager::RemoveBusy(const std::string& busyID)
{
    auto found = std::find(busyList.begin(), busyList.end(), busyID);
    if (found != busyList.end()) {
        busyList.erase(found);
    }
}

void EscInputManager::Update(float deltaTime)
{
    (void)deltaTime;
    if (ISBusy() || !GetWorld().BackPressed() || esc_list.empty()) {
        return;
    }
    // A copy: the action may add or remove registrations while it runs.
    const std::function<void()> action = esc_list.back().action;
    if (action) {
        action();
    }
}

}  // namespace GameFrame::ESC
