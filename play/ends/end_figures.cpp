// The figures of the end screens: plain decimal numbers, times as whole minutes and seconds.
#include "play/ends/end_figures.hpp"

#include <algorithm>
#include <array>

#include "puzzle/sudoku_helper.hpp"
#include "records/plain/set_data.hpp"
#include "records/play/play_data.hpp"
#include "records/statistics_data.hpp"

namespace Zelto::Sudoku {

// Turns the state of a game into strings and text keys for the end screens. The three functions
// are independent and keep no state between calls. A figure that does not apply stays at its
// default instead of becoming "0", so the screen can tell a missing figure from a zero.
SuccessFigures SuccessFiguresOf(const PlayData& play, StatisticsData& statistics)
{
    const DifficultyStatisc& entry = statistics.GetStatisc(play.difficulty);
    SuccessFigures figures;
    figures.challenge = play.difficulty == SudoDifficulty::Challenge;
    figures.time = SudokuHelper::ConvertTime(play.trick);
    figures.best_time = SudokuHelper::ConvertTime(entry.best_time);
    if (!figures.challenge) {
        figures.score = std::to_string(play.score);
        figures.best_score = std::to_string(entry.best_score);
    }
    return figures;
}

PauseFigures PauseFiguresOf(const PlayData& play, const SetData& settings)
{
    // Challenge is shown under the key of Easy; other difficulties use their own.
    const SudoDifficulty shown = play.difficulty == SudoDifficulty::Challenge ? SudoDifficulty::Easy : play.difficulty;
    PauseFigures figures{SudokuHelper::GetDifficultyKey(shown), std::nullopt, std::nullopt};
    if (settings.timer) {
        figures.time = SudokuHelper::ConvertTime(play.trick);
    }
    if (settings.current_show_error) {
        // Saved errors are taken off first: 3 errors with 1 saved give "2/3".
        figures.mistakes = std::to_string(play.real_error_number - play.ad_save_error_number) + "/3";
    }
    return figures;
}

PauseTip PauseTipOf(int tip)
{
    struct Shown {
        std::string_view picture;
        std::string_view title_key;
    };
    static constexpr std::array<Shown, kPauseTipCount> kTips{{
        {"Sprites/playscene/btn_chexiao.png", "Undo"},
        {"Sprites/playscene/btn_cachu.png", "Erase"},
        {"Sprites/playscene/btn_biji.png", "Notes"},
        {"Sprites/playscene/btn_tishi.png", "Hint"},
        {"", ""},
    }};
    // Clamping comes before both uses, so the table index stays in range and the key agrees with
    // the picture: tip 0 becomes 1, which reads entry 0 and gives "Resume_tip1".
    const int number = std::clamp(tip, 1, kPauseTipCount);
    const Shown& shown = kTips[static_cast<std::size_t>(number - 1)];
    return {shown.picture, shown.title_key, "Resume_tip" + std::to_string(number)};
}

}  // namespace Zelto::Sudoku
