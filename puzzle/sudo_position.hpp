// One cell of the solver in list form: its value and the values still possible.
#pragma once

#include <cstdint>
#include <vector>

namespace Zelto::Sudoku {

struct SudoPosition {
    std::int32_t x = 0;                    // row
    std::int32_t y = 0;                    // column
    std::vector<std::int32_t> candidates;  // ascending at creation
    std::int32_t number = 0;               // 0 (or negative) while unsolved

    // An unsolved cell (current_number <= 0) starts with the candidates 1..degree, a solved one with none.
    SudoPosition(std::int32_t row, std::int32_t col, std::int32_t current_number, std::int32_t degree)
        : x(row), y(col), number(current_number)
    {
        if (current_number <= 0) {
            for (std::int32_t v = 1; v <= degree; ++v) candidates.push_back(v);
        }
    }

    bool OnlyOne() const { return candidates.size() == 1; }
};

}  // namespace Zelto::Sudoku
