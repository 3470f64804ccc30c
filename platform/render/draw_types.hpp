// Value types shared by every renderer: colours, rectangles, fill amounts and paints.
//
// Index
//   Color       straight-alpha RGBA colour, components 0..1
//   Vec2        a point or a size in window pixels
//   RectF       an axis-aligned rectangle in window pixels (x, y top-left, y grows down)
//   FillMethod  how a partial fill reveals a picture or shape
//   FillStyle    fill method, amount 0..1, origin and direction
//   Paint       colour, fill and rotation applied to one draw call
#pragma once

#include <cstdint>

namespace zs::platform {

// Straight (not premultiplied) alpha; components are clamped to 0..1 when drawn.
struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    // 0xRRGGBBAA, the form palettes are written in.
    static constexpr Color FromRgba(std::uint32_t rgba)
    {
        return {static_cast<float>((rgba >> 24U) & 0xFFU) / 255.0F, static_cast<float>((rgba >> 16U) & 0xFFU) / 255.0F,
                static_cast<float>((rgba >> 8U) & 0xFFU) / 255.0F, static_cast<float>(rgba & 0xFFU) / 255.0F};
    }
    // The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The same colour with its alpha multiplied (group opacity).
    constexpr Color WithAlphaScaled(float factor) const { return {r, g, b, a * factor}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

struct Vec2 {
    float x = 0.0F;
    float y = 0.0F;

    friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
};

struct RectF {
    float x = 0.0F;
    float y = 0.0F;
    float w = 0.0F;
    float h = 0.0F;

    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr Vec2 Center() const { return {x + w * 0.5F, y + h * 0.5F}; }
    constexpr bool Empty() const { return w <= 0.0F || h <= 0.0F; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < Right() && p.y < Bottom(); }
    // The overlap of two rectangles; empty (w or h 0) when they do not meet.
    constexpr RectF Intersect(const RectF& o) const
    {
        const float l = x > o.x ? x : o.x;
        const float t = y > o.y ? y : o.y;
        const float r = Right() < o.Right() ? Right() : o.Right();
        const float b = Bottom() < o.Bottom() ? Bottom() : o.Bottom();
        return {l, t, r > l ? r - l : 0.0F, b > t ? b - t : 0.0F};
    }

    friend constexpr bool operator==(const RectF&, const RectF&) = default;
};

enum class FillMethod : std::uint8_t {
    None,        // everything is shown
    Horizontal,  // a band growing from the left (origin 0) or the right (origin 1)
    Vertical,    // a band growing from the bottom (origin 0) or the top (origin 1)
    Radial360,   // a sweep around the centre, starting at the top (origin 0), right, bottom or left
};

struct FillStyle {
    FillMethod method = FillMethod::None;
    float amount = 1.0F;    // 0 shows nothing, 1 everything
    int origin = 0;         // see FillMethod
    bool clockwise = true;  // Radial360 only

    friend constexpr bool operator==(const FillStyle&, const FillStyle&) = default;
};

struct Paint {
    Color color{};
    FillStyle fill{};
    float rotation = 0.0F;  // degrees, clockwise on screen, around the rectangle's centre

    friend constexpr bool operator==(const Paint&, const Paint&) = default;
};

}  // namespace zs::platform
