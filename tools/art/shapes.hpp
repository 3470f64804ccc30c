// Shapes as signed distance functions (negative inside), in pixels, and ways to combine them.
#pragma once

#include <utility>
#include <vector>

#include "tools/art/canvas.hpp"

namespace zs::art {

struct Point {
    float x, y;
};

Distance Circle(float cx, float cy, float r);
// A box with rounded corners of radius `r`, given by its top-left corner and size.
Distance RoundedBox(float x, float y, float w, float h, float r);
// A line from a to b with round ends, `width` wide.
Distance Capsule(Point a, Point b, float width);
// A ring of radius `r` whose stroke is `width` wide.
Distance Ring(float cx, float cy, float r, float width);
// The part of a ring between two angles (radians, counter-clockwise from +x with y down
// meaning clockwise on screen), with round ends.
Distance Arc(float cx, float cy, float r, float width, float from, float to);
// A closed polygon (any simple polygon, either winding).
Distance Polygon(std::vector<Point> points);

Distance Union(Distance a, Distance b);
Distance Subtract(Distance a, Distance cut);
Distance Intersect(Distance a, Distance b);
// Grows (positive) or shrinks the shape.
Distance Offset(Distance a, float by);

// Pixel bounds of a box grown by `margin`, for Canvas::Fill.
Box Around(float x, float y, float w, float h, float margin = 2);

}  // namespace zs::art
