// A surface as the bytes of a PNG file, for tests that feed pictures to decoders and caches.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <vector>

namespace zs::platform::testing {

inline std::vector<std::uint8_t> PngBytes(SDL_Surface& surface)
{
    std::vector<std::uint8_t> out(static_cast<std::size_t>(surface.pitch) * surface.h + 4096);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    IMG_SavePNG_RW(&surface, rw, 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return out;
}

}  // namespace zs::platform::testing
