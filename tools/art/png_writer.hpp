// PNG writing for the generated pictures: 8-bit RGB or RGBA, byte-for-byte reproducible.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/canvas.hpp"

namespace zs::art {

// PNG bytes of 8-bit RGBA rows; opaque pictures are stored as RGB, which is smaller.
std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgba, int width, int height);

// Writes the canvas as a PNG file, creating the folders on the way; false when it cannot.
bool SavePng(const Canvas& canvas, const std::string& path, bool dither = false);

}  // namespace zs::art
