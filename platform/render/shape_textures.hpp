// Cached white coverage textures of rounded rectangles and ellipses, tinted when drawn.
//
// Index
//   ShapeTextures::Corner   a disc of diameter 2r: its quarters are the corners of a nine-slice
//   ShapeTextures::Shape    a whole rounded rectangle or ellipse of a pixel size (rotated or
//                           radially filled shapes)
//   ShapeTextures::Size     how many textures are cached (bounded, least recently used dropped)
#pragma once

#include "platform/render/lru_cache.hpp"
#include "platform/render/sdl_handles.hpp"

#include <cstdint>

namespace zs::platform::render {

class ShapeTextures {
public:
    explicit ShapeTextures(SDL_Renderer* renderer);
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    SDL_Texture* Corner(int radius);
    SDL_Texture* Shape(int width, int height, float radius, bool ellipse);
    std::size_t Size() const { return cache_.Size(); }

private:
    SDL_Renderer* renderer_;
    LruCache<std::uint64_t, TexturePtr> cache_;
};

} // namespace zs::platform::render
