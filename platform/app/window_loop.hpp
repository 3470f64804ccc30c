// The window's frame loop: events, a frame, then either pacing to 60 fps or, when nothing
// changes, sleeping in the event queue until input or the idle wake-up.
//
// Index
//   kIdleWakeMs       how long an idle loop sleeps before it steps the World again (timers)
//   kPausedWakeMs     the same while the window is minimised (nothing is stepped then)
//   RunWindowLoop     runs until a quit signal; returns the process exit code
#pragma once

#include "platform/app/frame_runner.hpp"
#include "platform/app/window_backend.hpp"

namespace zs::platform::app {

inline constexpr int kIdleWakeMs = 100;
inline constexpr int kPausedWakeMs = 500;

int RunWindowLoop(WindowBackend& backend, FrameRunner& runner, LifecycleSignals& signals, const FrameClock& clock);

} // namespace zs::platform::app
