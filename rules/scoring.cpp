// Points, the clock, the mistake limit and the solved test.
#include "rules/scoring.hpp"

#include <algorithm>
#include <cmath>

#include "puzzle/sudoku_helper.hpp"
#include "records/format/saturating.hpp"

namespace Zelto::Sudoku {
namespace {

constexpr float kBonusSeconds = 300.0f;
constexpr std::int32_t kBonusFactor = 2;

// Every listed cell shows a number and none of them is a wrong entry.
bool UnitComplete(const PlayData& play, const Board& board, const std::vector<CellPos>& cells)
{
    return std::all_of(cells.begin(), cells.end(), [&](CellPos pos) {
        const Sudo& cell = board.At(pos);
        return cell.number != 0 && !play.ErrorHasSudo(cell);
    });
}

}  // namespace

// Returns the change after clamping: with a score of 5, adding -10 leaves 0 and returns -5. The
// old score is widened to 64 bits before it is negated, so the negation cannot overflow.
std::int32_t ShowScore(PlayData& play, std::int32_t add_score)
{
    const std::int32_t before = play.score;
    play.score = std::max(0, SaturatingAdd(play.score, add_score));
    return SaturatingAdd(play.score, -std::int64_t{before});
}

// Sums the changes really made, not the nominal points. Taking back an entry with one complete
// unit from a score of 100 removes 10, then only the remaining 90 of the 150, and returns -100.
std::int32_t JudgeScore(PlayData& play, const Board& board, CellPos pos, bool add)
{
    const std::int32_t sign = add ? 1 : -1;
    std::int64_t change = ShowScore(play, sign * SudokuHelper::GridScore);
    for (const auto& unit : {board.GetRowSudo(pos), board.GetColSudo(pos), board.GetBlockSudo(pos)}) {
        if (UnitComplete(play, board, unit)) change += ShowScore(play, sign * SudokuHelper::BlockScore);
    }
    return SaturatingAdd(0, change);
}

// At 125.7 seconds the bonus is 2 x (300 - 125) = 350. A negative time counts as 0, so the bonus
// never exceeds 600.
std::int32_t TimeBonus(float trick)
{
    if (!(trick < kBonusSeconds)) return 0;  // also a time that is not a number
    const auto seconds = static_cast<std::int32_t>(std::max(trick, 0.0f));
    return kBonusFactor * (static_cast<std::int32_t>(kBonusSeconds) - seconds);
}

bool AdvanceClock(PlayData& play, float frame_seconds)
{
    if (play.gameState != GameState::Playing) return false;
    // Written as a negation so that NaN is caught too; once added, it would stay in trick.
    if (!(frame_seconds > 0.0f)) return true;
    play.trick += frame_seconds;
    return true;
}

bool MistakeLimitReached(const PlayData& play, bool current_show_error)
{
    return current_show_error && play.CountedMistakes() >= kMistakeLimit;
}

bool Success(const PlayData& play, const Board& board)
{
    if (!board.SudoFull()) return false;
    for (const CellPos pos : board.LayoutOrder()) {
        if (board.At(pos).number != play.GetRightSudoNumber(pos.row, pos.col)) return false;
    }
    return true;
}

}  // namespace Zelto::Sudoku
