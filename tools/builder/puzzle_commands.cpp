// The commands on puzzles: solve, count and rate, for one puzzle argument or, given "-", for
// every line of standard input.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "puzzle/deduction_solver.hpp"
#include "puzzle/exact_solver.hpp"
#include "puzzle/grid.hpp"
#include "puzzle/steps/band_grade.hpp"
#include "puzzle/steps/step_finder.hpp"
#include "tools/builder/commands.hpp"
#include "tools/builder/puzzle_lines.hpp"

namespace Zelto::Sudoku::Tool {
namespace {

// Answers questions about puzzles: their solution, how many solutions they have and how hard they
// are. Each command passes RunOnPuzzles two functions, one that answers on a single line for
// standard input and one that prints in full for a puzzle argument. RunOnPuzzles picks the mode
// and returns the exit status. Both forms of a command draw on the same solver calls, and Rating
// gathers the results of three solvers so that the two rate outputs agree.
constexpr int kUsageStatus = 2;

// The one puzzle argument; none (after saying why) when there is not exactly one or it is no puzzle.
std::optional<Grid> PuzzleArgument(const Arguments& arguments)
{
    if (arguments.words.size() != 1) {
        std::fputs("give one puzzle of 81 or 36 characters ('1'-'9', '.' or '0' for empty), or - to read one a line\n",
                   stderr);
        return std::nullopt;
    }
    const PuzzleText read = ReadPuzzle(arguments.words[0]);
    // Error and warning are printed independently, so a puzzle that can be read may still come
    // with a warning. The caller goes by whether a grid is present, not by these texts.
    if (!read.error.empty()) std::fprintf(stderr, "%s\n", read.error.c_str());
    if (!read.warning.empty()) std::fprintf(stderr, "%s\n", read.warning.c_str());
    return read.grid;
}

// A lone dash does not start with "--", so the argument parser keeps it as a plain word and it can
// be recognised here.
bool ReadsLines(const Arguments& arguments) { return arguments.words.size() == 1 && arguments.words[0] == "-"; }

// One puzzle from the argument: `print` shows the answer in full and returns the exit status.
// "-": every line of standard input, each answered on one line by `answer`.
int RunOnPuzzles(const Arguments& arguments, const AnswerFn& answer, const std::function<int(const Grid&)>& print)
{
    if (ReadsLines(arguments)) {
        // This has to come before the first read from std::cin, since switching later has no
        // guaranteed effect. From then on the C++ streams must not be mixed with the C ones on the
        // same channel: input uses std::cin alone, output the C streams alone.
        std::ios::sync_with_stdio(false);
        return AnswerEachLine(std::cin, stdout, stderr, answer);
    }
    const auto puzzle = PuzzleArgument(arguments);
    return puzzle ? print(*puzzle) : kUsageStatus;
}

void PrintGrid(const Grid& grid)
{
    // A cell holding 0 is empty and prints as a dot; other values become their digit by adding
    // '0'. The last column ends the row instead of adding a space.
    for (int r = 0; r < grid.side; ++r) {
        for (int c = 0; c < grid.side; ++c)
            std::printf("%c%s", grid.At(r, c) ? '0' + grid.At(r, c) : '.', c + 1 < grid.side ? " " : "\n");
    }
}

// A puzzle without exactly one solution fails the solve command.
int SolveStatus(const SolutionCount& found) { return found.count == 1 ? 0 : 1; }

PuzzleAnswer SolveLine(const Grid& puzzle)
{
    // A limit of 2 is enough to tell none, one and several apart without listing every solution of
    // a nearly empty grid.
    const SolutionCount found = CountSolutions(puzzle, 2);
    if (found.count == 0) return {"no solution", 1};
    // A puzzle with several solutions still gets its first one printed, but with status 1, as in
    // PrintSolve.
    return {GridToText(found.first) + (found.count > 1 ? " (more than one solution; this is the first)" : ""),
            SolveStatus(found)};
}

int PrintSolve(const Grid& puzzle)
{
    const SolutionCount found = CountSolutions(puzzle, 2);
    if (found.count == 0) {
        std::puts("no solution");
        return 1;
    }
    std::printf("%s\n", GridToText(found.first).c_str());
    PrintGrid(found.first);
    if (found.count > 1) std::puts("more than one solution; this is the first");
    return SolveStatus(found);
}

// The status is 0 for any count, because no solution or several is a valid answer to this question
// and not a failure.
PuzzleAnswer CountLine(const Grid& puzzle)
{
    const int count = CountSolutions(puzzle, 2).count;
    return {std::to_string(count) + (count >= 2 ? " (two or more)" : ""), 0};
}

// What rate says of a puzzle, in full or on one line.
struct Rating {
    int side = 0;
    int empty = 0;
    // Points at string literals only, so nothing has to be freed and copies of a Rating stay
    // valid.
    const char* solutions = "";
    bool deduced = false;
    long long guesses = 0;
    SolveReport logical;

