// What starting, restarting and winning a game writes into the root record's statistics.
//
//   CountUnfinishedGame  the free game left without a win is counted as lost
//   BeginNewGame         the bookkeeping of a new game, which comes before its deal
//   DealNewGame          resets the record of a difficulty to the dealt puzzle
//   StartNewGame         both, for a puzzle dealt beforehand
//   RestartGame          bookkeeping and reset to play the same puzzle again
//   RecordWin            a solved game into the statistics of the last difficulty
//
// The starts work on GameData::Instance() and choose PlayData::Instance() as the play screen does.
// Continuing a saved game writes nothing: construct the rules on PlayData::Instance() directly.
#pragma once

#include <cstdint>

#include "puzzle/grid.hpp"
#include "records/play/play_data.hpp"

namespace Zelto::Sudoku {

struct GameData;

struct StartReport {
    bool counted_unfinished = false;  // the previous free game was counted as lost
    std::int32_t play_count = 0;      // GameData::PlayCount after this start (for analytics)
};

// When the game opened last was not a daily challenge and the free game is neither won nor
// empty (Showing), it ends as lost: AddFailed and the memory of unfinished games. A daily
// challenge is never counted as lost. True when it counted.
bool CountUnfinishedGame();

// The start of a new game of `difficulty`: counts the play, the previous game and the start.
// It comes before the deal, because a previous game counted as lost can make this deal easier.
StartReport BeginNewGame(SudoDifficulty difficulty);

// Chooses the record of `difficulty` (the day's record for Challenge), resets it and stores the
// dealt `puzzle` (0 for the cells to fill) and `answer`. The record is left Showing until the
// board is built; then PlayRules::ChangeGameState(Playing).
void DealNewGame(SudoDifficulty difficulty, const Grid& puzzle, const Grid& answer);

// BeginNewGame, then DealNewGame.
StartReport StartNewGame(SudoDifficulty difficulty, const Grid& puzzle, const Grid& answer);

// Deals PlayData::Instance() again: same puzzle and answer, everything else reset; counts the
// play, the previous attempt (free play) and a new start of the last difficulty.
StartReport RestartGame();

// The win of `play` under `game`'s last_difficulty: clears its memory of unfinished games and
// adds the win (score, time, mistakes). Daily challenges count under Challenge.
void RecordWin(GameData& game, const PlayData& play);

}  // namespace Zelto::Sudoku
