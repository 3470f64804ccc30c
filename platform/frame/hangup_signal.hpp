// SIGHUP (the terminal that started the game was closed) turned into an ordinary quit.
//
// Index
//   CatchHangup   installs the handler once; a hang-up that was set to be ignored (nohup) stays so
//   TakeHangup    whether a hang-up arrived since the last call (the frame loops turn it into a quit)
//   HangupWakeEvent the SDL event type pushed at each hang-up, so that a loop asleep in SDL's
//                 event wait wakes at once (0 before CatchHangup, or when no wake could be set up)
// The handler only sets a flag and writes to a pipe: the quit, and the save that comes with it,
// run on the main thread.
#pragma once

#include <cstdint>

namespace zs::platform::frame {

void CatchHangup();
bool TakeHangup();
std::uint32_t HangupWakeEvent();

}  // namespace zs::platform::frame
