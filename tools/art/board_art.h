// Board art: small Sudoku boards for the rules pages, drawn in a theme's colours.
#pragma once

#include <array>
#include <functional>

#include "tools/art/canvas.h"
#include "tools/art/glyphs.h"
#include "tools/art/palette.h"

namespace zs::art {

using Grid = std::array<std::array<int, 9>, 9>;

// A complete, valid grid of our own making (a shuffled base pattern).
const Grid& SolvedGrid();
// Whether every row, column and block of `g` holds 1..9 once.
bool IsValidSolution(const Grid& g);

// How one cell is drawn.
struct CellLook {
  int number = 0;            // 0: empty
  bool entry = false;        // written by the player (accent colour) rather than given
  bool faded = false;        // out of focus: the number is drawn pale
  bool highlighted = false;  // part of the row, column or block being explained
  bool selected = false;     // the selected cell
};

struct BoardFrame {
  float x, y, cell;  // top-left corner and cell size in pixels
};

// Draws a 9×9 board card with the looks given per cell.
void DrawBoard(Canvas& c, Glyphs& digits, const Palette& p, BoardFrame f,
               const std::function<CellLook(int row, int col)>& look);

}  // namespace zs::art
