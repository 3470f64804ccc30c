// The deduction solver: single candidates plus locked naked pairs and triples, never a guess.
// A puzzle it solves has exactly one solution, which makes it the builder's uniqueness test.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "puzzle/grid.hpp"

namespace Zelto::Sudoku {

// The result of a solver run.
enum class State : std::int32_t { UNFINISH = 0, SUCCESS = 1, FAIL = 2 };

// The solver's working grid. Candidates are bits: bit v-1 set when value v is still possible.
//
//   candidates[i]  = 0b0'0001'0110  ->  values 2, 3 and 5 remain for cell i
//   number[i]      = 0 while cell i is unsolved
struct CandidateGrid {
    BoardShape shape;
    std::array<std::int32_t, kMaxCells> number{};
    std::array<std::uint16_t, kMaxCells> candidates{};

    bool Unsolved(int cell) const { return number[static_cast<std::size_t>(cell)] == 0; }
};

// A grid of cells: the givens of `S` with no candidates, every empty cell with 1..side.
CandidateGrid MakeCandidateGrid(const Grid& S);

// Removes the value of `cell` from the candidates of every unsolved cell of its row, column and block.
void RemoveCandidate(CandidateGrid& grid, int cell);

// The first unsolved cell (reading order) with one candidate, now set to it; -1 when none is
// found or when an unsolved cell with no candidate comes first.
int FindCandidate(CandidateGrid& grid);

// The number of cells without a value.
int CountBlank(const CandidateGrid& grid);

// True for 2 or 3 cells that all carry one identical set of as many candidates.
bool JudgeSameCandidates(std::span<const std::uint16_t> candidate_sets);

// A naked pair or triple of a row (all of its cells with 2 or 3 candidates) lying in one block
// clears its values from the rest of that block. Returns whether a candidate was removed.
bool RemoveCandidateByRow(CandidateGrid& grid);

// The same for the naked pair or triple of a column.
bool RemoveCandidateByCol(CandidateGrid& grid);

// A naked pair or triple of a block lying in one row (or column) clears its values from the
// rest of that row (or column).
bool RemoveCandidateByBlock(CandidateGrid& grid);

// Applies the three rules until none removes anything (a rule that changes something restarts
// the sequence from the row rule).
void SecondRemoveCandidate(CandidateGrid& grid);

// Solves `S` (an n x n grid, 0 for empty, n = 6 or 9) by deduction alone. SUCCESS when every
// cell was filled, FAIL otherwise; also FAIL for a grid that is not a board of side n, holds a
// value outside 0..n, or whose givens repeat a value in a row, column or block. When `worked`
// is given it receives the grid as far as the deductions got. Uses no heap memory.
State SolveSoduku(const Grid& S, int n, Grid* worked = nullptr);

// Whether the givens of `grid` are in range and never repeat in a row, column or block.
bool GivensAreConsistent(const Grid& grid);

}  // namespace Zelto::Sudoku
