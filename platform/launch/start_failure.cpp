// The box needs no SDL_Init and blocks until the player closes it.
#include "platform/launch/start_failure.hpp"

#include <SDL.h>

#include <cstdio>

#include "platform/device/app_info.hpp"

namespace zs::platform::launch {

void ReportStartFailure(const std::string& message, bool headless)
{
    std::fprintf(stderr, "zelto-sudoku: %s\n", message.c_str());
    if (headless) {
        return;
    }
    const std::string title(device::kProductName);
    const std::string text = "The game cannot start: " + message + ".";
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "zelto-sudoku: the message could not be shown in a window: %s\n", SDL_GetError());
    }
}

}  // namespace zs::platform::launch
