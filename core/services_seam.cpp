// ServicesSeam: each call runs its hook when one is installed, else does nothing.
#include "core/services_seam.hpp"

#include <utility>

namespace GameFrame::Common {
namespace {

// The function-local static is built on first use, with its hooks empty, so calls made before
// Install find a valid set.
PendingServiceHooks& Hooks()
{
    static PendingServiceHooks hooks;
    return hooks;
}

void Call(const std::function<void()>& hook)
{
    // Invoking an empty std::function throws std::bad_function_call, so an unset hook is skipped.
    if (hook) {
        hook();
    }
}

}  // namespace

// Replaces the whole set: a hook left empty in the new struct is removed, not kept from the
// earlier one.
void ServicesSeam::Install(PendingServiceHooks hooks) { Hooks() = std::move(hooks); }
void ServicesSeam::RegisterNotification() { Call(Hooks().registerNotification); }
void ServicesSeam::SendLocationNotification() { Call(Hooks().sendLocationNotification); }
void ServicesSeam::InitFireBase() { Call(Hooks().initFireBase); }
void ServicesSeam::RegisterAds() { Call(Hooks().registerAds); }
void ServicesSeam::InitializeMoregames() { Call(Hooks().initializeMoregames); }

bool ServicesSeam::IsRewardedVideoReady() { return Hooks().rewardedVideoReady ? Hooks().rewardedVideoReady() : false; }

}  // namespace GameFrame::Common
