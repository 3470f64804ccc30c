// Board art: small Sudoku boards for the rules pages, drawn in a theme's colours.
#pragma once

#include <array>
#include <functional>

#include "tools/art/canvas.hpp"
#include "tools/art/glyphs.hpp"
#include "tools/art/palette.hpp"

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
    bool wrong = false;        // a mistake: drawn in the error colour and underlined
    bool faded = false;        // out of focus: the number is drawn pale
    bool highlighted = false;  // part of the row, column or block being explained
    bool selected = false;     // the selected cell
};

// A given number, and a number the player wrote.
inline CellLook Given(int n) { return {n, false, false, false, false, false}; }
inline CellLook Entry(int n) { return {n, true, false, false, false, false}; }

struct BoardFrame {
    float x, y, cell;  // top-left corner and cell size in pixels
};

// Draws a board card of `rows` × `cols` cells (a block line after every third) with the looks
// given per cell.
void DrawBoard(Canvas& c, Glyphs& digits, const Palette& p, BoardFrame f,
               const std::function<CellLook(int row, int col)>& look, int rows = 9, int cols = 9);

// Draws a card's soft drop shadow under a rounded box.
void DrawShadow(Canvas& c, const Palette& p, float x, float y, float w, float h, float radius);

}  // namespace zs::art
