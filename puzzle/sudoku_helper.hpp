// The game's shared constants and the helpers that need no view: time text, difficulty names and table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "puzzle/grid.hpp"
#include "puzzle/sudo.hpp"

namespace Zelto::Sudoku {

// The geometry and targets of one difficulty.
struct SudoInfo {
    std::int32_t number = 9;       // board side (6 or 9)
    std::int32_t row = 3;          // rows per block
    std::int32_t col = 3;          // columns per block
    std::int32_t block_holes = 7;  // most empty cells the builder digs into one block
    std::int32_t holes = 0;        // empty cells of a prepared board

    BoardShape Shape() const { return {number, row, col}; }
    friend bool operator==(const SudoInfo&, const SudoInfo&) = default;
};

struct SudokuHelper {
    static constexpr std::int32_t BlockScore = 150;
    static constexpr std::int32_t SuccessScore = 1000;
    static constexpr std::int32_t GridScore = 10;
    static constexpr std::string_view ResourceTableKey = "ResourceTable";
    static constexpr std::string_view RightTableKey = "RightTable";
    static constexpr std::string_view ModeKey = "Mode";
    static constexpr std::string_view SixMode = "Sixth";
    static constexpr std::string_view NineMode = "Nine";

    // Whole minutes and seconds, both at least two digits ("01:15"); minutes are not capped.
    static std::string ConvertTime(float seconds);

    // The localization key of a difficulty's name; values outside the table use "DailyChallenge".
    static std::string_view GetDifficultyKey(SudoDifficulty difficulty);

    // The localized name: the caller's lookup applied to GetDifficultyKey.
    static std::string GetDifficultyString(SudoDifficulty difficulty,
                                           const std::function<std::string(std::string_view)>& get_string);
};

// The board side of a difficulty: 6 for Infant, 9 for every other value.
constexpr int SideOf(SudoDifficulty difficulty) { return difficulty == SudoDifficulty::Infant ? 6 : 9; }

// The difficulty table; `reduced` is the easier variant for a player who keeps leaving games.
SudoInfo DifficultyInfo(SudoDifficulty difficulty, bool reduced);

// The asset name of the puzzle set a difficulty is prepared from: each 9 x 9 level has the set
// graded for its band (the daily challenge Normal's, values outside the table Easy's).
std::string_view SetAssetName(SudoDifficulty difficulty);

}  // namespace Zelto::Sudoku
