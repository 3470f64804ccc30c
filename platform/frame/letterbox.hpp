// Fitting the portrait 9:16 drawing area into a window, and mapping pointer positions into it.
//
// Index
//   Letterbox::Fit             the largest centred 9:16 area in an output of a pixel size, with
//                              the window's points-per-pixel ratio (HiDPI)
//   Letterbox::area            the drawing area in output pixels; bars fill the rest
//   Letterbox::FromWindowPoint a mouse position (window points) -> drawing-area pixels
//   Letterbox::FromNormalized  a touch position (0..1 of the window) -> drawing-area pixels
// Positions in the bars map outside the area (negative or beyond its size): they hit nothing.
#pragma once

#include "platform/render/draw_types.hpp"

namespace zs::platform::frame {

inline constexpr int kAspectWidth = 9;
inline constexpr int kAspectHeight = 16;

struct PixelArea {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend constexpr bool operator==(const PixelArea&, const PixelArea&) = default;
};

struct Letterbox {
    int outputWidth = 0;  // pixels
    int outputHeight = 0;
    float pixelsPerPointX = 1.0F;
    float pixelsPerPointY = 1.0F;
    PixelArea area{};

    // windowWidth/Height are in points (what mouse events use); output in pixels.
    static Letterbox Fit(int outputWidth, int outputHeight, int windowWidth, int windowHeight);

    Vec2 FromWindowPoint(float x, float y) const;
    Vec2 FromNormalized(float nx, float ny) const;
};

}  // namespace zs::platform::frame
