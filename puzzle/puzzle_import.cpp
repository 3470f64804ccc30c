// ImportPuzzle: whitespace dropped, cells read, the exact solver asked for at most two solutions.
#include "puzzle/puzzle_import.hpp"

#include <string>

#include "puzzle/exact_solver.hpp"

namespace Zelto::Sudoku {
namespace {

// Turns outside text into a puzzle with its answer and difficulty, or into the reason for refusing
// it. ImportPuzzle strips whitespace, takes the side from the number of characters left, reads the
// cells, then has CountSolutions judge the board. The first fault found is the one reported, and
// the puzzle, answer and difficulty are filled in only on acceptance.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

SudoDifficulty DifficultyForEmptyCells(int side, int empty)
{
    if (side == 6) {
        return SudoDifficulty::Infant;
    }
    // Must run from the largest count down, as the first one reached wins: 57 empty cells miss 58
    // but reach 56, so the board is Hard.
    for (SudoDifficulty d : {SudoDifficulty::Special, SudoDifficulty::Hard, SudoDifficulty::Normal}) {
        if (empty >= static_cast<int>(d)) {
            return d;
        }
    }
    return SudoDifficulty::Easy;
}

std::string_view ImportFaultReason(ImportFault fault)
{
    switch (fault) {
    case ImportFault::BadLength:
        return "the text is not a puzzle: it needs 81 cells (36 for a 6x6 board), with 1-9 for numbers and 0 or . "
               "for empty cells";
    case ImportFault::BadCharacter:
        return "the puzzle holds a character that is not a cell: use 1-9 for numbers and 0 or . for empty cells";
    case ImportFault::NoSolution: return "the puzzle has no solution";
    case ImportFault::SeveralSolutions: return "the puzzle has more than one solution";
    case ImportFault::NothingToFill: return "the puzzle is already complete: there is nothing to fill in";
    case ImportFault::None: break;
    }
    return {};
}

ImportedPuzzle ImportPuzzle(std::string_view text)
{
    ImportedPuzzle result;
    std::string cells;
    for (char c : text) {
        if (!IsSpace(c)) {
            // Tested before the push, so the buffer stops at 82 characters, one more than the
            // largest board and enough to fail the length test below.
            if (cells.size() > static_cast<std::size_t>(kMaxCells)) {
                result.fault = ImportFault::BadLength;  // far too long: no need to read on
                return result;
            }
            cells.push_back(c);
        }
    }
    const int side = cells.size() == 81 ? 9 : cells.size() == 36 ? 6 : 0;
    if (side == 0) {
        result.fault = ImportFault::BadLength;
        return result;
    }
    Grid puzzle(side);
    for (int i = 0; i < side * side; ++i) {
        const char c = cells[static_cast<std::size_t>(i)];
        if (c == '.' || c == '0') {
            continue;
        }
        if (c < '1' || c > static_cast<char>('0' + side)) {
            result.fault = ImportFault::BadCharacter;
            return result;
        }
        puzzle.Flat()[static_cast<std::size_t>(i)] = c - '0';
    }
    const int empty = puzzle.EmptyCount();
    // Two solutions already prove the puzzle ambiguous, so the search need not go further.
    const SolutionCount solutions = CountSolutions(puzzle, 2);
    if (solutions.count == 0) {
        result.fault = ImportFault::NoSolution;
    } else if (solutions.count > 1) {
        // A full board has to pass the solver before it counts as complete: with a repeated value
        // it is NoSolution, not NothingToFill.
        result.fault = ImportFault::SeveralSolutions;
    } else if (empty == 0) {
        result.fault = ImportFault::NothingToFill;
    } else {
        result.puzzle = puzzle;
        result.answer = solutions.first;
        result.difficulty = DifficultyForEmptyCells(side, empty);
    }
    return result;
}

}  // namespace Zelto::Sudoku
