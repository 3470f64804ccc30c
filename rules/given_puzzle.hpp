// The puzzle given on the command line, waiting for the first moment a game can start: the
// tutorial's closing game on a first start, else the home screen once it has settled. Taken
// once, it is never played again later by surprise.
#pragma once

#include <optional>

#include "puzzle/puzzle_import.hpp"

namespace Zelto::Sudoku {

// Keeps an accepted puzzle (a refused one is never kept) until TakeGivenPuzzle.
void GiveStartUpPuzzle(std::optional<ImportedPuzzle> puzzle);
std::optional<ImportedPuzzle> TakeGivenPuzzle();

}  // namespace Zelto::Sudoku
