// Vector arithmetic, the three-axis vector and blending used by the view and its tweens.
//
// Index
//   Vec2 operators   + - * / and Length, Distance on the renderer's Vec2
//   Vec3             position, scale or rotation with three axes (the view draws x and y)
//   Lerp             linear blend of floats, Vec2, Vec3 and Color (t outside [0, 1] extrapolates)
//   Affine           a 2D affine transform: scale, rotation and translation of the element tree
#pragma once

#include <cmath>

#include "platform/render/draw_types.hpp"

namespace zs::platform {

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b)
{
    a.x += b.x;
    a.y += b.y;
    return a;
}
constexpr Vec2& operator-=(Vec2& a, Vec2 b)
{
    a.x -= b.x;
    a.y -= b.y;
    return a;
}
// Euclidean length of a vector.
inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }
// Distance between two points.
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

// Three axes; positions keep z for callers, scales multiply x and y, rotations use z (degrees).
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec2 XY() const { return {x, y}; }
    friend constexpr bool operator==(const Vec3&, const Vec3&) = default;
};
constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
constexpr Color Lerp(Color a, Color b, float t)
{
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// p' = (a*x + c*y + tx, b*x + d*y + ty): maps an element's local units to canvas units.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Applies the transform to a point.
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after `o`: first o, then this.
    constexpr Affine operator*(const Affine& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // The inverse; the identity when the transform is singular (a scale of 0 hits nothing).
    Affine Inverse() const;
    // Translation, then rotation by `degrees` counter-clockwise, then scale: one element's step.
    static Affine Make(Vec2 translation, float degrees, Vec2 scale);
};

}  // namespace zs::platform
