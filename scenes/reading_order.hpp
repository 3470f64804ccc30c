// Reading order of rectangles on a screen: rows from the top, and left to right inside a row.
//
//   ReadingRows(rects)   - the rows, top first, each a list of indices into `rects` from the left
//
// A rectangle joins a row when its vertical centre lies within the height of the row's first
// (highest) rectangle, so a row of buttons of mixed heights, or slightly out of line, stays one row.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/draw_types.hpp"

namespace GameFrame::UIs {

std::vector<std::vector<std::size_t>> ReadingRows(const std::vector<zs::platform::RectF>& rects);

}  // namespace GameFrame::UIs
