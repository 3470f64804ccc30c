// Textures decoded with SDL_image and uploaded to the renderer.
#include "platform/render/sdl_texture.hpp"

#include <SDL_image.h>

#include <climits>

namespace zs::platform::render {

// Turns encoded picture bytes into surfaces and wraps uploaded textures for drawing. A texture
// object keeps only a handle and a size, so a radial profile has to be read from the surface and
// handed over through SetRadial. A weak owner token decides at destruction whether the texture is
// still there to be freed.
SdlTexture::SdlTexture(TexturePtr texture, int width, int height, std::weak_ptr<const void> owner)
    : texture_(std::move(texture)), width_(width), height_(height), owner_(std::move(owner))
{}

SdlTexture::~SdlTexture()
{
    // With the owner gone SDL has already freed the texture; release() drops the handle without
    // running its deleter, which would free it twice.
    if (owner_.expired()) {
        static_cast<void>(texture_.release());
    }
}

void SdlTexture::SetRadial(RadialProfile profile)
{
    radial_ = profile.Empty() ? nullptr : std::make_shared<const RadialProfile>(std::move(profile));
}

SurfacePtr DecodeImage(std::span<const std::uint8_t> bytes)
{
    if (SurfacePtr ahead = TakeDecodedAhead(bytes)) {
        return ahead;
    }
    return DecodeNow(bytes);
}

SurfacePtr DecodeNow(std::span<const std::uint8_t> bytes)
{
    // SDL takes the length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        return nullptr;
    }
    // The 1 makes SDL_image close rw, on failure too.
    return SurfacePtr(IMG_Load_RW(rw, 1));
}

RadialProfile MiddleRowProfile(SDL_Surface& surface)
{
    // Indexed pictures are refused because the row view below gets no palette, so their colours
    // would be lost.
    if (surface.w != surface.h || surface.w < 2 || SDL_ISPIXELFORMAT_INDEXED(surface.format->format)) {
        return {};
    }
    // A one-row view of the middle row, converted alone: the whole picture is never copied.
    auto* row = static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h / 2) * surface.pitch;
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(row, surface.w, 1, surface.format->BitsPerPixel, surface.pitch,
                                                       surface.format->format));
    if (!view) {
        return {};
    }
    SurfacePtr argb(SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        return {};
    }
    const auto* pixels = static_cast<const std::uint32_t*>(argb->pixels);
    return ProfileOfRow({pixels, static_cast<std::size_t>(argb->w)});
}

}  // namespace zs::platform::render
