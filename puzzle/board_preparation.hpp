// Preparing a game board from a stored puzzle: move it to a fresh-looking one, reveal answers
// (keeping the level's band) until the difficulty's hole count is met, then make sure no row or
// column is complete.
#pragma once

#include <optional>

#include "puzzle/difficulty_band.hpp"
#include "puzzle/grid.hpp"
#include "puzzle/random_source.hpp"
#include "puzzle/sudo_data.hpp"
#include "puzzle/sudoku_helper.hpp"

namespace Zelto::Sudoku {

// What a deal of one difficulty keeps beyond the hole count.
struct DealRules {
    std::optional<Band> band;    // reveal only cells that keep the puzzle in this band...
    EasierThanBand easier_than;  // ...as this grader judges it; without one nothing is checked
    bool transform = false;      // move the stored puzzle by a random BoardTransform first (9 x 9)
};

// The rules of a difficulty's deals, graded by `easier_than`: every 9 x 9 level keeps its band
// and is moved; Infant reveals freely and is dealt as stored.
DealRules DealRulesFor(SudoDifficulty difficulty, EasierThanBand easier_than);

// Reveals answers of `puzzle` from per-block pools until `holes` cells are empty, never the
// last empty cell of a block, and with a band only where the reveal does not make the puzzle
// easier than the band.
// The number of empty cells left: more than `holes` when no cell could be revealed any more.
int RevealAnswers(Grid& puzzle, const Grid& answer, const BoardShape& shape, int holes, std::optional<Band> band,
                  const EasierThanBand& easier_than, RandomSource& random);

// Fills `resource_table` (the puzzle, 0 for empty) and `right_table` (its solution) from
// `data` for the geometry and hole count of `info`, drawing from `random`. False, touching
// nothing, when the entry does not hold two tables of info.number squared values.
// `revealed_to`, when given, receives the empty cells before the row and column rule.
bool PrepareBoard(const SudoData& data, const SudoInfo& info, RandomSource& random, Grid& resource_table,
                  Grid& right_table, const DealRules& rules = {}, int* revealed_to = nullptr);

}  // namespace Zelto::Sudoku
