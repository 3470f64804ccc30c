// Placements read straight from the candidates: the last cell of a unit, a cell with one
// candidate, a value with one place in a unit.
#include "puzzle/bit_count.hpp"
#include "puzzle/steps/techniques.hpp"

namespace Zelto::Sudoku::Techniques {
namespace {

// The mask must not be zero: countr_zero would give the full width of the type and the result
// would be no value of the board.
int LowestValue(unsigned mask) { return std::countr_zero(mask) + 1; }

}  // namespace

// Appends to the removals already in `step` without clearing them, so callers start from an empty
// step. Cell and value are narrowed to a byte.
void AddRemovals(CellSet cells, int value, Step& step)
{
    ForEachCell(cells, [&](int cell) {
        step.removals.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(value)});
    });
}

bool FullHouse(const CandidateBoard& board, Step& step)
{
    const int n = board.Side();
    // The board keeps this mask up to date, so the common case of no such unit ends before any
    // unit is visited.
    if (board.LastEmptyUnits() == 0) return false;
    for (UnitKind kind : kUnitOrder) {
        for (int index = 0; index < n; ++index) {
            const int unit = UnitNumber(board, kind, index);
            if (!(board.LastEmptyUnits() & (1u << unit))) continue;
            const std::uint8_t* cells = board.UnitCells(unit);
            int empty = -1;
            for (int k = 0; k < n; ++k) {
                // A unit flagged in LastEmptyUnits has exactly one empty cell, so `empty` is set
                // once here and is never -1 below.
                if (board.Empty(cells[k])) empty = cells[k];
            }
            const unsigned missing = board.AllValues() & ~board.PlacedIn(unit);
            // On a board with conflicting entries the last cell may have no proper value. A unit
            // holding 1 to 7 and a second 7 misses both 8 and 9, and a single missing value may be
            // barred by a peer. Such units are skipped.
            if (CountBits(static_cast<std::uint16_t>(missing)) != 1 || !(board.Candidates(empty) & missing)) continue;
            step.technique = Technique::FullHouse;
            step.cell = empty;
            step.value = LowestValue(missing);
            step.digits = static_cast<std::uint16_t>(missing);
            step.cells = {empty};
            step.units = {board.Ref(unit)};
            return true;
        }
    }
    return false;
}

bool NakedSingle(const CandidateBoard& board, Step& step)
{
    // First gives a negative cell when the set is empty. Otherwise the cell has exactly one
    // candidate, so LowestValue below reads that candidate and not merely the smallest of several.
    const int cell = board.OneCandidate().First();
    if (cell >= 0) {
        step.technique = Technique::NakedSingle;
        step.cell = cell;
        step.value = LowestValue(board.Candidates(cell));
        step.digits = board.Candidates(cell);
        step.cells = {cell};
        step.units = {board.Ref(board.RowUnit(cell)), board.Ref(board.ColumnUnit(cell)),
                      board.Ref(board.BlockUnit(cell))};
        return true;
    }
    return false;
}

// Searches units of one kind only, because the three kinds are separate techniques with their own
// place in the order of difficulty.
bool HiddenSingle(const CandidateBoard& board, UnitKind kind, Step& step)
{
    const int n = board.Side();
    for (int index = 0; index < n; ++index) {
        const int unit = UnitNumber(board, kind, index);
        const std::uint8_t* cells = board.UnitCells(unit);
        const unsigned single = board.SingleValues(unit);
        if (!single) continue;
        // When a unit has several such values, the lowest is reported and the others wait for a
        // later call.
        const int value = LowestValue(single);
        for (int k = 0; k < n; ++k) {
            // The value has exactly one place among the unit's empty cells, so the first match is
            // the only one.
            if (!(board.Candidates(cells[k]) & (1u << (value - 1)))) continue;
            step.technique = kind == UnitKind::Block ? Technique::HiddenSingleBlock
                             : kind == UnitKind::Row ? Technique::HiddenSingleRow
                                                     : Technique::HiddenSingleColumn;
            step.cell = cells[k];
            step.value = value;
            step.digits = static_cast<std::uint16_t>(1u << (value - 1));
            step.cells = {cells[k]};
            step.units = {board.Ref(unit)};
            return true;
        }
    }
    return false;
}

}  // namespace Zelto::Sudoku::Techniques
