// The moves of a deal: a moved puzzle keeps one solution, its moved answer, and its band.
#include <gtest/gtest.h>

#include <set>

#include "puzzle/board_transform.hpp"
#include "puzzle/difficulty_band.hpp"
#include "puzzle/exact_solver.hpp"
#include "puzzle/set_reader.hpp"
#include "puzzle/steps/band_grade.hpp"
#include "puzzle/steps/step_finder.hpp"
#include "puzzle/text_file.hpp"
#include "puzzle_test_support.hpp"

namespace Zelto::Sudoku {
namespace {

TEST(BoardTransform, AMovedPuzzleKeepsItsUniquenessAnswerAndBand)
{
    for (const Band band : {Band::Easy, Band::Normal, Band::Hard, Band::Special}) {
        SCOPED_TRACE(BandName(band));
        const auto text = ReadTextFile(Testing::SourcePath("assets/data/" + std::string(BandSetName(band))));
        ASSERT_TRUE(text);
        const SetReadResult set = ReadPuzzleSet(*text, 9);
        ASSERT_GE(set.entries.size(), 25u);
        for (std::size_t i = 0; i < 25; ++i) {
            const Grid puzzle = *set.entries[i].GetResource(9);
            const Grid answer = *set.entries[i].GetRight(9);
            SeededRandom random(i);
            const BoardTransform move = RandomTransform(random);
            const Grid moved = ApplyTransform(move, puzzle);
            const Grid moved_answer = ApplyTransform(move, answer);
            ASSERT_TRUE(Testing::IsCompleteValidGrid(moved_answer)) << GridToText(moved_answer);
            EXPECT_TRUE(HasUniqueSolution(moved, moved_answer)) << GridToText(moved);
            EXPECT_EQ(moved.EmptyCount(), puzzle.EmptyCount());
            EXPECT_EQ(GradeBand(moved), band) << GridToText(puzzle) << " moved to " << GridToText(moved);
            EXPECT_NE(moved, puzzle) << "a move that changes nothing lets the player recognise the stored puzzle";
        }
    }
}

// Each part of a move happens: over a few hundred draws every digit lands on every label, every row
// reaches every row of its band and band position, and both orientations occur.
TEST(BoardTransform, EveryRelabellingAndLineMoveIsDrawn)
{
    std::set<std::pair<int, int>> digits, rows, cols;
    std::set<bool> transposes;
    SeededRandom random(5);
    for (int draw = 0; draw < 400; ++draw) {
        const BoardTransform move = RandomTransform(random);
        std::set<int> seen_digits(move.digit.begin() + 1, move.digit.end());
        ASSERT_EQ(seen_digits.size(), 9u);
        for (int k = 0; k < 9; ++k) {
            digits.insert({k + 1, move.digit[static_cast<std::size_t>(k + 1)]});
            rows.insert({k, move.row[static_cast<std::size_t>(k)]});
            cols.insert({k, move.col[static_cast<std::size_t>(k)]});
            // A line stays in one band with its two band fellows.
            EXPECT_EQ(move.row[static_cast<std::size_t>(k)] / 3, move.row[static_cast<std::size_t>(k / 3 * 3)] / 3);
            EXPECT_EQ(move.col[static_cast<std::size_t>(k)] / 3, move.col[static_cast<std::size_t>(k / 3 * 3)] / 3);
        }
        transposes.insert(move.transpose);
    }
    EXPECT_EQ(digits.size(), 81u);
    EXPECT_EQ(rows.size(), 81u);
    EXPECT_EQ(cols.size(), 81u);
    EXPECT_EQ(transposes.size(), 2u);
}

TEST(BoardTransform, ASixBySixBoardIsLeftAsItIs)
{
    const Grid six = *ParseGridText(".......2..4.......1..6.3..6.2..154..");
    SeededRandom random(1);
    EXPECT_EQ(ApplyTransform(RandomTransform(random), six), six);
}

}  // namespace
}  // namespace Zelto::Sudoku
