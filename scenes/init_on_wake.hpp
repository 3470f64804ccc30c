// InitOnWake<Base>: runs a DelayBehaviour's Init when the component wakes instead of when it starts.
//
// Screens, canvases and the stack's singletons must be set up the moment they are cloned or
// created, because the stack numbers and animates them in the same frame.
#pragma once

namespace GameFrame::Scenes {

template <class Base>
class InitOnWake : public Base {
protected:
    InitOnWake() = default;
    InitOnWake(const InitOnWake& other) = default;

    void Awake() override { this->Init(); }
    // Init already ran on wake; starting must not run it twice.
    void Start() override {}
};

}  // namespace GameFrame::Scenes
