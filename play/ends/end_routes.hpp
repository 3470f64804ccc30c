// The ways out of the end screens into the screens of other families, each opened by its class
// and template as the stack expects.
//
//   OpenHome            - replaces the stack with the home screen (no effects), then OnStart(challenge_success)
//   OpenHomeStatistics  - the same with OnStart(false), then its statistics tab on `difficulty`
//   PopupDifficulty     - pops up the difficulty choice; `chosen` runs when it starts a game
//   OpenRatePrompt      - pops up the rating prompt; false when it could not open
#pragma once

#include <functional>

#include "puzzle/sudo.hpp"

namespace Zelto::Sudoku {

void OpenHome(bool challenge_success);
void OpenHomeStatistics(SudoDifficulty difficulty);
void PopupDifficulty(std::function<void()> chosen);
bool OpenRatePrompt();

}  // namespace Zelto::Sudoku
