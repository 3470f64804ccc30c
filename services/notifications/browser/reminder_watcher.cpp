// DesktopReminders' watcher in a browser, which gives the game no thread to sleep in: a timeout of
// the page posts the next reminder when it falls due while the page is open (what fell due while
// it was closed is posted when the game starts: DesktopServices calls PostDue then). A closed
// page runs nothing, so a reminder of a closed game needs a push server, which the game has not.
#include "services/notifications/desktop_reminders.hpp"

#include <emscripten/eventloop.h>

#include <algorithm>

namespace GameFrame::Common {

namespace chr = std::chrono;

DesktopReminders::~DesktopReminders()
{
    if (timer_ != 0) {
        emscripten_clear_timeout(timer_);
    }
}

void DesktopReminders::StartWatching() { ScheduleChanged(); }

// Set again after each look, at the next reminder or the longest wait, whichever comes first;
// with nothing to come, no timeout is left running.
void DesktopReminders::ScheduleChanged()
{
    if (timer_ != 0) {
        emscripten_clear_timeout(timer_);
        timer_ = 0;
    }
    const auto next = schedule_.NextFireTime();
    if (!next) {
        return;
    }
    const chr::seconds wait = std::clamp<chr::seconds>(*next - now_(), chr::seconds{0}, kLongestSleep);
    timer_ = emscripten_set_timeout(
        [](void* self) {
            auto& reminders = *static_cast<DesktopReminders*>(self);
            reminders.timer_ = 0;
            reminders.Watch();
        },
        static_cast<double>(chr::duration_cast<chr::milliseconds>(wait).count()), this);
}

void DesktopReminders::Watch()
{
    if (auto next = schedule_.NextFireTime(); next && *next <= now_()) {
        PostDue();
    }
    ScheduleChanged();
}

}  // namespace GameFrame::Common
