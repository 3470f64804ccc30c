// The 9:16 letterbox: full height with bars left and right, or full width with bars above and below.
#include "platform/frame/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace zs::platform::frame {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight, int windowWidth, int windowHeight)
{
    Letterbox box;
    box.outputWidth = std::max(outputWidth, 0);
    box.outputHeight = std::max(outputHeight, 0);
    box.pixelsPerPointX = windowWidth > 0 ? static_cast<float>(box.outputWidth) / static_cast<float>(windowWidth)
                                          : 1.0F;
    box.pixelsPerPointY = windowHeight > 0 ? static_cast<float>(box.outputHeight) / static_cast<float>(windowHeight)
                                           : 1.0F;
    // Compare w/h with 9/16 in integers, so that an exact 9:16 output gets no bar at all.
    if (box.outputWidth * kAspectHeight > box.outputHeight * kAspectWidth) {
        const int w = static_cast<int>(
            std::lround(static_cast<double>(box.outputHeight) * kAspectWidth / kAspectHeight));
        box.area = {(box.outputWidth - w) / 2, 0, w, box.outputHeight};
    } else {
        const int h = static_cast<int>(
            std::lround(static_cast<double>(box.outputWidth) * kAspectHeight / kAspectWidth));
        box.area = {0, (box.outputHeight - h) / 2, box.outputWidth, h};
    }
    return box;
}

Vec2 Letterbox::FromWindowPoint(float x, float y) const
{
    return {x * pixelsPerPointX - static_cast<float>(area.x), y * pixelsPerPointY - static_cast<float>(area.y)};
}

Vec2 Letterbox::FromNormalized(float nx, float ny) const
{
    return {nx * static_cast<float>(outputWidth) - static_cast<float>(area.x),
            ny * static_cast<float>(outputHeight) - static_cast<float>(area.y)};
}

}  // namespace zs::platform::frame
