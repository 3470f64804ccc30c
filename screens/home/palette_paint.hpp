// Painting a template's decorations from the palette: a table of child paths and colour slots.
//
//   PaintSlot  - one entry: the child path and the palette slot of its image or text
//   PaintAll   - paints every entry found under an element (missing paths are skipped)
#pragma once

#include <span>
#include <string_view>

#include "gameui/part_point.hpp"
#include "platform/view/element.hpp"

namespace Zelto::Sudoku {

struct PaintSlot {
    std::string_view path;
    PartPoint point;
};

void PaintAll(const zs::platform::Element& from, std::span<const PaintSlot> slots);

}  // namespace Zelto::Sudoku
