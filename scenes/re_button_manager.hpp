// REButtonManager: the shared busy time that guards every REButton, and the list of live buttons.
//
//   REButtonManager              - the scene-global singleton
//     IsBusying                  - busy time left or the busy switch on
//     AddBusyTime / SetBusyTime  - adds to / sets the busy time (seconds of game time)
//     SetBusy                    - the busy switch
//     SetInteractable            - every live button's interactable switch
//     SetButtonInteractable      - one registered button's switch
//     AddButton / RemoveButton   - keeps `buttons` (each at most once)
//     buttons, busy_time, busy   - the fields
//
// Once per frame the busy time drains by the frame's game time and stops at exactly 0.
#pragma once

#include <vector>

#include "core/singleton_behaviour.hpp"
#include "scenes/init_on_wake.hpp"

namespace GameFrame::UIs {

class REButton;

class REButtonManager : public Scenes::InitOnWake<Base::SingletonBehaviour<REButtonManager>> {
public:
    REButtonManager() = default;

    bool IsBusying() const { return busy_time > 0 || busy; }
    void AddBusyTime(float timer) { busy_time += timer; }
    void SetBusyTime(float timer) { busy_time = timer; }
    void SetBusy(bool value) { busy = value; }
    void SetInteractable(bool able);
    void SetButtonInteractable(const REButton& button, bool able);
    void AddButton(REButton& button);
    void RemoveButton(const REButton& button);

    std::vector<REButton*> buttons;
    float busy_time = 0;
    bool busy = false;

protected:
    void Update(float deltaTime) override;
};

// The busy time after a frame of `deltaTime` seconds: never below 0.
constexpr float DrainBusyTime(float busyTime, float deltaTime)
{
    return busyTime > deltaTime ? busyTime - deltaTime : 0.0F;
}

}  // namespace GameFrame::UIs
