// The house network's banner: a slim bar at the bottom of the play screen that invites to today's
// daily challenge; a tap does what the home screen's challenge card does. It is not shown over the
// daily challenge itself.
//
//   ShowHouseBanner   - shows (true) or hides the bar of every play screen; shown only on a play
//                       screen alone on the stack
//   OpenTodaysChallenge - leaves the game on screen (its record kept) for today's challenge
//
// Template: "Banner" under the play screen's Root (REButton), with "Icon", "Text" and "Action/Text";
// inactive in the template.
#pragma once

namespace Zelto::Sudoku {

void ShowHouseBanner(bool shown);
void OpenTodaysChallenge();

}  // namespace Zelto::Sudoku
