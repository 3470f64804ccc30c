#include "puzzle/steps/graded_sets.hpp"

#include "puzzle/board_preparation.hpp"
#include "puzzle/grid_generator.hpp"
#include "puzzle/steps/band_grade.hpp"

namespace Zelto::Sudoku {

std::optional<SudoData> GradedPuzzleJob(RandomSource& random, Band band, int holes)
{
    const Grid solution = CreatGrid(kNineShape, random);
    Grid puzzle = solution;
    const int dug = DigToMinimal(puzzle, random);
    const Band dug_band = GradeBand(puzzle);
    // Revealing only makes a puzzle easier: a minimal puzzle below the band is lost, one above it
    // may come down into it on the way to the hole count.
    if (dug_band < band || (dug_band > band && (holes <= 0 || holes >= dug))) return std::nullopt;
    if (holes > 0 && holes < dug) {
        if (RevealAnswers(puzzle, solution, kNineShape, holes, band, IsEasierThan, random) != holes)
            return std::nullopt;
        if (dug_band > band && GradeBand(puzzle) != band) return std::nullopt;
    }
    return SudoData(puzzle, solution);
}

PassReport BuildGradedSet(const GradedSetOptions& options)
{
    SudokuData set;
    const PuzzleJob job = [&](std::size_t, RandomSource& random) {
        return GradedPuzzleJob(random, options.band, options.holes);
    };
    return BuildSetFile(BandName(options.band), options.folder, BandSetName(options.band), options.count,
                        DeriveSeed(options.seed, 4), job, options.parallel, options.progress, set);
}

}  // namespace Zelto::Sudoku
