// The first start and the first game given up are told apart by the play count after the start.
#include "play/screen/new_game_funnel.hpp"

#include "services/analytics/analy_helper.hpp"

namespace Zelto::Sudoku {

StartReport BeginReportedGame(SudoDifficulty difficulty)
{
    GameFrame::Common::AnalyHelper::Instance().GameMode(difficulty);
    return BeginNewGame(difficulty);
}

void ReportDealtGame(const StartReport& started)
{
    auto& analytics = GameFrame::Common::AnalyHelper::Instance();
    if (started.play_count == 1) {
        analytics.StartPlay();
    }
    if (started.counted_unfinished && started.play_count == 2) {
        analytics.Level_1_Fail();
    }
}

void StartReportedGame(SudoDifficulty difficulty, const Grid& puzzle, const Grid& answer)
{
    const StartReport started = BeginReportedGame(difficulty);
    DealNewGame(difficulty, puzzle, answer);
    ReportDealtGame(started);
}

}  // namespace Zelto::Sudoku
