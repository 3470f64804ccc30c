// zelto-sudoku-builder: the development-time builder and checker of the puzzle sets.
#include <cstdio>
#include <cstring>

#include "tools/builder/arguments.hpp"
#include "tools/builder/commands.hpp"

namespace {

// Starts the builder: it reads the command word, parses what follows and hands the result to the
// matching command, whose return value becomes the exit status of the process. Help is settled
// before any command runs. Usage goes to standard output when asked for and to the error stream
// when the call was wrong. The usage text is maintained by hand, so a new option or command has to
// be added here as well as in the code that handles it.
constexpr const char* kUsage =
    "usage: zelto-sudoku-builder <command> [options]\n"
    "  build    --band B [--out DIR] [--count N] [--holes H] [--seed S] [--threads T]\n"
    "           writes the set of band B (Easy, Normal, Hard or Special): N puzzles (1000) dug from fresh\n"
    "           grids to one solution by the exact solver, kept when the step finder's band is B, then\n"
    "           given answers back, keeping the band, down to H empty cells (0: as dug)\n"
    "  build    [--out DIR] [--nine N] [--special N] [--six N] [--seed S] [--threads T]\n"
    "           [--max-cycles C] [--verbose]\n"
    "           writes NineSudokuData.json (N puzzles, 51 empty cells; 0 keeps the folder's set),\n"
    "           SpecialSudokuData.json (58 empty cells, appended to the folder's set; 0 skips it)\n"
    "           and SixSudokuData.json (6 x 6, at least 20 empty cells; 0 skips it)\n"
    "  validate FILE... [--fix]   checks every entry: shape, givens, and one solution equal to its answer\n"
    "  solve    PUZZLE            prints the solution of an 81- or 36-character puzzle ('.' or '0' empty)\n"
    "  count    PUZZLE            prints its number of solutions (0, 1, or 2 for two or more)\n"
    "  rate     PUZZLE            prints empty cells, the deduction verdict, the search effort, the hardest\n"
    "                             technique a human needs and the steps of each technique\n"
    "  solve|count|rate -         reads standard input, one puzzle a line, and prints one line for each:\n"
    "                             solve: the solution (or \"no solution\"); count: as above; rate: side,\n"
    "                             empty cells, solutions, deduced or not, guesses, hardest technique, steps\n"
    "                             and the steps of each technique, separated by tabs. A line that is no\n"
    "                             puzzle prints \"error: line N: why\" and the exit status is then 2; solve\n"
    "                             exits 1 when a puzzle has no or more than one solution\n"
    "  grade    FILE... [--seed S]  per set and difficulty, how many puzzles need each hardest technique\n"
    "                             and how many fall in each band\n"
    "  deal     --difficulty D --count N [--seed S] [--date YYYY-MM-DD] [--sets DIR] [--reduced]\n"
    "           prints N boards as the game deals them from the sets in DIR (assets/data), one a line,\n"
    "           '.' for empty: board i is the game's deal under --seed S+i (S 1); with --date, the daily\n"
    "           challenges (D Challenge) of N days from that date; --reduced deals the easier variant\n"
    "           of a player who keeps leaving games of D unfinished\n";

}  // namespace

int main(int argc, char** argv)
{
    using namespace Zelto::Sudoku::Tool;
    // The command word is read from argv[1] next, so a bare call must end here.
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char* command = argv[1];
    // Parsing starts at index 2, after the command word. The list names the options that stand
    // alone; a new one has to be added here, or it would take the following word as its value.
    // With "fix" listed, "validate --fix a.json" keeps a.json as a file to check; unlisted, the
    // file name would become the value of fix and no file would remain. One list serves all
    // commands.
    const Arguments arguments = ParseArguments(argc, argv, 2, {"verbose", "fix", "help", "reduced"});
    // In first position these words are the command itself and never reach the parser, so they are
    // compared here. "-h" works only there: after a command it has a single dash and is kept as a
    // plain word.
    const bool asksForHelp = std::strcmp(command, "help") == 0 || std::strcmp(command, "--help") == 0 ||
                             std::strcmp(command, "-h") == 0;
    // Tested before the dispatch, so "build --help" prints the usage and builds nothing.
    if (arguments.Has("help") || asksForHelp) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // The match is exact and case-sensitive, and each branch returns at once, so at most one
    // command runs.
    if (std::strcmp(command, "build") == 0) return BuildCommand(arguments);
    if (std::strcmp(command, "validate") == 0) return ValidateCommand(arguments);
    if (std::strcmp(command, "solve") == 0) return SolveCommand(arguments);
    if (std::strcmp(command, "count") == 0) return CountCommand(arguments);
    if (std::strcmp(command, "rate") == 0) return RateCommand(arguments);
    if (std::strcmp(command, "grade") == 0) return GradeCommand(arguments);
    if (std::strcmp(command, "deal") == 0) return DealCommand(arguments);
    // A mistyped command gets status 2, the same as a missing one, which scripts can tell from the
    // 1 that commands here use for a failed run.
    std::fprintf(stderr, "unknown command '%s'\n%s", command, kUsage);
    return 2;
}
