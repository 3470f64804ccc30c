#include "tools/art/board_art.h"

#include <string>

#include "tools/art/shapes.h"

namespace zs::art {

namespace {

Grid MakeSolved() {
  // A base pattern that is valid by construction, then shuffled by moves that keep it valid:
  // digits relabelled, rows swapped inside bands and columns inside stacks, bands reordered.
  static constexpr int kDigits[9] = {4, 7, 1, 9, 3, 6, 8, 2, 5};
  static constexpr int kRows[9] = {1, 0, 2, 5, 3, 4, 7, 8, 6};
  static constexpr int kCols[9] = {2, 0, 1, 4, 5, 3, 8, 6, 7};
  static constexpr int kBands[3] = {1, 2, 0};
  Grid g{};
  for (int r = 0; r < 9; ++r) {
    const int src_r = kBands[kRows[r] / 3] * 3 + kRows[r] % 3;
    for (int c = 0; c < 9; ++c) {
      const int src_c = kCols[c];
      g[r][c] = kDigits[(3 * (src_r % 3) + src_r / 3 + src_c) % 9];
    }
  }
  return g;
}

}  // namespace

const Grid& SolvedGrid() {
  static const Grid kGrid = MakeSolved();
  return kGrid;
}

bool IsValidSolution(const Grid& g) {
  for (int i = 0; i < 9; ++i) {
    int row = 0, col = 0, block = 0;
    for (int j = 0; j < 9; ++j) {
      row |= 1 << g[i][j];
      col |= 1 << g[j][i];
      block |= 1 << g[(i / 3) * 3 + j / 3][(i % 3) * 3 + j % 3];
    }
    if (row != 0x3FE || col != 0x3FE || block != 0x3FE) return false;
  }
  return true;
}

void DrawBoard(Canvas& c, Glyphs& digits, const Palette& p, BoardFrame f,
               const std::function<CellLook(int row, int col)>& look) {
  const float side = f.cell * 9, radius = f.cell * 0.22f;
  const Distance card = RoundedBox(f.x, f.y, side, side, radius);
  // A soft shadow lifts the card off the page.
  for (int i = 0; i < 6; ++i) {
    const float grow = 4.0f + 4.0f * float(i);
    c.Fill(RoundedBox(f.x - grow / 2, f.y - grow / 2 + 8, side + grow, side + grow, radius + grow / 2),
           Solid(p.ink.WithAlpha(0.012f)), Around(f.x, f.y, side, side, 40));
  }
  c.Fill(card, Solid(p.card), Around(f.x, f.y, side, side));

  for (int r = 0; r < 9; ++r) {
    for (int col = 0; col < 9; ++col) {
      const CellLook l = look(r, col);
      const float x = f.x + f.cell * float(col), y = f.y + f.cell * float(r);
      const Distance cell = Intersect(RoundedBox(x, y, f.cell, f.cell, 0), card);
      if (l.highlighted || l.selected)
        c.Fill(cell, Solid(l.selected ? p.select : p.area), Around(x, y, f.cell, f.cell));
      if (l.number == 0) continue;
      Color ink = l.entry ? p.entry : p.ink;
      if (l.faded) ink = Mix(p.card, ink, 0.38f);
      digits.Draw(c, std::to_string(l.number), x + f.cell / 2, y + f.cell / 2, int(f.cell * 0.56f), ink);
    }
  }

  const Distance inside = Offset(card, -1);
  for (int i = 1; i < 9; ++i) {
    const bool thick = i % 3 == 0;
    const float w = thick ? f.cell * 0.05f : f.cell * 0.02f, at = f.cell * float(i);
    const Color color = thick ? Mix(p.card, p.ink, 0.85f) : p.line;
    c.Fill(Intersect(RoundedBox(f.x + at - w / 2, f.y, w, side, 0), inside), Solid(color), Around(f.x + at, f.y, w, side));
    c.Fill(Intersect(RoundedBox(f.x, f.y + at - w / 2, side, w, 0), inside), Solid(color), Around(f.x, f.y + at, side, w));
  }
  const float frame = f.cell * 0.05f;
  c.Fill(Subtract(card, Offset(card, -frame)), Solid(Mix(p.card, p.ink, 0.85f)), Around(f.x, f.y, side, side));
}

}  // namespace zs::art
