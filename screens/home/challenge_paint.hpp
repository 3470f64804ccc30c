// The calendar's colours: its cells, the trophy mark and the top-area decoration, from the palette.
//
//   kTrophyTemplate   - the trophy mark a cell includes and the stamp clones
//   PaintDayCell      - a day cell's discs, rings, labels and today's dot
//   PaintTrophy       - the trophy mark (a cell's "Finish" or a stamp)
//   PaintDecoration   - the top area's faint stars
#pragma once

#include <string_view>

#include "platform/view/element.hpp"

namespace Zelto::Sudoku {

inline constexpr std::string_view kTrophyTemplate = "Scenes/Home/ChallengeTrophy.prefab";

void PaintDayCell(const zs::platform::Element& cell);
void PaintTrophy(const zs::platform::Element& trophy);
void PaintDecoration(const zs::platform::Element& decoration);

}  // namespace Zelto::Sudoku
