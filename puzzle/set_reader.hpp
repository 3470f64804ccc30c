// The fast reader of puzzle-set files: one pass over the text, no document tree.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/sudo_data.hpp"

namespace Zelto::Sudoku {

struct SetReadResult {
    std::vector<SudoData> entries;  // the consistent entries, in file order
    std::size_t skipped = 0;        // entries dropped because they break the puzzle invariant
    bool well_formed = true;        // false when the text is not JSON of the set's shape
    std::string error;              // what was wrong with the text, when not well formed
};

// Reads a set file (any JSON: unknown members and whitespace are allowed). An entry of the
// wrong length, with values outside range, or with a given that differs from its answer is
// skipped with a log line; `side` 0 accepts 6 x 6 and 9 x 9 entries. Text that is not JSON
// ends the read at the fault: the entries before it are kept and the fault is logged.
SetReadResult ReadPuzzleSet(std::string_view text, int side);

}  // namespace Zelto::Sudoku
