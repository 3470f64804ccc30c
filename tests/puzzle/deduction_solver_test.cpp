// The deduction solver: its verdicts, its rule passes, and agreement with the list form.
#include <gtest/gtest.h>

#include "puzzle/deduction_solver.hpp"
#include "puzzle/exact_solver.hpp"
#include "puzzle/grid_generator.hpp"
#include "puzzle/list_solver.hpp"
#include "puzzle_test_support.hpp"

namespace Zelto::Sudoku {
namespace {

// A complete valid grid, row by row. The tests below blank or spoil copies of it.
constexpr const char* kSolved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// Unique, but no single candidate and no locked pair or triple opens it.
constexpr const char* kNeedsGuess = "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..";

// The result is dereferenced unchecked, so the text must be a valid grid.
Grid Parse(const char* text) { return *ParseGridText(text); }

// Builds a candidate mask in which bit v - 1 stands for value v: {1, 2} gives 3, {4} gives 8, and
// all of 1 to 9 give 0x1FF.
std::uint16_t Set(std::initializer_list<int> values)
{
    std::uint16_t set = 0;
    for (const int v : values) set = static_cast<std::uint16_t>(set | (1u << (v - 1)));
    return set;
}

TEST(SolveSoduku, ASolvedGridSucceedsAndAnEmptyOneFails)
{
    EXPECT_EQ(SolveSoduku(Parse(kSolved), 9), State::SUCCESS);
    EXPECT_EQ(SolveSoduku(Grid(9), 9), State::FAIL);
    EXPECT_EQ(SolveSoduku(Grid(6), 6), State::FAIL);
}

TEST(SolveSoduku, APuzzleThatNeedsAGuessFailsThoughItsSolutionIsUnique)
{
    const Grid puzzle = Parse(kNeedsGuess);
    // Rules out the other reason for a failure: with exactly one solution, FAIL can only mean that
    // the deduction rules got stuck.
    ASSERT_EQ(CountSolutions(puzzle).count, 1);
    EXPECT_EQ(SolveSoduku(puzzle, 9), State::FAIL);
}

TEST(SolveSoduku, RejectsGridsThatAreNotBoardsOfTheGivenSide)
{
    Grid conflicting = Parse(kSolved);
    conflicting.At(0, 0) = 0;
    conflicting.At(0, 1) = 0;
    // Column 2 of the solved grid already has a 3 in row 5, so this 3 clashes with it down the
    // column.
    conflicting.At(0, 2) = 3;  // the row now holds 3 twice among its givens
    Grid out_of_range = Parse(kSolved);
    out_of_range.At(4, 4) = 10;
    Grid negative = Parse(kSolved);
    negative.At(4, 4) = -5;
    for (const Grid& bad : {conflicting, out_of_range, negative}) EXPECT_EQ(SolveSoduku(bad, 9), State::FAIL);
    // The grid itself is valid here; only the side passed along does not match it.
    EXPECT_EQ(SolveSoduku(Parse(kSolved), 6), State::FAIL);
    EXPECT_EQ(SolveSoduku(Grid(7), 7), State::FAIL);
}

TEST(SolveSoduku, HandsBackTheWorkedGrid)
{
    Grid puzzle = Parse(kSolved);
    // Every fourth cell from 0 to 80 is blanked, which makes 21 holes.
    for (int i = 0; i < 81; i += 4) puzzle.cells[static_cast<std::size_t>(i)] = 0;
    Grid worked;
    ASSERT_EQ(SolveSoduku(puzzle, 9, &worked), State::SUCCESS);
    EXPECT_EQ(worked, Parse(kSolved));
}

TEST(JudgeSameCandidates, HoldsOnlyForOneSetOfAsManyValuesAsCells)
{
    // Only two equal pairs or three equal triples hold. A lone cell and four equal cells are
    // refused, as are sets that merely overlap.
    const struct {
        std::vector<std::uint16_t> sets;
        bool same;
    } cases[] = {
        {{Set({1, 2}), Set({1, 2})}, true},
        {{Set({4, 7, 9}), Set({4, 7, 9}), Set({4, 7, 9})}, true},
        {{Set({1, 2}), Set({1, 2}), Set({1, 2})}, false},  // three cells, two values
        {{Set({1, 2, 3}), Set({1, 2, 3})}, false},         // two cells, three values
        {{Set({1, 2}), Set({1, 3})}, false},
        {{Set({1, 2}), Set({1, 2, 3})}, false},
        {{Set({1, 2})}, false},
        {{Set({1, 2}), Set({1, 2}), Set({1, 2}), Set({1, 2})}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JudgeSameCandidates(std::span<const std::uint16_t>(c.sets)), c.same);
        // The list form must agree.
        std::vector<SudoPosition> cells;
        for (const std::uint16_t set : c.sets) {
            // The list is cleared first so that it ends up with exactly the values of the mask.
            SudoPosition cell(0, 0, 0, 9);
            cell.candidates.clear();
            for (int v = 1; v <= 9; ++v) {
                if (set & (1u << (v - 1))) cell.candidates.push_back(v);
            }
            cells.push_back(cell);
        }
        // The pointers are collected only after all cells are stored, because a growing vector may
        // move its elements and leave earlier pointers dangling.
        std::vector<const SudoPosition*> list;
        for (const auto& cell : cells) list.push_back(&cell);
        EXPECT_EQ(JudgeSameCandidates(list), c.same);
    }
}

// An all-empty board whose candidates the tests set by hand; every other cell keeps 1..9.
class RulePasses : public ::testing::Test {
protected:
    CandidateGrid grid{Grid(9)};
    // Row-major index, so Cell(4, 3) is 39.
    static int Cell(int r, int c) { return r * 9 + c; }
};

TEST_F(RulePasses, ARowPairInsideOneBlockClearsTheRestOfThatBlockOnly)
{
    // Gives the row every value but 2, so that a removed 1 shows: Cell(0, 1) must lose it as part
    // of the block, while Cell(0, 5), outside the block, must keep it.
    for (int c = 0; c < 9; ++c) grid.SetCandidates(Cell(0, c), Set({3, 4, 5, 6, 7, 8, 9, 1}));
    grid.SetCandidates(Cell(0, 0), Set({1, 2}));
    grid.SetCandidates(Cell(0, 2), Set({1, 2}));
    EXPECT_TRUE(RemoveCandidateByRow(grid));
    EXPECT_EQ(grid.Candidates(Cell(1, 1)), Set({3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(grid.Candidates(Cell(0, 1)), Set({3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(grid.Candidates(Cell(0, 0)), Set({1, 2}));
    EXPECT_EQ(grid.Candidates(Cell(0, 5)), Set({1, 3, 4, 5, 6, 7, 8, 9})) << "the rest of the row is not touched";
    EXPECT_EQ(grid.Candidates(Cell(3, 0)), 0x1FF);
}

TEST_F(RulePasses, ARowPairInDifferentBlocksRemovesNothing)
{
    // Columns 0 and 4 lie in different blocks, so there is no single block to clear, and this pass
    // does not clear the row instead.
    grid.SetCandidates(Cell(0, 0), Set({1, 2}));
    grid.SetCandidates(Cell(0, 4), Set({1, 2}));
    EXPECT_FALSE(RemoveCandidateByRow(grid));
    for (int cell = 0; cell < 81; ++cell) {
        if (cell != Cell(0, 0) && cell != Cell(0, 4)) {
            EXPECT_EQ(grid.Candidates(cell), 0x1FF) << cell;
        }
    }
}

TEST_F(RulePasses, AThirdListCellInTheRowSpoilsThePair)
{
    grid.SetCandidates(Cell(0, 0), Set({1, 2}));
    grid.SetCandidates(Cell(0, 1), Set({1, 2}));
    // Shares no value with the pair, yet its three candidates are enough to stop the rule. Cells
    // with eight or nine candidates do not disturb it, as the first row test shows.
    grid.SetCandidates(Cell(0, 8), Set({5, 6, 7}));
    EXPECT_FALSE(RemoveCandidateByRow(grid));
    EXPECT_EQ(grid.Candidates(Cell(1, 0)), 0x1FF);
}

TEST_F(RulePasses, AColumnTripleInsideOneBlockClearsTheBlock)
{
    for (int r = 3; r < 6; ++r) grid.SetCandidates(Cell(r, 7), Set({2, 5, 8}));
    EXPECT_TRUE(RemoveCandidateByCol(grid));
    // Complementing sets bits above the ninth as well; the mask with 0x1FF cuts them off and
    // leaves {1, 3, 4, 6, 7, 9}.
    EXPECT_EQ(grid.Candidates(Cell(4, 6)), 0x1FF & ~Set({2, 5, 8}));
    EXPECT_EQ(grid.Candidates(Cell(0, 7)), 0x1FF) << "the rest of the column is not touched";
}

TEST_F(RulePasses, ABlockPairInOneRowClearsTheWholeRow)
{
    // The mirror image of the row rule: the pair is found within the centre block, and the
    // clearing runs along row 4, across all three blocks.
    grid.SetCandidates(Cell(4, 3), Set({6, 9}));
    grid.SetCandidates(Cell(4, 5), Set({6, 9}));
    EXPECT_TRUE(RemoveCandidateByBlock(grid));
    EXPECT_EQ(grid.Candidates(Cell(4, 0)), 0x1FF & ~Set({6, 9}));
    EXPECT_EQ(grid.Candidates(Cell(4, 4)), 0x1FF & ~Set({6, 9}));
    EXPECT_EQ(grid.Candidates(Cell(3, 4)), 0x1FF) << "the rest of the block is not touched";
}

TEST_F(RulePasses, ABlockPairOnADiagonalChangesNothing)
{
    // The two cells share a block but neither a row nor a column, so there is no line to clear.
    grid.SetCandidates(Cell(0, 0), Set({6, 9}));
    grid.SetCandidates(Cell(1, 1), Set({6, 9}));
    EXPECT_FALSE(RemoveCandidateByBlock(grid));
}

TEST_F(RulePasses, FindCandidateStopsAtAContradictionBeforeALaterSingle)
{
    // Cell 20 has no candidate left and comes before the single in cell 50, so the scan must
    // return -1 without having placed the 4.
    grid.SetCandidates(Cell(2, 2), 0);
    grid.SetCandidates(Cell(5, 5), Set({4}));
    EXPECT_EQ(FindCandidate(grid), -1);
    EXPECT_EQ(grid.Number(Cell(5, 5)), 0);
    grid.SetCandidates(Cell(2, 2), Set({7}));
    EXPECT_EQ(FindCandidate(grid), Cell(2, 2));
    EXPECT_EQ(grid.Number(Cell(2, 2)), 7);
    // Only one number is placed per call: 81 - 1 = 80, although cell 50 still holds a single.
    EXPECT_EQ(CountBlank(grid), 80);
}

// Random grids with random holes: the bitmask solver must give the list form's verdict, and a
// success must be the one solution the exact solver finds.
TEST(SolverAgreement, BitmaskAndListFormsAgreeAndSuccessMeansUnique)
{
    SeededRandom random(2024);
    int successes = 0;
    for (const BoardShape& shape : {kNineShape, kSixShape}) {
        for (int run = 0; run < 1500; ++run) {
            Grid puzzle = CreatGrid(shape, random);
            // Copied before the digging, as the grid the solver has to get back to.
            const Grid solution = puzzle;
            const int digs = shape.number == 9 ? 35 + random.Range(30) : 12 + random.Range(18);
            // The same cell may be drawn twice, so a puzzle has at most as many holes as digs.
            for (int d = 0; d < digs; ++d) puzzle.cells[static_cast<std::size_t>(random.Range(shape.CellCount()))] = 0;
            Grid worked;
            const State state = SolveSoduku(puzzle, shape.number, &worked);
            ASSERT_EQ(state, SolveSodukuByLists(puzzle, shape.number)) << GridToText(puzzle);
            if (state == State::SUCCESS) {
                ++successes;
                EXPECT_EQ(worked, solution);
                EXPECT_EQ(CountSolutions(puzzle).count, 1) << GridToText(puzzle);
            }
        }
    }
    // Of 2 * 1500 = 3000 runs, more than 500 must succeed and more than 100 must fail, so that the
    // agreement is tested on both verdicts.
    EXPECT_GT(successes, 500);
    EXPECT_LT(successes, 2900);
}

}  // namespace
}  // namespace Zelto::Sudoku
