// Signed-distance coverage of rounded rectangles and ellipses.
#include "platform/render/coverage_mask.hpp"

#include <algorithm>
#include <cmath>

namespace zs::platform::render {
namespace {

std::uint8_t CoverageFromDistance(float distance)
{
    const float c = std::clamp(0.5F - distance, 0.0F, 1.0F);
    return static_cast<std::uint8_t>(std::lround(c * 255.0F));
}

template <typename DistanceFn>
CoverageMask Rasterise(int width, int height, DistanceFn distance)
{
    CoverageMask mask;
    mask.width = std::max(width, 0);
    mask.height = std::max(height, 0);
    mask.alpha.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
    const float cx = static_cast<float>(mask.width) * 0.5F;
    const float cy = static_cast<float>(mask.height) * 0.5F;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const float px = static_cast<float>(x) + 0.5F - cx;
            const float py = static_cast<float>(y) + 0.5F - cy;
            mask.alpha[static_cast<std::size_t>(y * mask.width + x)] = CoverageFromDistance(distance(px, py));
        }
    }
    return mask;
}

} // namespace

CoverageMask RoundedRectCoverage(int width, int height, float radius)
{
    const float hw = static_cast<float>(std::max(width, 0)) * 0.5F;
    const float hh = static_cast<float>(std::max(height, 0)) * 0.5F;
    const float r = std::clamp(radius, 0.0F, std::min(hw, hh));
    return Rasterise(width, height, [=](float px, float py) {
        const float qx = std::abs(px) - (hw - r);
        const float qy = std::abs(py) - (hh - r);
        const float outside = std::hypot(std::max(qx, 0.0F), std::max(qy, 0.0F));
        const float inside = std::min(std::max(qx, qy), 0.0F);
        return outside + inside - r;
    });
}

CoverageMask EllipseCoverage(int width, int height)
{
    const float a = std::max(static_cast<float>(width) * 0.5F, 0.5F);
    const float b = std::max(static_cast<float>(height) * 0.5F, 0.5F);
    return Rasterise(width, height, [=](float px, float py) {
        // First-order distance to the ellipse: the implicit function over its gradient length.
        const float f = (px * px) / (a * a) + (py * py) / (b * b) - 1.0F;
        const float gx = 2.0F * px / (a * a);
        const float gy = 2.0F * py / (b * b);
        const float g = std::hypot(gx, gy);
        if (g < 1e-6F) {
            return -std::min(a, b);
        }
        return f / g;
    });
}

} // namespace zs::platform::render
