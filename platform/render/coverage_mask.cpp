// Signed-distance coverage of rounded rectangles and ellipses.
#include "platform/render/coverage_mask.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zs::platform::render {
namespace {

// Draws shapes as byte masks by asking, for each pixel centre, how far it lies from the shape's
// edge. Distances are in pixels and negative inside, which lets shapes be combined with plain
// arithmetic: the larger of two distances is their intersection, and a negated distance is the
// outside. The public functions clamp their sizes, build such a distance function and hand it to
// one shared loop, which centres the coordinates and converts each distance to coverage.
std::uint8_t CoverageFromDistance(float distance)
{
    // A centre on the edge gives 0.5, stored as 128; half a pixel inside gives 255 and half a
    // pixel outside gives 0.
    const float c = std::clamp(0.5F - distance, 0.0F, 1.0F);
    return static_cast<std::uint8_t>(std::lround(c * 255.0F));
}

// Calls distance with pixel centres measured from the middle of the mask, y down: a width of 4
// gives px of -1.5, -0.5, 0.5 and 1.5. A zero or negative size yields an empty mask.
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

// Measures from the inner box that holds the corner centres, then subtracts r. With hw = hh = 10
// and r = 4, the point (9.5, 0.5) has qx = 3.5 and qy = -5.5, so the result is 3.5 - 4 = -0.5: the
// outermost pixel of a straight side stays fully covered.
float RoundedRectDistance(float px, float py, float hw, float hh, float r)
{
    const float qx = std::abs(px) - (hw - r);
    const float qy = std::abs(py) - (hh - r);
    const float outside = std::hypot(std::max(qx, 0.0F), std::max(qy, 0.0F));
    const float inside = std::min(std::max(qx, qy), 0.0F);
    return outside + inside - r;
}

// First-order distance to the ellipse: the implicit function over its gradient length.
float EllipseDistance(float px, float py, float a, float b)
{
    const float f = (px * px) / (a * a) + (py * py) / (b * b) - 1.0F;
    const float g = std::hypot(2.0F * px / (a * a), 2.0F * py / (b * b));
    // At the centre the gradient vanishes and the division would fail, so the shorter half axis
    // stands in as the depth.
    return g < 1e-6F ? -std::min(a, b) : f / g;
}

// Distance from p to the ray from the origin in direction theta (radians clockwise from up).
float RayDistance(float px, float py, float theta)
{
    const float dx = std::sin(theta);
    const float dy = -std::cos(theta);
    const float along = px * dx + py * dy;
    // Behind the origin the nearest point of the ray is the origin itself; otherwise the cross
    // product with the unit direction gives the distance.
    return along <= 0.0F ? std::hypot(px, py) : std::abs(px * dy - py * dx);
}

// Signed distance (negative inside) to the part a fill leaves visible, in the shape's frame.
float FillDistance(float px, float py, float hw, float hh, const FillStyle& fill)
{
    const float a = std::clamp(fill.amount, 0.0F, 1.0F);
    switch (fill.method) {
    case FillMethod::Horizontal: {
        // With hw = 50 and amount 0.25 the edge is at -25, so px below -25 shows; origin 1 mirrors
        // this and shows px above 25.
        const float edge = -hw + a * 2.0F * hw;
        return fill.origin == 1 ? -(px - (hw - a * 2.0F * hw)) : px - edge;
    }
    case FillMethod::Vertical: {
        // Origin 0 grows from the bottom (y down on screen).
        return fill.origin == 1 ? py - (-hh + a * 2.0F * hh) : -(py - (hh - a * 2.0F * hh));
    }
    case FillMethod::Radial360: {
        // Full and empty are settled early because both rays then coincide and would leave a soft
        // seam along the start.
        if (a >= 1.0F) {
            return -1e9F;
        }
        if (a <= 0.0F) {
            return 1e9F;
        }
        constexpr float kTau = 2.0F * std::numbers::pi_v<float>;
        // Origin counts quarter turns; the double modulo wraps negative values, so -1 becomes 3.
        const float start = static_cast<float>(((fill.origin % 4) + 4) % 4) * kTau / 4.0F;
        const float dir = fill.clockwise ? 1.0F : -1.0F;
        const float sweep = a * kTau;
        // Angle from the start in the direction of the fill, brought into 0 to one full turn below
        // so that it can be compared with sweep.
        float s = dir * (std::atan2(px, -py) - start);
        s = std::fmod(s, kTau);
        s = s < 0.0F ? s + kTau : s;
        const float toEdges = std::min(RayDistance(px, py, start), RayDistance(px, py, start + dir * sweep));
        return s <= sweep ? -toEdges : toEdges;
    }
    default: return -1e9F;
    }
}

}  // namespace

