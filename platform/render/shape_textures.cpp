// Coverage masks uploaded as textures: white pixels whose alpha is the coverage.
#include "platform/render/shape_textures.hpp"

#include "platform/render/coverage_mask.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace zs::platform::render {
namespace {

// Serves shape masks as textures, computing each on its first request and taking it from a cache
// afterwards. The public methods clamp the size, build a text key from it and look that up; on a
// miss the coverage is computed, uploaded and stored. The cache owns what is returned, and a later
// insertion may drop it, so a pointer should be drawn with before another shape is requested.
constexpr std::size_t kCacheSize = 256;
// 32 MiB: eight masks of 1024 by 1024 pixels, at 4 MiB each, fill it long before the count limit.
constexpr std::size_t kCacheBytes = std::size_t{32} << 20U;
constexpr int kMaxSide = 4096;

TexturePtr Upload(SDL_Renderer* renderer, const CoverageMask& mask)
{
    if (mask.width <= 0 || mask.height <= 0) {
        return nullptr;
    }
    std::vector<Uint32> pixels(mask.alpha.size());
    // Coverage 128 becomes 0x80FFFFFF. Even uncovered pixels stay white, so linear scaling does
    // not darken the edges.
    std::transform(mask.alpha.begin(), mask.alpha.end(), pixels.begin(),
                   [](std::uint8_t a) { return (static_cast<Uint32>(a) << 24U) | 0x00FFFFFFU; });
    TexturePtr texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, mask.width, mask.height));
    if (!texture) {
        return nullptr;
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), mask.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// Sizes are whole pixels; the radius, turn and fill amount are rounded finely enough that an
// animation looks continuous while a still shape always hits the cache.
std::string Key(char kind, int width, int height, float radius, float rotation = 0.0F, const FillStyle& fill = {})
{
    char key[96];
    // Radii are told apart by quarter pixels: 10.1 and 10.0 both give 40, while 10.2 gives 41.
    // Shapes sharing a key get the mask of whichever was requested first.
    std::snprintf(key, sizeof key, "%c%d,%d,%ld,%ld,%d,%ld,%d,%d", kind, width, height, std::lround(radius * 4.0F),
                  std::lround(rotation * 8.0F), static_cast<int>(fill.method), std::lround(fill.amount * 2048.0F),
                  fill.origin, fill.clockwise ? 1 : 0);
    return key;
}

}  // namespace

ShapeTextures::ShapeTextures(SDL_Renderer* renderer) : renderer_(renderer), cache_(kCacheSize, kCacheBytes) {}

SDL_Texture* ShapeTextures::Find(const std::string& key, int* width, int* height)
{
    Entry* found = cache_.Find(key);
    if (found == nullptr) {
        return nullptr;
    }
    // The size is written only on a hit and only when both pointers are given.
    if (width != nullptr && height != nullptr) {
        *width = found->width;
        *height = found->height;
    }
    return found->texture.get();
}

SDL_Texture* ShapeTextures::Store(const std::string& key, const CoverageMask& mask)
{
    TexturePtr made = Upload(renderer_, mask);
    // A failed upload is not cached, so the next request tries again.
    if (!made) {
        return nullptr;
    }
    // Counts the uploaded four bytes per pixel, not the mask's one: 100 by 100 pixels cost 40,000.
    const std::size_t bytes = mask.alpha.size() * 4U;
    return cache_.Insert(key, Entry{std::move(made), mask.width, mask.height}, bytes).texture.get();
}

SDL_Texture* ShapeTextures::Corner(int radius)
{
    // Clamping before the key is built lets all oversized requests share one entry; half the limit
    // keeps the diameter within it.
    radius = std::clamp(radius, 1, kMaxSide / 2);
    const std::string key = Key('c', radius, radius, 0.0F);
    if (SDL_Texture* found = Find(key)) {
        return found;
    }
    return Store(key, EllipseCoverage(radius * 2, radius * 2));
}

SDL_Texture* ShapeTextures::Shape(int width, int height, float radius, bool ellipse)
{
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // An ellipse ignores the radius, so it is left out of the key to avoid duplicate entries.
    const std::string key = Key(ellipse ? 'e' : 'r', width, height, ellipse ? 0.0F : radius);
    if (SDL_Texture* found = Find(key)) {
        return found;
    }
    return Store(key, ellipse ? EllipseCoverage(width, height) : RoundedRectCoverage(width, height, radius));
}

SDL_Texture* ShapeTextures::Ring(int width, int height, float radius, float thickness)
{
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // The thickness rides in the rotation slot of the key: rings are never turned.
    const std::string key = Key('o', width, height, radius, thickness);
    // Thickness therefore counts in eighths of a pixel: 1.5 gives 12.
    if (SDL_Texture* found = Find(key)) {
        return found;
    }
    return Store(key, RingCoverage(width, height, radius, thickness));
}

SDL_Texture* ShapeTextures::Turned(const ShapeDesc& shape, int& width, int& height)
{
    // The mask is computed from this clamped copy, so it matches the size in the key.
    ShapeDesc s = shape;
    s.width = std::clamp(s.width, 1, kMaxSide);
    s.height = std::clamp(s.height, 1, kMaxSide);
    const std::string key = Key(s.ellipse ? 'E' : 'R', s.width, s.height, s.ellipse ? 0.0F : s.radius, s.rotation,
                                s.fill);
    if (SDL_Texture* found = Find(key, &width, &height)) {
        return found;
    }
    const CoverageMask mask = ShapeCoverage(s);
    // Set before the upload, so the size is filled in even when the result is null.
    width = mask.width;
    height = mask.height;
    return Store(key, mask);
}

}  // namespace zs::platform::render
