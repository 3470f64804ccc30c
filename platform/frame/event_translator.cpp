// Translation of SDL's mouse, touch, keyboard, window and application events.
#include "platform/frame/event_translator.hpp"

namespace zs::platform::frame {
namespace {

// Gives the smallest number from 1 up that no held finger uses, as 0 is the mouse's. Numbers of
// lifted fingers are reused: with 1 and 3 held, the next finger becomes 2. The search ends by the
// map's size plus one at the latest.
int FirstFreeFinger(const std::map<SDL_FingerID, int>& used)
{
    for (int id = 1;; ++id) {
        bool taken = false;
        for (const auto& [finger, pointer] : used) {
            taken = taken || pointer == id;
        }
        if (!taken) {
            return id;
        }
    }
}

}  // namespace

Key MapKey(SDL_Keycode code)
{
    // The offset arithmetic needs Key's letters and digits to stay consecutive and in SDL's order;
    // SDLK_c, for instance, becomes Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    }
    // SDL numbers the keypad 1 to 9 and puts 0 after the 9, so keypad 0 can't share this offset
    // and is matched in the switch.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
    }
    switch (code) {
    case SDLK_KP_0: return Key::Digit0;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    default: return Key::Other;
    }
}

std::vector<AppInput> EventTranslator::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return Mouse(event);
    case SDL_MOUSEWHEEL: return Wheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return Finger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return Keyboard(event.key);
    case SDL_WINDOWEVENT: return Window(event.window);
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return {LifecycleEvent::QuitRequested};
    // The two lists mirror each other: focus goes before the pause and returns after the resume.
    case SDL_APP_WILLENTERBACKGROUND: return {LifecycleEvent::FocusLost, LifecycleEvent::Paused};
    case SDL_APP_DIDENTERFOREGROUND: return {LifecycleEvent::Resumed, LifecycleEvent::FocusGained};
    default: return {};
    }
}

std::vector<AppInput> EventTranslator::Mouse(const SDL_Event& event)
{
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return {};
        }
        // Moves are passed on whether or not the button is held, so hovering also yields pointer 0
        // moves.
        return {
            PointerInput{PointerPhase::Move, 0,
                         box_.FromWindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))}};
    }
    const SDL_MouseButtonEvent& b = event.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) {
        return {};
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Only a change of button state passes, so downs and ups strictly alternate for pointer 0. A
    // second down without an up between them is dropped as well.
    if (down == mouseDown_) {
        return {};  // an up without a down (pressed outside the window) is not a click
    }
    mouseDown_ = down;
    return {PointerInput{down ? PointerPhase::Down : PointerPhase::Up, 0,
                         box_.FromWindowPoint(static_cast<float>(b.x), static_cast<float>(b.y))}};
}

std::vector<AppInput> EventTranslator::Wheel(const SDL_MouseWheelEvent& event)
{
    // One notch moves the content by about a row of a list; a touchpad sends fractions of notches.
    constexpr float kNotchPoints = 48.0F;
    if (event.which == SDL_TOUCH_MOUSEID) {
        return {};
    }
    // SDL negates the amounts when the system's scroll direction is flipped; this undoes it, so
    // the signs below mean the same on every setup.
    const float flip = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
    const float across = static_cast<float>(event.mouseX);
    const float down = static_cast<float>(event.mouseY);
    // The pointer's position and the same point shifted by the scroll are both mapped, and their
    // difference is the movement in drawing-area pixels. One notch away from the player (preciseY
    // = 1) shifts the second point 48 window points down, half a notch 24.
    const Vec2 at = box_.FromWindowPoint(across, down);
    // Turned away from the player (y > 0) the view goes up, so the content comes down; to the
    // right (x > 0) the view goes right, so the content goes left.
    const Vec2 moved = box_.FromWindowPoint(across - flip * event.preciseX * kNotchPoints,
                                            down + flip * event.preciseY * kNotchPoints);
    const Vec2 scroll{moved.x - at.x, moved.y - at.y};
    if (scroll.x == 0 && scroll.y == 0) {
        return {};
    }
    return {ScrollInput{at, scroll}};
}

std::vector<AppInput> EventTranslator::Finger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& f = event.tfinger;
    if (f.touchId == SDL_MOUSE_TOUCHID) {
        return {};
    }
    const Vec2 at = box_.FromNormalized(f.x, f.y);
    // Looked up before the phase is known, because a down needs the finger to be absent while a
    // move or an up needs it present.
    const auto known = fingers_.find(f.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (known != fingers_.end()) {
            return {};
        }
        const int id = FirstFreeFinger(fingers_);
        fingers_.emplace(f.fingerId, id);
        return {PointerInput{PointerPhase::Down, id, at}};
    }
    // A move or an up whose down was never seen has no pointer number, so it yields nothing.
    if (known == fingers_.end()) {
        return {};
    }
    // Copied out first, since the erase below invalidates the iterator. Erasing frees the number
    // for the next finger that goes down.
    const int id = known->second;
    if (event.type == SDL_FINGERUP) {
        fingers_.erase(known);
        return {PointerInput{PointerPhase::Up, id, at}};
    }
    return {PointerInput{PointerPhase::Move, id, at}};
}

std::vector<AppInput> EventTranslator::Keyboard(const SDL_KeyboardEvent& event)
{
    const Key key = MapKey(event.keysym.sym);
    const bool down = event.type == SDL_KEYDOWN;
    // Back never becomes a KeyEvent. Holding Escape gives a single BackInput, and its release
    // gives none.
    if (key == Key::Back) {
        if (down && event.repeat == 0) {
            return {BackInput{}};
        }
        return {};
    }
    KeyEvent k;
    k.key = key;
    k.down = down;
    k.repeat = event.repeat != 0;
    k.ctrl = (event.keysym.mod & KMOD_CTRL) != 0;
    k.shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    k.alt = (event.keysym.mod & KMOD_ALT) != 0;
    // The raw SDL code goes along so that keys which all map to Key::Other can still be told
    // apart.
    k.code = event.keysym.sym;
    return {k};
}

std::vector<AppInput> EventTranslator::Window(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return {LifecycleEvent::Paused};
    case SDL_WINDOWEVENT_RESTORED:
    // False asks for a redraw only; a change of size arrives separately as
    // SDL_WINDOWEVENT_SIZE_CHANGED.
    case SDL_WINDOWEVENT_MAXIMIZED: return {LifecycleEvent::Resumed, WindowInput{false}};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return {LifecycleEvent::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST: return {LifecycleEvent::FocusLost};
    case SDL_WINDOWEVENT_SIZE_CHANGED: return {WindowInput{true}};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN: return {WindowInput{false}};
    case SDL_WINDOWEVENT_CLOSE: return {LifecycleEvent::QuitRequested};
    default: return {};
    }
}

}  // namespace zs::platform::frame
