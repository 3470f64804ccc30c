// SDL events -> what the app acts on: pointer presses and moves, keys, the back key, lifecycle
// signals, window changes. Shared by the window backend and the headless one.
//
// Index
//   PointerPhase / PointerInput   a pointer going down, moving, up, or cancelled, in drawing-area pixels
//   BackInput                      the back key (Escape, the phone's back button) went down
//   WindowInput                    the window changed size or must be drawn again
//   ScrollInput                    the wheel turned, or two fingers slid on a touchpad
//   AppInput                       one of the above, a KeyEvent or a LifecycleEvent
//   EventTranslator::Translate     the inputs of one SDL event (often none)
//   MapKey                         an SDL key code -> the view's Key
// The mouse is pointer 0; touch fingers are pointers 1, 2, ... in the order they went down.
// Mouse events that SDL synthesises from touches (and the reverse) are dropped, so one finger
// is never two pointers.
#pragma once

#include "platform/frame/letterbox.hpp"
#include "platform/frame/lifecycle_signals.hpp"
#include "platform/view/input.hpp"

#include <SDL.h>

#include <map>
#include <variant>
#include <vector>

namespace zs::platform::frame {

enum class PointerPhase : std::uint8_t { Down, Move, Up, Cancel };

struct PointerInput {
    PointerPhase phase = PointerPhase::Down;
    int id = 0;
    Vec2 position{};
};

// A wheel or touchpad scroll at a point: the content there moves by `scroll` drawing-area pixels
// (y down).
struct ScrollInput {
    Vec2 position{};
    Vec2 scroll{};
};

struct BackInput {};

struct WindowInput {
    bool resized = false;  // false: only exposed (draw again)
};

using AppInput = std::variant<PointerInput, KeyEvent, BackInput, LifecycleEvent, WindowInput, ScrollInput>;

class EventTranslator {
public:
    void SetLetterbox(const Letterbox& box) { box_ = box; }
    const Letterbox& GetLetterbox() const { return box_; }
    std::vector<AppInput> Translate(const SDL_Event& event);

private:
    std::vector<AppInput> Mouse(const SDL_Event& event);
    std::vector<AppInput> Finger(const SDL_Event& event);
    std::vector<AppInput> Wheel(const SDL_MouseWheelEvent& event);
    std::vector<AppInput> Keyboard(const SDL_KeyboardEvent& event);
    std::vector<AppInput> Window(const SDL_WindowEvent& event);

    Letterbox box_{};
    std::map<SDL_FingerID, int> fingers_;
    bool mouseDown_ = false;
};

Key MapKey(SDL_Keycode code);

}  // namespace zs::platform::frame
