// The counters of one difficulty.
#include "records/difficulty_statisc.hpp"

#include <algorithm>

#include "records/format/saturating.hpp"
#include "records/play/play_data.hpp"

namespace Zelto::Sudoku {

// Keeps the running counters of one difficulty and derives averages and rates from them. An ended
// game goes through either AddFailed or AddWin, and both raise the total and weekly play counts
// together. Counters stop at their limit instead of wrapping.
void DifficultyStatisc::AddStart() { start_count = SaturatingAdd(start_count, 1); }

void DifficultyStatisc::AddFailed()
{
    play_count = SaturatingAdd(play_count, 1);
    week_play_count = SaturatingAdd(week_play_count, 1);
    win_streak = 0;
}

void DifficultyStatisc::AddWin(const PlayData& playData)
{
    for (std::int32_t* counter : {&play_count, &win_count, &week_play_count, &week_win_count}) {
        *counter = SaturatingAdd(*counter, 1);
    }
    win_streak = SaturatingAdd(win_streak, 1);
    // Must follow the increment, so that the win just added counts towards the best streak.
    best_win_streak = std::max(best_win_streak, win_streak);
    best_score = std::max(best_score, playData.score);
    total_score = SaturatingAdd(total_score, playData.score);
    // Zero means no time yet, so a plain minimum would stay at 0. Wins of 90 and then 75 seconds
    // give 90, then 75.
    best_time = best_time == 0 ? playData.trick : std::min(best_time, playData.trick);
    total_time += playData.trick;
    if (playData.real_error_number <= 0) no_error_count = SaturatingAdd(no_error_count, 1);
}

void DifficultyStatisc::ResetWeekData()
{
    week_play_count = 0;
    week_win_count = 0;
}

std::int32_t DifficultyStatisc::ScoreAverage() const
{
    if (win_count == 0) return 0;
    // Integer division drops the fraction: 1000 points over 3 wins give 333.
    return SaturatingAdd(0, std::int64_t{total_score} / win_count);
}

float DifficultyStatisc::WinRate() const
{
    return play_count == 0 ? 0.0f : static_cast<float>(win_count) / static_cast<float>(play_count);
}

float DifficultyStatisc::WeekRate() const
{
    return week_play_count == 0 ? 0.0f : static_cast<float>(week_win_count) / static_cast<float>(week_play_count);
}

float DifficultyStatisc::TimeAverage() const
{
    return win_count == 0 ? 0.0f : total_time / static_cast<float>(win_count);
}

}  // namespace Zelto::Sudoku
