// The set is read and parsed again for every game, so a changed bundle takes effect at once.
#include "puzzle/sudoku_data_helper.hpp"

#include "puzzle/board_preparation.hpp"
#include "puzzle/board_units.hpp"
#include "puzzle/builder_jobs.hpp"
#include "puzzle/daily_seed.hpp"
#include "puzzle/grid_generator.hpp"
#include "puzzle/puzzle_log.hpp"

namespace Zelto::Sudoku {

SudokuDataHelper::SudokuDataHelper(RandomSource& random, SudokuDataSources sources)
    : random_(random), sources_(std::move(sources))
{}

void SudokuDataHelper::ChangeDiffToInfo(SudoDifficulty difficulty)
{
    const bool reduced = sources_.reduce_difficulty && sources_.reduce_difficulty(difficulty);
    sudo_info_ = DifficultyInfo(difficulty, reduced);
}

std::optional<std::string> SudokuDataHelper::ReadSet(SudoDifficulty difficulty)
{
    const std::string_view name = SetAssetName(difficulty);
    std::optional<std::string> text = sources_.read_text_asset ? sources_.read_text_asset(name) : std::nullopt;
    if (!text) {
        PuzzleLog("puzzle set " + std::string(name) + " is missing");
        instance_ = {};
        return std::nullopt;
    }
    instance_ = SudokuData::Init(*text, sudo_info_.number);
    return text;
}

BoardResult SudokuDataHelper::Deal(SudoDifficulty difficulty, RandomSource& random, Grid& resource_table,
                                   Grid& right_table)
{
    const std::string name(SetAssetName(difficulty));
    const SudoData* data = instance_.RandomOne(random);
    // The reader checks each entry's givens against its answer; whether the answer is a board at all
    // is checked for the one puzzle dealt, so a damaged set cannot save an unsolvable game.
    const std::optional<Grid> drawn_answer = data ? data->GetRight(sudo_info_.number) : std::nullopt;
    if (drawn_answer && !IsSolvedGrid(*drawn_answer)) {
        PuzzleLog("puzzle set " + name + " holds an answer that is not a finished board");
        return BoardResult::BrokenAnswer;
    }
    if (!data || !PrepareBoard(*data, sudo_info_, random, resource_table, right_table,
                               DealRulesFor(difficulty, sources_.easier_than), &revealed_to_)) {
        PuzzleLog("puzzle set " + name + " holds no puzzle");
        return BoardResult::EmptySet;
    }
    return BoardResult::Ready;
}

BoardResult SudokuDataHelper::GetSudokuData(SudoDifficulty difficulty, Grid& resource_table, Grid& right_table)
{
    ChangeDiffToInfo(difficulty);
    if (!ReadSet(difficulty)) return BoardResult::MissingSet;
    return Deal(difficulty, random_, resource_table, right_table);
}

BoardResult SudokuDataHelper::GetDailySudokuData(int year, int month, int day, Grid& resource_table, Grid& right_table)
{
    ChangeDiffToInfo(SudoDifficulty::Challenge);
    const std::optional<std::string> text = ReadSet(SudoDifficulty::Challenge);
    if (!text) return BoardResult::MissingSet;
    SeededRandom daily(DailySeed(year, month, day, SetVersion(*text)));
    return Deal(SudoDifficulty::Challenge, daily, resource_table, right_table);
}

bool SudokuDataHelper::BuildSudokuData(SudoDifficulty difficulty, Grid& resource_table, Grid& right_table)
{
    ChangeDiffToInfo(difficulty);
    for (int attempt = 0; attempt < kBuildTries; ++attempt) {
        // A build fails when its digs run out before the set's hole count; the next one starts afresh.
        const std::optional<SudoData> built = sudo_info_.number == 6 ? SixPuzzleJob(random_) : FirstPassJob(random_);
        if (built && PrepareBoard(*built, sudo_info_, random_, resource_table, right_table)) {
            return true;
        }
    }
    return false;
}

void SudokuDataHelper::Creat(SudoDifficulty difficulty, Grid& right_table)
{
    ChangeDiffToInfo(difficulty);
    right_table = CreatGrid(sudo_info_.Shape(), random_);
}

}  // namespace Zelto::Sudoku
