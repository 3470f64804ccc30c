// Telling the player why the game did not start at all, before any window of its own exists.
//
//   ReportStartFailure - the message on standard error, and in a window run also in a small
//                        message box, where a player who started the game from a menu sees it
#pragma once

#include <string>

namespace zs::platform::launch {

void ReportStartFailure(const std::string& message, bool headless);

}  // namespace zs::platform::launch
