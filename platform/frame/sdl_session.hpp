// SDL subsystems held for a scope: started on creation, stopped on destruction (SDL counts them).
//
// Index
//   SdlSession::Start   starts the given SDL_INIT_* subsystems; an error naming SDL's reason
#pragma once

#include "platform/core/result.hpp"

#include <SDL.h>

#include <memory>

namespace zs::platform::frame {

class SdlSession {
public:
    static Result<std::unique_ptr<SdlSession>> Start(Uint32 subsystems);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

private:
    explicit SdlSession(Uint32 subsystems) : subsystems_(subsystems) {}
    Uint32 subsystems_;
};

}  // namespace zs::platform::frame
