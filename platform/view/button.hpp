// Button: a clickable element with an interactable switch and a click event; EventTrigger: a
// component that calls registered callbacks per pointer event kind.
//
// Index
//   Button           clickable; ignores clicks while not interactable (itself or a CanvasGroup)
//     Interactable / SetInteractable / IsInteractable
//     OnClick        the click event (listeners in order)
//     OnPointerClick overridable: the default delivers Press() when interactable
//     Submit         keyboard confirm: Press() when interactable
//     Press          calls the OnClick listeners
//   PointerEventKind the kinds an EventTrigger entry can listen to
//   EventTrigger     entries of (kind, callback); implements every pointer handler interface
//     AddEntry / ClearEntries / EntryCount
#pragma once

#include <functional>
#include <vector>

#include "platform/view/component.hpp"
#include "platform/view/event.hpp"
#include "platform/view/input.hpp"

namespace zs::platform {

class Button : public Component, public PointerClickHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Its own switch and every CanvasGroup above it allow interaction, and it is active and enabled.
    bool IsInteractable() const;
    Event<>& OnClick() { return onClick_; }

    void OnPointerClick(const PointerEvent& event) override;
    // Keyboard or controller confirm on this button.
    virtual void Submit();
    // Delivers a click: calls the OnClick listeners.
    void Press() { onClick_.Invoke(); }

private:
    bool interactable_ = true;
    Event<> onClick_;
};

enum class PointerEventKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    using Callback = std::function<void(const PointerEvent&)>;
    // Adds an entry; several entries of one kind all run, in the order added.
    void AddEntry(PointerEventKind kind, Callback callback);
    void ClearEntries() { entries_.clear(); }
    std::size_t EntryCount() const { return entries_.size(); }

    void OnPointerEnter(const PointerEvent& e) override { Fire(PointerEventKind::Enter, e); }
    void OnPointerExit(const PointerEvent& e) override { Fire(PointerEventKind::Exit, e); }
    void OnPointerDown(const PointerEvent& e) override { Fire(PointerEventKind::Down, e); }
    void OnPointerUp(const PointerEvent& e) override { Fire(PointerEventKind::Up, e); }
    void OnPointerClick(const PointerEvent& e) override { Fire(PointerEventKind::Click, e); }
    void OnBeginDrag(const PointerEvent& e) override { Fire(PointerEventKind::BeginDrag, e); }
    void OnDrag(const PointerEvent& e) override { Fire(PointerEventKind::Drag, e); }
    void OnEndDrag(const PointerEvent& e) override { Fire(PointerEventKind::EndDrag, e); }

private:
    void Fire(PointerEventKind kind, const PointerEvent& event);
    struct Entry {
        PointerEventKind kind;
        std::shared_ptr<Callback> callback;
    };
    std::vector<Entry> entries_;
};

}  // namespace zs::platform
