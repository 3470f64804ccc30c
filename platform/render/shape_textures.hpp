// Cached white coverage textures of rounded rectangles and ellipses, tinted when drawn.
//
// Index
//   ShapeTextures::Corner   a disc of diameter 2r: its quarters are the corners of a nine-slice
//   ShapeTextures::Shape    a whole rounded rectangle or ellipse of a pixel size
//   ShapeTextures::Ring     the outline of a rounded rectangle of a pixel size and thickness
//   ShapeTextures::Turned   a turned or radially filled shape over its bounding box (its size
//                           comes back in width/height)
//   ShapeTextures::Size     how many textures are cached (bounded by count and bytes, least
//                           recently used dropped)
#pragma once

#include "platform/render/coverage_mask.hpp"
#include "platform/render/lru_cache.hpp"
#include "platform/render/sdl_handles.hpp"

#include <cstdint>
#include <string>

namespace zs::platform::render {

class ShapeTextures {
public:
    explicit ShapeTextures(SDL_Renderer* renderer);
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    SDL_Texture* Corner(int radius);
    SDL_Texture* Shape(int width, int height, float radius, bool ellipse);
    SDL_Texture* Ring(int width, int height, float radius, float thickness);
    SDL_Texture* Turned(const ShapeDesc& shape, int& width, int& height);
    std::size_t Size() const { return cache_.Size(); }

private:
    SDL_Renderer* renderer_;
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };
    SDL_Texture* Find(const std::string& key, int* width = nullptr, int* height = nullptr);
    SDL_Texture* Store(const std::string& key, const CoverageMask& mask);
    LruCache<std::string, Entry> cache_;
};

}  // namespace zs::platform::render
