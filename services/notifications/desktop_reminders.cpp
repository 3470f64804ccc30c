// DesktopReminders: the schedule file and posting what is due (the watcher: reminder_watcher.cpp).
#include "services/notifications/desktop_reminders.hpp"

#include <ctime>

#include "platform/device/app_info.hpp"
#include "platform/fs/folder.hpp"
#include "platform/log.hpp"

namespace GameFrame::Common {

namespace chr = std::chrono;
namespace zp = zs::platform;

namespace {

constexpr std::size_t kLargestFile = 256u * 1024;

ReminderSchedule Load(const std::filesystem::path& file)
{
    auto bytes = zp::fs::ReadFileBytes(file, kLargestFile);
    if (!bytes) {
        if (bytes.Code() != zp::Errc::NotFound) {
            zp::log::Warning("the reminder schedule is ignored: " + bytes.GetError().message);
        }
        return {};
    }
    return ReminderSchedule::FromJson(std::string(bytes.Value().begin(), bytes.Value().end()));
}

}  // namespace

chr::local_seconds LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const chr::local_days day{chr::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return day + chr::hours{local.tm_hour} + chr::minutes{local.tm_min} + chr::seconds{local.tm_sec};
}

DesktopReminders::DesktopReminders(std::filesystem::path file, std::shared_ptr<zp::notify::DesktopNotifier> notifier,
                                   Clock now)
    : file_(std::move(file)), notifier_(std::move(notifier)), now_(std::move(now)), schedule_(Load(file_))
{}

void DesktopReminders::RegisterChannel(const NotificationChannel& channel)
{
    // A desktop has no channels: the name is what the notification service shows as the sender.
    zp::log::Info("reminders go out as \"" + channel.name + "\" (" + channel.id + ")");
}

void DesktopReminders::ReplaceAll(std::vector<ScheduledNotification> notifications)
{
    ReminderSchedule saved;
    {
        std::lock_guard lock(mutex_);
        schedule_.reminders = std::move(notifications);
        saved = schedule_;
    }
    Save(saved);
    ScheduleChanged();
}

void DesktopReminders::Save(const ReminderSchedule& schedule) const
{
    const std::string text = schedule.ToJson();
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (auto written = zp::fs::WriteFileAtomically(file_, text.data(), text.size()); !written) {
        zp::log::Error("the reminder schedule cannot be kept in " + file_.string() + ": " + written.GetError().message);
    }
}

bool DesktopReminders::PostDue()
{
    std::optional<ScheduledNotification> due;
    ReminderSchedule saved;
    {
        std::lock_guard lock(mutex_);
        due = schedule_.TakeDue(now_());
        saved = schedule_;
    }
    if (!due) {
        return false;
    }
    // Saved first: a reminder is posted at most once, even if posting hangs or the game is killed.
    Save(saved);
    // The app's icons are one icon of the desktop's theme, installed with the game under its package name.
    if (auto posted = notifier_->Post({due->title, due->text, std::string(zp::device::kPackageName)}); !posted) {
        zp::log::Warning("a reminder could not be shown: " + posted.GetError().message);
        return false;
    }
    return true;
}

ReminderSchedule DesktopReminders::Schedule() const
{
    std::lock_guard lock(mutex_);
    return schedule_;
}

}  // namespace GameFrame::Common
