// Pictures that look the same at every angle around their centre (a disc, a ring, a soft glow),
// drawn on a software target from one radius of their pixels instead of scaling the whole picture.
//
// A large translucent disc that grows and fades every frame costs SDL a scaled copy and a
// modulated blend of all its pixels; drawn by radius, each pixel is one look-up and one blend,
// pixels without cover are skipped, and the edge is sampled at its exact distance, whatever
// the size. Each pixel depends only on its place, never on the clip, so a partly redrawn
// picture equals a whole redraw.
//
// Index
//   RadialProfile         one radius of a picture: straight-alpha ARGB pixels from the centre
//                         outwards, and the distance of the first one from the centre
//   ProfileOfRow          the profile of a square picture from its middle row (ARGB8888 pixels)
//   PixelTarget           XRGB8888 pixels the picture is blended onto, with a clip
//   DrawRadial            blends a profile, tinted (straight-alpha RGBA 0..255), into a square
//                         `dst` of target pixels; the profile's last pixel lies on the edge
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/draw_types.hpp"

namespace zs::platform::render {

struct RadialProfile {
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, straight alpha
    float firstDistance = 0.0F;         // pixel distance of pixels[0]'s centre from the picture's centre
    bool Empty() const { return pixels.empty(); }
};

RadialProfile ProfileOfRow(std::span<const std::uint32_t> middleRow);

struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int width = 0;
    int height = 0;
    // Only these pixels change (x0, y0 inclusive; x1, y1 exclusive).
    int clipX0 = 0;
    int clipY0 = 0;
    int clipX1 = 0;
    int clipY1 = 0;
};

void DrawRadial(const PixelTarget& target, const RectF& dst, const RadialProfile& profile,
                std::array<std::uint8_t, 4> tint);

}  // namespace zs::platform::render
