// Anti-aliased coverage masks of shapes, computed on the CPU from signed distances.
//
// Index
//   CoverageMask          one byte of coverage (0..255) per pixel, row-major
//   RoundedRectCoverage   a rectangle of whole pixels with circular corners of a radius
//   EllipseCoverage       the ellipse inscribed in a rectangle of whole pixels
//   RingCoverage          the outline of a rounded rectangle: a band of a thickness inside its edge
//   ShapeDesc             a rounded rectangle or ellipse, turned and partly filled
//   ShapeCoverage         its mask over its bounding box: the edges of the turn and of the
//                         fill (band or sweep) are smooth too
// Coverage at a pixel is 0.5 minus the distance of its centre from the edge, clamped: one pixel
// of smooth falloff, which is what a box filter of the shape gives for gently curved edges.
#pragma once

#include "platform/render/draw_types.hpp"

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
// The band between the rounded rectangle and the one `thickness` pixels inside it (whose corners
// keep the same centres, so the band has one width all round).
CoverageMask RingCoverage(int width, int height, float radius, float thickness);

struct ShapeDesc {
    int width = 0;
    int height = 0;
    float radius = 0.0F;  // corners; ignored for an ellipse
    bool ellipse = false;
    float rotation = 0.0F;  // degrees clockwise on screen, around the centre
    FillStyle fill{};       // in the shape's own (unturned) frame
};

// The mask is the turned shape's bounding box (plus a pixel of falloff), centred on the shape's
// centre; without a turn it has the shape's own size.
CoverageMask ShapeCoverage(const ShapeDesc& shape);

}  // namespace zs::platform::render
