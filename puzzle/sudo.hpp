// The cell record of a stored game and the difficulty enumeration shared by the model.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Zelto::Sudoku {

// The numbers are stored in the player's records: they are a contract, not an index.
enum class SudoDifficulty : std::int32_t {
    Infant = 20,
    Easy = 45,
    Challenge = 46,
    Normal = 51,
    Hard = 56,
    Special = 58,
};

// One cell as the play state stores it; notes keep the order in which they were added.
struct Sudo {
    std::int32_t row = 0;
    std::int32_t col = 0;
    std::int32_t number = 0;
    std::vector<std::int32_t> note_numbers;

    Sudo() = default;
    Sudo(std::int32_t current_row, std::int32_t current_col, std::int32_t current_number)
        : row(current_row), col(current_col), number(current_number)
    {}
    Sudo(std::int32_t current_row, std::int32_t current_col, std::int32_t current_number,
         std::vector<std::int32_t> numbers)
        : row(current_row), col(current_col), number(current_number), note_numbers(std::move(numbers))
    {}

    void AddNote(std::int32_t note_number) { note_numbers.push_back(note_number); }

    friend bool operator==(const Sudo&, const Sudo&) = default;
};

}  // namespace Zelto::Sudoku
