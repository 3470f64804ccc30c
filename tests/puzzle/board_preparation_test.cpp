// Preparing a game board from the stored sets: hole counts, revealed values and open lines.
#include <gtest/gtest.h>

#include <map>

#include "puzzle/board_preparation.hpp"
#include "puzzle/board_units.hpp"
#include "puzzle/exact_solver.hpp"
#include "puzzle/steps/band_grade.hpp"
#include "puzzle/sudoku_data_helper.hpp"
#include "puzzle/text_file.hpp"
#include "puzzle_test_support.hpp"

namespace Zelto::Sudoku {
namespace {

// Boards are dealt from the shipped sets, or built afresh when a set cannot serve, and then
// checked for size, givens, holes, band and a single solution. The fixture keeps the sets as text
// in memory and hands them to SudokuDataHelper through Sources, so a test changes what the helper
// sees by editing assets or reduced. CheckBoard holds the rules for a dealt board, while
// PrepareMany repeats deals to find the lowest hole count. A helper has to finish GetSudokuData
// before its Info and Instance are used.
constexpr SudoDifficulty kDealt[] = {SudoDifficulty::Infant, SudoDifficulty::Easy, SudoDifficulty::Challenge,
                                     SudoDifficulty::Normal, SudoDifficulty::Hard, SudoDifficulty::Special};

class BoardPreparation : public ::testing::Test {
protected:
    // Set text by asset name. std::less<> lets Sources look up a string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> assets;
    // Chooses the reduced hole counts. The lambda in Sources reads it through this when it is
    // called, so a test can flip it between deals.
    bool reduced = false;

    void SetUp() override
    {
        for (const SudoDifficulty difficulty : kDealt) {
            const std::string name(SetAssetName(difficulty));
            // An unreadable file is stored as empty text, which the helper reports as EmptySet
            // rather than MissingSet.
            assets[name] = ReadTextFile(Testing::SourcePath("assets/data/" + name)).value_or("");
        }
    }

    // The lambdas hold this, so a helper made from them must not outlive the fixture.
    SudokuDataSources Sources()
    {
        return {[this](std::string_view name) -> std::optional<std::string> {
                    const auto found = assets.find(name);
                    // No entry means there is no set at all; an entry with empty text is a set
                    // without boards. The helper reports the two differently.
                    if (found == assets.end()) return std::nullopt;
                    return found->second;
                },
                [this](SudoDifficulty) { return reduced; }, IsEasierThan};
    }

    // Prepares one board through the helper, then `runs` more from the same set with the same
    // table row, and checks what every board must satisfy; returns the fewest holes seen.
    int PrepareMany(SudoDifficulty difficulty, int runs, std::uint64_t seed = 1)
    {
        SeededRandom random(seed);
        SudokuDataHelper helper(random, Sources());
        Grid puzzle, answer;
        // The first board goes through the helper because that fills the Info and Instance the
        // loop below draws on. With runs = 300, 301 boards are checked in all.
        EXPECT_EQ(helper.GetSudokuData(difficulty, puzzle, answer), BoardResult::Ready);
        CheckBoard(puzzle, answer, helper.Info());
        int fewest = puzzle.EmptyCount();
        for (int run = 0; run < runs; ++run) {
            EXPECT_TRUE(PrepareBoard(*helper.Instance().RandomOne(random), helper.Info(), random, puzzle, answer,
                                     DealRulesFor(difficulty, IsEasierThan)));
            CheckBoard(puzzle, answer, helper.Info());
            fewest = std::min(fewest, puzzle.EmptyCount());
        }
        // The minimum is returned because a single board may lie above the target: a row or column
        // left complete gets a cell emptied again. Comparing the minimum with the target shows
        // that it is reached and never undercut.
        return fewest;
    }

