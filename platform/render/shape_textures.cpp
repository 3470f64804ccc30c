// Coverage masks uploaded as textures: white pixels whose alpha is the coverage.
#include "platform/render/shape_textures.hpp"

#include "platform/render/coverage_mask.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zs::platform::render {
namespace {

constexpr std::size_t kCacheSize = 256;
constexpr int kMaxSide = 4096;

TexturePtr Upload(SDL_Renderer* renderer, const CoverageMask& mask)
{
    if (mask.width <= 0 || mask.height <= 0) {
        return nullptr;
    }
    std::vector<Uint32> pixels(mask.alpha.size());
    std::transform(mask.alpha.begin(), mask.alpha.end(), pixels.begin(),
                   [](std::uint8_t a) { return (static_cast<Uint32>(a) << 24U) | 0x00FFFFFFU; });
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, mask.width,
                                         mask.height));
    if (!texture) {
        return nullptr;
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), mask.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// kind 0: corner disc, 1: rounded rectangle, 2: ellipse; sizes fit in 13 bits, the radius is
// kept in quarter pixels.
std::uint64_t Key(int kind, int width, int height, float radius)
{
    const auto r = static_cast<std::uint64_t>(std::lround(std::max(radius, 0.0F) * 4.0F));
    return (static_cast<std::uint64_t>(kind) << 60U) | (static_cast<std::uint64_t>(width) << 40U) |
           (static_cast<std::uint64_t>(height) << 20U) | (r & 0xFFFFFU);
}

} // namespace

ShapeTextures::ShapeTextures(SDL_Renderer* renderer) : renderer_(renderer), cache_(kCacheSize) {}

SDL_Texture* ShapeTextures::Corner(int radius)
{
    radius = std::clamp(radius, 1, kMaxSide / 2);
    const std::uint64_t key = Key(0, radius, radius, 0.0F);
    if (TexturePtr* found = cache_.Find(key)) {
        return found->get();
    }
    TexturePtr made = Upload(renderer_, EllipseCoverage(radius * 2, radius * 2));
    return made ? cache_.Insert(key, std::move(made)).get() : nullptr;
}

SDL_Texture* ShapeTextures::Shape(int width, int height, float radius, bool ellipse)
{
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    const std::uint64_t key = Key(ellipse ? 2 : 1, width, height, ellipse ? 0.0F : radius);
    if (TexturePtr* found = cache_.Find(key)) {
        return found->get();
    }
    TexturePtr made = Upload(renderer_, ellipse ? EllipseCoverage(width, height)
                                                : RoundedRectCoverage(width, height, radius));
    return made ? cache_.Insert(key, std::move(made)).get() : nullptr;
}

} // namespace zs::platform::render
