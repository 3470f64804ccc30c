// Owning handles for SDL objects, so that no texture or surface is freed by hand.
//
// Index
//   TexturePtr   unique owner of an SDL_Texture
//   SurfacePtr   unique owner of an SDL_Surface
#pragma once

#include <SDL.h>

#include <memory>

namespace zs::platform::render {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace zs::platform::render