CoverageMask RoundedRectCoverage(int width, int height, float radius)
{
    const float hw = static_cast<float>(std::max(width, 0)) * 0.5F;
    const float hh = static_cast<float>(std::max(height, 0)) * 0.5F;
    const float r = std::clamp(radius, 0.0F, std::min(hw, hh));
    return Rasterise(width, height, [=](float px, float py) { return RoundedRectDistance(px, py, hw, hh, r); });
}

CoverageMask RingCoverage(int width, int height, float radius, float thickness)
{
    const float hw = static_cast<float>(std::max(width, 0)) * 0.5F;
    const float hh = static_cast<float>(std::max(height, 0)) * 0.5F;
    const float r = std::clamp(radius, 0.0F, std::min(hw, hh));
    const float t = std::clamp(thickness, 0.0F, std::min(hw, hh));
    // Shrinking the radius by the thickness keeps the corner centres in place: radius 8 and
    // thickness 2 leave an inner radius of 6.
    const float ri = std::max(r - t, 0.0F);
    return Rasterise(width, height, [=](float px, float py) {
        const float outer = RoundedRectDistance(px, py, hw, hh, r);
        const float inner = RoundedRectDistance(px, py, hw - t, hh - t, ri);
        return std::max(outer, -inner);
    });
}

CoverageMask EllipseCoverage(int width, int height)
{
    // At least half a pixel, since EllipseDistance divides by the squared half axes.
    const float a = std::max(static_cast<float>(width) * 0.5F, 0.5F);
    const float b = std::max(static_cast<float>(height) * 0.5F, 0.5F);
    return Rasterise(width, height, [=](float px, float py) { return EllipseDistance(px, py, a, b); });
}

CoverageMask ShapeCoverage(const ShapeDesc& shape)
{
    const float w = static_cast<float>(std::max(shape.width, 0));
    const float h = static_cast<float>(std::max(shape.height, 0));
    const float hw = w * 0.5F;
    const float hh = h * 0.5F;
    const float r = std::clamp(shape.radius, 0.0F, std::min(hw, hh));
    const float turn = shape.rotation * std::numbers::pi_v<float> / 180.0F;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    int boxW = shape.width;
    int boxH = shape.height;
    // An unturned shape keeps its exact size and crisp edges. A turned one gets a pixel more on
    // each side: 100x40 at 90 degrees becomes 42x102.
    if (shape.rotation != 0.0F) {
        // The small slack keeps float noise (cos 90 degrees is not exactly 0) from adding a pixel.
        boxW = static_cast<int>(std::ceil(std::abs(w * c) + std::abs(h * s) - 1e-3F)) + 2;
        boxH = static_cast<int>(std::ceil(std::abs(w * s) + std::abs(h * c) - 1e-3F)) + 2;
    }
    return Rasterise(boxW, boxH, [&](float px, float py) {
        // Back into the shape's own frame: the inverse of a clockwise turn (y down).
        const float lx = c * px + s * py;
        const float ly = -s * px + c * py;
        const float edge = shape.ellipse ? EllipseDistance(lx, ly, std::max(hw, 0.5F), std::max(hh, 0.5F))
                                         : RoundedRectDistance(lx, ly, hw, hh, r);
        // Intersects the shape with its visible part, so a pixel needs to be inside both.
        return std::max(edge, FillDistance(lx, ly, hw, hh, shape.fill));
    });
}

}  // namespace zs::platform::render
