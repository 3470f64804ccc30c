// The clock the screens read "now" from: the machine's local time, or a fixed one in tests and scripts.
//
//   GameClock     - the clock in use
//   SetGameClock  - replace it (null restores the machine's clock); the clock must outlive its use
#pragma once

#include "records/plain/clock.hpp"

namespace Zelto::Sudoku {

const Clock& GameClock();
void SetGameClock(const Clock* clock);

}  // namespace Zelto::Sudoku
