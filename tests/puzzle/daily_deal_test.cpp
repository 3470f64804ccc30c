// The daily challenge: one board per date for every player with the same set.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "puzzle/exact_solver.hpp"
#include "puzzle/steps/band_grade.hpp"
#include "puzzle/sudoku_data_helper.hpp"
#include "puzzle/text_file.hpp"
#include "puzzle_test_support.hpp"

namespace Zelto::Sudoku {
namespace {

// The file is read on the first call only, and the returned reference stays valid for the rest of
// the run. A failed read leaves the text empty.
const std::string& ChallengeSet()
{
    static const std::string text = ReadTextFile(Testing::SourcePath("assets/data/" + std::string(SetAssetName(
                                                                                          SudoDifficulty::Challenge))))
                                        .value_or("");
    return text;
}

// One player's deal: a helper with its own clock-seeded source, as each game makes one.
std::string DailyBoard(int year, int month, int day, std::uint64_t player_seed, const std::string& set = ChallengeSet())
{
    SeededRandom random(player_seed);
    // The loader ignores the name it is asked for and refers to the caller's text, so the helper
    // must not outlive this call.
    SudokuDataHelper helper(random, {[&](std::string_view) { return set; }, {}, IsEasierThan});
    Grid puzzle, answer;
    EXPECT_EQ(helper.GetDailySudokuData(year, month, day, puzzle, answer), BoardResult::Ready);
    EXPECT_TRUE(HasUniqueSolution(puzzle, answer));
    EXPECT_EQ(GradeBand(puzzle), *BandOf(SudoDifficulty::Challenge));
    // Puzzle and answer are joined, so comparing two results covers both grids.
    return GridToText(puzzle) + GridToText(answer);
}

TEST(DailyDeal, PlayersOnTheSameDateGetTheSameBoardAndDatesDiffer)
{
    ASSERT_FALSE(ChallengeSet().empty());
    EXPECT_EQ(DailyBoard(2027, 1, 3, 11), DailyBoard(2027, 1, 3, 987654321));
    std::set<std::string> boards;
    // The set drops duplicates, so a single repeated board would leave fewer than 31.
    for (int day = 1; day <= 31; ++day) boards.insert(DailyBoard(2027, 1, day, static_cast<std::uint64_t>(day)));
    EXPECT_EQ(boards.size(), 31u);
    EXPECT_NE(DailyBoard(2027, 1, 3, 1), DailyBoard(2028, 1, 3, 1));
    // Day and month swapped: a date reduced to the sum of its parts would give the same board
    // twice.
    EXPECT_NE(DailyBoard(2027, 1, 3, 1), DailyBoard(2027, 3, 1, 1));
}

TEST(DailyDeal, ANewSetDealsNewDailyBoards)
{
    std::string other = ChallengeSet();
    // Works on a copy, so the cached text stays as it is. A space after a bracket means nothing in
    // JSON.
    other.insert(other.find('[') + 1, " ");  // the same puzzles, another text: another version
    EXPECT_NE(DailyBoard(2027, 1, 3, 1), DailyBoard(2027, 1, 3, 1, other));
}

TEST(DailyDeal, TheInjectedSourceIsLeftUntouched)
{
    SeededRandom random(4);
    SeededRandom reference(4);
    SudokuDataHelper helper(random, {[](std::string_view) { return ChallengeSet(); }, {}, IsEasierThan});
    Grid puzzle, answer;
    ASSERT_EQ(helper.GetDailySudokuData(2027, 1, 3, puzzle, answer), BoardResult::Ready);
    // Both sources start from seed 4, so a single draw by the deal would put them out of step.
    EXPECT_EQ(random.Next(), reference.Next()) << "the daily deal draws nothing from the player's source";
}

}  // namespace
}  // namespace Zelto::Sudoku
