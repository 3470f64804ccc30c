// What the board shows after a refresh: each cell's background state, number colour and note emphasis.
//
//   SingleSudoState  a cell's background: Normal 0, Repeat 1, Current 2, Hint 3
//   NumberInk        which colour a cell's number takes: a given's, the player's, or the error red
//   CellLook         the look of one cell
//   BoardHighlights  the looks of every cell, row by row, for the rules' present state
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/move_rules.hpp"

namespace Zelto::Sudoku {

enum class SingleSudoState : std::int32_t { Normal = 0, Repeat = 1, Current = 2, Hint = 3 };

enum class NumberInk { Given, Player, Error };

struct CellLook {
    SingleSudoState state = SingleSudoState::Normal;
    NumberInk ink = NumberInk::Player;
    // The note slot to emphasise, -1 for none; none means the cell keeps its present emphasis
    // (the selected cell's notes are not re-emphasised by a refresh).
    std::optional<int> bold_note;
    // A number that a wrong entry clashes with: drawn apart from a mere equal number, so the
    // player sees which cell the entry collides with.
    bool clash = false;
};

// The refresh after every move, with the settings read now: the selected cell is Current; its
// row, column and block are Hint (show_block) or Repeat where they duplicate its number
// (show_number), unless a number is locked; any other cell is Repeat when it shows the
// highlighted number (the locked one, else the selected cell's; show_all_number). Wrong entries
// are red only while "check" is on. With show_number, every number that a wrong entry clashes with
// in its row, column or block is Repeat too and marked as a clash (the selected cell stays Current).
std::vector<CellLook> BoardHighlights(const PlayRules& rules);

}  // namespace Zelto::Sudoku
