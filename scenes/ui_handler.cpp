// UIHandler: registration on the element's EventTrigger, the relays and the drag threshold.
#include "scenes/ui_handler.hpp"

#include "platform/view/view_math.hpp"

namespace GameFrame::UIs {

namespace zp = zs::platform;

namespace {

// Maps a trigger kind to the pointer event the runtime can deliver. SetTrigger takes nullopt as
// the sign to park the registration in unrouted_ instead of adding an entry.
std::optional<zp::PointerEventKind> RuntimeKind(TriggerType type)
{
    switch (type) {
    case TriggerType::PointerEnter: return zp::PointerEventKind::Enter;
    case TriggerType::PointerExit: return zp::PointerEventKind::Exit;
    case TriggerType::PointerDown: return zp::PointerEventKind::Down;
    case TriggerType::PointerUp: return zp::PointerEventKind::Up;
    case TriggerType::PointerClick: return zp::PointerEventKind::Click;
    case TriggerType::BeginDrag: return zp::PointerEventKind::BeginDrag;
    case TriggerType::Drag: return zp::PointerEventKind::Drag;
    case TriggerType::EndDrag: return zp::PointerEventKind::EndDrag;
    default: return std::nullopt;
    }
}

}  // namespace

// Resolves the EventTrigger once and caches it in trigger. The copy constructor leaves that
// pointer null, so a copied handler looks up the component on its own element instead of sharing
// the source's.
zp::EventTrigger& UIHandler::Entries()
{
    if (trigger == nullptr) {
        trigger = GetComponent<zp::EventTrigger>();
    }
    if (trigger == nullptr) {
        trigger = &GetElement().AddComponent<zp::EventTrigger>();
    }
    return *trigger;
}

// Pairs the handler method that filters a kind with the event that method fires. The event pointer
// refers to a member of this handler, so a Relay must not outlive it.
UIHandler::Relay UIHandler::RelayOf(TriggerType type)
{
    switch (type) {
    case TriggerType::PointerEnter: return {&UIHandler::OnPointerEnter, &OnPointerEnterEvent};
    case TriggerType::PointerExit: return {&UIHandler::OnPointerExit, &OnPointerExitEvent};
    case TriggerType::PointerDown: return {&UIHandler::OnPointerDown, &OnPointerDownEvent};
    case TriggerType::PointerUp: return {&UIHandler::OnPointerUp, &OnPointerUpEvent};
    case TriggerType::PointerClick: return {&UIHandler::OnPointerClick, &OnPointerClickEvent};
    case TriggerType::Drag: return {&UIHandler::OnDrag, &OnDragEvent};
    case TriggerType::UpdateSelected: return {&UIHandler::OnUpdateSelected, &OnUpdateSelectEvent};
    case TriggerType::Select: return {&UIHandler::OnSelect, &OnSelectEvent};
    case TriggerType::BeginDrag: return {&UIHandler::OnBeginDrag, &OnBeginDragEvent};
    case TriggerType::EndDrag: return {&UIHandler::OnEndDrag, &OnEndDragEvent};
    default: return {};
    }
}

// Routes each trigger in two steps: the EventTrigger entry calls the handler method, and that
// method decides whether to invoke the event holding the action. Kinds without a relay, such as
// Drop, keep their action as the direct listener. Select and UpdateSelected have a relay but no
// runtime kind, so their actions are reached through a direct call to OnSelect or
// OnUpdateSelected.
void UIHandler::SetTrigger(const std::vector<Trigger>& triggers)
{
    zp::EventTrigger& entries = Entries();
    for (const Trigger& t : triggers) {
        const Relay relay = RelayOf(t.triggerType);
        zp::EventTrigger::Callback listener = t.action;
        if (relay.relay != nullptr) {
            *relay.event = TriggerEvent{};
            relay.event->Add(t.action);
            // The method pointer is copied into the lambda because relay is a local of this loop
            // pass, while the entry lives on.
            listener = [this, fn = relay.relay](const zp::PointerEvent& e) { (this->*fn)(e); };
        }
        if (auto kind = RuntimeKind(t.triggerType)) {
            entries.AddEntry(*kind, std::move(listener));
        } else {
            unrouted_.push_back(t);
        }
    }
}

void UIHandler::RemoveTriggers()
{
    Entries().ClearEntries();
    unrouted_.clear();
}

// draging stays true until the end of the frame in which a drag is released, so a click reported
// with that release is dropped here.
void UIHandler::OnPointerClick(const zp::PointerEvent& event)
{
    if (!draging) {
        OnPointerClickEvent.Invoke(event);
    }
}

void UIHandler::OnPointerDown(const zp::PointerEvent& event) { OnPointerDownEvent.Invoke(event); }
void UIHandler::OnPointerUp(const zp::PointerEvent& event) { OnPointerUpEvent.Invoke(event); }
void UIHandler::OnPointerEnter(const zp::PointerEvent& event) { OnPointerEnterEvent.Invoke(event); }
void UIHandler::OnPointerExit(const zp::PointerEvent& event) { OnPointerExitEvent.Invoke(event); }
void UIHandler::OnUpdateSelected(const zp::PointerEvent& event) { OnUpdateSelectEvent.Invoke(event); }
void UIHandler::OnSelect(const zp::PointerEvent& event) { OnSelectEvent.Invoke(event); }

// Stores the press without telling listeners yet; OnDrag announces the drag once the threshold is
// passed. A filled pointer_event_data marks a press in progress, and OnDrag and OnEndDrag do
// nothing without it.
void UIHandler::OnBeginDrag(const zp::PointerEvent& event)
{
    pointer_event_data = event;
    dela = event.delta;
    startPosition = event.position;
}

void UIHandler::OnDrag(const zp::PointerEvent& event)
{
    if (!pointer_event_data) {
        return;
    }
    dela += event.delta;
    pointer_event_data = event;
    if (draging) {
        OnDragEvent.Invoke(event);
        return;
    }
    // The distance is measured from startPosition, not summed along the path, and exactly 20 is
    // still a press. With a first delta of 5 and then moves of 8, 9 and 6 in one direction, the
    // distances are 8, 17 and 23, so the third move starts the drag with a delta of 28. That event
    // goes to the begin-drag listeners; later ones go to OnDragEvent.
    if (zp::Distance(startPosition, event.position) > kDragThreshold) {
        draging = true;
        zp::PointerEvent begun = event;
        begun.delta = dela;
        OnBeginDragEvent.Invoke(begun);
    }
}

void UIHandler::OnEndDrag(const zp::PointerEvent& event)
{
    if (!pointer_event_data) {
        return;
    }
    // Emptied before the listeners run, so a second end for the same press returns at the check
    // above.
    pointer_event_data.reset();
    if (draging) {
        OnEndDragEvent.Invoke(event);
    } else {
        OnPointerClickEvent.Invoke(event);
    }
    // Cleared only at the end of the frame, so a click reported in this frame is not delivered twice.
    DelayDo([this] { draging = false; });
}

void UIHandler::OnEnable()
{
    need_click_delete_select = false;
    // The end-of-frame reset is dropped when the element goes inactive; a stale flag would swallow
    // the next tap.
    draging = false;
}

// On resume, ends a press that was still open when the application paused, using the last event
// stored for it.
void UIHandler::OnApplicationPause(bool paused)
{
    if (!paused && pointer_event_data) {
        // A copy is needed because OnEndDrag resets pointer_event_data before it passes the event
        // on; a reference into the optional would dangle.
        const zp::PointerEvent last = *pointer_event_data;
        OnEndDrag(last);
    }
}

}  // namespace GameFrame::UIs
