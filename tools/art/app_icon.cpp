// AppIcon: a rounded tile with a soft gradient; on it a 3 x 3 board of cells, two of them written in.
#include "tools/art/app_icon.hpp"

#include "tools/art/shapes.hpp"

namespace zs::art {

Canvas AppIcon(int size)
{
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    // The tile leaves a small margin, as icon themes expect, and has the game's round corners.
    const float m = s * 0.06f;
    const float tile = s - 2 * m;
    c.Fill(RoundedBox(m, m, tile, tile, tile * 0.22f), Linear(0, m, Hex("#4A74CF"), 0, s - m, Hex("#2A4C97")));
    // The board: a white card with nine cells in three rows.
    const float board = tile * 0.64f;
    const float b0 = (s - board) / 2;
    c.Fill(RoundedBox(b0, b0, board, board, board * 0.12f), Solid(Hex("#FFFFFF")));
    const float gap = board * 0.05f;
    const float cell = (board - 4 * gap) / 3;
    const Color empty = Hex("#DCE6FA");
    const Color written = Hex("#3259AF");
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 3; ++col) {
            const float x = b0 + gap + static_cast<float>(col) * (cell + gap);
            const float y = b0 + gap + static_cast<float>(r) * (cell + gap);
            const bool filled = (r == 0 && col == 0) || (r == 1 && col == 1) || (r == 2 && col == 2);
            c.Fill(RoundedBox(x, y, cell, cell, cell * 0.22f), Solid(filled ? written : empty));
        }
    }
    return c;
}

}  // namespace zs::art
