// The frame shown while no game is installed: the theme's background and a centred title.
//
// Index
//   ShowPlaceholderScreen   builds a canvas with a background image and a title text
#pragma once

#include "platform/view/world.hpp"

#include <string>

namespace zs::platform::launch {

void ShowPlaceholderScreen(World& world, const std::string& title);

}  // namespace zs::platform::launch
