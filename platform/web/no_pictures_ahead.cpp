// Without worker threads nothing is decoded ahead: every picture is decoded where it is first drawn.
#include "platform/render/pictures_ahead.hpp"
#include "platform/render/sdl_texture.hpp"

namespace zs::platform::render {

void DecodeAhead(std::vector<std::uint8_t>) {}

SurfacePtr TakeDecodedAhead(std::span<const std::uint8_t>) { return nullptr; }

void DropDecodedAhead() {}

}  // namespace zs::platform::render
