#include "tools/art/icons.hpp"

#include <cmath>

namespace zs::art {

namespace {

constexpr float kPi = 3.14159265358979f;

// A hooked arrow: the stroke runs left along the top, turns down round the right and back.
Distance Undo()
{
    const float stroke = 2.3f;
    Distance d = Capsule({7.5f, 8.5f}, {14.5f, 8.5f}, stroke);
    d = Union(d, Arc(14.5f, 13.5f, 5.0f, stroke, -kPi / 2, kPi / 2));
    d = Union(d, Capsule({14.5f, 18.5f}, {8.0f, 18.5f}, stroke));
    d = Union(d, Offset(Polygon({{3.2f, 8.5f}, {8.6f, 4.2f}, {8.6f, 12.8f}}), 0.45f));
    return d;
}

// The back-space key: a tag pointing left with a cross cut out of it.
Distance Erase()
{
    const Distance tag = Offset(Polygon({{2.6f, 12}, {8.2f, 5.2f}, {20.6f, 5.2f}, {20.6f, 18.8f}, {8.2f, 18.8f}}),
                                0.8f);
    const Distance cross = Union(Capsule({11.2f, 8.8f}, {17.2f, 15.2f}, 2.1f),
                                 Capsule({17.2f, 8.8f}, {11.2f, 15.2f}, 2.1f));
    return Subtract(tag, cross);
}

// A pencil at 45 degrees, its point at the lower left: body, sharpened tip, and a cap set
// apart from the body by a small gap.
Distance Notes()
{
    const float k = 0.70710678f;
    auto turned = [=](Distance d) {
        return Distance([=](float x, float y) {
            const float dx = x - 12.6f, dy = y - 11.4f;
            return d((dx - dy) * k, (dx + dy) * k);
        });
    };
    const Distance body = RoundedBox(-5.6f, -3.0f, 10.8f, 6.0f, 0.4f);
    const Distance tip = Offset(Polygon({{-5.6f, -3.0f}, {-10.6f, 0}, {-5.6f, 3.0f}}), 0.25f);
    const Distance cap = RoundedBox(6.6f, -3.0f, 4.0f, 6.0f, 1.2f);
    return turned(Union(Union(body, tip), cap));
}

// A light bulb: the glass, a narrowing neck and two bands of the screw base.
Distance Hint()
{
    Distance d = Circle(12, 9.6f, 6.4f);
    d = Union(d, Offset(Polygon({{8.0f, 12.0f}, {16.0f, 12.0f}, {14.6f, 16.0f}, {9.4f, 16.0f}}), 0.4f));
    d = Union(d, Capsule({9.6f, 18.3f}, {14.4f, 18.3f}, 1.9f));
    d = Union(d, Capsule({10.6f, 21.0f}, {13.4f, 21.0f}, 1.7f));
    return d;
}

Distance UnitIcon(Tool tool)
{
    switch (tool) {
    case Tool::Undo: return Undo();
    case Tool::Erase: return Erase();
    case Tool::Notes: return Notes();
    case Tool::Hint: return Hint();
    }
    return Undo();
}

}  // namespace

Distance ToolIcon(Tool tool, float x, float y, float size)
{
    const float scale = size / 24.0f;
    const Distance unit = UnitIcon(tool);
    // Distances scale with the picture, so the one-pixel edge stays one pixel wide.
    return [=](float px, float py) { return unit((px - x) / scale, (py - y) / scale) * scale; };
}

}  // namespace zs::art
