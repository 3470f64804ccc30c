// A picture living on an SDL_Renderer, as handed out by SdlRenderer::LoadTexture.
//
// Index
//   SdlTexture          the Texture of the SDL renderer; safe to outlive it (then it frees nothing)
//   DecodeImage         bytes (PNG, JPEG, BMP, ...) -> a surface; nullptr when not a picture
//                       (taken from the pictures decoded ahead when they hold the same bytes)
//   DecodeNow           the same, always decoded here and now
//   TakeDecodedAhead    the picture that DecodeAhead (pictures_ahead.hpp) was given exactly these
//                       bytes for, once, waiting for its decoding to end; else nullptr
//   MiddleRowProfile    a square picture's middle row, as a radial profile
#pragma once

#include "platform/render/radial_picture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sdl_handles.hpp"

#include <memory>
#include <span>

namespace zs::platform::render {

class SdlTexture final : public Texture {
public:
    // owner expires when the SDL renderer is destroyed, which frees its textures itself.
    SdlTexture(TexturePtr texture, int width, int height, std::weak_ptr<const void> owner);
    ~SdlTexture() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    SDL_Texture* Handle() const { return texture_.get(); }
    // One radius of a square picture, for targets that draw radial pictures themselves; null
    // elsewhere. Shared, so that a draw held back to be blended with the next one keeps it.
    const std::shared_ptr<const RadialProfile>& Radial() const { return radial_; }
    void SetRadial(RadialProfile profile);

private:
    TexturePtr texture_;
    int width_;
    int height_;
    std::shared_ptr<const RadialProfile> radial_;
    std::weak_ptr<const void> owner_;
};

SurfacePtr DecodeImage(std::span<const std::uint8_t> bytes);
SurfacePtr DecodeNow(std::span<const std::uint8_t> bytes);
SurfacePtr TakeDecodedAhead(std::span<const std::uint8_t> bytes);
// The middle row of a square picture as a radial profile; empty for other shapes or formats.
RadialProfile MiddleRowProfile(SDL_Surface& surface);

}  // namespace zs::platform::render
