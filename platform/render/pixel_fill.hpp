// Solid colours written straight into XRGB8888 pixels, with the same sums as SDL's software
// renderer (so a window or offscreen picture looks the same whichever of the two drew a fill).
//
// SDL's opaque fill streams past the cache (non-temporal stores), so a ripple drawn next reads
// every pixel back from memory, and its translucent fill (the dim under a panel) takes a pixel
// at a time; these keep the pixels in the cache and blend four at once.
//
// Index
//   FillRow    sets `count` pixels to `value`
//   BlendRow   blends r, g, b at alpha a (0..255) over `count` pixels, as SDL_BLENDMODE_BLEND:
//              each channel becomes below * (255 - a) / 255 + colour * a / 255, rounded down;
//              the unused byte becomes 0
#pragma once

#include <cstdint>

namespace zs::platform::render {

void FillRow(std::uint32_t* pixels, int count, std::uint32_t value);
void BlendRow(std::uint32_t* pixels, int count, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

}  // namespace zs::platform::render
