// ReadingRows: a sort by top edge, a greedy grouping into rows, a sort by left edge inside each.
#include "scenes/reading_order.hpp"

#include <algorithm>
#include <numeric>

namespace GameFrame::UIs {

namespace zp = zs::platform;

// Sorts indices by top edge, then lets the highest rectangle not yet placed open a row and collect
// the others that fit it. The rectangles stay where they are, and empty input gives no rows.
std::vector<std::vector<std::size_t>> ReadingRows(const std::vector<zp::RectF>& rects)
{
    std::vector<std::size_t> byTop(rects.size());
    std::iota(byTop.begin(), byTop.end(), std::size_t{0});
    std::stable_sort(byTop.begin(), byTop.end(), [&](std::size_t a, std::size_t b) { return rects[a].y < rects[b].y; });

    std::vector<std::vector<std::size_t>> rows;
    std::vector<bool> placed(rects.size(), false);
    for (std::size_t i = 0; i < byTop.size(); ++i) {
        const std::size_t first = byTop[i];
        if (placed[first]) {
            continue;
        }
        const zp::RectF& anchor = rects[first];
        std::vector<std::size_t> row;
        // Starts at i, so the anchor joins its own row through the same test.
        for (std::size_t j = i; j < byTop.size(); ++j) {
            const std::size_t k = byTop[j];
            const float centre = rects[k].Center().y;
            // For an anchor from y 10 to 50, a rectangle at y 30 of height 30 has its centre at 45
            // and joins; one at y 40 has it at 55 and waits for a later row.
            if (!placed[k] && centre >= anchor.y && centre <= anchor.Bottom()) {
                placed[k] = true;
                row.push_back(k);
            }
        }
        std::stable_sort(row.begin(), row.end(), [&](std::size_t a, std::size_t b) { return rects[a].x < rects[b].x; });
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace GameFrame::UIs
