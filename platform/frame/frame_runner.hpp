// One frame of the app, shared by the window loop and the headless harness: inputs handed to the
// World and the lifecycle signals, a World step on the frame clock, a draw when something
// changed, then the end-of-frame callbacks.
//
// Index
//   FrameRunner::Apply           one input: pointer, key, back, lifecycle signal, window change
//   FrameRunner::Frame           tick, step, draw if needed, end of frame; returns whether it drew
//   FrameRunner::DrawNow         draws the whole present state whatever changed (screenshots)
//   FrameRunner::FullRedraw      the next frame draws everything (the window's pixels were lost)
//   FrameRunner::LastPlan        what the last drawn frame covered (measurements and tests)
// A frame is recorded first and compared with the last (render/damage.hpp): on a renderer that
// keeps its pixels only the damaged area is drawn again, and a frame that changed nothing visible
// is not drawn at all.
//   FrameRunner::Busy            whether the next frame should come at full rate (something is
//                                redrawing or animating, a timed call is due within a frame, or
//                                input came within the last second)
//   FrameRunner::IdleWaitMs      how long an idle loop may sleep: until the next timed call or
//                                wake request, at most `longestMs`
//   FrameRunner::AddEndOfFrame / RemoveEndOfFrame   callbacks after every frame
//   FrameRunner::SetWindowHandler  called on a window resize (the backend re-fits its letterbox)
#pragma once

#include "platform/frame/event_translator.hpp"
#include "platform/frame/frame_clock.hpp"
#include "platform/frame/lifecycle_signals.hpp"
#include "platform/render/damage.hpp"
#include "platform/render/renderer.hpp"
#include "platform/view/world.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace zs::platform::frame {

// After input the loop stays at full rate this long, so that hover and press feedback and the
// short calls a tap schedules run at once.
inline constexpr double kActiveLingerSeconds = 1.0;

class FrameRunner {
public:
    FrameRunner(World& world, Renderer& renderer, LifecycleSignals& signals, FrameClock& clock);
    ~FrameRunner();
    FrameRunner(const FrameRunner&) = delete;
    FrameRunner& operator=(const FrameRunner&) = delete;

    void Apply(const AppInput& input);
    bool Frame();
    void DrawNow();
    void FullRedraw() { damage_.Invalidate(); }
    const render::FramePlan& LastPlan() const { return plan_; }
    bool Busy() const;
    int IdleWaitMs(int longestMs) const;
    std::uint64_t AddEndOfFrame(std::function<void()> call);
    void RemoveEndOfFrame(std::uint64_t id);
    void SetWindowHandler(std::function<void()> onResize) { onResize_ = std::move(onResize); }
    std::uint64_t FramesDrawn() const { return drawn_; }

private:
    void Note() { lastActivity_ = clock_.RealtimeSinceStartup(); }
    void RunEndOfFrame();
    void DrawFrame();

    World& world_;
    Renderer& renderer_;
    LifecycleSignals& signals_;
    FrameClock& clock_;
    LifecycleSignals::SubscriptionId subscription_;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> endOfFrame_;
    std::uint64_t nextEndOfFrame_ = 1;
    std::function<void()> onResize_;
    render::RecordingRenderer capture_;
    render::DamageTracker damage_;
    render::FramePlan plan_;
    double lastActivity_ = 0.0;
    std::uint64_t drawn_ = 0;
    bool ambientHidden_ = false;  // the last drawn frame's changes all lay under opaque covers
};

}  // namespace zs::platform::frame
