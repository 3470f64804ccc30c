// REButton: a guarded button: a click plays the click sound and arrives after it; busy time drops clicks.
//
//   REButton
//     had_voice          - true: a click plays the sound and is delivered when it has played
//     ResetListener      - the click's only listener becomes `callback`
//     OnPointerClick     - dropped while REButtonManager is busy; else delayed or delivered at once
//     Submit             - dropped while busy; else delivered at once, without sound or delay
//
// A button registers with REButtonManager when it starts and leaves it when it is destroyed.
#pragma once

#include <functional>

#include "platform/view/button.hpp"

namespace GameFrame::UIs {

class REButton : public zs::platform::Button {
public:
    REButton() = default;
    REButton(const REButton& other) : Button(other), had_voice(other.had_voice) {}

    void ResetListener(std::function<void()> callback);
    void OnPointerClick(const zs::platform::PointerEvent& event) override;
    void Submit() override;

    bool had_voice = true;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace GameFrame::UIs
