// The builder's commands; each returns the process exit code.
#pragma once

#include "tools/builder/arguments.hpp"

namespace Zelto::Sudoku::Tool {

int BuildCommand(const Arguments& arguments);     // build sets into a folder, with progress
int ValidateCommand(const Arguments& arguments);  // check set files entry by entry
int SolveCommand(const Arguments& arguments);     // print the solution of one puzzle
int CountCommand(const Arguments& arguments);     // print how many solutions a puzzle has (0, 1 or 2+)
int RateCommand(const Arguments& arguments);      // describe how hard a puzzle is
int GradeCommand(const Arguments& arguments);
int DealCommand(
    const Arguments&
        arguments);  // print boards as the game deals them      // histogram of the hardest techniques of sets, per difficulty

}  // namespace Zelto::Sudoku::Tool
