// Board preparation for a new game and complete-grid generation, with the difficulty table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle/grid.hpp"
#include "puzzle/random_source.hpp"
#include "puzzle/sudo_data.hpp"
#include "puzzle/sudoku_helper.hpp"

namespace Zelto::Sudoku {

// What the helper needs from the layers above it.
struct SudokuDataSources {
    // The text of a puzzle-set asset ("NineSudokuData.json", "SixSudokuData.json"); none when missing.
    std::function<std::optional<std::string>(std::string_view name)> read_text_asset;
    // Whether the player's statistics ask for the easier variant of a difficulty; empty means never.
    std::function<bool(SudoDifficulty difficulty)> reduce_difficulty;
};

// Why no board could be prepared.
enum class BoardResult {
    Ready,       // both grids are filled
    MissingSet,  // the set asset could not be read
    EmptySet,    // the set holds no usable puzzle of the board's size
    BrokenAnswer,  // the drawn puzzle's answer is not a finished board: the set is damaged
};

class SudokuDataHelper {
public:
    // Every random draw comes from `random`, which the caller owns and may seed.
    SudokuDataHelper(RandomSource& random, SudokuDataSources sources);

    // Fills the geometry and targets of `difficulty` from the difficulty table.
    void ChangeDiffToInfo(SudoDifficulty difficulty);
    const SudoInfo& Info() const { return sudo_info_; }

    // Prepares a board: reads and parses the difficulty's set, draws one puzzle and reveals
    // answers down to the difficulty's hole count. Both grids are side x side.
    BoardResult GetSudokuData(SudoDifficulty difficulty, Grid& resource_table, Grid& right_table);

    // A complete valid grid of the difficulty's geometry.
    void Creat(SudoDifficulty difficulty, Grid& right_table);

    // A puzzle built afresh, the way the sets are built, with one solution and the difficulty's
    // geometry and hole count: the deal when the set cannot give one. False, touching nothing,
    // only when kBuildTries builds all fail.
    bool BuildSudokuData(SudoDifficulty difficulty, Grid& resource_table, Grid& right_table);
    static constexpr int kBuildTries = 1000;

    // The set parsed by the last GetSudokuData.
    const SudokuData& Instance() const { return instance_; }

private:
    RandomSource& random_;
    SudokuDataSources sources_;
    SudoInfo sudo_info_;
    SudokuData instance_;
};

}  // namespace Zelto::Sudoku