    // Each empty cell that the deal could still have revealed (in a block with two or more empty
    // cells) makes the puzzle easier than its band. The row and column rule may have emptied
    // cells after the reveals: the only empty cells of their lines, which are given back first.
    static void ExpectNoRevealKeepsTheBand(const Grid& dealt, const Grid& answer, Band band)
    {
        Grid puzzle = dealt;
        for (int cell = 0; cell < 81; ++cell) {
            // Looks at dealt, not at the copy being filled. In a row with two empty cells, filling
            // the first in the copy would make the second look alone and fill it too.
            if (dealt.cells[static_cast<std::size_t>(cell)] == 0 && LoneInLine(dealt, cell))
                puzzle.cells[static_cast<std::size_t>(cell)] = answer.cells[static_cast<std::size_t>(cell)];
        }
        for (int cell = 0; cell < 81; ++cell) {
            if (puzzle.cells[static_cast<std::size_t>(cell)] != 0) continue;
            const int block = kNineShape.BlockOf(cell / 9, cell % 9);
            int empty_in_block = 0;
            for (int other = 0; other < 81; ++other) {
                empty_in_block += puzzle.cells[static_cast<std::size_t>(other)] == 0 &&
                                  kNineShape.BlockOf(other / 9, other % 9) == block;
            }
            // A block's last empty cell was never open to revealing, so it proves nothing about
            // the deal.
            if (empty_in_block < 2) continue;
            // Starts from a new copy for each cell, so every reveal is tried by itself and not on
            // top of earlier ones.
            Grid revealed = puzzle;
            revealed.cells[static_cast<std::size_t>(cell)] = answer.cells[static_cast<std::size_t>(cell)];
            EXPECT_TRUE(IsEasierThan(revealed, band))
                << "cell " << cell << " could have been revealed in " << GridToText(puzzle);
        }
    }

    // Expects an empty cell: a count of 1 in its row or column is then the cell itself. Cell 40,
    // for instance, is judged by row 4 and column 4, and either line is enough.
    static bool LoneInLine(const Grid& puzzle, int cell)
    {
        int row_empty = 0, col_empty = 0;
        for (int k = 0; k < 9; ++k) {
            row_empty += puzzle.At(cell / 9, k) == 0;
            col_empty += puzzle.At(k, cell % 9) == 0;
        }
        return row_empty == 1 || col_empty == 1;
    }

