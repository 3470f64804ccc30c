// SIGHUP (the terminal that started the game was closed) turned into an ordinary quit.
//
// Index
//   CatchHangup   installs the handler once; a hang-up that was set to be ignored (nohup) stays so
//   TakeHangup    whether a hang-up arrived since the last call (the frame loops turn it into a quit)
// The handler only sets a flag: the quit, and the save that comes with it, run on the main thread.
#pragma once

namespace zs::platform::frame {

void CatchHangup();
bool TakeHangup();

}  // namespace zs::platform::frame
