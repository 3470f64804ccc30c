// Board preparation for a new game and complete-grid generation, with the difficulty table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle/difficulty_band.hpp"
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
    // The grader that keeps each 9 x 9 deal in its level's band (IsEasierThan of
    // puzzle/steps/band_grade.hpp); empty deals without grading, as a bare tool may.
    EasierThanBand easier_than;
};

// Why no board could be prepared.
enum class BoardResult {
    Ready,         // both grids are filled
    MissingSet,    // the set asset could not be read
    EmptySet,      // the set holds no usable puzzle of the board's size
    BrokenAnswer,  // the drawn puzzle's answer is not a finished board: the set is damaged
};

class SudokuDataHelper {
public:
    // Every random draw comes from `random`, which the caller owns and may seed.
    SudokuDataHelper(RandomSource& random, SudokuDataSources sources);

    // Fills the geometry and targets of `difficulty` from the difficulty table.
    void ChangeDiffToInfo(SudoDifficulty difficulty);
    const SudoInfo& Info() const { return sudo_info_; }

    // Prepares a board: reads and parses the difficulty's set, draws one puzzle, moves it (9 x 9)
    // and reveals answers down to the difficulty's hole count, keeping its band. Both grids are
    // side x side.
    BoardResult GetSudokuData(SudoDifficulty difficulty, Grid& resource_table, Grid& right_table);

    // The daily challenge of year-month-day, dealt as GetSudokuData deals Challenge but from a
    // source seeded by the date and the set (DailySeed), not from the injected one: every player
    // with the same set gets the same board on the same day.
    BoardResult GetDailySudokuData(int year, int month, int day, Grid& resource_table, Grid& right_table);

    // A complete valid grid of the difficulty's geometry.
    void Creat(SudoDifficulty difficulty, Grid& right_table);

    // A puzzle built afresh, the way the sets are built, with one solution and the difficulty's
    // geometry and hole count: the deal when the set cannot give one. False, touching nothing,
    // only when kBuildTries builds all fail.
    bool BuildSudokuData(SudoDifficulty difficulty, Grid& resource_table, Grid& right_table);
    static constexpr int kBuildTries = 1000;

    // The empty cells of the last deal before its row and column rule: more than Info().holes
    // when no further reveal kept the deal in its band (or the stored puzzle had fewer holes).
    int RevealedTo() const { return revealed_to_; }

    // The set parsed by the last GetSudokuData.
    const SudokuData& Instance() const { return instance_; }

private:
    // Reads the difficulty's set into instance_; none when the asset is missing.
    std::optional<std::string> ReadSet(SudoDifficulty difficulty);
    BoardResult Deal(SudoDifficulty difficulty, RandomSource& random, Grid& resource_table, Grid& right_table);

    RandomSource& random_;
    SudokuDataSources sources_;
    SudoInfo sudo_info_;
    SudokuData instance_;
    int revealed_to_ = 0;
};

}  // namespace Zelto::Sudoku