    static void CheckBoard(const Grid& puzzle, const Grid& answer, const SudoInfo& info)
    {
        // Leaves CheckBoard on a wrong size, before the loops below index the grid by info.number.
        ASSERT_EQ(puzzle.side, info.number);
        EXPECT_TRUE(Testing::IsCompleteValidGrid(answer));
        for (int i = 0; i < puzzle.CellCount(); ++i) {
            if (puzzle.cells[static_cast<std::size_t>(i)] != 0) {
                EXPECT_EQ(puzzle.cells[static_cast<std::size_t>(i)], answer.cells[static_cast<std::size_t>(i)]);
            }
        }
        for (int line = 0; line < info.number; ++line) {
            int row_empty = 0, col_empty = 0;
            for (int k = 0; k < info.number; ++k) {
                row_empty += puzzle.At(line, k) == 0;
                col_empty += puzzle.At(k, line) == 0;
            }
            // Every row and column must start with something left to fill in.
            EXPECT_GT(row_empty, 0) << "row " << line << " is complete";
            EXPECT_GT(col_empty, 0) << "column " << line << " is complete";
        }
        // Besides the target, each row and each column may have had one cell emptied.
        EXPECT_GE(puzzle.EmptyCount(), info.holes);
        // For Hard with 41 holes on a side of 9, the limit is 41 + 18 = 59; for Infant with 20
        // holes on a side of 6, it is 32.
        EXPECT_LE(puzzle.EmptyCount(), info.holes + 2 * info.number);
    }
};

TEST_F(BoardPreparation, RevealsDownToTheHoleCountOfEachDifficulty)
{
    const struct {
        SudoDifficulty difficulty;
        int holes;
        int reduced_holes;
    } cases[] = {
        {SudoDifficulty::Infant, 20, 18}, {SudoDifficulty::Easy, 31, 29}, {SudoDifficulty::Challenge, 32, 30},
        {SudoDifficulty::Normal, 36, 34}, {SudoDifficulty::Hard, 41, 39}, {SudoDifficulty::Special, 46, 44},
    };
    for (const auto& c : cases) {
        // Set before the call, because PrepareMany creates its helper and deals from it straight
        // away.
        reduced = false;
        EXPECT_EQ(PrepareMany(c.difficulty, 300), c.holes) << static_cast<int>(c.difficulty);
        reduced = true;
        EXPECT_EQ(PrepareMany(c.difficulty, 300), c.reduced_holes) << static_cast<int>(c.difficulty);
    }
}

TEST_F(BoardPreparation, RevealsNothingWhenTheStoredPuzzleHasFewerHolesThanAsked)
{
    SudoData stored = SudokuData::Init(assets["NineSudokuData.json"], 9).sudoDatas[0];
    for (int i = 0, left = 30; i < 81; ++i) {
        // The && counts left down only on empty cells. The first 30 see 30 down to 1 and stay
        // empty; the 31st sees 0 and is filled from the answer, like all after it.
        if (stored.ResourceTable[static_cast<std::size_t>(i)] == 0 && left-- <= 0)
            stored.ResourceTable[static_cast<std::size_t>(i)] = stored.RightTable[static_cast<std::size_t>(i)];
    }
    ASSERT_EQ(std::count(stored.ResourceTable.begin(), stored.ResourceTable.end(), 0), 30);
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        SeededRandom random(seed);
        Grid puzzle, answer;
        // Normal asks for 36 holes and the entry has 30, so there is nothing to reveal.
        ASSERT_TRUE(PrepareBoard(stored, DifficultyInfo(SudoDifficulty::Normal, false), random, puzzle, answer));
        for (int i = 0; i < 81; ++i) {
            // Checks only the cells that were empty in the entry, since a given may still be
            // emptied to open a complete row or column.
            if (stored.ResourceTable[static_cast<std::size_t>(i)] == 0) {
                EXPECT_EQ(puzzle.cells[static_cast<std::size_t>(i)], 0) << "cell " << i << " was revealed";
            }
        }
    }
}

TEST_F(BoardPreparation, KeepsAHoleInEveryBlockThatHadTwo)
{
    const SudokuData set = SudokuData::Init(assets["NineSudokuData.json"], 9);
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        SeededRandom random(seed);
        // Uses the seed as an index too, so the set must hold at least 100 entries.
        const SudoData& stored = set.sudoDatas[seed];
        Grid puzzle, answer;
        // Easy with the reduced count asks for 29 holes, the fewest of the 9 x 9 levels, which
        // puts the most pressure on the blocks.
        ASSERT_TRUE(PrepareBoard(stored, DifficultyInfo(SudoDifficulty::Easy, true), random, puzzle, answer));
        for (int block = 0; block < 9; ++block) {
            int before = 0, after = 0;
            for (int k = 0; k < 9; ++k) {
                // Turns a block and a place within it into a cell: block 5, k = 7 gives row 3 + 2
                // = 5 and column 6 + 1 = 7, so cell 52.
                const int cell = (block / 3 * 3 + k / 3) * 9 + block % 3 * 3 + k % 3;
                before += stored.ResourceTable[static_cast<std::size_t>(cell)] == 0;
                after += puzzle.cells[static_cast<std::size_t>(cell)] == 0;
            }
            // A block that began with one hole or none carries no such promise.
            if (before >= 2) {
                EXPECT_GE(after, 1) << "seed " << seed << " block " << block;
            }
        }
    }
}

TEST_F(BoardPreparation, TheSameSeedGivesTheSameBoard)
{
    // Creates the generator and the helper anew on each call, so nothing but the seed can make two
    // results differ.
    const auto board = [this](std::uint64_t seed) {
        SeededRandom random(seed);
        SudokuDataHelper helper(random, Sources());
        Grid puzzle, answer;
        helper.GetSudokuData(SudoDifficulty::Hard, puzzle, answer);
        // Joins puzzle and answer so that a difference in either one shows.
        return GridToText(puzzle) + GridToText(answer);
    };
    EXPECT_EQ(board(42), board(42));
    // Without this, a deal that ignored its seed would pass the check above.
    EXPECT_NE(board(42), board(43));
}

