// A puzzle brought in from outside (pasted text, the command line): read, refereed, rated.
//
//   ImportFault       - why a text is refused (None: accepted)
//   ImportedPuzzle    - the verdict: the fault, or the board, its one solution and its difficulty
//   ImportPuzzle      - reads 81 (9 x 9) or 36 (6 x 6) cell characters: '1'..side a given, '0' or
//                       '.' an empty cell; whitespace anywhere is ignored. A board is accepted only
//                       with exactly one solution (the exact solver decides) and a cell left to fill.
//   DifficultyForEmptyCells - the free-game difficulty a board of `side` with `empty` cells plays as
//   ImportFaultReason - why a text was refused, in English, for a terminal
//
// The difficulties are named after the number of cells their deals leave empty; an imported
// board takes the hardest one whose count it reaches (9 x 9: Easy below 51, Normal from 51, Hard
// from 56, Special from 58; every 6 x 6 board is Infant).
#pragma once

#include <string_view>

#include "puzzle/grid.hpp"
#include "puzzle/sudo.hpp"

namespace Zelto::Sudoku {

enum class ImportFault {
    None,
    BadLength,         // neither 81 nor 36 cells once whitespace is dropped
    BadCharacter,      // a character that is no cell (or a value above the side)
    NoSolution,        // the givens contradict each other or leave no way to fill the board
    SeveralSolutions,  // more than one way to fill it: no puzzle
    NothingToFill,     // already complete
};

struct ImportedPuzzle {
    ImportFault fault = ImportFault::None;
    Grid puzzle;
    Grid answer;
    SudoDifficulty difficulty = SudoDifficulty::Easy;

    bool Ok() const { return fault == ImportFault::None; }
};

ImportedPuzzle ImportPuzzle(std::string_view text);

SudoDifficulty DifficultyForEmptyCells(int side, int empty);

std::string_view ImportFaultReason(ImportFault fault);

}  // namespace Zelto::Sudoku
