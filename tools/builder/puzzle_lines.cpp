// One process answers a whole corpus: a tool that checks thousands of puzzles must not pay a
// process start for each.
#include "tools/builder/puzzle_lines.hpp"

#include <algorithm>

#include "puzzle/deduction_solver.hpp"

namespace Zelto::Sudoku::Tool {
namespace {

// The result is a view into the caller's characters, so it is valid only as long as they are. With
// " 53..\r" the first kept index is 1 and the last is 4, giving the 4 characters "53..".
std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kBlank = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

}  // namespace

// When `grid` is empty only `error` is set; when there is a grid, `warning` may be set but `error`
// stays empty. Callers must therefore test `grid` before using it.
PuzzleText ReadPuzzle(std::string_view text)
{
    PuzzleText read;
    read.grid = ParseGridText(text);
    if (!read.grid) {
        read.error = text.empty() ? "no puzzle on the line"
                                  : "a puzzle has 81 or 36 characters: digits 1 to the side, '.' or '0' for empty";
    } else if (!GivensAreConsistent(*read.grid)) {
        read.warning = "the givens repeat a value in a row, column or block";
    }
    return read;
}

int AnswerEachLine(std::istream& in, std::FILE* out, std::FILE* warnings, const AnswerFn& answer)
{
    int status = 0;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        const PuzzleText read = ReadPuzzle(Trimmed(line));
        if (!read.grid) {
            std::fprintf(out, "error: line %ld: %s\n", number, read.error.c_str());
            status = kBadLineStatus;
            continue;
        }
        // The warning does not skip the line: the puzzle is still answered below, so `out` keeps
        // one line for each line read.
        if (!read.warning.empty()) std::fprintf(warnings, "line %ld: %s\n", number, read.warning.c_str());
        const PuzzleAnswer answered = answer(*read.grid);
        std::fprintf(out, "%s\n", answered.line.c_str());
        // A bad line's status sticks. After a bad line, an answer asking for 3 leaves the status
        // at 2, where a plain maximum would give 3.
        if (status != kBadLineStatus) status = std::max(status, answered.status);
    }
    // Reaching the end sets only the eof and fail bits; the bad bit means that reading itself
    // broke off.
    if (in.bad()) {
        std::fputs("error: the input could not be read to its end\n", warnings);
        return kBadLineStatus;
    }
    return status;
}

}  // namespace Zelto::Sudoku::Tool
