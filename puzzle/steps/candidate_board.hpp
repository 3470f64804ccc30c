// The board a step finder reasons on: values, candidates computed from them (never from the
// player's notes), and per value the cells that still may take it.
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
    UnitRef Ref(int unit) const { return {static_cast<UnitKind>(unit / side_), static_cast<std::uint8_t>(unit % side_)}; }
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

    // The values placed in a unit, as a mask.
    std::uint16_t PlacedIn(int unit) const;

    void Place(int cell, int value);
    void Remove(int cell, int value);
    void Apply(const Step& step);

    Grid Values() const;

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

    int side_ = 9;
    const BoardUnits* units_;
    std::array<std::uint8_t, kMaxCells> values_{};
    std::array<std::uint16_t, kMaxCells> candidates_{};
    std::array<CellSet, kMaxSide> value_cells_{};
};

// The cells of a set, lowest first.
template <typename Fn>
void ForEachCell(CellSet set, Fn&& fn) {
    while (!set.Empty()) fn(set.TakeFirst());
}

}  // namespace Zelto::Sudoku
