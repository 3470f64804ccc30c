// The step finder: the technique corpus, every step on the shipped sets and on hard generated
// boards checked against the exact solver, wrong entries first, and placement reasons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/exact_solver.hpp"
#include "puzzle/grid_generator.hpp"
#include "puzzle/random_source.hpp"
#include "puzzle/set_reader.hpp"
#include "puzzle/steps/step_finder.hpp"
#include "puzzle/text_file.hpp"
#include "puzzle_test_support.hpp"

namespace Zelto::Sudoku {
namespace {

// Rows and columns are named from 1, while cells are counted from 0 in reading order: cell 32 on a
// 9 x 9 board is 32 / 9 + 1 = 4 and 32 % 9 + 1 = 6, so r4c6.
std::string CellName(int cell, int side)
{
    return "r" + std::to_string(cell / side + 1) + "c" + std::to_string(cell % side + 1);
}

// A step's result in the corpus form: "r4c6=7" for a placement, "-7r1c2" per removal, sorted.
std::string ResultText(const Step& step, int side)
{
    std::vector<std::string> parts;
    if (step.Places()) parts.push_back(CellName(step.cell, side) + "=" + std::to_string(step.value));
    for (const Removal& removal : step.removals)
        parts.push_back("-" + std::to_string(removal.value) + CellName(removal.cell, side));
    // The order in which the finder lists its removals carries no meaning, so the parts are sorted
    // before they are joined. SortedWords does the same to the corpus text, and the two strings
    // can then be compared directly.
    std::sort(parts.begin(), parts.end());
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
    return text;
}

// Splitting on whitespace also drops extra spaces around and between the words, so the layout of a
// corpus line does not affect the comparison.
std::string SortedWords(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
    std::sort(words.begin(), words.end());
    std::string sorted;
    for (const std::string& word : words) sorted += (sorted.empty() ? "" : " ") + word;
    return sorted;
}

// The faults of one step against the answer: a placement that differs, a removal of the answer.
std::vector<std::string> StepFaults(const Step& step, const Grid& answer)
{
    // An empty list means that the step agrees with the answer. Faults are gathered as text
    // instead of asserted here, so the caller can add which board they came from.
    std::vector<std::string> faults;
    const int side = answer.side;
    if (step.Places() && answer.cells[static_cast<std::size_t>(step.cell)] != step.value) {
        faults.push_back(std::string(TechniqueName(step.technique)) + " places " + CellName(step.cell, side) + "=" +
                         std::to_string(step.value));
    }
    for (const Removal& removal : step.removals) {
        // Removing any other value is harmless to the solution; only losing the answer as a
        // candidate makes the board unsolvable.
        if (answer.cells[removal.cell] == removal.value) {
            faults.push_back(std::string(TechniqueName(step.technique)) + " removes the answer " +
                             std::to_string(removal.value) + " from " + CellName(removal.cell, side));
        }
    }
    // A step that neither places nor removes would leave the board as it is, and the walk would
    // meet the same step again.
    if (!step.Places() && step.removals.empty())
        faults.push_back(std::string(TechniqueName(step.technique)) + " yields nothing");
    return faults;
}

struct WalkResult {
    std::vector<std::string> faults;
    bool solved = false;
    int steps = 0;
    Grid end;
};

// Applies every step the finder reports, checking each one, until the board is full or none applies.
WalkResult CheckedWalk(const Grid& puzzle, const Grid& answer)
{
    WalkResult result;
    CandidateBoard board(puzzle);
    // The bound stops a finder that makes no progress. A 9 x 9 board has 81 cells and 729
    // candidates, so steps that each place or remove at least one of them number at most 810, well
    // under 2000.
    for (int guard = 0; guard < 2000; ++guard) {
        const Step step = FindStep(board);
        if (step.technique == Technique::None) break;
        // Counted before the check, so a faulty step is included although it is never applied.
        ++result.steps;
        for (std::string& fault : StepFaults(step, answer)) result.faults.push_back(std::move(fault));
        // The walk ends before Apply, because a wrong step would spoil the board and every later
        // fault would only be a consequence of this one.
        if (!result.faults.empty()) break;
        board.Apply(step);
    }
    result.end = board.Values();
    // Comparing with the answer is stricter than finding no empty cell: a full but wrong board
    // does not count as solved.
    result.solved = result.end == answer;
    return result;
}

struct CorpusEntry {
    int line = 0;
    std::string technique;
    std::string board;
    std::string result;
    std::string removed_before;  // candidates earlier steps removed, in the result's form
};

// Each line has the form technique:board:result, with an optional fourth field of removals made
// beforehand. Blank lines and lines starting with # are skipped.
std::vector<CorpusEntry> ReadStepCorpus()
{
    std::ifstream in(Testing::SourcePath("tests/data/step_corpus.txt"));
    std::vector<CorpusEntry> entries;
    std::string text;
    // The number goes up for skipped lines too, so the trace names the real line of the corpus
    // file.
    for (int number = 1; std::getline(in, text); ++number) {
        if (text.empty() || text[0] == '#') continue;
        const auto first = text.find(':');
        const auto second = text.find(':', first + 1);
        const auto third = text.find(':', second + 1);
        // Three-field lines have no third colon, so nothing was removed before. The result's
        // length below then comes from npos and is far too large, which substr cuts to the end of
        // the line.
        const std::string before = third == std::string::npos ? "" : text.substr(third + 1);
        entries.push_back({number, text.substr(0, first), text.substr(first + 1, second - first - 1),
                           text.substr(second + 1, third - second - 1), before});
    }
    return entries;
}

TEST(StepCorpus, EachTechniqueIsTheFirstStepOfItsBoardsWithItsExactResult)
{
    const std::vector<CorpusEntry> corpus = ReadStepCorpus();
    ASSERT_FALSE(corpus.empty());
    std::set<std::string> covered;
    for (const CorpusEntry& entry : corpus) {
        SCOPED_TRACE("step corpus line " + std::to_string(entry.line));
        const auto board = ParseGridText(entry.board);
        ASSERT_TRUE(board);
        // The finder is judged against this solution, so a corpus board with two solutions would
        // make the verdict meaningless; the limit of 2 detects that.
        const SolutionCount solution = CountSolutions(*board, 2);
        ASSERT_EQ(solution.count, 1) << "a corpus board has one solution";

        // Starting from the givens alone would bring back candidates that earlier steps had ruled
        // out, and an easier technique or another result might come first. The loop below replays
        // those removals.
        CandidateBoard candidates(*board);
        std::istringstream removed(entry.removed_before);
        for (std::string word; removed >> word;) {
            int value = 0, row = 0, column = 0;
            ASSERT_EQ(std::sscanf(word.c_str(), "-%dr%dc%d", &value, &row, &column), 3) << word;
            // The word "-7r1c2" reads as value 7, row 1, column 2, which gives cell 0 * 9 + 1 = 1
            // on a 9 x 9 board.
            const int cell = (row - 1) * board->side + column - 1;
            ASSERT_NE(solution.first.cells[static_cast<std::size_t>(cell)], value)
                << "an earlier step never removes the answer";
            // Candidates are a bit mask with value v at bit v - 1, so 7 is tested with 1 << 6. A
            // removal of something already gone points to a mistake in the corpus line.
            ASSERT_TRUE(candidates.Candidates(cell) & (1u << (value - 1))) << word << " is no candidate";
            candidates.Remove(cell, value);
        }

        const Step step = FindStep(candidates);
        EXPECT_EQ(TechniqueName(step.technique), entry.technique);
        EXPECT_EQ(ResultText(step, board->side), SortedWords(entry.result));
        EXPECT_TRUE(StepFaults(step, solution.first).empty());
        EXPECT_FALSE(step.cells.empty()) << "a step names the cells that justify it";
        covered.insert(entry.technique);
    }
    // The loop relies on the enum order: the techniques run without gaps from FullHouse up to
    // None, which ends them. A technique added in that range fails here until the corpus has a
    // board for it.
    for (int t = static_cast<int>(Technique::FullHouse); t < static_cast<int>(Technique::None); ++t) {
        EXPECT_TRUE(covered.count(std::string(TechniqueName(static_cast<Technique>(t)))))
            << TechniqueName(static_cast<Technique>(t)) << " has no corpus board";
    }
}

// The anonymous namespace keeps this type apart from the struct of the same name in the shipped
// set tests, so the two may differ.
struct ShippedSet {
    const char* file;
    int side;
};

TEST(StepFinder, EveryStepOnTheShippedSetsAgreesWithTheExactSolverAndSolvesThem)
{
    for (const ShippedSet set : {ShippedSet{"NineSudokuData.json", 9}, ShippedSet{"SixSudokuData.json", 6}}) {
        SCOPED_TRACE(set.file);
        const auto text = ReadTextFile(Testing::SourcePath(std::string("assets/data/") + set.file));
        ASSERT_TRUE(text);
        const SetReadResult read = ReadPuzzleSet(*text, set.side);
        ASSERT_GE(read.entries.size(), 500u);
        std::size_t solved = 0;
        for (std::size_t i = 0; i < read.entries.size() && i < 1000; ++i) {
            const Grid puzzle = *read.entries[i].GetResource(set.side);
            const Grid answer = *read.entries[i].GetRight(set.side);
            // The walk trusts the stored answer as its reference, so it is first confirmed by the
            // exact solver. A limit of 1 suffices because only the solution itself is needed here.
            ASSERT_EQ(CountSolutions(puzzle, 1).first, answer);
            const WalkResult walk = CheckedWalk(puzzle, answer);
            ASSERT_TRUE(walk.faults.empty()) << "entry " << i << ": " << walk.faults.front();
            // The flag adds 1 for a solved board. Boards where the finder gets stuck show up only
            // in the total after the loop, whereas a wrong step stops the test at once.
            solved += walk.solved;
        }
        // Every shipped puzzle is made to be solved by deduction, so the finder solves them all.
        EXPECT_EQ(solved, std::min<std::size_t>(read.entries.size(), 1000));
    }
}

// Minimal puzzles dug from random grids need every technique, up to forcing chains.
Grid MinimalPuzzle(const Grid& answer, RandomSource& random)
{
    Grid puzzle = answer;
    std::vector<int> order(static_cast<std::size_t>(puzzle.CellCount()));
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // A Fisher-Yates shuffle from the back: position i is swapped with a drawn position from 0 to
    // i, hence the bound i + 1. The dig order then depends only on the random source.
    for (std::size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[static_cast<std::size_t>(random.Range(static_cast<int>(i) + 1))]);
    for (int cell : order) {
        const auto kept = puzzle.cells[static_cast<std::size_t>(cell)];
        puzzle.cells[static_cast<std::size_t>(cell)] = 0;
        // A given goes back when its loss allows a second solution. One pass is enough for a
        // minimal puzzle: removing more givens can only add solutions, so a cell that had to stay
        // earlier still has to stay at the end.
        if (CountSolutions(puzzle, 2).count != 1) puzzle.cells[static_cast<std::size_t>(cell)] = kept;
    }
    return puzzle;
}

TEST(StepFinder, EveryStepOnHardGeneratedBoardsAgreesWithTheExactSolver)
{
    std::array<int, kTechniqueCount> used{};
    for (const BoardShape shape : {kNineShape, kSixShape}) {
        // Fixed seeds give the same 300 puzzles per board shape on each run, so a failure can be
        // repeated.
        SeededRandom random(shape.number == 9 ? 20261225u : 61225u);
        for (int p = 0; p < 300; ++p) {
            const Grid answer = CreatGrid(shape, random);
            const Grid puzzle = MinimalPuzzle(answer, random);
            SCOPED_TRACE(GridToText(puzzle));
            const WalkResult walk = CheckedWalk(puzzle, answer);
            ASSERT_TRUE(walk.faults.empty()) << walk.faults.front();
            // SolveLogically runs its own loop over the same puzzle, and it must stop at the same
            // board after the same number of steps as the checked walk above.
            const SolveReport report = SolveLogically(puzzle);
            EXPECT_EQ(report.solved, walk.solved);
            EXPECT_EQ(report.steps, walk.steps);
            EXPECT_EQ(report.end, walk.end);
            for (int t = 0; t < kTechniqueCount; ++t)
                used[static_cast<std::size_t>(t)] += report.counts[static_cast<std::size_t>(t)];
        }
    }
    // Agreement proves nothing about a technique that never came up, so the harder ones must each
    // have been used at least once over all the boards.
    for (const Technique t : {Technique::Pointing, Technique::NakedPair, Technique::XWing, Technique::XYWing,
                              Technique::WWing, Technique::SimpleColouring, Technique::ForcingChain}) {
        EXPECT_GT(used[static_cast<std::size_t>(t)], 0)
            << TechniqueName(t) << " was never needed: the boards are too easy to test it";
    }
}

TEST(StepFinder, AWrongEntryComesBeforeAnyTechnique)
{
    const Grid puzzle = *ParseGridText(
        "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
    const Grid answer = CountSolutions(puzzle, 1).first;
    Grid board = puzzle;
    // The untouched puzzle shows that empty cells are not taken for wrong entries.
    EXPECT_NE(FindNextStep(board, answer).technique, Technique::WrongEntry);
    board.At(4, 4) = 5;                        // the answer there is 5: a correct entry
    // The remainder wraps inside 1 to 9, so 3 becomes 4 and 9 becomes 1: the entry is always a
    // legal digit and never the answer.
    board.At(8, 0) = answer.At(8, 0) % 9 + 1;  // a wrong one
    board.At(8, 1) = answer.At(8, 1) % 9 + 1;  // and a second, later in reading order
    const Step step = FindNextStep(board, answer);
    EXPECT_EQ(step.technique, Technique::WrongEntry);
    EXPECT_EQ(step.cell, 8 * 9);
    // The step carries the wrong digit that stands on the board, not the one that belongs there,
    // and it does not count as a placement.
    EXPECT_EQ(step.value, board.At(8, 0));
    EXPECT_FALSE(step.Places());
    EXPECT_EQ(FirstWrongEntry(board, answer), 8 * 9);
}

TEST(StepFinder, APlacementIsExplainedOnlyForTheAnswerAndNamesItsSingle)
{
    int explained = 0, after_removals = 0;
    for (const CorpusEntry& entry : ReadStepCorpus()) {
        SCOPED_TRACE("step corpus line " + std::to_string(entry.line));
        const Grid board = *ParseGridText(entry.board);
        const Grid answer = CountSolutions(board, 1).first;
        for (int cell = 0; cell < board.CellCount(); ++cell) {
            if (board.cells[static_cast<std::size_t>(cell)] != 0) continue;
            const int right = answer.cells[static_cast<std::size_t>(cell)];
            // The second value is the next digit, wrapping at the side, so on a 6 x 6 board 6 is
            // paired with 1. It always differs from the answer.
            for (const int value : {right, right % board.side + 1}) {
                const auto reason = ExplainPlacement(board, cell, value);
                if (value != right) {
                    EXPECT_FALSE(reason) << "a wrong value " << value << " at " << CellName(cell, board.side)
                                         << " never follows";
                    continue;
                }
                // A missing reason for the right value is allowed, since some placements need more
                // than the explanation covers. The counters at the end make sure that the test
                // does not pass without a single explanation.
                if (!reason) continue;
                ++explained;
                // Reasons whose `after` is FullHouse are left out of this count; the others are
                // those the final check takes as needing a removal first.
                after_removals += reason->after != Technique::FullHouse;
                EXPECT_EQ(reason->single.cell, cell);
                // Both limits compare enum values, so they depend on the order of Technique:
                // singles come up to HiddenSingleColumn, and the removals used in an explanation
                // go no further than WWing. Reordering the enum changes what is checked here.
                EXPECT_LE(reason->single.technique, Technique::HiddenSingleColumn);
                EXPECT_LE(reason->after, Technique::WWing);
            }
        }
    }
    EXPECT_GT(explained, 0);
    EXPECT_GT(after_removals, 0) << "some placement needs a removal first";
}

TEST(StepFinder, AFullBoardHasNoStepAndNeedsNone)
{
    const Grid full = *ParseGridText(
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
    // None alone could also mean that the finder is stuck; the solved flag with zero steps tells a
    // finished board from that case.
    EXPECT_EQ(FindStep(CandidateBoard(full)).technique, Technique::None);
    EXPECT_TRUE(SolveLogically(full).solved);
    EXPECT_EQ(SolveLogically(full).steps, 0);
}

}  // namespace
}  // namespace Zelto::Sudoku
