// SDL start and stop, paired.
#include "platform/frame/sdl_session.hpp"

#include <string>

namespace zs::platform::frame {

// Ties one successful SDL_InitSubSystem to one SDL_QuitSubSystem with the same flags; a failed
// start creates no object, so nothing is stopped for it.
Result<std::unique_ptr<SdlSession>> SdlSession::Start(Uint32 subsystems)
{
    if (SDL_InitSubSystem(subsystems) != 0) {
        return Fail(Errc::Unavailable, SDL_GetError());
    }
    return std::unique_ptr<SdlSession>(new SdlSession(subsystems));
}

SdlSession::~SdlSession() { SDL_QuitSubSystem(subsystems_); }

}  // namespace zs::platform::frame