TEST_F(BoardPreparation, AMissingOrUnusableSetIsReportedAndNothingIsIndexed)
{
    SeededRandom random(1);
    Grid puzzle, answer;
    const struct {
        const char* what;
        std::optional<std::string> text;
        BoardResult result;
    } cases[] = {
        {"missing", std::nullopt, BoardResult::MissingSet},
        {"empty text", "", BoardResult::EmptySet},
        {"not JSON", "garbage", BoardResult::EmptySet},
        {"no entries", "{\"sudoDatas\":[]}", BoardResult::EmptySet},
        {"only 6 x 6 entries", assets["SixSudokuData.json"], BoardResult::EmptySet},
    };
    for (const auto& c : cases) {
        const std::string name(SetAssetName(SudoDifficulty::Normal));
        // An absent text removes the entry, while an empty one stays in the map, which separates
        // MissingSet from EmptySet.
        if (c.text)
            assets[name] = *c.text;
        else
            assets.erase(name);
        // A new helper for each case keeps a set parsed earlier from answering for this one.
        SudokuDataHelper helper(random, Sources());
        EXPECT_EQ(helper.GetSudokuData(SudoDifficulty::Normal, puzzle, answer), c.result) << c.what;
        // Entries of the wrong size must be dropped as well, so that no later draw can pick one.
        EXPECT_TRUE(helper.Instance().sudoDatas.empty()) << c.what;
    }
}

// Every row of the answer is 1..9 and every given agrees with it, so the reader keeps the entry;
// its columns hold one number nine times.
TEST_F(BoardPreparation, AnAnswerThatIsNotAFinishedBoardIsNeverDealt)
{
    std::string rows, givens;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // Column c holds c + 1 in all nine rows, so only a check of the columns or blocks can
            // reject this answer.
            rows += std::string(rows.empty() ? "" : ",") + std::to_string(c + 1);
            // A chequerboard of givens: the cells where r + c is even, 41 of them, leaving 40
            // holes.
            givens += std::string(givens.empty() ? "" : ",") + ((r + c) % 2 == 0 ? std::to_string(c + 1) : "0");
        }
    }
    assets[std::string(SetAssetName(SudoDifficulty::Normal))] = R"({"sudoDatas":[{"ResourceTable":[)" + givens +
                                                                R"(],"RightTable":[)" + rows + "]}]}";
    SeededRandom random(3);
    SudokuDataHelper helper(random, Sources());
    Grid puzzle, answer;
    EXPECT_EQ(helper.GetSudokuData(SudoDifficulty::Normal, puzzle, answer), BoardResult::BrokenAnswer);
    // Building afresh replaces the grids after the refusal, so the caller still ends up with a
    // finished board.
    ASSERT_TRUE(helper.BuildSudokuData(SudoDifficulty::Normal, puzzle, answer));
    EXPECT_TRUE(IsSolvedGrid(answer));
}

TEST(SolvedGrid, TellsFinishedBoardsFromNearMisses)
{
    Grid good(9);
    for (int r = 0; r < 9; ++r) {
        // Shifts each row by 3 and each group of three rows by 1 more: rows 0, 1 and 3 start with
        // 1, 4 and 2. Rows, columns and blocks therefore all hold 1 to 9.
        for (int c = 0; c < 9; ++c) good.At(r, c) = (r * 3 + r / 3 + c) % 9 + 1;
    }
    ASSERT_TRUE(IsSolvedGrid(good));
    Grid swapped = good;  // its first row still holds 1..9; two columns no longer do
    std::swap(swapped.cells[0], swapped.cells[1]);
    Grid zero = good;
    zero.cells[40] = 0;
    Grid ten = good;
    // A value above the side has to be refused as well, not only an empty cell.
    ten.cells[40] = 10;
    Grid rowsOnly(9);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) rowsOnly.At(r, c) = c + 1;
    }
    // Grid(7) adds a board whose side is neither 6 nor 9.
    for (const Grid& bad : {swapped, zero, ten, rowsOnly, Grid(7)}) {
        EXPECT_FALSE(IsSolvedGrid(bad)) << GridToText(bad);
    }
}

