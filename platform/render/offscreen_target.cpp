// Offscreen drawing on a software renderer: the same pixels as a window, without a display.
#include "platform/render/offscreen_target.hpp"

#include <SDL_image.h>

namespace zs::platform::render {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, const FontFiles& fonts,
                                                         std::string& error)
{
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error = "offscreen size out of range: " + std::to_string(width) + "x" + std::to_string(height);
        return nullptr;
    }
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget());
    // XRGB: blended draws into an ARGB target would leave alpha below 255 in the picture.
    target->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
    if (!target->surface_) {
        error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    target->sdl_ = SDL_CreateSoftwareRenderer(target->surface_.get());
    if (target->sdl_ == nullptr) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return nullptr;
    }
    target->renderer_ = SdlRenderer::Create(target->sdl_, fonts, target->fontError_);
    if (!target->renderer_) {
        error = target->fontError_;
        return nullptr;
    }
    target->renderer_->SetKeepsPixels(true);
    target->renderer_->SetPixelSurface([surface = target->surface_.get()] { return surface; });
    return target;
}

OffscreenTarget::~OffscreenTarget()
{
    renderer_.reset();
    if (sdl_ != nullptr) {
        SDL_DestroyRenderer(sdl_);
    }
}

std::uint32_t OffscreenTarget::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return 0;
    }
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0x00FFFFFFU;
}

std::optional<std::string> OffscreenTarget::SavePng(const std::filesystem::path& file) const
{
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) {
        return "cannot write " + file.string() + ": " + IMG_GetError();
    }
    return std::nullopt;
}

} // namespace zs::platform::render
