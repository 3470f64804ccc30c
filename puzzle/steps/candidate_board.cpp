/*
 * Holds a board's values and candidates along with indexes derived from them, so that a solver
 * need not rescan the board after each step. The constructor builds them from a grid; later
 * changes go through Place and Remove, which keep the indexes in line, and Apply feeds a step to
 * both. Units are numbered rows first, then columns, then blocks, and value v is bit v - 1 of a
 * mask. The masks of single values are refreshed lazily: a change marks units stale and
 * SingleValues recounts them when asked.
 */
#include "puzzle/steps/candidate_board.hpp"

#include <bit>

namespace Zelto::Sudoku {

const CandidateBoard::CellUnits& CandidateBoard::CellUnitsFor(int side)
{
    const auto make = [](const BoardUnits& units) {
        CellUnits table;
        const int n = units.shape.number;
        for (int cell = 0; cell < n * n; ++cell) {
            const auto c = static_cast<std::size_t>(cell);
            // On a nine board, a cell in row 4, column 4 and block 4 gets units 4, 13 and 22. The
            // 27 units fit in one 32-bit mask.
            table.units[c] = {units.row_of[c], static_cast<std::uint8_t>(n + units.col_of[c]),
                              static_cast<std::uint8_t>(2 * n + units.block_of[c])};
            for (const std::uint8_t unit : table.units[c]) table.bits[c] |= 1u << unit;
        }
        return table;
    };
    // Built on first use and shared by all boards, so the pointers that boards keep to them stay
    // valid.
    static const CellUnits nine = make(UnitsFor(kNineShape));
    static const CellUnits six = make(UnitsFor(kSixShape));
    return side == 6 ? six : nine;
}

CandidateBoard::CandidateBoard(const Grid& board)
    : side_(board.side == 6 ? 6 : 9), units_(&UnitsFor(*ShapeForSide(side_))), cell_units_(&CellUnitsFor(side_))
{
    const int count = CellCount();
    std::array<unsigned, 3 * kMaxSide> placed{};
    for (int cell = 0; cell < count; ++cell) {
        // A grid whose side is neither 6 nor 9 is read as an empty nine board, and a value out of
        // range as an empty cell.
        const int v = board.side == side_ ? board.cells[Index(cell)] : 0;
        values_[Index(cell)] = static_cast<std::uint8_t>(v >= 1 && v <= side_ ? v : 0);
        if (values_[Index(cell)] != 0) {
            for (const std::uint8_t unit : cell_units_->units[Index(cell)]) placed[unit] |= 1u << (v - 1);
        }
    }
    // A second pass, because candidates depend on the placed values of whole units.
    for (int cell = 0; cell < count; ++cell) {
        if (!Empty(cell)) continue;
        const auto& units = cell_units_->units[Index(cell)];
        const auto candidates = static_cast<std::uint16_t>(AllValues() &
                                                           ~(placed[units[0]] | placed[units[1]] | placed[units[2]]));
        candidates_[Index(cell)] = candidates;
        for (unsigned c = candidates; c; c &= c - 1) value_cells_[Index(std::countr_zero(c))].Add(cell);
        // c & (c - 1) clears the lowest set bit, so zero means a single candidate: 100 & 011 =
        // 000.
        if (candidates != 0 && (candidates & (candidates - 1)) == 0) one_candidate_.Add(cell);
        ++empty_count_;
        for (const std::uint8_t unit : units) ++empty_in_unit_[unit];
    }
    for (int unit = 0; unit < UnitCount(); ++unit) {
        if (empty_in_unit_[Index(unit)] == 1) last_empty_units_ |= 1u << unit;
    }
}

std::uint16_t CandidateBoard::SingleValues(int unit) const
{
    const std::uint32_t bit = 1u << unit;
    if (stale_units_ & bit) {
        const Spread spread = SpreadIn(unit);
        // Values that are a candidate in exactly one cell of the unit.
        single_values_[Index(unit)] = static_cast<std::uint16_t>(spread.once & ~spread.twice);
        stale_units_ &= ~bit;
    }
    return single_values_[Index(unit)];
}

void CandidateBoard::Recount(int cell)
{
    const std::uint16_t c = candidates_[Index(cell)];
    if (c != 0 && (c & (c - 1)) == 0)
        one_candidate_.Add(cell);
    else
        one_candidate_.Remove(cell);
}

const std::uint8_t* CandidateBoard::UnitCells(int unit) const
{
    const auto index = Index(unit % side_);
    // On a nine board unit 13 gives 13 / 9 = 1 and 13 % 9 = 4, so column 4.
    switch (unit / side_) {
    case 0: return units_->rows[index].data();
    case 1: return units_->cols[index].data();
    default: return units_->blocks[index].data();
    }
}

const CellSet& CandidateBoard::UnitSet(int unit) const
{
    const auto index = Index(unit % side_);
    switch (unit / side_) {
    case 0: return units_->row_cells[index];
    case 1: return units_->col_cells[index];
    default: return units_->block_cells[index];
    }
}

std::uint16_t CandidateBoard::PlacedIn(int unit) const
{
    const std::uint8_t* cells = UnitCells(unit);
    unsigned placed = 0;
    for (int k = 0; k < side_; ++k) {
        const int v = values_[cells[k]];
        if (v) placed |= 1u << (v - 1);
    }
    return static_cast<std::uint16_t>(placed);
}

CandidateBoard::Spread CandidateBoard::SpreadIn(int unit) const
{
    const std::uint8_t* cells = UnitCells(unit);
    Spread spread;
    for (int k = 0; k < side_; ++k) {
        const unsigned c = candidates_[cells[k]];
        // Must come before `once` is updated, or each candidate would count as its own repeat.
        // Masks 011, 110 and 100 end with once 111 and twice 110, so only value 1 occurs once.
        spread.twice |= spread.once & c;
        spread.once |= c;
    }
    return spread;
}

// The value must lie in 1 to side_; it is not checked here. A filled cell is left as it is.
void CandidateBoard::Place(int cell, int value)
{
    if (!Empty(cell)) return;
    values_[Index(cell)] = static_cast<std::uint8_t>(value);
    for (int v = 1; v <= side_; ++v) value_cells_[Index(v - 1)].Remove(cell);
    stale_units_ |= cell_units_->bits[Index(cell)];
    candidates_[Index(cell)] = 0;
    one_candidate_.Remove(cell);
    --empty_count_;
    for (const std::uint8_t unit : cell_units_->units[Index(cell)]) {
        const int left = --empty_in_unit_[unit];
        // The bit is set when one empty cell is left and cleared again when that one is filled.
        last_empty_units_ = left == 1 ? last_empty_units_ | (1u << unit) : last_empty_units_ & ~(1u << unit);
    }
    // Visits only the peers that still hold the value. The intersection is a separate set, so
    // Remove can change value_cells_ during the walk.
    ForEachCell(value_cells_[Index(value - 1)] & units_->peer_cells[Index(cell)],
                [&](int peer) { Remove(peer, value); });
}

void CandidateBoard::Remove(int cell, int value)
{
    const auto bit = static_cast<std::uint16_t>(1u << (value - 1));
    // A candidate already gone changes nothing and marks no unit stale, so repeated removals are
    // harmless.
    if (!(candidates_[Index(cell)] & bit)) return;
    candidates_[Index(cell)] = static_cast<std::uint16_t>(candidates_[Index(cell)] & ~bit);
    value_cells_[Index(value - 1)].Remove(cell);
    stale_units_ |= cell_units_->bits[Index(cell)];
    Recount(cell);
}

void CandidateBoard::Apply(const Step& step)
{
    // Placing first already strips the value from the peers; a listed removal that repeats this
    // has no effect.
    if (step.Places()) Place(step.cell, step.value);
    for (const Removal& removal : step.removals) Remove(removal.cell, removal.value);
}

Grid CandidateBoard::Values() const
{
    Grid grid(side_);
    for (int cell = 0; cell < CellCount(); ++cell) grid.cells[Index(cell)] = values_[Index(cell)];
    return grid;
}

}  // namespace Zelto::Sudoku
