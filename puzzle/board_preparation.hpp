// Preparing a game board from a stored puzzle: reveal answers until the difficulty's hole
// count is met, then make sure no row or column is complete.
#pragma once

#include "puzzle/grid.hpp"
#include "puzzle/random_source.hpp"
#include "puzzle/sudo_data.hpp"
#include "puzzle/sudoku_helper.hpp"

namespace Zelto::Sudoku {

// Fills `resource_table` (the puzzle, 0 for empty) and `right_table` (its solution) from
// `data` for the geometry and hole count of `info`, drawing from `random`. False, touching
// nothing, when the entry does not hold two tables of info.number squared values.
bool PrepareBoard(const SudoData& data, const SudoInfo& info, RandomSource& random, Grid& resource_table, Grid& right_table);

}  // namespace Zelto::Sudoku
