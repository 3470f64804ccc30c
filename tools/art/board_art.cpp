/*
 * Supplies a solved Sudoku grid and paints boards and their shadows onto a canvas. SolvedGrid
 * builds its grid once through MakeSolved, while IsValidSolution checks any grid without relying
 * on how it was made. DrawBoard works in layers, each painted over the last: shadow, card, cell
 * tints with their numbers, grid lines, frame. The card's rounded shape is kept and reused to clip
 * the tints and lines, so they stay inside its corners.
 */
#include "tools/art/board_art.hpp"

#include <string>

#include "tools/art/shapes.hpp"

namespace zs::art {

namespace {

// Each cell looks up a source row and column in the base pattern, then relabels the digit. For r =
// 0, c = 0: kRows gives 1, kBands turns that into source row 4, kCols gives column 2, the index is
// 3 + 1 + 2 = 6, and the digit is 8.
Grid MakeSolved()
{
    // A base pattern that is valid by construction, then shuffled by moves that keep it valid:
    // digits relabelled, rows swapped inside bands and columns inside stacks, bands reordered.
    static constexpr int kDigits[9] = {4, 7, 1, 9, 3, 6, 8, 2, 5};
    // Each triple here and in kCols must stay a permutation of its own 0–2, 3–5 or 6–8. Moving a
    // value to another triple would break the blocks.
    static constexpr int kRows[9] = {1, 0, 2, 5, 3, 4, 7, 8, 6};
    static constexpr int kCols[9] = {2, 0, 1, 4, 5, 3, 8, 6, 7};
    static constexpr int kBands[3] = {1, 2, 0};
    Grid g{};
    for (int r = 0; r < 9; ++r) {
        const int src_r = kBands[kRows[r] / 3] * 3 + kRows[r] % 3;
        for (int c = 0; c < 9; ++c) {
            const int src_c = kCols[c];
            // Rows within a band shift by three, so a block covers all nine digits; each further
            // band shifts by one, so columns do not repeat.
            g[r][c] = kDigits[(3 * (src_r % 3) + src_r / 3 + src_c) % 9];
        }
    }
    return g;
}

}  // namespace

const Grid& SolvedGrid()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Grid kGrid = MakeSolved();
    return kGrid;
}

// Collects the digits of each row, column and block as bits. 0x3FE has bits 1 to 9 set, and nine
// cells can fill them only without a duplicate; a 0 sets bit 0 and fails. Values must be small and
// not negative, as they are shift counts.
bool IsValidSolution(const Grid& g)
{
    for (int i = 0; i < 9; ++i) {
        int row = 0, col = 0, block = 0;
        for (int j = 0; j < 9; ++j) {
            row |= 1 << g[i][j];
            col |= 1 << g[j][i];
            // Here i picks the block and j the cell in it: i = 4, j = 5 reads g[4][5].
            block |= 1 << g[(i / 3) * 3 + j / 3][(i % 3) * 3 + j % 3];
        }
        if (row != 0x3FE || col != 0x3FE || block != 0x3FE) return false;
    }
    return true;
}

void DrawShadow(Canvas& c, const Palette& p, float x, float y, float w, float h, float radius)
{
    // Six faint boxes, growing by 4 to 24 pixels, overlap to make a soft edge that is darkest near
    // the card. All sit 8 pixels lower, so the largest reaches 20 pixels below the card but 4
    // above it.
    for (int i = 0; i < 6; ++i) {
        const float grow = 4.0f + 4.0f * float(i);
        c.Fill(RoundedBox(x - grow / 2, y - grow / 2 + 8, w + grow, h + grow, radius + grow / 2),
               Solid(p.ink.WithAlpha(0.012f)), Around(x, y, w, h, 40));
    }
}

void DrawBoard(Canvas& c, Glyphs& digits, const Palette& p, BoardFrame f,
               const std::function<CellLook(int row, int col)>& look, int rows, int cols)
{
    const float width = f.cell * float(cols), height = f.cell * float(rows), radius = f.cell * 0.22f;
    const Distance card = RoundedBox(f.x, f.y, width, height, radius);
    DrawShadow(c, p, f.x, f.y, width, height, radius);
    c.Fill(card, Solid(p.card), Around(f.x, f.y, width, height));

    for (int r = 0; r < rows; ++r) {
        for (int col = 0; col < cols; ++col) {
            const CellLook l = look(r, col);
            const float x = f.x + f.cell * float(col), y = f.y + f.cell * float(r);
            // Cells are square, so without the intersection a tinted corner cell would stick out
            // of the card's round corner.
            const Distance cell = Intersect(RoundedBox(x, y, f.cell, f.cell, 0), card);
            if (l.highlighted || l.selected)
                c.Fill(cell, Solid(l.selected ? p.select : p.area), Around(x, y, f.cell, f.cell));
            if (l.number == 0) continue;
            Color ink = l.wrong ? p.error : l.entry ? p.entry : p.ink;
            // Keeps 38% of the ink and takes the rest from the card colour. The mistake bar below
            // is not faded.
            if (l.faded) ink = Mix(p.card, ink, 0.38f);
            digits.Draw(c, std::to_string(l.number), x + f.cell / 2, y + f.cell / 2, int(f.cell * 0.56f), ink);
            // Not by colour alone: a mistake also carries a short bar under its number.
            if (l.wrong)
                c.Fill(Capsule({x + f.cell * 0.36f, y + f.cell * 0.84f}, {x + f.cell * 0.64f, y + f.cell * 0.84f},
                               f.cell * 0.05f),
                       Solid(p.error), Around(x, y, f.cell, f.cell));
        }
    }

    const Distance inside = Offset(card, -1);
    auto line = [&](float x, float y, float w, float h, Color color) {
        c.Fill(Intersect(RoundedBox(x, y, w, h, 0), inside), Solid(color), Around(x, y, w, h));
    };
    const float thin = f.cell * 0.02f, thick = f.cell * 0.05f;
    // Starts at 1 because the frame draws the outer edge. Every third line is thick: with nine
    // columns, those at 3 and 6.
    for (int i = 1; i < cols; ++i) {
        const float w = i % 3 ? thin : thick;
        line(f.x + f.cell * float(i) - w / 2, f.y, w, height, i % 3 ? p.line : p.frame);
    }
    for (int i = 1; i < rows; ++i) {
        const float w = i % 3 ? thin : thick;
        line(f.x, f.y + f.cell * float(i) - w / 2, width, w, i % 3 ? p.line : p.frame);
    }
    // Painted last and lying wholly inside the card's edge, so it covers the ends of the grid
    // lines.
    c.Fill(Subtract(card, Offset(card, -thick)), Solid(p.frame), Around(f.x, f.y, width, height));
}

}  // namespace zs::art
