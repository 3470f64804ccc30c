// The board a step finder reasons on: values, candidates computed from them (never from the
// player's notes), and per value the cells that still may take it. Beside them it keeps what
// the singles look for, so that finding one needs no scan of the board:
//
//   EmptyIn(u)         empty cells of unit u         LastEmptyUnits()  bit u: exactly one
//   SingleValues(u)    bit v-1: v has exactly one place among the empty cells of unit u
//   OneCandidate()     the empty cells with exactly one candidate
#pragma once

#include <array>
#include <cstdint>

#include "puzzle/board_units.hpp"
#include "puzzle/cell_set.hpp"
#include "puzzle/grid.hpp"
#include "puzzle/steps/step.hpp"

namespace Zelto::Sudoku {

class CandidateBoard {
public:
    // Every empty cell of a 6 x 6 or 9 x 9 `board` gets the values none of its peers holds.
    explicit CandidateBoard(const Grid& board);

    int Side() const { return side_; }
    int CellCount() const { return side_ * side_; }
    const BoardUnits& Units() const { return *units_; }
    std::uint16_t AllValues() const { return static_cast<std::uint16_t>((1u << side_) - 1u); }

    int Value(int cell) const { return values_[Index(cell)]; }
    bool Empty(int cell) const { return values_[Index(cell)] == 0; }
    std::uint16_t Candidates(int cell) const { return candidates_[Index(cell)]; }
    // The empty cells that still have value v (1..side) as a candidate.
    const CellSet& CellsWith(int v) const { return value_cells_[Index(v - 1)]; }

    // Units are numbered 0..side-1 rows, then columns, then blocks.
    int UnitCount() const { return 3 * side_; }
    const std::uint8_t* UnitCells(int unit) const;
    const CellSet& UnitSet(int unit) const;
    UnitRef Ref(int unit) const
    {
        return {static_cast<UnitKind>(unit / side_), static_cast<std::uint8_t>(unit % side_)};
    }
    int RowUnit(int cell) const { return units_->row_of[Index(cell)]; }
    int ColumnUnit(int cell) const { return side_ + units_->col_of[Index(cell)]; }
    int BlockUnit(int cell) const { return 2 * side_ + units_->block_of[Index(cell)]; }
    bool Sees(int a, int b) const { return units_->peer_cells[Index(a)].Has(b); }
    const CellSet& Peers(int cell) const { return units_->peer_cells[Index(cell)]; }

    // Over the empty cells of a unit: the values that are candidates somewhere (`once`) and
    // those that are candidates in two cells or more (`twice`).
    struct Spread {
        unsigned once = 0;
        unsigned twice = 0;
    };
    Spread SpreadIn(int unit) const;

    int EmptyCount() const { return empty_count_; }
    int EmptyIn(int unit) const { return empty_in_unit_[Index(unit)]; }
    std::uint32_t LastEmptyUnits() const { return last_empty_units_; }
    std::uint16_t SingleValues(int unit) const;
    const CellSet& OneCandidate() const { return one_candidate_; }

    // The values placed in a unit, as a mask.
    std::uint16_t PlacedIn(int unit) const;

    void Place(int cell, int value);
    void Remove(int cell, int value);
    void Apply(const Step& step);

    Grid Values() const;

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    void Recount(int cell);

    int side_ = 9;
    const BoardUnits* units_;
    std::array<std::uint8_t, kMaxCells> values_{};
    std::array<std::uint16_t, kMaxCells> candidates_{};
    std::array<CellSet, kMaxSide> value_cells_{};
    // Per cell: its row, column and block unit numbers, and the three as bits.
    struct CellUnits {
        std::array<std::array<std::uint8_t, 3>, kMaxCells> units{};
        std::array<std::uint32_t, kMaxCells> bits{};
    };
    static const CellUnits& CellUnitsFor(int side);
    const CellUnits* cell_units_;
    // Worked out when asked for, for the units changed since (bit u of stale_units_).
    mutable std::array<std::uint16_t, 3 * kMaxSide> single_values_{};
    mutable std::uint32_t stale_units_ = ~0u;
    std::array<std::uint8_t, 3 * kMaxSide> empty_in_unit_{};
    std::uint32_t last_empty_units_ = 0;
    CellSet one_candidate_;
    int empty_count_ = 0;
};

// The cells of a set, lowest first.
template <typename Fn>
void ForEachCell(CellSet set, Fn&& fn)
{
    while (!set.Empty()) fn(set.TakeFirst());
}

}  // namespace Zelto::Sudoku
