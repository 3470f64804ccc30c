// KeyFocusSkip: marks a part whose buttons the keyboard focus passes by (the board, which has
// keys of its own). Template kind "KeyFocusSkip"; no fields.
#pragma once

#include "platform/view/component.hpp"

namespace GameFrame::UIs {

class KeyFocusSkip : public zs::platform::Component {
public:
    KeyFocusSkip() = default;
    KeyFocusSkip(const KeyFocusSkip& other) = default;
};

}  // namespace GameFrame::UIs
