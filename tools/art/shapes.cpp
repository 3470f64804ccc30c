/*
 * Builds shapes as functions giving the signed distance from a point to an edge: negative inside,
 * zero on the edge, positive outside. Combinators such as Union and Offset wrap other shapes into
 * new ones. The lambdas hold their inputs by value, so a shape may outlive the variables it was
 * built from.
 */
#include "tools/art/shapes.hpp"

#include <algorithm>
#include <cmath>

namespace zs::art {

namespace {

constexpr float kPi = 3.14159265358979f;

float SegmentDistance(Point p, Point a, Point b)
{
    const float px = p.x - a.x, py = p.y - a.y, bx = b.x - a.x, by = b.y - a.y;
    // The projection is clamped to the segment's ends. The tiny floor avoids dividing by zero when
    // a equals b, which then measures to a single point.
    const float h = std::clamp((px * bx + py * by) / std::max(bx * bx + by * by, 1e-9f), 0.0f, 1.0f);
    return std::hypot(px - bx * h, py - by * h);
}

}  // namespace

Distance Circle(float cx, float cy, float r)
{
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Distance RoundedBox(float x, float y, float w, float h, float r)
{
    const float hw = w / 2, hh = h / 2, cx = x + hw, cy = y + hh;
    // A radius above half the shorter side is cut down to it, giving a pill.
    r = std::min({r, hw, hh});
    return [=](float px, float py) {
        const float qx = std::abs(px - cx) - hw + r, qy = std::abs(py - cy) - hh + r;
        // The first term measures outside the inner box, the second inside it. For a 10 by 10 box
        // with r = 2, a point 7 right of the centre gives 4 + 0 - 2 = 2, and the centre gives 0 -
        // 3 - 2 = -5.
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

Distance Capsule(Point a, Point b, float width)
{
    return [=](float x, float y) { return SegmentDistance({x, y}, a, b) - width / 2; };
}

Distance Ring(float cx, float cy, float r, float width)
{
    return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - width / 2; };
}

Distance Arc(float cx, float cy, float r, float width, float from, float to)
{
    const Point a{cx + r * std::cos(from), cy + r * std::sin(from)};
    const Point b{cx + r * std::cos(to), cy + r * std::sin(to)};
    return [=](float x, float y) {
        // atan2 yields -pi to pi, so the angle is raised by full turns until it reaches `from`: in
        // a sweep from pi/2 to 3pi/2, -3pi/4 becomes 5pi/4 and counts as inside. It is never
        // lowered, so `from` should not be below -pi.
        float t = std::atan2(y - cy, x - cx);
        while (t < from) t += 2 * kPi;
        if (t <= to) return std::abs(std::hypot(x - cx, y - cy) - r) - width / 2;
        // Beyond the sweep the nearer end point counts, which rounds the ends.
        return std::min(std::hypot(x - a.x, y - a.y), std::hypot(x - b.x, y - b.y)) - width / 2;
    };
}

Distance Polygon(std::vector<Point> v)
{
    return [v = std::move(v)](float x, float y) {
        const Point p{x, y};
        float d = 1e30f;
        bool inside = false;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            d = std::min(d, SegmentDistance(p, v[j], v[i]));
            // Each edge crossed to the right of the point flips `inside`. Horizontal edges never
            // pass this test, so the division below cannot be by zero.
            const bool crosses = (v[i].y > y) != (v[j].y > y);
            if (crosses && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x) inside = !inside;
        }
        return inside ? -d : d;
    };
}

Distance Union(Distance a, Distance b)
{
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Distance Subtract(Distance a, Distance cut)
{
    // Negating the cut swaps its inside and outside, so the maximum keeps only what lies in `a`
    // and outside `cut`.
    return [=](float x, float y) { return std::max(a(x, y), -cut(x, y)); };
}

Distance Intersect(Distance a, Distance b)
{
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Distance Offset(Distance a, float by)
{
    return [=](float x, float y) { return a(x, y) - by; };
}

Box Around(float x, float y, float w, float h, float margin)
{
    // Rounds outwards to whole pixels: x = 10.3 with w = 5.2 covers 10 to 16.
    return {int(std::floor(x - margin)), int(std::floor(y - margin)), int(std::ceil(x + w + margin)),
            int(std::ceil(y + h + margin))};
}

}  // namespace zs::art
