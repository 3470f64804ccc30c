// The ways out of the play screen and its end screens into the screens of other families (home, the
// difficulty choice, the options), each opened by its class and template as the stack expects.
// Declared here and defined with the screens they open, so the play screens never include them.
//
//   OpenHome            - replaces the stack with the home screen (no effects), then OnStart(challenge_success)
//   OpenHomeStatistics  - the same with OnStart(false), then its statistics tab on `difficulty`
//   LeaveGameForHome    - the play screen's own way home (its fade), on the calendar tab when `challenges`
//   PopupDifficulty     - pops up the difficulty choice; `chosen` runs when it starts a game
//   OpenRatePrompt      - pops up the rating prompt; false when it could not open
//   OpenThemeChoice     - pops up the theme screen; false when it could not open
//   OpenSettingsPanel   - opens the small settings panel under `gear` of `root`; false when it could not open
#pragma once

#include <functional>

#include "puzzle/sudo.hpp"

namespace zs::platform {
class Element;
}

namespace Zelto::Sudoku {

void OpenHome(bool challenge_success);
void OpenHomeStatistics(SudoDifficulty difficulty);
void LeaveGameForHome(bool challenges);
void PopupDifficulty(std::function<void()> chosen);
bool OpenRatePrompt();
bool OpenThemeChoice();
bool OpenSettingsPanel(zs::platform::Element& root, zs::platform::Element& gear);

}  // namespace Zelto::Sudoku
