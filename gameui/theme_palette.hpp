// The colour shorthand every screen calls: a palette slot in the current theme, and the board's text sizes.
//
//   GetColor(point)      - the slot's colour in the player's theme, from the ThemeConfig record;
//                          opaque white when the record or the slot is missing
//   PaintBackdrop        - the World's clear colour becomes the theme's background, so that what
//                          shows between screens (a screen sliding in over nothing) is the page
//   BoardTextSizes       - number and note sizes of the board for a font size and a board side
#pragma once

#include "gameui/part_point.hpp"
#include "platform/render/draw_types.hpp"
#include "records/plain/theme_choice.hpp"

namespace Zelto::Sudoku {

zs::platform::Color GetColor(PartPoint point);
void PaintBackdrop();

struct BoardTextSize {
    float number = 0;
    float note = 0;
};

// 9x9: numbers 70 + 10 f, notes 28 + 2 f; 6x6: numbers 90 + 20 f, notes 50 + 10 f; a stored value
// outside Small..Max sizes as Max.
constexpr BoardTextSize BoardTextSizes(FontType font, int side)
{
    const auto f = static_cast<float>(SizeRow(font));
    return side == 6 ? BoardTextSize{90 + 20 * f, 50 + 10 * f} : BoardTextSize{70 + 10 * f, 28 + 2 * f};
}

}  // namespace Zelto::Sudoku
