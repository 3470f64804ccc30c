// Palette: the colours of the three themes that the generated pictures are drawn in.
#pragma once

#include "tools/art/canvas.hpp"

namespace zs::art {

enum class Theme { Normal = 0, Yellow = 1, Night = 2 };

struct Palette {
    Color back;       // screen background
    Color back_deep;  // the far end of a background gradient
    Color card;       // a board or card on the background
    Color ink;        // given numbers, strong lines
    Color entry;      // numbers the player writes; the accent
    Color line;       // thin cell lines
    Color frame;      // block lines and the board's frame
    Color area;       // a highlighted row, column or block
    Color select;     // the selected cell
    Color soft;       // faint decoration
    Color error;      // a wrong number
    Color on_accent;  // glyphs drawn on the accent
};

const Palette& PaletteOf(Theme theme);

}  // namespace zs::art
