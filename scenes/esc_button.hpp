// EscButton: makes the back key press the REButton it sits on, for the screen that holds it.
//
// On wake it takes the REButton of its own element and the BaseScene on the element or its nearest
// ancestor; with both, that screen's OnEscClick calls the button's listeners directly (no sound, no
// delay) unless the buttons are busy. Without either it does nothing.
#pragma once

#include "platform/view/component.hpp"

namespace GameFrame::ESC {

class EscButton : public zs::platform::Component {
public:
    EscButton() = default;
    EscButton(const EscButton& other) = default;

protected:
    void Awake() override;
};

}  // namespace GameFrame::ESC
