// The window's place kept between runs, in a small file of the data folder.
//
// Index
//   kWindowPlaceFile     the file's name in the data folder
//   ReadKeptPlace        the kept place; nothing when there is no file, or (logged) when it is unreadable
//   KeepPlace            writes the window's present place (not while minimised, maximised or
//                        fullscreen: that is not the size to come back to); failures are logged
#pragma once

#include "platform/window/window_place.hpp"

#include <SDL.h>

#include <filesystem>
#include <optional>

namespace zs::platform::window {

inline constexpr const char* kWindowPlaceFile = "window-place.txt";

std::optional<WindowPlace> ReadKeptPlace(const std::filesystem::path& file);
void KeepPlace(SDL_Window* window, const std::filesystem::path& file);

}  // namespace zs::platform::window
