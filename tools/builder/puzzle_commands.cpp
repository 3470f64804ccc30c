// The commands on one puzzle: solve, count and rate.
#include <cstdio>
#include <optional>
#include <string>

#include "puzzle/deduction_solver.hpp"
#include "puzzle/exact_solver.hpp"
#include "puzzle/grid.hpp"
#include "puzzle/steps/step_finder.hpp"
#include "tools/builder/commands.hpp"

namespace Zelto::Sudoku::Tool {
namespace {

std::optional<Grid> PuzzleArgument(const Arguments& arguments) {
    if (arguments.words.size() != 1) {
        std::fputs("give one puzzle of 81 or 36 characters ('1'-'9', '.' or '0' for empty)\n", stderr);
        return std::nullopt;
    }
    auto grid = ParseGridText(arguments.words[0]);
    if (!grid) std::fputs("a puzzle has 81 or 36 characters: digits 1 to the side, '.' or '0' for empty\n", stderr);
    else if (!GivensAreConsistent(*grid)) std::fputs("the givens repeat a value in a row, column or block\n", stderr);
    return grid;
}

void PrintGrid(const Grid& grid) {
    for (int r = 0; r < grid.side; ++r) {
        for (int c = 0; c < grid.side; ++c) std::printf("%c%s", grid.At(r, c) ? '0' + grid.At(r, c) : '.', c + 1 < grid.side ? " " : "\n");
    }
}

}  // namespace

int SolveCommand(const Arguments& arguments) {
    const auto puzzle = PuzzleArgument(arguments);
    if (!puzzle) return 2;
    const SolutionCount found = CountSolutions(*puzzle, 2);
    if (found.count == 0) {
        std::puts("no solution");
        return 1;
    }
    std::printf("%s\n", GridToText(found.first).c_str());
    PrintGrid(found.first);
    if (found.count > 1) std::puts("more than one solution; this is the first");
    return found.count == 1 ? 0 : 1;
}

int CountCommand(const Arguments& arguments) {
    const auto puzzle = PuzzleArgument(arguments);
    if (!puzzle) return 2;
    const int count = CountSolutions(*puzzle, 2).count;
    std::printf("%d%s\n", count, count >= 2 ? " (two or more)" : "");
    return 0;
}

int RateCommand(const Arguments& arguments) {
    const auto puzzle = PuzzleArgument(arguments);
    if (!puzzle) return 2;
    const SolutionCount found = CountSolutions(*puzzle, 2);
    const bool deduced = SolveSoduku(*puzzle, puzzle->side) == State::SUCCESS;
    std::printf("side         %d\n", puzzle->side);
    std::printf("empty cells  %d\n", puzzle->EmptyCount());
    std::printf("solutions    %s\n", found.count == 0 ? "none" : found.count == 1 ? "one" : "two or more");
    std::printf("deduction    %s\n", deduced ? "solved by singles and locked pairs or triples" : "not solved without guessing");
    std::printf("search       %lld guesses\n", found.guesses);
    const SolveReport logical = SolveLogically(*puzzle);
    std::printf("hardest      %s\n", logical.solved ? std::string(TechniqueName(logical.hardest)).c_str() : "beyond the step finder");
    std::printf("steps        %d%s\n", logical.steps, logical.solved ? "" : " before no technique applied");
    for (int t = 0; t < kTechniqueCount; ++t) {
        const int count = logical.counts[static_cast<std::size_t>(t)];
        if (count) std::printf("  %-20s %d\n", std::string(TechniqueName(static_cast<Technique>(t))).c_str(), count);
    }
    return 0;
}

}  // namespace Zelto::Sudoku::Tool
