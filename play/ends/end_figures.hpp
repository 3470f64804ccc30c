// What the success screen and the pause dialog show, worked out from the records alone.
//
//   SuccessFigures / SuccessFiguresOf - the panel (free play or daily challenge) and its four texts
//   PauseFigures / PauseFiguresOf     - the difficulty key and the time and mistakes rows (none: hidden)
//   PauseTip / PauseTipOf / kPauseTipCount - the five tips: picture, title key and text key
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zelto::Sudoku {

struct PlayData;
struct SetData;
struct StatisticsData;

struct SuccessFigures {
    bool challenge = false;  // the daily-challenge panel: no score at all
    std::string score;       // empty for a daily challenge
    std::string best_score;  // empty for a daily challenge
    std::string time;
    std::string best_time;
};

// Reads the statistics entry of the game's difficulty (creating it when missing), which by now
// holds this win, so the best values include this game.
SuccessFigures SuccessFiguresOf(const PlayData& play, StatisticsData& statistics);

struct PauseFigures {
    std::string_view difficulty_key;      // a daily challenge is named as Easy
    std::optional<std::string> time;      // "12:05"; none when the clock is not shown
    std::optional<std::string> mistakes;  // "2/3"; none when the mistake limit is off
};

PauseFigures PauseFiguresOf(const PlayData& play, const SetData& settings);

inline constexpr int kPauseTipCount = 5;

struct PauseTip {
    std::string_view picture;    // empty: the picture is hidden
    std::string_view title_key;  // empty: the title is hidden
    std::string text_key;        // "Resume_tip<n>"
};

// Tips 1..5; a number outside is taken as the nearest one.
PauseTip PauseTipOf(int tip);

}  // namespace Zelto::Sudoku
