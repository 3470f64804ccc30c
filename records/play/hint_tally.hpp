// How many hints the player took in a game, for the shared result. Kept for the run only, beside
// the records (whose form stays as it is): a game resumed after a restart of the app counts the
// hints taken since.
//
//   CountHintTaken(difficulty)  - one more hint in the game of that difficulty
//   HintsTaken(difficulty)      - the count since that game was dealt or restarted
//   ResetHintsTaken(difficulty) - a new deal or a restart
#pragma once

#include "puzzle/sudo.hpp"

namespace Zelto::Sudoku {

void CountHintTaken(SudoDifficulty difficulty);
int HintsTaken(SudoDifficulty difficulty);
void ResetHintsTaken(SudoDifficulty difficulty);

}  // namespace Zelto::Sudoku
