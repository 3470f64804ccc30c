// Whether the display may dim and sleep while the game runs.
//
//   SetScreenAwake  - true keeps the display awake (screen saver off); false lets the system's timeout apply
//   ScreenKeptAwake - the last choice (false until one is made)
// Applied at once when a window exists, otherwise when the video system starts.
#pragma once

namespace zs::platform::device {

void SetScreenAwake(bool awake);
bool ScreenKeptAwake();

}  // namespace zs::platform::device
