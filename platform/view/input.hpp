// Input as the view sees it: pointer and key events, and the handler interfaces that components
// implement to receive pointer events. The backend feeds raw events into World (HandlePointer*,
// HandleKey, HandleBack); the World routes them during the next Step.
//
// Pointer routing (window pixels, origin top-left, y down):
//   - The hit element is the topmost raycast target under the pointer: canvases with an enabled
//     GraphicRaycaster by sorting order (higher first), then hierarchy (later siblings first);
//     only active, enabled graphics with raycastTarget, not under a CanvasGroup that blocks
//     raycasts, and inside every mask above them.
//   - Each kind of event goes to the nearest element, from the hit element up, that has a
//     component implementing that kind's handler (a button inside a scroll area gets the click,
//     the scroll area the drag).
//   - Enter/exit follow the pointer while it is down (touch style; on request also while up).
//   - Down: enter, then down. Moving farther than the drag threshold from the press position
//     with a drag handler present: BeginDrag (position = the press position, delta 0), then Drag
//     carrying the whole movement since the press; later moves send Drag with their own movement.
//     Once a drag began, the press gets no click.
//   - Up: up to the pressed handler, click if released over the same click handler and no drag
//     began, EndDrag if dragging, then exit (touch style).
//
// Index
//   PointerEvent              id, position, delta, press position, dragging, the pressed element
//   PointerEnterHandler ... EndDragHandler   one interface per pointer event kind
//   Key                       the keys the game distinguishes (others arrive as Key::Other)
//   KeyEvent                  a key going down or up, with modifiers and auto-repeat
#pragma once

#include <cstdint>

#include "platform/view/view_math.hpp"

namespace zs::platform {

class Element;

// One pointer event. Positions and deltas are window pixels (y down).
struct PointerEvent {
    int pointerId = 0;           // the backend's id: the mouse and every finger have their own
    Vec2 position{};             // where the pointer is now
    Vec2 delta{};                // movement since the previous event of this kind of routing
    Vec2 pressPosition{};        // where it went down
    bool dragging = false;       // a drag has begun
    Element* pressed = nullptr;  // the element that received the press (may be null)
    Element* hovered = nullptr;  // the hit element now (may be null)
    Vec2 scroll{};               // a wheel or touchpad scroll: how far the content under the
                                 // pointer is asked to move, in window pixels (y down)
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};
// A wheel or touchpad scroll goes to the nearest handler above the element under the pointer, and
// on up to the next while a handler answers false (it does not scroll along that way).
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual bool OnScroll(const PointerEvent& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

// Keys by meaning; the backend maps physical keys (Escape and the phone's back key are Back).
enum class Key : std::uint8_t {
    Other,
    Back,
    Enter,
    Space,
    Backspace,
    Delete,
    Up,
    Down,
    Left,
    Right,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Tab,
};

// A key event. `code` keeps the backend's own key code for keys mapped to Key::Other.
struct KeyEvent {
    Key key = Key::Other;
    bool down = true;
    bool repeat = false;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    std::int32_t code = 0;
};

}  // namespace zs::platform
