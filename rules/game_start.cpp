// Start, restart and win bookkeeping.
#include "rules/game_start.hpp"

#include "records/root/game_data.hpp"

namespace Zelto::Sudoku {

bool CountUnfinishedGame()
{
    GameData& game = GameData::Instance();
    const GameState state = game.currentPlayData.gameState;
    if (game.last_difficulty == SudoDifficulty::Challenge || state == GameState::Success ||
        state == GameState::Showing) {
        return false;
    }
    // The loss goes to the difficulty opened last, so last_difficulty must still name the previous
    // game when this runs.
    game.statisticsData.GetStatisc(game.last_difficulty).AddFailed();
    game.statisticsData.AddDifficulty(game.last_difficulty);
    return true;
}

StartReport BeginNewGame(SudoDifficulty difficulty)
{
    GameData& game = GameData::Instance();
    // The play is counted before the report is filled, so play_count includes this start.
    game.AddPlayCount();
    StartReport report{CountUnfinishedGame(), game.PlayCount};
    // The entry is looked up only now because counting the previous game may append to the list,
    // which can move its entries in memory.
    game.statisticsData.GetStatisc(difficulty).AddStart();
    return report;
}

void DealNewGame(SudoDifficulty difficulty, const Grid& puzzle, const Grid& answer)
{
    GameData& game = GameData::Instance();
    // The record must be chosen before Instance() is asked for it, or the reset below would hit
    // the previously chosen one.
    PlayData::SetInstance(difficulty);
    PlayData& play = PlayData::Instance();
    play.RestartOrNewGame(false, game.setData);
    play.difficulty = difficulty;
    play.SetResourceTable(puzzle);
    play.SetRightTable(answer);
    // A remembered cell would otherwise be selected again when a lock ends in the new game.
    play.current_sudo.reset();
}

StartReport StartNewGame(SudoDifficulty difficulty, const Grid& puzzle, const Grid& answer)
{
    const StartReport report = BeginNewGame(difficulty);
    DealNewGame(difficulty, puzzle, answer);
    return report;
}

StartReport RestartGame()
{
    GameData& game = GameData::Instance();
    game.AddPlayCount();
    StartReport report{CountUnfinishedGame(), game.PlayCount};
    // The reset follows the counting, which reads the state of the attempt being given up.
    PlayData::Instance().RestartOrNewGame(true, game.setData);
    game.statisticsData.GetStatisc(game.last_difficulty).AddStart();
    return report;
}

void RecordWin(GameData& game, const PlayData& play)
{
    // All entries of the difficulty go at once, so ReduceDifficulty needs three new unfinished
    // games before it is true again.
    game.statisticsData.RemoveDifficulty(game.last_difficulty);
    game.statisticsData.GetStatisc(game.last_difficulty).AddWin(play);
}

}  // namespace Zelto::Sudoku
