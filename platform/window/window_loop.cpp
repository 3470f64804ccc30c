// The window loop: full rate while something moves, asleep in SDL_WaitEventTimeout otherwise.
#include "platform/window/window_loop.hpp"

#include "platform/frame/hangup_signal.hpp"

#include <cmath>

namespace zs::platform::window {
namespace {

// Passes SDL events through the translator to the runner. The backend and runner are held by
// reference and must outlive it. Each refit also updates the translator's letterbox, so input is
// not translated against an old fit.
class EventPump {
public:
    EventPump(WindowBackend& backend, frame::FrameRunner& runner) : backend_(backend), runner_(runner)
    {
        translator_.SetLetterbox(backend_.Refit());
        // The handler captures this, so the destructor clears it and copying is deleted; a runner
        // that outlives the pump must not call into it.
        runner_.SetWindowHandler([this] { translator_.SetLetterbox(backend_.Refit()); });
    }
    ~EventPump() { runner_.SetWindowHandler({}); }
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    void Handle(const SDL_Event& event)
    {
        for (const frame::AppInput& input : translator_.Translate(event)) {
            runner_.Apply(input);
        }
    }
    void Drain()
    {
        SDL_Event event;
        while (backend_.PollEvent(event)) {
            Handle(event);
        }
        // Checked even when the queue was empty, so a hangup ends the loop through the ordinary
        // quit event.
        if (frame::TakeHangup()) {
            runner_.Apply(frame::LifecycleEvent::QuitRequested);
        }
    }
    void Wait(int timeoutMs)
    {
        SDL_Event event;
        if (backend_.WaitEvent(event, timeoutMs)) {
            Handle(event);
        }
    }

private:
    WindowBackend& backend_;
    frame::FrameRunner& runner_;
    frame::EventTranslator translator_;
};

}  // namespace

int RunWindowLoop(WindowBackend& backend, frame::FrameRunner& runner, frame::LifecycleSignals& signals,
                  frame::FrameClock& clock)
{
    frame::CatchHangup();
    EventPump pump(backend, runner);
    bool wasPaused = false;
    while (!signals.QuitRequested()) {
        if (signals.Paused()) {
            wasPaused = true;
            pump.Wait(kPausedWakeMs);
            pump.Drain();
            continue;
        }
        pump.Drain();
        // Drain may just have applied a quit, so no further frame is run.
        if (signals.QuitRequested()) {
            break;
        }
        if (wasPaused) {
            // A minimised window's time is nobody's: no game clock or animation counts it.
            clock.SkipElapsed();
            wasPaused = false;
        }
        const double start = clock.RealtimeSinceStartup();
        runner.Frame();
        if (runner.Busy()) {
            const double left = clock.FrameInterval() - (clock.RealtimeSinceStartup() - start);
            // Above half a millisecond the rounding gives at least 1 ms, and a late frame's
            // negative remainder never reaches the unsigned cast. With a 16.7 ms interval and 5 ms
            // spent, 11.7 becomes a 12 ms delay.
            if (left > 0.0005) {
                SDL_Delay(static_cast<Uint32>(std::lround(left * 1000.0)));
            }
        } else {
            const int sleepMs = runner.IdleWaitMs(kIdleWakeMs);
            clock.AllowSleep(sleepMs / 1000.0);
            pump.Wait(sleepMs);
        }
    }
    return 0;
}

}  // namespace zs::platform::window
