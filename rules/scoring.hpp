// Points, the clock, the mistake limit and the solved test of a game.
//
//   ShowScore           adds to the score, never below 0
//   JudgeScore          points of an entry into a cell: 10, and 150 per row, column and block it completes
//   TimeBonus           the win's time bonus: 2 points per whole second under 300
//   AdvanceClock        counts one frame of play time
//   MistakeLimitReached the game fails with the limit on and three counted mistakes
//   Success             the board is full and shows the answer everywhere
#pragma once

#include <cstdint>

#include "records/play/play_data.hpp"
#include "rules/board.hpp"

namespace Zelto::Sudoku {

// The limit: three mistakes that were not forgiven.
inline constexpr std::int32_t kMistakeLimit = 3;

// score := max(0, score + add_score); the change actually made.
std::int32_t ShowScore(PlayData& play, std::int32_t add_score);

// The adjustment of an entry into `pos` (gain when `add`, else take back): 10 points, and 150
// for each of its row, column and block whose other cells all show numbers without an error
// record. The cell itself is not examined. The change actually made.
std::int32_t JudgeScore(PlayData& play, const Board& board, CellPos pos, bool add);

// 2 x max(300 - t, 0) with t the whole seconds of `trick` (toward zero): 2 at 299.9 s, 0 at 300.9 s.
std::int32_t TimeBonus(float trick);

// Adds one frame's seconds to the play time while the game is Playing; true when it counted.
// The frame is counted whole: the frame loop already decides how much of a stall or of a
// hidden window a frame may hold, and an idle frame rightly holds up to a second of play.
bool AdvanceClock(PlayData& play, float frame_seconds);

// With the limit on for this game and made minus forgiven mistakes at 3 or more.
bool MistakeLimitReached(const PlayData& play, bool current_show_error);

// Every cell shows a number and it is the answer's.
bool Success(const PlayData& play, const Board& board);

}  // namespace Zelto::Sudoku
