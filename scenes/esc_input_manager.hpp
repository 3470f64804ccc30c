// EscInputManager: sends the back key to the most recent registration, and ignores it during transitions.
//
//   ESCAction               - one registration: a name and an action (may be empty)
//   EscInputManager         - the scene-global singleton
//     ISBusy                - a busy mark is held (some screen is in a transition)
//     AddEscAction          - appends a registration (an empty action is not registered)
//     RemoveEscAction       - removes the first registration of that name, if any
//     AddBusy / RemoveBusy  - holds / gives back one busy mark (a mark may be held several times)
//     esc_list / busyList   - the registrations (oldest first) and the marks held
//
// Once per frame: when the back key went down, nothing is busy and a registration exists, the
// last registration's action runs. Only that one is asked; older ones are never tried.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/singleton_behaviour.hpp"
#include "scenes/init_on_wake.hpp"

namespace GameFrame::ESC {

struct ESCAction {
    ESCAction(std::string name_, std::function<void()> action_) : name(std::move(name_)), action(std::move(action_)) {}
    std::string name;
    std::function<void()> action;
};

class EscInputManager : public Scenes::InitOnWake<Base::SingletonBehaviour<EscInputManager>> {
public:
    EscInputManager() = default;

    bool ISBusy() const { return !busyList.empty(); }
    void AddEscAction(std::string name, std::function<void()> callback);
    void RemoveEscAction(const std::string& name);
    void AddBusy(std::string busyID);
    void RemoveBusy(const std::string& busyID);

    std::vector<ESCAction> esc_list;
    std::vector<std::string> busyList;

protected:
    void Update(float deltaTime) override;
};

}  // namespace GameFrame::ESC
