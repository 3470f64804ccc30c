// Canvas: a premultiplied RGBA float picture that shapes are painted into with coverage.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace zs::art {

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    Color WithAlpha(float alpha) const { return {r, g, b, a * alpha}; }
};

// "#RRGGBB" or "#RRGGBBAA" as a colour; an unreadable text yields magenta so mistakes show.
Color Hex(const char* text);
// Linear mix of two colours, t = 0 gives a.
Color Mix(const Color& a, const Color& b, float t);

// Axis-aligned box of pixels, [x0, x1) × [y0, y1).
struct Box {
    int x0, y0, x1, y1;
};

// Signed distance in pixels from a point to a shape: negative inside.
using Distance = std::function<float(float x, float y)>;
// Colour of a paint at a point (solid colours, gradients).
using Paint = std::function<Color(float x, float y)>;

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Paints `paint` where the shape covers the pixel; the edge is anti-aliased over one pixel.
    // Only pixels inside `bounds` are visited, which keeps large pictures fast.
    void Fill(const Distance& shape, const Paint& paint, Box bounds);
    void Fill(const Distance& shape, const Paint& paint);
    // Blends one pixel with a coverage factor (0..1).
    void Blend(int x, int y, const Color& c, float coverage);
    // Paints another canvas over this one with its top-left corner at (x, y), scaled by `opacity`.
    void Draw(const Canvas& other, int x, int y, float opacity = 1);

    // 8-bit RGBA rows with straight alpha, ready for a PNG. `dither` adds a fixed, tiny
    // ordered pattern that hides banding in soft gradients.
    std::vector<uint8_t> ToRgba8(bool dither) const;

private:
    int width_, height_;
    std::vector<float> px_;  // premultiplied r, g, b, a
};

Paint Solid(Color c);
// Gradient along the line from (x0, y0) to (x1, y1), clamped at both ends.
Paint Linear(float x0, float y0, Color c0, float x1, float y1, Color c1);
// Gradient from the centre (c0) to the radius (c1), clamped outside.
Paint Radial(float cx, float cy, float radius, Color c0, Color c1);

}  // namespace zs::art
