// A flag set by the SIGHUP handler and read by the frame loops.
#include "platform/frame/hangup_signal.hpp"

#include <atomic>
#include <csignal>

#include <signal.h>

namespace zs::platform::frame {
namespace {

std::atomic<bool> g_hangup{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handler may only touch a lock-free flag");

extern "C" void OnHangup(int /*signal*/) { g_hangup.store(true, std::memory_order_relaxed); }

}  // namespace

void CatchHangup()
{
    static const bool installed = [] {
        struct sigaction present {};
        if (::sigaction(SIGHUP, nullptr, &present) != 0 || present.sa_handler == SIG_IGN) {
            return false;
        }
        struct sigaction wanted {};
        wanted.sa_handler = OnHangup;
        sigemptyset(&wanted.sa_mask);
        wanted.sa_flags = SA_RESTART;
        return ::sigaction(SIGHUP, &wanted, nullptr) == 0;
    }();
    (void)installed;
}

bool TakeHangup() { return g_hangup.exchange(false, std::memory_order_relaxed); }

}  // namespace zs::platform::frame
