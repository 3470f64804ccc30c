// The deduction solver: single candidates plus locked naked pairs and triples, never a guess.
// A puzzle it solves has exactly one solution, which makes it the builder's uniqueness test.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "puzzle/board_units.hpp"
#include "puzzle/cell_set.hpp"
#include "puzzle/grid.hpp"

namespace Zelto::Sudoku {

// The result of a solver run.
enum class State : std::int32_t { UNFINISH = 0, SUCCESS = 1, FAIL = 2 };

// The solver's working grid. Candidates are bits: bit v-1 set when value v is still possible.
//
//   Candidates(i) = 0b0'0001'0110  ->  values 2, 3 and 5 remain for cell i
//   Number(i)     = 0 while cell i is unsolved
//
// Beside the cells it keeps, so that nothing needs a scan of the board: per unit, its unsolved
// cells with 2 or 3 candidates (the only ones a naked pair or triple is made of); the unsolved
// cells with at most one candidate; per value, the cells that may still take it; and, per rule,
// the units touched since the rule last looked at them.
class CandidateGrid {
public:
    // The givens of `S` with no candidates, every empty cell with 1..side.
    explicit CandidateGrid(const Grid& S);

    // The same grid after RemoveGivens, computed in one pass.
    static CandidateGrid AfterGivens(const Grid& S);

    // False when a value of the grid it was made from lies outside 0..side, or (for AfterGivens)
    // when its givens repeat a value in a row, column or block.
    bool GivensHold() const { return givens_hold_; }

    const BoardShape& Shape() const { return shape_; }
    std::int32_t Number(int cell) const { return number_[Index(cell)]; }
    bool Unsolved(int cell) const { return number_[Index(cell)] == 0; }
    std::uint16_t Candidates(int cell) const { return candidates_[Index(cell)]; }

    const BoardUnits& Units() const { return *units_; }

    void SetCandidates(int cell, std::uint16_t set)
    {
        const std::uint16_t old = candidates_[Index(cell)];
        candidates_[Index(cell)] = set;
        if (Unsolved(cell)) Retrack(cell, old, set);
    }

    // The unsolved cells that still have value v (1..side) as a candidate.
    const CellSet& CellsWith(int v) const { return value_cells_[Index(v - 1)]; }
    void Solve(int cell, std::int32_t value);

    // Kind 0 rows, 1 columns, 2 blocks: bit k of entry u is set when the k-th cell of unit u
    // (in the order of BoardUnits) is unsolved with 2 or 3 candidates, a list cell.
    using UnitMasks = std::array<std::uint16_t, kMaxSide>;
    const UnitMasks& ListCells(int kind) const { return list_cells_[Index(kind)]; }
    // The units of a kind (bit u for unit u) that hold exactly 2 or 3 list cells: only those can
    // hold a naked pair or triple.
    std::uint16_t PairableUnits(int kind) const { return pairable_[Index(kind)]; }

    // The units of a kind (bit u for unit u) in which a cell became or stopped being a list cell, or one of them lost a candidate, since the rule of that kind last took
    // them. Candidates only shrink, so a rule that judges an untouched unit again finds nothing.
    std::uint16_t Touched(int kind) const { return touched_[Index(kind)]; }
    std::uint16_t TakeTouched(int kind) { return std::exchange(touched_[Index(kind)], 0); }

    // The first unsolved cell in reading order with at most one candidate; -1 when none.
    int FirstNearlyDecided() const;

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    CandidateGrid(const Grid& S, bool givens_removed);
    void Retrack(int cell, std::uint16_t old_set, std::uint16_t new_set);
    void Place(int cell, int kind, bool add);
    void PlaceValues(int cell, std::uint16_t values, bool add);
    void ToggleListCell(int kind, int unit, int slot);

    BoardShape shape_;
    const BoardUnits* units_;
    std::array<std::int32_t, kMaxCells> number_{};
    std::array<std::uint16_t, kMaxCells> candidates_{};
    std::array<UnitMasks, 3> list_cells_{};
    std::array<std::uint16_t, 3> pairable_{};
    CellSet nearly_decided_;
    std::array<CellSet, kMaxSide> value_cells_{};
    std::array<std::uint16_t, 3> touched_{0x1FF, 0x1FF, 0x1FF};
    bool givens_hold_ = true;
};

// Removes the value of `cell` from the candidates of every unsolved cell of its row, column and block.
void RemoveCandidate(CandidateGrid& grid, int cell);

// RemoveCandidate for every given cell.
void RemoveGivens(CandidateGrid& grid);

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
