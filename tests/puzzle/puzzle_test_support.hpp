// Helpers shared by the puzzle tests: grid checks written apart from the engine, and repo paths.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "puzzle/grid.hpp"

namespace Zelto::Sudoku::Testing {

inline std::filesystem::path SourcePath(const std::string& relative)
{
    return std::filesystem::path(ZS_SOURCE_DIR) / relative;
}

// Whether every row, column and block of a complete grid holds 1..side once; blocks are
// 2 x 3 on a 6 x 6 board and 3 x 3 on a 9 x 9 board.
inline bool IsCompleteValidGrid(const Grid& grid)
{
    const int n = grid.side;
    const int block_rows = n == 6 ? 2 : 3;
    for (int unit = 0; unit < n; ++unit) {
        std::set<int> row, col, block;
        for (int k = 0; k < n; ++k) {
            row.insert(grid.At(unit, k));
            col.insert(grid.At(k, unit));
            block.insert(grid.At((unit / (n / 3)) * block_rows + k / 3, (unit % (n / 3)) * 3 + k % 3));
        }
        for (const auto* values : {&row, &col, &block}) {
            if (values->size() != static_cast<std::size_t>(n) || *values->begin() != 1 || *values->rbegin() != n)
                return false;
        }
    }
    return true;
}

}  // namespace Zelto::Sudoku::Testing