TEST_F(BoardPreparation, APuzzleBuiltAfreshHasOneSolutionAndTheDifficultysShape)
{
    assets.clear();  // no set to deal from
    for (const SudoDifficulty difficulty : kDealt) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        for (std::uint64_t seed = 0; seed < 5; ++seed) {
            SeededRandom random(seed);
            SudokuDataHelper helper(random, Sources());
            Grid puzzle, answer;
            // The failed deal comes first, as in a fallback: the same helper reports the missing
            // set and then builds a board itself.
            ASSERT_EQ(helper.GetSudokuData(difficulty, puzzle, answer), BoardResult::MissingSet);
            ASSERT_TRUE(helper.BuildSudokuData(difficulty, puzzle, answer));
            CheckBoard(puzzle, answer, helper.Info());
            // The givens must lead to this answer and no other, which the checks in CheckBoard do
            // not cover.
            EXPECT_TRUE(HasUniqueSolution(puzzle, answer)) << GridToText(puzzle);
        }
    }
}

// Every 9 x 9 deal asks for its level's techniques and has its level's empty cells: a deal may keep
// more only when no cell left to reveal keeps it in its band.
TEST_F(BoardPreparation, ANineByNineDealKeepsItsLevelsBandAndHoleCount)
{
    for (const bool easier : {false, true}) {
        reduced = easier;
        for (const SudoDifficulty difficulty : kDealt) {
            const std::optional<Band> band = BandOf(difficulty);
            // Infant has no band, so five levels remain, each dealt 120 times with the full and
            // the reduced count.
            if (!band) continue;
            SCOPED_TRACE(std::to_string(static_cast<int>(difficulty)) + (easier ? " reduced" : ""));
            constexpr int kDeals = 120;
            for (int deal = 0; deal < kDeals; ++deal) {
                SeededRandom random(static_cast<std::uint64_t>(deal));
                SudokuDataHelper helper(random, Sources());
                Grid puzzle, answer;
                ASSERT_EQ(helper.GetSudokuData(difficulty, puzzle, answer), BoardResult::Ready);
                ASSERT_TRUE(HasUniqueSolution(puzzle, answer)) << GridToText(puzzle);
                // Demands the exact band: a deal graded harder than its level fails just like an
                // easier one.
                EXPECT_EQ(GradeBand(puzzle), *band) << GridToText(puzzle);
                const int holes = helper.Info().holes;
                // Compares RevealedTo instead of the empty cells, because opening complete rows
                // and columns can add holes after the reveals.
                ASSERT_GE(helper.RevealedTo(), holes);
                // Runs only when the reveals stopped above the target. A Hard deal that stopped at
                // 43 instead of 41 must show that no further reveal would keep its band.
                if (helper.RevealedTo() > holes) ExpectNoRevealKeepsTheBand(puzzle, answer, *band);
            }
        }
    }
}

TEST(PrepareBoardInput, RefusesAnEntryOfTheWrongSize)
{
    SeededRandom random(1);
    Grid puzzle, answer;
    // Both tables have 36 values, which agree with each other but not with the 81 cells of Normal.
    const SudoData six(std::vector<std::int32_t>(36, 0), std::vector<std::int32_t>(36, 1));
    EXPECT_FALSE(PrepareBoard(six, DifficultyInfo(SudoDifficulty::Normal, false), random, puzzle, answer));
    // An entry with no values fits no size, so even the smaller Infant board has to refuse it.
    EXPECT_FALSE(PrepareBoard(SudoData{}, DifficultyInfo(SudoDifficulty::Infant, false), random, puzzle, answer));
}

}  // namespace
}  // namespace Zelto::Sudoku