    // All solving happens here, once; the methods below only read the stored results. The exact
    // solver gives the number of solutions and the guesses, the deduction solver gives a yes or
    // no, and the step finder gives techniques and steps. The three are independent, so a puzzle
    // can have one solution and yet not be deduced.
    explicit Rating(const Grid& puzzle) : side(puzzle.side), empty(puzzle.EmptyCount())
    {
        const SolutionCount found = CountSolutions(puzzle, 2);
        solutions = found.count == 0 ? "none" : found.count == 1 ? "one" : "two or more";
        guesses = found.guesses;
        deduced = SolveSoduku(puzzle, puzzle.side) == State::SUCCESS;
        logical = SolveLogically(puzzle);
    }

    std::string Hardest() const
    {
        // The hardest technique counts only for a finished solve; otherwise it would describe just
        // the part before the finder got stuck.
        return logical.solved ? std::string(TechniqueName(logical.hardest)) : "beyond the step finder";
    }
    // The level band of a 9 x 9 puzzle; "-" for a 6 x 6 one, which no band describes.
    std::string BandText() const
    {
        if (side != 9) return "-";
        return std::string(BandName(logical.solved ? BandOfTechnique(logical.hardest) : Band::Beyond));
    }

    // Visits techniques in the order of their enum values and passes over those with a count of
    // zero.
    template <class Each>
    void ForEachTechnique(Each&& each) const
    {
        for (int t = 0; t < kTechniqueCount; ++t) {
            const int count = logical.counts[static_cast<std::size_t>(t)];
            if (count) each(std::string(TechniqueName(static_cast<Technique>(t))), count);
        }
    }
};

PuzzleAnswer RateLine(const Grid& puzzle)
{
    const Rating rating(puzzle);
    // The columns are positional and separated by tabs, so a reader of this output depends on
    // their order. Hardest and BandText supply words even for an unsolved puzzle, which keeps
    // those columns filled.
    std::string line = std::to_string(rating.side) + '\t' + std::to_string(rating.empty) + '\t' + rating.solutions +
                       '\t' + (rating.deduced ? "deduced" : "not deduced") + '\t' + std::to_string(rating.guesses) +
                       '\t' + rating.Hardest() + '\t' + std::to_string(rating.logical.steps) + '\t';
    bool first = true;
    rating.ForEachTechnique([&](const std::string& name, int count) {
        line += (first ? "" : ", ") + name + ' ' + std::to_string(count);
        first = false;
    });
    // The band is the last column. If no technique was used, the list before it is empty and two
    // tabs stand next to each other, so the band keeps its position.
    line += '\t' + rating.BandText();
    return {line, 0};
}

int PrintRate(const Grid& puzzle)
{
    const Rating rating(puzzle);
    std::printf("side         %d\n", rating.side);
    std::printf("empty cells  %d\n", rating.empty);
    std::printf("solutions    %s\n", rating.solutions);
    std::printf("deduction    %s\n",
                rating.deduced ? "solved by singles and locked pairs or triples" : "not solved without guessing");
    std::printf("search       %lld guesses\n", rating.guesses);
    std::printf("hardest      %s\n", rating.Hardest().c_str());
    std::printf("band         %s\n", rating.BandText().c_str());
    // For an unsolved puzzle the number covers the steps made until the finder had nothing left to
    // apply, and the suffix says so.
    std::printf("steps        %d%s\n", rating.logical.steps,
                rating.logical.solved ? "" : " before no technique applied");
    rating.ForEachTechnique(
        [](const std::string& name, int count) { std::printf("  %-20s %d\n", name.c_str(), count); });
    return 0;
}

}  // namespace

int SolveCommand(const Arguments& arguments) { return RunOnPuzzles(arguments, SolveLine, PrintSolve); }

int CountCommand(const Arguments& arguments)
{
    // The single-puzzle form reuses the text of CountLine, so both modes word the count alike.
    return RunOnPuzzles(arguments, CountLine, [](const Grid& puzzle) {
        std::printf("%s\n", CountLine(puzzle).line.c_str());
        return 0;
    });
}

int RateCommand(const Arguments& arguments) { return RunOnPuzzles(arguments, RateLine, PrintRate); }

}  // namespace Zelto::Sudoku::Tool
