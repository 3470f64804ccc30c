// Precomputed rows, columns, blocks and peers of the 6 x 6 and 9 x 9 boards, as cell indexes.
#pragma once

#include <array>
#include <cstdint>

#include "puzzle/cell_set.hpp"
#include "puzzle/grid.hpp"

namespace Zelto::Sudoku {

// Cell index = row * side + column. Every table lists cells in reading order; blocks are
// numbered as BoardShape::BlockOf numbers them.
struct BoardUnits {
    BoardShape shape;
    std::array<std::array<std::uint8_t, kMaxSide>, kMaxSide> rows{};        // rows[r][k]: k-th cell of row r
    std::array<std::array<std::uint8_t, kMaxSide>, kMaxSide> cols{};        // cols[c][k]: k-th cell of column c
    std::array<std::array<std::uint8_t, kMaxSide>, kMaxSide> blocks{};      // blocks[b][k]: k-th cell of block b
    std::array<std::uint8_t, kMaxCells> row_of{};                           // row of each cell
    std::array<std::uint8_t, kMaxCells> col_of{};                           // column of each cell
    std::array<std::uint8_t, kMaxCells> block_of{};                         // block of each cell
    std::array<std::uint8_t, kMaxCells> slot_in_block{};                    // position of each cell in blocks[block_of]
    std::array<std::array<std::uint8_t, 20>, kMaxCells> peers{};            // the other cells of its row, column, block
    std::array<CellSet, kMaxSide> row_cells{}, col_cells{}, block_cells{};  // the same units as cell sets
    std::array<CellSet, kMaxCells> peer_cells{};                            // the peers as a cell set
    int peer_count = 0;                                                     // 20 on 9 x 9, 12 on 6 x 6
};

// The tables of a known shape (6 x 6 with 2 x 3 blocks or 9 x 9 with 3 x 3 blocks).
const BoardUnits& UnitsFor(const BoardShape& shape);

// Whether `grid` (of a known side) is a finished board: each row, column and block holds every
// value 1..side once.
bool IsSolvedGrid(const Grid& grid);

}  // namespace Zelto::Sudoku
