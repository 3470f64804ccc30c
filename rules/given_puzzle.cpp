// The start-up puzzle's one place: a process-wide value, set before the first screen opens.
#include "rules/given_puzzle.hpp"

#include <utility>

namespace Zelto::Sudoku {
namespace {

std::optional<ImportedPuzzle>& Given()
{
    static std::optional<ImportedPuzzle> given;
    return given;
}

}  // namespace

void GiveStartUpPuzzle(std::optional<ImportedPuzzle> puzzle)
{
    Given() = puzzle && puzzle->Ok() ? std::move(puzzle) : std::nullopt;
}

std::optional<ImportedPuzzle> TakeGivenPuzzle() { return std::exchange(Given(), std::nullopt); }

}  // namespace Zelto::Sudoku
