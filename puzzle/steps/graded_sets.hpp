// Puzzle sets of one band: fresh grids dug to minimal puzzles with the exact solver, kept by the
// step finder's band.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "puzzle/builder_jobs.hpp"
#include "puzzle/difficulty_band.hpp"
#include "puzzle/random_source.hpp"
#include "puzzle/set_builder.hpp"
#include "puzzle/sudo_data.hpp"

namespace Zelto::Sudoku {

// Fills a random 9 x 9 grid and digs it to a minimal puzzle. With `holes` > 0 answers are then
// revealed, never below `band`, down to that many empty cells. The puzzle is kept when it ends in
// `band` with that many empty cells (with `holes` 0: the minimal puzzle, when it is in `band`).
std::optional<SudoData> GradedPuzzleJob(RandomSource& random, Band band, int holes = 0);

struct GradedSetOptions {
    std::filesystem::path folder;  // where the set file (BandSetName) is written
    Band band = Band::Easy;
    std::size_t count = BuilderConstants::SetSize;
    int holes = 0;  // empty cells of each puzzle; 0 keeps the minimal puzzles
    std::uint64_t seed = 1;
    ParallelFor parallel = RunInline;
    BuildProgressFn progress;
};

// A set of `count` puzzles of one band, written once when it is complete. A seed gives the same
// file on any number of threads.
PassReport BuildGradedSet(const GradedSetOptions& options);

}  // namespace Zelto::Sudoku
