// The shipped puzzle sets: every puzzle unique by the exact solver, with its hole count and, for
// the sets of the 9 x 9 levels, in its level's band.
#include <gtest/gtest.h>

#include <set>

#include "puzzle/exact_solver.hpp"
#include "puzzle/set_reader.hpp"
#include "puzzle/steps/band_grade.hpp"
#include "puzzle/text_file.hpp"
#include "puzzle_test_support.hpp"

namespace Zelto::Sudoku {
namespace {

// One row of the parameter table: a set file and the limits that each of its entries must meet.
struct ShippedSet {
    const char* file;
    int side;
    std::size_t min_count;
    int min_holes;
    int max_holes;
    // Without a value the grading check is skipped, which the 6 x 6 set uses.
    std::optional<Band> band;
};

class ShippedSets : public ::testing::TestWithParam<ShippedSet> {};

TEST_P(ShippedSets, EveryPuzzleHasExactlyItsAnswerAsSolutionAndEnoughHoles)
{
    const ShippedSet& set = GetParam();
    const auto text = ReadTextFile(Testing::SourcePath(std::string("assets/data/") + set.file));
    ASSERT_TRUE(text) << set.file;
    const SetReadResult read = ReadPuzzleSet(*text, set.side);
    ASSERT_TRUE(read.well_formed) << read.error;
    // The reader drops bad entries quietly, so a shipped file with one damaged puzzle would pass
    // the other checks; the skip count must be zero.
    EXPECT_EQ(read.skipped, 0u);
    ASSERT_GE(read.entries.size(), set.min_count);
    std::set<std::vector<std::int32_t>> distinct;
    for (std::size_t i = 0; i < read.entries.size(); ++i) {
        const SudoData& entry = read.entries[i];
        const Grid puzzle = *entry.GetResource(set.side);
        const Grid answer = *entry.GetRight(set.side);
        ASSERT_TRUE(Testing::IsCompleteValidGrid(answer)) << set.file << " entry " << i;
        // A limit of 2 is enough to tell one solution from several without counting them all.
        const SolutionCount found = CountSolutions(puzzle, 2);
        ASSERT_EQ(found.count, 1) << set.file << " entry " << i;
        ASSERT_EQ(found.first, answer) << set.file << " entry " << i;
        EXPECT_GE(puzzle.EmptyCount(), set.min_holes) << set.file << " entry " << i;
        EXPECT_LE(puzzle.EmptyCount(), set.max_holes) << set.file << " entry " << i;
        if (set.band) {
            EXPECT_EQ(GradeBand(puzzle), *set.band) << set.file << " entry " << i;
        }
        // Only the puzzle list goes into the set, so two entries with the same givens count as
        // duplicates.
        distinct.insert(entry.ResourceTable);
    }
    EXPECT_EQ(distinct.size(), read.entries.size()) << "no puzzle is shipped twice";
}

// The 9 x 9 files have equal lower and upper hole limits, so their count is exact, while the 6 x 6
// file may vary from 20 to 36. The expert file is graded as Band::Special. A new set needs its own
// row here to be checked.
INSTANTIATE_TEST_SUITE_P(Sets, ShippedSets,
                         ::testing::Values(ShippedSet{"NineSudokuData.json", 9, 1000, 35, 35, Band::Easy},
                                           ShippedSet{"NormalSudokuData.json", 9, 1000, 40, 40, Band::Normal},
                                           ShippedSet{"HardSudokuData.json", 9, 1000, 45, 45, Band::Hard},
                                           ShippedSet{"ExpertSudokuData.json", 9, 1000, 50, 50, Band::Special},
                                           ShippedSet{"SixSudokuData.json", 6, 500, 20, 36, std::nullopt}));

}  // namespace
}  // namespace Zelto::Sudoku
