// The deduction solver on candidate bitmasks. The rule passes follow an exact order (lists are
// gathered for every unit first, then judged on the live candidates) because the row, column
// and block rules are not confluent: a cell that drops to three candidates can join a list and
// spoil a pair that an earlier order would have used.
#include "puzzle/deduction_solver.hpp"

#include <bit>

#include "puzzle/board_units.hpp"

namespace Zelto::Sudoku {
namespace {

using UnitTable = std::array<std::array<std::uint8_t, kMaxSide>, kMaxSide>;

// Cells of one unit that carry 2 or 3 candidates, gathered before any of them is judged.
struct UnitList {
    std::array<std::uint8_t, kMaxSide> cells{};
    std::array<std::uint16_t, kMaxSide> sets{};
    int size = 0;
};

bool IsPairOrTripleCell(const CandidateGrid& grid, int cell) {
    if (!grid.Unsolved(cell)) return false;
    const int count = std::popcount(grid.candidates[static_cast<std::size_t>(cell)]);
    return count == 2 || count == 3;
}

void GatherLists(const CandidateGrid& grid, const UnitTable& units, std::array<UnitList, kMaxSide>& lists) {
    const int n = grid.shape.number;
    for (int u = 0; u < n; ++u) {
        UnitList& list = lists[static_cast<std::size_t>(u)];
        list.size = 0;
        for (int k = 0; k < n; ++k) {
            const int cell = units[static_cast<std::size_t>(u)][static_cast<std::size_t>(k)];
            if (IsPairOrTripleCell(grid, cell)) list.cells[static_cast<std::size_t>(list.size++)] = static_cast<std::uint8_t>(cell);
        }
    }
}

// Judges a gathered list on the cells' current candidates.
bool JudgeLive(const CandidateGrid& grid, UnitList& list) {
    for (int k = 0; k < list.size; ++k) list.sets[static_cast<std::size_t>(k)] = grid.candidates[list.cells[static_cast<std::size_t>(k)]];
    return JudgeSameCandidates({list.sets.data(), static_cast<std::size_t>(list.size)});
}

bool InList(const UnitList& list, int cell) {
    for (int k = 0; k < list.size; ++k) {
        if (list.cells[static_cast<std::size_t>(k)] == cell) return true;
    }
    return false;
}

// Clears `mask` from the unsolved cells of `unit` outside the list; true when a bit went.
bool ClearFromUnit(CandidateGrid& grid, const std::array<std::uint8_t, kMaxSide>& unit, const UnitList& list, std::uint16_t mask) {
    bool changed = false;
    for (int k = 0; k < grid.shape.number; ++k) {
        const int cell = unit[static_cast<std::size_t>(k)];
        std::uint16_t& set = grid.candidates[static_cast<std::size_t>(cell)];
        if (grid.Unsolved(cell) && (set & mask) && !InList(list, cell)) {
            set = static_cast<std::uint16_t>(set & ~mask);
            changed = true;
        }
    }
    return changed;
}

// A line's pair or triple inside one block clears the rest of the block.
bool LineRule(CandidateGrid& grid, const UnitTable& lines) {
    const BoardUnits& units = UnitsFor(grid.shape);
    std::array<UnitList, kMaxSide> lists;
    GatherLists(grid, lines, lists);
    bool changed = false;
    for (int u = 0; u < grid.shape.number; ++u) {
        UnitList& list = lists[static_cast<std::size_t>(u)];
        if (list.size == 0 || !JudgeLive(grid, list)) continue;
        const int block = units.block_of[list.cells[0]];
        bool one_block = true;
        for (int k = 1; k < list.size; ++k) one_block = one_block && units.block_of[list.cells[static_cast<std::size_t>(k)]] == block;
        if (one_block) changed |= ClearFromUnit(grid, units.blocks[static_cast<std::size_t>(block)], list, list.sets[0]);
    }
    return changed;
}

}  // namespace

CandidateGrid MakeCandidateGrid(const Grid& S) {
    CandidateGrid grid;
    grid.shape = ShapeForSide(S.side).value_or(kNineShape);
    const auto full = static_cast<std::uint16_t>((1u << S.side) - 1u);
    for (int i = 0; i < S.CellCount(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        grid.number[index] = S.cells[index];
        grid.candidates[index] = S.cells[index] == 0 ? full : 0;
    }
    return grid;
}

void RemoveCandidate(CandidateGrid& grid, int cell) {
    const BoardUnits& units = UnitsFor(grid.shape);
    const auto index = static_cast<std::size_t>(cell);
    const auto bit = static_cast<std::uint16_t>(1u << (grid.number[index] - 1));
    for (int k = 0; k < units.peer_count; ++k) {
        const std::uint8_t peer = units.peers[index][static_cast<std::size_t>(k)];
        if (grid.number[peer] == 0) grid.candidates[peer] = static_cast<std::uint16_t>(grid.candidates[peer] & ~bit);
    }
}

int FindCandidate(CandidateGrid& grid) {
    const int count = grid.shape.CellCount();
    for (int cell = 0; cell < count; ++cell) {
        const auto index = static_cast<std::size_t>(cell);
        if (grid.number[index] != 0) continue;
        const std::uint16_t set = grid.candidates[index];
        if (set == 0) return -1;
        if (std::has_single_bit(set)) {
            grid.number[index] = std::countr_zero(set) + 1;
            return cell;
        }
    }
    return -1;
}

int CountBlank(const CandidateGrid& grid) {
    int blank = 0;
    for (int i = 0; i < grid.shape.CellCount(); ++i) blank += grid.number[static_cast<std::size_t>(i)] == 0;
    return blank;
}

bool JudgeSameCandidates(std::span<const std::uint16_t> candidate_sets) {
    const std::size_t size = candidate_sets.size();
    if (size != 2 && size != 3) return false;
    const std::uint16_t first = candidate_sets[0];
    if (static_cast<std::size_t>(std::popcount(first)) != size) return false;
    // Same count and containing the first set means the very same set.
    for (std::size_t k = 1; k < size; ++k) {
        if (candidate_sets[k] != first) return false;
    }
    return true;
}

bool RemoveCandidateByRow(CandidateGrid& grid) { return LineRule(grid, UnitsFor(grid.shape).rows); }

bool RemoveCandidateByCol(CandidateGrid& grid) { return LineRule(grid, UnitsFor(grid.shape).cols); }

bool RemoveCandidateByBlock(CandidateGrid& grid) {
    const BoardUnits& units = UnitsFor(grid.shape);
    const int n = grid.shape.number;
    std::array<UnitList, kMaxSide> lists;
    GatherLists(grid, units.blocks, lists);
    bool changed = false;
    for (int b = 0; b < n; ++b) {
        UnitList& list = lists[static_cast<std::size_t>(b)];
        if (list.size == 0 || !JudgeLive(grid, list)) continue;
        const int row = list.cells[0] / n;
        const int col = list.cells[0] % n;
        bool one_row = true;
        bool one_col = true;
        for (int k = 1; k < list.size; ++k) {
            one_row = one_row && list.cells[static_cast<std::size_t>(k)] / n == row;
            one_col = one_col && list.cells[static_cast<std::size_t>(k)] % n == col;
        }
        if (one_row) changed |= ClearFromUnit(grid, units.rows[static_cast<std::size_t>(row)], list, list.sets[0]);
        if (one_col) changed |= ClearFromUnit(grid, units.cols[static_cast<std::size_t>(col)], list, list.sets[0]);
    }
    return changed;
}

void SecondRemoveCandidate(CandidateGrid& grid) {
    while (RemoveCandidateByRow(grid) || RemoveCandidateByCol(grid) || RemoveCandidateByBlock(grid)) {
    }
}

bool GivensAreConsistent(const Grid& grid) {
    const auto shape = ShapeForSide(grid.side);
    if (!shape) return false;
    const int n = grid.side;
    std::array<std::uint16_t, kMaxSide> rows{}, cols{}, blocks{};
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int v = grid.At(r, c);
            if (v == 0) continue;
            if (v < 0 || v > n) return false;
            const auto bit = static_cast<std::uint16_t>(1u << (v - 1));
            const auto b = static_cast<std::size_t>(shape->BlockOf(r, c));
            if ((rows[static_cast<std::size_t>(r)] | cols[static_cast<std::size_t>(c)] | blocks[b]) & bit) return false;
            rows[static_cast<std::size_t>(r)] |= bit;
            cols[static_cast<std::size_t>(c)] |= bit;
            blocks[b] |= bit;
        }
    }
    return true;
}

State SolveSoduku(const Grid& S, int n, Grid* worked) {
    if (S.side != n || !GivensAreConsistent(S)) return State::FAIL;
    CandidateGrid grid = MakeCandidateGrid(S);
    for (int cell = 0; cell < S.CellCount(); ++cell) {
        if (!grid.Unsolved(cell)) RemoveCandidate(grid, cell);
    }
    for (;;) {
        SecondRemoveCandidate(grid);
        const int cell = FindCandidate(grid);
        if (cell < 0) break;
        RemoveCandidate(grid, cell);
    }
    if (worked) {
        *worked = Grid(n);
        for (int i = 0; i < S.CellCount(); ++i) worked->cells[static_cast<std::size_t>(i)] = grid.number[static_cast<std::size_t>(i)];
    }
    return CountBlank(grid) == 0 ? State::SUCCESS : State::FAIL;
}

}  // namespace Zelto::Sudoku
