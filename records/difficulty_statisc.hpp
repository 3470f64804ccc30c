// The statistics of one difficulty: games started, ended and won, streaks, times and scores.
#pragma once

#include <cstdint>

#include "puzzle/sudo.hpp"

namespace Zelto::Sudoku {

struct PlayData;

struct DifficultyStatisc {
    SudoDifficulty difficulty{};
    std::int32_t start_count = 0;  // games started (new or restarted)
    std::int32_t play_count = 0;   // games ended: won or left unfinished
    std::int32_t win_count = 0;
    std::int32_t week_play_count = 0;  // games ended this week
    std::int32_t week_win_count = 0;
    float best_time = 0;   // shortest winning time in seconds; 0 when none yet
    float total_time = 0;  // sum of the winning times
    std::int32_t best_score = 0;
    std::int32_t total_score = 0;
    std::int32_t win_streak = 0;  // wins since the last unfinished game
    std::int32_t best_win_streak = 0;
    std::int32_t no_error_count = 0;  // wins without a real mistake

    DifficultyStatisc() = default;
    explicit DifficultyStatisc(SudoDifficulty sudo_difficulty) : difficulty(sudo_difficulty) {}

    void AddStart();
    // A game left unfinished: it ends, and the streak breaks.
    void AddFailed();
    // A won game: reads its score, time (trick) and real mistakes.
    void AddWin(const PlayData& playData);
    void ResetWeekData();

    // total_score / win_count, truncated; 0 without wins.
    std::int32_t ScoreAverage() const;
    // win_count / play_count; 0 when no game ended.
    float WinRate() const;
    // week_win_count / week_play_count; 0 when no game ended this week.
    float WeekRate() const;
    // total_time / win_count in seconds; 0 without wins.
    float TimeAverage() const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit)
    {
        visit("difficulty", self.difficulty);
        visit("start_count", self.start_count);
        visit("play_count", self.play_count);
        visit("win_count", self.win_count);
        visit("week_play_count", self.week_play_count);
        visit("week_win_count", self.week_win_count);
        visit("best_time", self.best_time);
        visit("total_time", self.total_time);
        visit("best_score", self.best_score);
        visit("total_score", self.total_score);
        visit("win_streak", self.win_streak);
        visit("best_win_streak", self.best_win_streak);
        visit("no_error_count", self.no_error_count);
    }

    friend bool operator==(const DifficultyStatisc&, const DifficultyStatisc&) = default;
};

}  // namespace Zelto::Sudoku
