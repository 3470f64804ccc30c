// The moves that turn a 9 x 9 puzzle into another with the same logic: relabelled digits, rows
// swapped within their band, bands swapped, the same for columns and stacks, and a transpose.
// A stored puzzle dealt through a random move is not recognised again, and asks for the same
// techniques.
#pragma once

#include <array>

#include "puzzle/grid.hpp"
#include "puzzle/random_source.hpp"

namespace Zelto::Sudoku {

struct BoardTransform {
    std::array<std::int8_t, 10> digit{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // value v becomes digit[v]; 0 stays 0
    std::array<std::int8_t, 9> row{0, 1, 2, 3, 4, 5, 6, 7, 8};        // new row r takes old row row[r]
    std::array<std::int8_t, 9> col{0, 1, 2, 3, 4, 5, 6, 7, 8};        // new column c takes old column col[c]
    bool transpose = false;                                           // then rows and columns swap
};

// One move drawn from `random`: digits, then bands and the rows within each, then stacks and the
// columns within each, then the transpose.
BoardTransform RandomTransform(RandomSource& random);

// `grid` moved by `transform`; a grid that is not 9 x 9 comes back unchanged.
Grid ApplyTransform(const BoardTransform& transform, const Grid& grid);

}  // namespace Zelto::Sudoku
