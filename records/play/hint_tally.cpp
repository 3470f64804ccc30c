// The hint tally: one count per difficulty (the daily challenge has its own).
#include "records/play/hint_tally.hpp"

#include <map>

namespace Zelto::Sudoku {
namespace {

std::map<SudoDifficulty, int>& Tally()
{
    static std::map<SudoDifficulty, int> tally;
    return tally;
}

}  // namespace

void CountHintTaken(SudoDifficulty difficulty) { ++Tally()[difficulty]; }

int HintsTaken(SudoDifficulty difficulty)
{
    const auto found = Tally().find(difficulty);
    return found == Tally().end() ? 0 : found->second;
}

void ResetHintsTaken(SudoDifficulty difficulty) { Tally().erase(difficulty); }

}  // namespace Zelto::Sudoku
