// A new game's events in the new-player funnel, the same for a dealt game and a given (pasted or
// command-line) one.
//
//   BeginReportedGame - the game mode event, then the start counted (BeginNewGame), in that order:
//                       the mode is reported before the start counts as a play
//   ReportDealtGame   - after the deal: the first start, and the first game left unfinished
//                       (counted as lost by this start)
//   StartReportedGame - both around the deal of a puzzle made beforehand (a given one)
#pragma once

#include "rules/game_start.hpp"

namespace Zelto::Sudoku {

StartReport BeginReportedGame(SudoDifficulty difficulty);
void ReportDealtGame(const StartReport& started);
void StartReportedGame(SudoDifficulty difficulty, const Grid& puzzle, const Grid& answer);

}  // namespace Zelto::Sudoku
