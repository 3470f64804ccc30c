// The window's frame loop: events, a frame, then either pacing to 60 fps or, when nothing
// changes, sleeping in the event queue until input, the next timed call or
// the idle wake-up.
//
// Index
//   kIdleWakeMs       the longest an idle loop sleeps before it steps the World again; it wakes
//                     earlier for input, a timed call or a wake request. No longer than the most
//                     a frame counts, so that a sleep never loses play time to that cap.
//   kPausedWakeMs     the same while the window is minimised (nothing is stepped then)
//   RunWindowLoop     runs until a quit signal; returns the process exit code
#pragma once

#include "platform/app/frame_runner.hpp"
#include "platform/app/window_backend.hpp"

namespace zs::platform::app {

inline constexpr int kIdleWakeMs = static_cast<int>(kMaxFrameSeconds * 1000.0F);
inline constexpr int kPausedWakeMs = 500;

int RunWindowLoop(WindowBackend& backend, FrameRunner& runner, LifecycleSignals& signals, const FrameClock& clock);

} // namespace zs::platform::app
