// The rewarded video behind the failed dialog's second chance, replaceable for tests.
//
//   VideoClosed            - called once when the video closes: true when it paid out the reward
//   VideoShower            - shows a rewarded video if one is ready; false when none could be shown
//   SetSecondChanceVideo   - installs a shower in place of the advertising service's video (empty: the service's)
//   SecondChanceVideoReady - whether the advertising service reports a video ready
//   ShowSecondChanceVideo  - asks for the video; false when none could be shown
#pragma once

#include <functional>

namespace Zelto::Sudoku {

using VideoClosed = std::function<void(bool rewarded)>;
using VideoShower = std::function<bool(VideoClosed closed)>;

void SetSecondChanceVideo(VideoShower shower);
bool SecondChanceVideoReady();
bool ShowSecondChanceVideo(VideoClosed closed);

}  // namespace Zelto::Sudoku
