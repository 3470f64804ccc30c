// One job of each builder pass: a 9 x 9 puzzle with 51 empty cells dug from a fresh grid, a
// deeper 58-hole puzzle dug from a stored one, and a 6 x 6 puzzle with a unique solution.
#pragma once

#include <cstddef>
#include <optional>

#include "puzzle/random_source.hpp"
#include "puzzle/sudo_data.hpp"

namespace Zelto::Sudoku {

struct BuilderConstants {
    static constexpr int FirstPassTarget = 51;     // empty cells of a first-pass puzzle
    static constexpr int FirstUncheckedDigs = 41;  // cells emptied before the solver is asked
    static constexpr int FirstPassPicks = 60;      // random picks allowed per first-pass puzzle
    static constexpr int SecondPassTarget = 58;    // empty cells of a second-pass puzzle
    static constexpr int SecondPassTries = 100;    // digs tried per second-pass puzzle
    static constexpr int BlockHoles = 7;           // most empty cells per block
    static constexpr std::size_t SetSize = 1000;   // puzzles per set
    static constexpr int SixMinimumHoles = 20;     // empty cells of every 6 x 6 puzzle, at least
};

// Fills a random grid and empties cells, asking the deduction solver once 41 are empty, until
// 51 are; none when 60 picks are not enough.
std::optional<SudoData> FirstPassJob(RandomSource& random);

// Empties up to 7 more cells of `classic` (a consistent 9 x 9 entry), keeping each only while
// the deduction solver still solves the puzzle; none when 58 empty cells are not reached in
// 100 tries or the entry is not a 9 x 9 puzzle.
std::optional<SudoData> SecondPassJob(const SudoData& classic, RandomSource& random);

// Empties the cells of `puzzle` once each in random order, keeping each empty while the exact
// solver still finds one solution: a minimal puzzle. The number of empty cells.
int DigToMinimal(Grid& puzzle, RandomSource& random);

// Fills a random 6 x 6 grid and tries every cell once in random order, keeping it empty while
// the exact solver still finds one solution; none when fewer than `min_holes` cells are empty.
std::optional<SudoData> SixPuzzleJob(RandomSource& random, int min_holes = BuilderConstants::SixMinimumHoles);

}  // namespace Zelto::Sudoku
