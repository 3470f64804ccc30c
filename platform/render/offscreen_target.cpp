// Offscreen drawing on a software renderer: the same pixels as a window, without a display.
#include "platform/render/offscreen_target.hpp"

#include "platform/fs/folder.hpp"

#include <SDL_image.h>

#include <cstdint>
#include <vector>

namespace zs::platform::render {
namespace {

// A write-only stream into memory: the picture is encoded whole before any byte reaches the file,
// so that a failed write of the file itself is seen (the encoder does not report one).
size_t SDLCALL AppendBytes(SDL_RWops* stream, const void* data, size_t size, size_t count)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}

Sint64 SDLCALL NoSize(SDL_RWops*) { return -1; }
Sint64 SDLCALL NoSeek(SDL_RWops*, Sint64, int) { return -1; }
size_t SDLCALL NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int SDLCALL FreeStream(SDL_RWops* stream)
{
    SDL_FreeRW(stream);
    return 0;
}

std::optional<std::vector<std::uint8_t>> EncodePng(SDL_Surface* surface)
{
    std::vector<std::uint8_t> png;
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return std::nullopt;
    }
    stream->size = NoSize;
    stream->seek = NoSeek;
    stream->read = NoRead;
    stream->write = AppendBytes;
    stream->close = FreeStream;
    stream->hidden.unknown.data1 = &png;
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
        return std::nullopt;
    }
    return png;
}

}  // namespace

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
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0x00FFFFFFU;
}

std::optional<std::string> OffscreenTarget::SavePng(const std::filesystem::path& file) const
{
    const auto png = EncodePng(surface_.get());
    if (!png) {
        return "cannot make the picture " + file.string() + ": " + IMG_GetError();
    }
    // In place, not through a temporary file: the picture may be asked for on a pipe or a device.
    if (const Status written = fs::WriteFileInPlace(file, png->data(), png->size()); !written) {
        return written.GetError().message;
    }
    return std::nullopt;
}

}  // namespace zs::platform::render
