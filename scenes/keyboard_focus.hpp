// KeyboardFocus: Tab, Shift+Tab, the arrows, Enter and Space on the buttons of the top screen.
//
//   KeyboardFocus                - the scene-global singleton (MySceneManager makes it on wake)
//     Focusables                 - the buttons of the top screen a key can reach, in reading order
//     Rows                       - the same buttons as rows (the arrows move within and between them)
//     Focused                    - the button the keyboard would press, or null
//     RingShown                  - whether its ring is on screen
//     SetRingColor               - where the ring's colour comes from (the game gives its theme's)
//
// Any screen gets this without code of its own: its reachable buttons are found on every key,
// from what a tap at each button's centre would hit, so hidden, covered, faded and masked-away
// buttons are skipped, and so are those below a KeyFocusSkip and a panel's backdrop that covers the
// whole window (Escape dismisses the panel). Tab / Shift+Tab go forward / back through them (wrapping), Left / Right
// within a row, Up / Down to the nearest button of the row above / below; Enter or Space presses
// the focused button exactly as a tap would (with its sound and guard). A screen that uses the
// arrows itself sets `ownsArrowKeys`. Keys wait while the screen is in a transition. The ring is
// drawn above every screen, never cut by what clips its button, and inside the window; it is
// shown by the first of these keys and hidden by any pointer event; a new screen starts its focus
// on its first button when the ring was showing. Escape is not touched: it stays the back key.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/singleton_behaviour.hpp"
#include "platform/view/button.hpp"
#include "platform/view/object_id.hpp"
#include "scenes/init_on_wake.hpp"

namespace GameFrame::Scenes {
class BaseScene;
}

namespace GameFrame::UIs {

class KeyboardFocus : public Scenes::InitOnWake<Base::SingletonBehaviour<KeyboardFocus>> {
public:
    using ColorSource = std::function<zs::platform::Color()>;

    KeyboardFocus() = default;

    std::vector<zs::platform::Button*> Focusables() const;
    std::vector<std::vector<zs::platform::Button*>> Rows() const;
    zs::platform::Button* Focused() const;
    bool RingShown() const { return shown_; }

    static void SetRingColor(ColorSource source) { RingColor() = std::move(source); }

    void Init() override;

protected:
    void Update(float deltaTime) override;

private:
    Scenes::BaseScene* SettledTop() const;
    void HandleKey(const zs::platform::KeyEvent& event, Scenes::BaseScene& top);
    void Step(int by);
    void Arrow(zs::platform::Key key);
    void Press();
    void Hide();
    void FocusOn(zs::platform::Button* button);
    void AttachRing(zs::platform::Button& button);
    void DropRing();
    static ColorSource& RingColor();

    zs::platform::ObjectId screen_ = zs::platform::NoObject;
    zs::platform::ObjectId focused_ = zs::platform::NoObject;
    zs::platform::ObjectId ring_ = zs::platform::NoObject;
    std::uint64_t pointerSeen_ = 0;
    bool shown_ = false;
    bool refocus_ = false;  // the ring shows but has no button: look for the first once settled
};

}  // namespace GameFrame::UIs
