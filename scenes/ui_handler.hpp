// UIHandler: relays one element's pointer events to callbacks registered at run time, with a drag threshold.
//
//   TriggerType     - the pointer event kinds a Trigger can name
//   TriggerEvent    - listeners that receive the pointer event
//   Trigger         - one registration: a kind and a callback
//   UIHandler       - the relay (needs an EventTrigger on its element; adds one when missing)
//     SetTrigger    - registers triggers in order
//     RemoveTriggers - removes every entry of the element's EventTrigger
//     On...         - the relay operations, one per relayed kind
//     kDragThreshold - movement in pixels before a press becomes a drag (20)
//
// A press that moves no more than 20 pixels from where the drag began and is released counts as a
// click; past 20 pixels the first drag event becomes the begin-drag, carrying the whole movement.
// The runtime reports no selection, drop, scroll, move, submit or cancel events, so triggers of those
// kinds are kept but never called by pointer input.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/delay_behaviour.hpp"
#include "platform/view/button.hpp"
#include "platform/view/event.hpp"
#include "platform/view/input.hpp"

namespace GameFrame::UIs {

enum class TriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

using TriggerEvent = zs::platform::Event<const zs::platform::PointerEvent&>;

struct Trigger {
    using Action = std::function<void(const zs::platform::PointerEvent&)>;
    Trigger(TriggerType type, Action action_) : triggerType(type), action(std::move(action_)) {}
    TriggerType triggerType;
    Action action;
};

class UIHandler : public Base::DelayBehaviour {
public:
    static constexpr float kDragThreshold = 20.0F;

    UIHandler() = default;
    UIHandler(const UIHandler& other) : DelayBehaviour(other) {}

    void SetTrigger(const std::vector<Trigger>& triggers);
    void RemoveTriggers();

    void OnPointerClick(const zs::platform::PointerEvent& event);
    void OnPointerDown(const zs::platform::PointerEvent& event);
    void OnPointerUp(const zs::platform::PointerEvent& event);
    void OnPointerEnter(const zs::platform::PointerEvent& event);
    void OnPointerExit(const zs::platform::PointerEvent& event);
    void OnUpdateSelected(const zs::platform::PointerEvent& event);
    void OnSelect(const zs::platform::PointerEvent& event);
    void OnBeginDrag(const zs::platform::PointerEvent& event);
    void OnDrag(const zs::platform::PointerEvent& event);
    void OnEndDrag(const zs::platform::PointerEvent& event);

    bool need_click_delete_select = false;
    bool draging = false;
    zs::platform::Vec2 startPosition{};
    zs::platform::Vec2 dela{};
    std::optional<zs::platform::PointerEvent> pointer_event_data;
    zs::platform::EventTrigger* trigger = nullptr;
    TriggerEvent OnPointerClickEvent, OnBeginDragEvent, OnEndDragEvent, OnDragEvent, OnPointerDownEvent,
        OnPointerUpEvent, OnPointerEnterEvent, OnPointerExitEvent, OnUpdateSelectEvent, OnSelectEvent;

protected:
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

private:
    zs::platform::EventTrigger& Entries();
    // The relay and the handler event of a relayed kind; null relay for kinds passed straight on.
    struct Relay {
        void (UIHandler::*relay)(const zs::platform::PointerEvent&) = nullptr;
        TriggerEvent* event = nullptr;
    };
    Relay RelayOf(TriggerType type);
    std::vector<Trigger> unrouted_;  // kinds the runtime never reports
};

}  // namespace GameFrame::UIs
