// Pictures that look the same at every angle around their centre (a disc, a ring, a soft glow),
// drawn on a software target from one radius of their pixels instead of scaling the whole picture.
//
// A large translucent disc that grows and fades every frame costs SDL a scaled copy and a
// modulated blend of all its pixels; drawn by radius, each pixel is one look-up and one blend,
// pixels without cover are skipped, and the edge is sampled at its exact distance, whatever
// the size. Each pixel depends only on its place, never on the clip, so a partly redrawn
// picture equals a whole redraw.
//
// Discs that share a centre (the home screen's ripple: three rings growing from one point) are
// drawn in one pass: their tables are laid over each other first, so each pixel is still one
// look-up and one blend, however many discs cover it.
//
// Index
//   RadialProfile         one radius of a picture: straight-alpha ARGB pixels from the centre
//                         outwards, the distance of the first one from the centre, and their
//                         running sums (premultiplied) for averaging over a footprint
//   ProfileOfRow          the profile of a square picture from its middle row (ARGB8888 pixels)
//   PixelTarget           XRGB8888 pixels the picture is blended onto, with a clip
//   RadialDisc            a profile, tinted (straight-alpha RGBA 0..255), in a square `dst` of
//                         target pixels; the profile's last pixel lies on the edge
//   SameCentre            whether two squares share a centre, so that their discs draw as one
//   DrawRadials           blends discs of one centre, in order, the first lowest
//   DrawRadial            one disc
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/draw_types.hpp"

namespace zs::platform::render {

struct Premultiplied {
    double a = 0;
    double r = 0;
    double g = 0;
    double b = 0;
};

struct RadialProfile {
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, straight alpha
    float firstDistance = 0.0F;         // pixel distance of pixels[0]'s centre from the picture's centre
    std::vector<Premultiplied> values;  // pixels premultiplied, 0..1
    std::vector<Premultiplied> sums;    // sums[i]: of values[0..i); one more than values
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

struct RadialDisc {
    RectF dst;
    const RadialProfile* profile = nullptr;
    std::array<std::uint8_t, 4> tint{};
};

bool SameCentre(const RectF& a, const RectF& b);
// All discs are centred on the first one's centre (see SameCentre). A pixel's colour depends on
// its place and on the discs that reach it, never on the clip or on discs that do not reach it.
void DrawRadials(const PixelTarget& target, std::span<const RadialDisc> discs);
void DrawRadial(const PixelTarget& target, const RectF& dst, const RadialProfile& profile,
                std::array<std::uint8_t, 4> tint);

}  // namespace zs::platform::render
