// Textures decoded with SDL_image and uploaded to the renderer.
#include "platform/render/sdl_texture.hpp"

#include <SDL_image.h>

#include <climits>

namespace zs::platform::render {

SdlTexture::SdlTexture(TexturePtr texture, int width, int height, std::weak_ptr<const void> owner)
    : texture_(std::move(texture)), width_(width), height_(height), owner_(std::move(owner))
{
}

SdlTexture::~SdlTexture()
{
    if (owner_.expired()) {
        static_cast<void>(texture_.release());
    }
}

SurfacePtr DecodeImage(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        return nullptr;
    }
    return SurfacePtr(IMG_Load_RW(rw, 1));
}

} // namespace zs::platform::render
