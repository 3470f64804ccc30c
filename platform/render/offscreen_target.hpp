// A picture in memory to draw on: an XRGB surface, a software SDL renderer on it, and the
// SdlRenderer over that. Needs no video driver; the headless backend and pixel tests use it.
//
// Index
//   OffscreenTarget::Create     a target of a pixel size with fonts from the given files
//   OffscreenTarget::Renderer   the Renderer drawing into it
//   OffscreenTarget::Pixel      one pixel as 0xRRGGBB (what a test compares)
//   OffscreenTarget::SavePng    writes the picture as PNG; an error message on failure
#pragma once

#include "platform/render/font_files.hpp"
#include "platform/render/sdl_handles.hpp"
#include "platform/render/sdl_renderer.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zs::platform::render {

class OffscreenTarget {
public:
    // nullptr and error set when the surface or renderer cannot be made; a font problem only
    // sets fontError.
    static std::unique_ptr<OffscreenTarget> Create(int width, int height, const FontFiles& fonts, std::string& error);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SdlRenderer& Renderer() { return *renderer_; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    std::uint32_t Pixel(int x, int y) const;
    std::optional<std::string> SavePng(const std::filesystem::path& file) const;
    const std::string& FontError() const { return fontError_; }

private:
    OffscreenTarget() = default;

    SurfacePtr surface_;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::string fontError_;
};

}  // namespace zs::platform::render
