// A flag set by the SIGHUP handler and read by the frame loops, and a wake for a loop asleep in
// SDL's event wait.
//
// SDL's wait restarts its poll when a signal interrupts it, so a hang-up alone would wait for the
// next wake of the loop (up to a second on a still screen), and a kill that follows the hang-up
// closely would take the quit's save with it. The handler may not touch SDL (its queue takes a
// lock), so it writes one byte to a pipe; a thread that sleeps in read() on the other end pushes
// an event, which ends the wait at once. Asleep, that thread costs nothing.
#include "platform/frame/hangup_signal.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include "platform/log.hpp"

namespace zs::platform::frame {
namespace {

std::atomic<bool> g_hangup{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handler may only touch a lock-free flag");
// The write end of the wake pipe, or -1 before it is made.
std::atomic<int> g_wakeWrite{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch a lock-free value");
std::atomic<Uint32> g_wakeEvent{0};

extern "C" void OnHangup(int /*signal*/)
{
    g_hangup.store(true, std::memory_order_relaxed);
    const int fd = g_wakeWrite.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const int saved = errno;
        const char byte = 1;
        // Non-blocking: with the pipe full a wake is on its way already.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
        errno = saved;
    }
}

// Runs for the life of the process: each byte from the handler becomes one pushed event.
void PushWakes(int readEnd)
{
    char byte = 0;
    for (;;) {
        const ssize_t got = ::read(readEnd, &byte, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return;
        }
        SDL_Event wake{};
        wake.type = g_wakeEvent.load(std::memory_order_relaxed);
        SDL_PushEvent(&wake);
    }
}

// The pipe and its thread; false when either cannot be made (a hang-up then waits for the next wake).
bool StartWaker()
{
    const Uint32 type = SDL_RegisterEvents(1);
    int ends[2];
    if (type == static_cast<Uint32>(-1) || ::pipe2(ends, O_CLOEXEC) != 0) {
        return false;
    }
    ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    g_wakeEvent.store(type, std::memory_order_relaxed);
    try {
        std::thread(PushWakes, ends[0]).detach();
    } catch (const std::system_error&) {
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    g_wakeWrite.store(ends[1], std::memory_order_relaxed);
    return true;
}

}  // namespace

void CatchHangup()
{
    static const bool installed = [] {
        struct sigaction present {};
        if (::sigaction(SIGHUP, nullptr, &present) != 0 || present.sa_handler == SIG_IGN) {
            return false;
        }
        if (!StartWaker()) {
            log::Warning("a hang-up will wait for the next wake of the frame loop: no wake pipe");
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

std::uint32_t HangupWakeEvent() { return g_wakeEvent.load(std::memory_order_relaxed); }

}  // namespace zs::platform::frame
