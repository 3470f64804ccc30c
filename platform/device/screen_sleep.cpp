// The screen-sleep choice passed to SDL's screen saver switch (and SDL's hint for a later start).
#include "platform/device/screen_sleep.hpp"

#include <SDL.h>

namespace zs::platform::device {
namespace {

bool& Awake()
{
    static bool awake = false;
    return awake;
}

}  // namespace

void SetScreenAwake(bool awake)
{
    Awake() = awake;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, awake ? "0" : "1");
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool ScreenKeptAwake() { return Awake(); }

}  // namespace zs::platform::device
