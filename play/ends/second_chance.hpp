// The rewarded video behind the failed dialog's second chance, reached through one replaceable hook.
//
//   VideoClosed            - called once when the video closes: true when it paid out the reward
//   VideoShower            - shows a rewarded video if one is ready; false when none could be shown
//   SetSecondChanceVideo   - installs the advertising service's shower (empty: none is ever ready)
//   SecondChanceVideoReady - whether a video could be shown now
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
