// The board's colours: cell backgrounds by state, number inks, the wrong-entry red and the
// emphasised note, each from the palette of the player's theme.
//
//   StateColor        - the background slot of a SingleSudoState
//   InkColor          - a given's, an entry's or a wrong entry's number colour
//   ErrorColor        - the wrong-entry red of the present theme
//   ClashColor        - the background of a number a wrong entry clashes with: a pale wash of that red
//   NoteEmphasisColor - the colour of the note equal to the highlighted number
#pragma once

#include "platform/render/draw_types.hpp"
#include "rules/board_highlights.hpp"

namespace Zelto::Sudoku {

zs::platform::Color StateColor(SingleSudoState state);
zs::platform::Color InkColor(NumberInk ink);
zs::platform::Color ErrorColor();
zs::platform::Color ClashColor();
zs::platform::Color NoteEmphasisColor();

}  // namespace Zelto::Sudoku
