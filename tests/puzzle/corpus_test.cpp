// One runner checks every solver against the corpus of puzzles with known solution counts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "puzzle/deduction_solver.hpp"
#include "puzzle/exact_solver.hpp"
#include "puzzle/list_solver.hpp"
#include "puzzle/sudo_data.hpp"
#include "puzzle_test_support.hpp"

namespace Zelto::Sudoku {
namespace {

struct CorpusLine {
    int line = 0;
    std::string puzzle;
    int count = 0;  // 0, 1, or 2 for two or more
    std::string solution;
};

std::vector<CorpusLine> ReadCorpus()
{
    std::ifstream in(Testing::SourcePath("tests/data/puzzle_corpus.txt"));
    std::vector<CorpusLine> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (text.empty() || text[0] == '#') continue;
        const auto first = text.find(':');
        const auto second = text.find(':', first + 1);
        lines.push_back({number, text.substr(0, first), std::stoi(text.substr(first + 1, second - first - 1)),
                         text.substr(second + 1)});
    }
    return lines;
}

TEST(Corpus, EverySolverAgreesWithTheKnownCounts)
{
    const std::vector<CorpusLine> corpus = ReadCorpus();
    ASSERT_GE(corpus.size(), 30u);
    int by_count[3] = {0, 0, 0};
    for (const CorpusLine& entry : corpus) {
        SCOPED_TRACE("corpus line " + std::to_string(entry.line));
        const auto puzzle = ParseGridText(entry.puzzle);
        ASSERT_TRUE(puzzle);
        ++by_count[entry.count];

        // The exact solver counts up to two and returns the solution.
        const SolutionCount found = CountSolutions(*puzzle, 2);
        EXPECT_EQ(found.count, entry.count);
        if (entry.count == 1) {
            EXPECT_EQ(GridToText(found.first), entry.solution);
            EXPECT_TRUE(Testing::IsCompleteValidGrid(found.first));
            EXPECT_TRUE(HasUniqueSolution(*puzzle, *ParseGridText(entry.solution)));
        }
        EXPECT_EQ(CountSolutions(*puzzle, 1).count, entry.count == 0 ? 0 : 1);

        // The deduction solvers may give up on a unique puzzle, but a success is the solution.
        Grid worked;
        const State state = SolveSoduku(*puzzle, puzzle->side, &worked);
        EXPECT_EQ(state, SolveSodukuByLists(*puzzle, puzzle->side));
        if (entry.count != 1) {
            EXPECT_EQ(state, State::FAIL);
        }
        if (state == State::SUCCESS) {
            EXPECT_EQ(GridToText(worked), entry.solution);
        }

        // A stored puzzle with this solution is consistent exactly when the puzzle is unique.
        if (entry.count == 1) {
            const SudoData stored(*puzzle, *ParseGridText(entry.solution));
            EXPECT_TRUE(IsConsistentEntry(stored, puzzle->side));
        }
    }
    EXPECT_GT(by_count[0], 0);
    EXPECT_GT(by_count[1], 0);
    EXPECT_GT(by_count[2], 0);
}

TEST(ExactSolver, RefusesGridsThatAreNotBoards)
{
    EXPECT_EQ(CountSolutions(Grid(7)).count, 0);
    EXPECT_EQ(CountSolutions(Grid(9), 0).count, 0);
    Grid bad(9);
    bad.At(0, 0) = 12;
    EXPECT_EQ(CountSolutions(bad).count, 0);
}

TEST(ExactSolver, StopsAtTheLimitAndCountsGuesses)
{
    EXPECT_EQ(CountSolutions(Grid(9), 5).count, 5);
    EXPECT_EQ(CountSolutions(Grid(6), 2).count, 2);
    EXPECT_GT(CountSolutions(Grid(9), 1).guesses, 0);
}

}  // namespace
}  // namespace Zelto::Sudoku
