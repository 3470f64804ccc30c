// DesktopReminders: local notifications on a desktop, which can only post at once. The schedule is
// kept in a file of the data folder; what falls due is posted through the desktop's notifier, by a
// watcher thread while the game runs (also minimised) or by `zelto-sudoku --post-due-reminders`.
//
//   DesktopReminders(file, notifier, now) - the schedule file, where notices go, the local clock
//   DesktopReminders::ReplaceAll          - the new schedule, written at once (one atomic write)
//   DesktopReminders::PostDue             - posts the latest reminder due at now() and forgets
//                                           every due one; true when one was posted
//   DesktopReminders::StartWatching       - a thread that sleeps until the next reminder is due
//                                           and posts it; stopped by the destructor
//   DesktopReminders::Schedule            - what is still to come (tests, logs)
//   LocalNow                              - the machine's local time
//
// A notifier that fails is logged; nothing here is ever fatal.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/notify/desktop_notifier.hpp"
#include "services/notifications/reminder_schedule.hpp"

namespace GameFrame::Common {

std::chrono::local_seconds LocalNow();

class DesktopReminders final : public NotificationService {
public:
    using Clock = std::function<std::chrono::local_seconds()>;

    DesktopReminders(std::filesystem::path file, std::shared_ptr<zs::platform::notify::DesktopNotifier> notifier,
                     Clock now = &LocalNow);
    ~DesktopReminders() override;
    DesktopReminders(const DesktopReminders&) = delete;
    DesktopReminders& operator=(const DesktopReminders&) = delete;

    void RegisterChannel(const NotificationChannel& channel) override;
    void ReplaceAll(std::vector<ScheduledNotification> notifications) override;

    bool PostDue();
    void StartWatching();
    ReminderSchedule Schedule() const;

private:
    // The watcher looks again at least this often, so a clock or time-zone change is noticed.
    static constexpr std::chrono::minutes kLongestSleep{30};

    void Save(const ReminderSchedule& schedule) const;
    void Watch();
    // The watcher looks at the new schedule (the thread wakes; in a browser the timer is set again).
    void ScheduleChanged();

    std::filesystem::path file_;
    std::shared_ptr<zs::platform::notify::DesktopNotifier> notifier_;
    Clock now_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    ReminderSchedule schedule_;
    bool stopping_ = false;
    std::thread watcher_;
    long timer_ = 0;  // a browser's watcher: the timeout that posts the next reminder
};

}  // namespace GameFrame::Common
