/*
 * Paints shapes, given as signed distances, into a float picture and converts it to bytes. Fill
 * samples shape and paint at pixel centres and passes colour and coverage to Blend; Draw feeds
 * another canvas through Blend too, so the compositing rule lives in one place. Pixels are stored
 * premultiplied while colours are straight, so Draw and ToRgba8 divide by alpha on the way out.
 */
#include "tools/art/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace zs::art {

namespace {

float Channel(const char* two)
{
    char buf[3] = {two[0], two[1], 0};
    return static_cast<float>(std::strtol(buf, nullptr, 16)) / 255.0f;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

Color Hex(const char* text)
{
    // A null text counts as length 0 and so takes the magenta path. The accepted lengths are the #
    // plus six or eight digits.
    const size_t n = text ? std::strlen(text) : 0;
    if (n != 7 && n != 9) return {1, 0, 1, 1};
    Color c{Channel(text + 1), Channel(text + 3), Channel(text + 5), 1};
    if (n == 9) c.a = Channel(text + 7);
    return c;
}

// t is not limited here; the gradients below clamp it before calling.
Color Mix(const Color& a, const Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Widening to size_t first keeps the product from overflowing int. The zeros make a new canvas
// fully transparent.
Canvas::Canvas(int width, int height) : width_(width), height_(height), px_(size_t(width) * height * 4, 0.0f) {}

// Source-over compositing: half-transparent white on an empty pixel stores 0.5 in all four
// channels, and a second coat brings them to 0.75. Positions outside the canvas are ignored, so
// Draw may overhang the edges.
void Canvas::Blend(int x, int y, const Color& c, float coverage)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float a = Clamp01(c.a * coverage);
    if (a <= 0) return;
    float* p = &px_[(size_t(y) * width_ + x) * 4];
    const float keep = 1 - a;
    p[0] = c.r * a + p[0] * keep;
    p[1] = c.g * a + p[1] * keep;
    p[2] = c.b * a + p[2] * keep;
    p[3] = a + p[3] * keep;
}

void Canvas::Fill(const Distance& shape, const Paint& paint, Box b)
{
    // Clipping comes first, so bounds may reach past the canvas; a box left empty paints nothing.
    b.x0 = std::max(b.x0, 0);
    b.y0 = std::max(b.y0, 0);
    b.x1 = std::min(b.x1, width_);
    b.y1 = std::min(b.y1, height_);
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            // A pixel centre on the edge gets half coverage; half a pixel inside gives 1, half a
            // pixel outside gives 0.
            const float coverage = Clamp01(0.5f - shape(fx, fy));
            if (coverage > 0) Blend(x, y, paint(fx, fy), coverage);
        }
    }
}

void Canvas::Fill(const Distance& shape, const Paint& paint) { Fill(shape, paint, {0, 0, width_, height_}); }

void Canvas::Draw(const Canvas& other, int ox, int oy, float opacity)
{
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) {
            const float* s = &other.px_[(size_t(y) * other.width_ + x) * 4];
            // Skipping clear pixels also avoids dividing by zero in the next line, which recovers
            // the straight colour because Blend multiplies by alpha again.
            if (s[3] <= 0) continue;
            Blend(ox + x, oy + y, {s[0] / s[3], s[1] / s[3], s[2] / s[3], s[3]}, opacity);
        }
    }
}

std::vector<uint8_t> Canvas::ToRgba8(bool dither) const
{
    // 4×4 Bayer matrix, centred on zero, in units of one 8-bit step.
    static constexpr float kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    std::vector<uint8_t> out(size_t(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const size_t i = (size_t(y) * width_ + x) * 4;
            const float a = px_[i + 3];
            // The offset runs from about -0.47 to 0.47, so a value already on a whole step rounds
            // back to itself. Only colour is dithered, not alpha.
            const float offset = dither ? (kBayer[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f : 0.0f;
            for (int k = 0; k < 3; ++k) {
                const float straight = a > 0 ? px_[i + k] / a : 0.0f;
                out[i + k] = uint8_t(std::lround(std::clamp(straight * 255.0f + offset, 0.0f, 255.0f)));
            }
            out[i + 3] = uint8_t(std::lround(Clamp01(a) * 255.0f));
        }
    }
    return out;
}

Paint Solid(Color c)
{
    return [c](float, float) { return c; };
}

Paint Linear(float x0, float y0, Color c0, float x1, float y1, Color c1)
{
    // The lower limit on the squared length avoids a division by zero when both ends coincide.
    const float dx = x1 - x0, dy = y1 - y0, len2 = std::max(dx * dx + dy * dy, 1e-6f);
    return [=](float x, float y) { return Mix(c0, c1, Clamp01(((x - x0) * dx + (y - y0) * dy) / len2)); };
}

Paint Radial(float cx, float cy, float radius, Color c0, Color c1)
{
    // The radius is a divisor and must be above zero.
    return [=](float x, float y) { return Mix(c0, c1, Clamp01(std::hypot(x - cx, y - cy) / radius)); };
}

}  // namespace zs::art
