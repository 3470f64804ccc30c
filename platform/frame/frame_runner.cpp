// The frame: inputs, a World step, a draw only when the World says something changed.
#include "platform/frame/frame_runner.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace zs::platform::frame {

FrameRunner::FrameRunner(World& world, Renderer& renderer, LifecycleSignals& signals, FrameClock& clock)
    : world_(world), renderer_(renderer), signals_(signals), clock_(clock)
{
    capture_.MeasureWith(&renderer_);
    world_.SetTextMeasure(&renderer_);
    world_.SetScreenSize(renderer_.OutputSize());
    subscription_ = signals_.Subscribe({[this](bool paused) { world_.NotifyPause(paused); },
                                        [this](bool focused) { world_.NotifyFocus(focused); },
                                        [this] { world_.NotifyQuit(); }});
}

FrameRunner::~FrameRunner()
{
    signals_.Unsubscribe(subscription_);
    world_.SetTextMeasure(nullptr);
}

void FrameRunner::Apply(const AppInput& input)
{
    Note();
    std::visit(
        [this](const auto& in) {
            using T = std::decay_t<decltype(in)>;
            if constexpr (std::is_same_v<T, PointerInput>) {
                switch (in.phase) {
                case PointerPhase::Down: world_.HandlePointerDown(in.id, in.position); break;
                case PointerPhase::Move: world_.HandlePointerMove(in.id, in.position); break;
                case PointerPhase::Up: world_.HandlePointerUp(in.id, in.position); break;
                case PointerPhase::Cancel: world_.HandlePointerCancel(in.id); break;
                }
            } else if constexpr (std::is_same_v<T, KeyEvent>) {
                world_.HandleKey(in);
            } else if constexpr (std::is_same_v<T, BackInput>) {
                world_.HandleBack();
            } else if constexpr (std::is_same_v<T, ScrollInput>) {
                world_.HandleScroll(in.position, in.scroll);
            } else if constexpr (std::is_same_v<T, LifecycleEvent>) {
                signals_.Emit(in);
            } else {
                if (in.resized && onResize_) {
                    onResize_();
                    world_.SetScreenSize(renderer_.OutputSize());
                }
                damage_.Invalidate();
                world_.MarkRedraw();
            }
        },
        input);
}

bool FrameRunner::Frame()
{
    const FrameDeltas d = clock_.Tick();
    world_.Step(d.deltaTime, d.unscaledDeltaTime);
    bool drew = false;
    if (world_.NeedsRedraw()) {
        DrawFrame();
        drew = plan_.draw;
        // Ambient motion under an opaque screen changes no pixel, so it need not wake the loop;
        // whatever uncovers it (a transition, a closed screen) draws a frame that shows it again.
        ambientHidden_ = plan_.hidden;
    }
    if (world_.Tweens().WantsAmbientFrames() && !ambientHidden_) {
        world_.WakeWithin(1.0 / kAmbientFrameRate);
    }
    RunEndOfFrame();
    return drew;
}

void FrameRunner::DrawNow()
{
    damage_.Invalidate();
    DrawFrame();
}

void FrameRunner::DrawFrame()
{
    capture_.Clear();
    capture_.SetOutputSize(renderer_.OutputSize());
    world_.Draw(capture_);
    const Color clear = world_.ClearColor();
    if (!renderer_.KeepsPixels()) {
        damage_.Invalidate();
    }
    plan_ = damage_.Plan(capture_.Calls(), clear, renderer_.OutputSize());
    if (!plan_.draw) {
        return;
    }
    if (plan_.full) {
        renderer_.BeginFrame(clear);
        render::ReplayCalls(capture_.Calls(), damage_.Bounds(), plan_, renderer_);
    } else {
        for (std::size_t k = 0; k < plan_.parts.size(); ++k) {
            if (k == 0) {
                renderer_.BeginFrame(clear, plan_.parts[k]);
            } else {
                renderer_.BeginPart(clear, plan_.parts[k]);
            }
            render::ReplayPart(capture_.Calls(), damage_.Bounds(), plan_.parts[k], renderer_);
        }
    }
    renderer_.EndFrame();
    ++drawn_;
}

// A drawn frame alone does not keep the loop awake: a clock that redraws once a second would
// otherwise never let it sleep. Timed calls and wake requests are met by the idle wait instead.
bool FrameRunner::Busy() const
{
    return world_.NeedsRedraw() || world_.Tweens().BusyCount() > 0 ||
           world_.SecondsUntilWake() < clock_.FrameInterval() ||
           clock_.RealtimeSinceStartup() - lastActivity_ < kActiveLingerSeconds;
}

int FrameRunner::IdleWaitMs(int longestMs) const
{
    const double ms = std::ceil(world_.SecondsUntilWake() * 1000.0);
    return ms >= longestMs ? longestMs : std::max(static_cast<int>(ms), 1);
}

std::uint64_t FrameRunner::AddEndOfFrame(std::function<void()> call)
{
    const std::uint64_t id = nextEndOfFrame_++;
    endOfFrame_.emplace_back(id, std::move(call));
    return id;
}

void FrameRunner::RemoveEndOfFrame(std::uint64_t id)
{
    std::erase_if(endOfFrame_, [id](const auto& e) { return e.first == id; });
}

void FrameRunner::RunEndOfFrame()
{
    // A copy: a callback may add or remove callbacks; those apply from the next frame.
    const auto calls = endOfFrame_;
    for (const auto& entry : calls) {
        // Plain names rather than a structured binding: older compilers refuse to capture one in a lambda.
        const std::uint64_t id = entry.first;
        const auto& call = entry.second;
        const bool still = std::any_of(endOfFrame_.begin(), endOfFrame_.end(),
                                       [id](const auto& e) { return e.first == id; });
        if (still && call) {
            call();
        }
    }
}

}  // namespace zs::platform::frame
