// The validate command: every entry of a set must have the right shape, givens equal to its
// answer, and exactly one solution, which must be that answer.
#include <algorithm>
#include <cstdio>
#include <string>

#include "puzzle/deduction_solver.hpp"
#include "puzzle/exact_solver.hpp"
#include "puzzle/set_builder.hpp"
#include "puzzle/set_reader.hpp"
#include "puzzle/text_file.hpp"
#include "tools/builder/commands.hpp"

namespace Zelto::Sudoku::Tool {
namespace {

// Tally of one set file. Entries that were read end up in `good`, `mismatched` or `not_unique`;
// `skipped` counts those the reader left out, which are not part of `read`.
struct SetCheck {
    SudokuData good;
    std::size_t read = 0;
    std::size_t skipped = 0;
    std::size_t mismatched = 0;
    std::size_t not_unique = 0;
    std::size_t deduced = 0;
    // The limits start crossed, with 99 above the 81 cells of the largest grid, so the first good
    // entry sets both.
    int min_holes = 99;
    int max_holes = 0;
    bool mixed_sides = false;
};

// Works on a copy, so `read` stays as the reader gave it. Mismatched entries leave that copy
// first; the loop then sorts the rest by the exact solver.
SetCheck CheckEntries(const SetReadResult& read)
{
    SetCheck check;
    check.read = read.entries.size();
    check.skipped = read.skipped;
    SudokuData set{read.entries};
    check.mismatched = RemoveMismatchedEntries(set);
    const std::size_t first_size = set.sudoDatas.empty() ? 0 : set.sudoDatas[0].RightTable.size();
    for (const SudoData& entry : set.sudoDatas) {
        // Any size but 81 is taken as 6 x 6, so this relies on entries having 81 or 36 cells.
        const int side = entry.RightTable.size() == 81 ? 9 : 6;
        check.mixed_sides = check.mixed_sides || entry.RightTable.size() != first_size;
        const Grid puzzle = *entry.GetResource(side);
        if (!HasUniqueSolution(puzzle, *entry.GetRight(side))) {
            ++check.not_unique;
            continue;
        }
        // Adds 1 or 0. An entry that deduction cannot finish is still good; it is just not counted
        // here.
        check.deduced += SolveSoduku(puzzle, side) == State::SUCCESS;
        check.min_holes = std::min(check.min_holes, puzzle.EmptyCount());
        check.max_holes = std::max(check.max_holes, puzzle.EmptyCount());
        check.good.sudoDatas.push_back(entry);
    }
    return check;
}

bool ValidateFile(const std::string& path, bool fix)
{
    const auto text = ReadTextFile(path);
    if (!text) {
        std::printf("%s: cannot be read\n", path.c_str());
        return false;
    }
    const SetReadResult read = ReadPuzzleSet(*text, 0);
    const SetCheck check = CheckEntries(read);
    std::printf("%s: %zu good of %zu entries", path.c_str(), check.good.sudoDatas.size(), check.read + check.skipped);
    // Without a good entry the limits would still hold their starting values and print as 99..0.
    if (!check.good.sudoDatas.empty())
        std::printf(", empty cells %d..%d, %zu solved by deduction", check.min_holes, check.max_holes, check.deduced);
    std::printf("\n  malformed or out of range: %zu, givens differ from answer: %zu, not exactly one solution equal to "
                "the answer: %zu\n",
                check.skipped, check.mismatched, check.not_unique);
    if (!read.well_formed) std::printf("  not a well-formed set file: %s\n", read.error.c_str());
    if (check.mixed_sides) std::puts("  the set mixes 6 x 6 and 9 x 9 puzzles");
    // Equal counts mean that nothing was skipped, mismatched or ambiguous: 10 read, 1 skipped and
    // 10 good gives 10 against 11 and fails. An empty set would pass that test with 0 against 0,
    // hence `read > 0`.
    const bool ok = read.well_formed && !check.mixed_sides &&
                    check.good.sudoDatas.size() == check.read + check.skipped && check.read > 0;
    // A file that passed is left untouched. The result was settled before rewriting, so a repaired
    // file still counts as failed in this run.
    if (fix && !ok) {
        const bool written = WriteTextFile(path, check.good.ToJson());
        std::printf("  %s\n", written ? "rewritten with the good entries only" : "could not be rewritten");
    }
    return ok;
}

}  // namespace

int ValidateCommand(const Arguments& arguments)
{
    if (arguments.words.empty()) {
        std::fputs("give one or more set files\n", stderr);
        return 2;
    }
    bool all_ok = true;
    // ValidateFile stands left of `&&` so that it runs for each path; the other way round, the
    // first failure would leave the later files unchecked.
    for (const std::string& path : arguments.words) all_ok = ValidateFile(path, arguments.Has("fix")) && all_ok;
    return all_ok ? 0 : 1;
}

}  // namespace Zelto::Sudoku::Tool
