// A soft ring on a clear ground, denser towards its rim, as the home screen's ripple: a square
// PNG the same at every angle, for the tests of pictures drawn by their radius.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zs::platform::render {

inline std::vector<std::uint8_t> RingPng(int side)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<std::uint32_t*>(s->pixels);
    const float mid = static_cast<float>(side) / 2.0F;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float t = std::hypot(static_cast<float>(x) + 0.5F - mid, static_cast<float>(y) + 0.5F - mid) /
                            (mid - 6);
            const float a = t > 1.0F ? std::max(0.0F, 1.0F - (t - 1.0F) * 20) * 0.6F : 0.6F * t * t;
            pixels[y * (s->pitch / 4) + x] = static_cast<std::uint32_t>(std::lround(a * 255)) << 24U | 0x4060C0U;
        }
    }
    std::vector<std::uint8_t> out(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    IMG_SavePNG_RW(s, rw, 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

}  // namespace zs::platform::render
