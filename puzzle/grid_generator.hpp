// Complete random solution grids: a depth-first fill of the most constrained cell.
#pragma once

#include "puzzle/grid.hpp"
#include "puzzle/random_source.hpp"

namespace Zelto::Sudoku {

// A full valid grid of `shape`. Values are tried from 1 upward; the randomness comes only from
// the tie-break among equally constrained cells (one draw of random.Next() per empty cell that
// still has a value left, at every level), so a seed reproduces the grid. Uses no heap memory.
Grid CreatGrid(const BoardShape& shape, RandomSource& random);

}  // namespace Zelto::Sudoku
