// The exact solver: bitmask backtracking that counts solutions up to a limit. It is the
// referee for uniqueness, independent of the deduction solver.
#pragma once

#include "puzzle/grid.hpp"

namespace Zelto::Sudoku {

struct SolutionCount {
    int count = 0;          // solutions found, at most the limit asked for
    Grid first;             // the first solution, when count > 0
    long long guesses = 0;  // values tried at a branching cell: a rough measure of difficulty
};

// Counts the solutions of a 6 x 6 or 9 x 9 grid, stopping at `limit`. A grid of another side,
// with a value out of range or with repeated givens has 0 solutions. Uses no heap memory.
SolutionCount CountSolutions(const Grid& puzzle, int limit = 2);

// Whether `puzzle` has exactly one solution and it equals `answer`.
bool HasUniqueSolution(const Grid& puzzle, const Grid& answer);

}  // namespace Zelto::Sudoku
