// The deduction solver written plainly on lists of SudoPosition cells. It is the reference the
// bitmask solver is checked against, and the slow baseline of the benchmarks.
#pragma once

#include <vector>

#include "puzzle/deduction_solver.hpp"
#include "puzzle/sudo_position.hpp"

namespace Zelto::Sudoku {

// The same verdicts as SolveSoduku, computed with candidate lists.
State SolveSodukuByLists(const Grid& S, int n);

// True when the list holds 2 or 3 cells that carry one identical set of as many candidates.
bool JudgeSameCandidates(const std::vector<const SudoPosition*>& list);

}  // namespace Zelto::Sudoku
