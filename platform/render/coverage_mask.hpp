// Anti-aliased coverage masks of shapes, computed on the CPU from signed distances.
//
// Index
//   CoverageMask          one byte of coverage (0..255) per pixel, row-major
//   RoundedRectCoverage   a rectangle of whole pixels with circular corners of a radius
//   EllipseCoverage       the ellipse inscribed in a rectangle of whole pixels
// Coverage at a pixel is 0.5 minus the distance of its centre from the edge, clamped: one pixel
// of smooth falloff, which is what a box filter of the shape gives for gently curved edges.
#pragma once

#include <cstdint>
#include <vector>

namespace zs::platform::render {

struct CoverageMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    std::uint8_t At(int x, int y) const { return alpha[static_cast<std::size_t>(y * width + x)]; }
};

// radius is clamped to half the shorter side; 0 gives a plain filled rectangle.
CoverageMask RoundedRectCoverage(int width, int height, float radius);
CoverageMask EllipseCoverage(int width, int height);

} // namespace zs::platform::render
