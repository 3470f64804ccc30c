// The window's frame loop: events, a frame, then either pacing to 60 fps or, when nothing
// changes, sleeping in the event queue until input, the next timed call or
// the idle wake-up.
//
// Index
//   kIdleWakeMs       the longest an idle loop sleeps before it steps the World again; it wakes
//                     earlier for input, a timed call or a wake request (a running game's clock
//                     asks for its next second). The clock is told of the sleep, so the frame
//                     after it counts the whole sleep and no play time is lost.
//   kPausedWakeMs     the same while the window is minimised (nothing is stepped then, and the
//                     first frame after it does not count the minimised time)
//   RunWindowLoop     runs until a quit signal; returns the process exit code
#pragma once

#include "platform/frame/frame_runner.hpp"
#include "platform/window/window_backend.hpp"

namespace zs::platform::window {

inline constexpr int kIdleWakeMs = 1000;
inline constexpr int kPausedWakeMs = 500;

int RunWindowLoop(WindowBackend& backend, frame::FrameRunner& runner, frame::LifecycleSignals& signals,
                  frame::FrameClock& clock);

}  // namespace zs::platform::window
