// Pictures decoded on a worker thread before they are first drawn: the loading screen's background
// is decoded while the window opens, so that the very first frame shows it sooner.
//
//   DecodeAhead       starts decoding a copy of these bytes at once, on a thread of its own, into
//                     ARGB pixels (the form the window draws from) unless the picture is indexed
//   DropDecodedAhead  forgets every picture not taken yet (waiting for its decoding to end)
//
// DecodeImage (sdl_texture.hpp) takes a picture from here when it is given the same bytes, so
// both renderers profit without knowing. Safe from any thread.
#pragma once

#include <cstdint>
#include <vector>

namespace zs::platform::render {

void DecodeAhead(std::vector<std::uint8_t> bytes);
void DropDecodedAhead();

}  // namespace zs::platform::render
