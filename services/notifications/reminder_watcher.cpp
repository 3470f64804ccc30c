// DesktopReminders' watcher: a thread that sleeps until the next reminder is due.
#include "services/notifications/desktop_reminders.hpp"

#include <algorithm>

namespace GameFrame::Common {

namespace chr = std::chrono;

// Runs one background thread that sleeps until a reminder falls due or the schedule changes, then
// has it posted. The mutex guards the schedule and the stop flag; the condition variable cuts a
// sleep short. The destructor sets the flag under the mutex, wakes the thread and joins it, so the
// members outlive their last use there.
DesktopReminders::~DesktopReminders()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (watcher_.joinable()) {
        watcher_.join();
    }
}

void DesktopReminders::StartWatching()
{
    if (!watcher_.joinable()) {
        watcher_ = std::thread([this] { Watch(); });
    }
}

void DesktopReminders::ScheduleChanged() { changed_.notify_all(); }

void DesktopReminders::Watch()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        chr::seconds wait = kLongestSleep;
        if (auto next = schedule_.NextFireTime()) {
            // An overdue reminder gives a wait of zero, and one 90 minutes away is approached in
            // sleeps of at most 30.
            wait = std::clamp<chr::seconds>(*next - now_(), chr::seconds{0}, kLongestSleep);
        }
        if (wait > chr::seconds{0}) {
            changed_.wait_for(lock, wait);
            if (stopping_) {
                break;
            }
        }
        // Asked again because the schedule or the clock may have changed during the sleep, and
        // waking early does not mean something is due.
        if (auto next = schedule_.NextFireTime(); next && *next <= now_()) {
            // Posting happens without the lock, so other threads can reach the schedule meanwhile;
            // the loop then reads it anew.
            lock.unlock();
            PostDue();
            lock.lock();
        }
    }
}

}  // namespace GameFrame::Common
