// The operating system's local notifications as the reminders use them: a phone build plugs its own
// service in; the desktop's is DesktopReminders.
//
//   NotificationChannel       - identifier, display name, description, importance
//   ScheduledNotification     - channel, title, text, local fire time, small and large icon names
//   NotificationService       - RegisterChannel; ReplaceAll cancels every notification still to come
//                               and schedules the given ones (a phone build: cancel all, then one by one)
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace GameFrame::Common {

inline constexpr int kImportanceHigh = 4;

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = kImportanceHigh;
};

struct ScheduledNotification {
    std::string channel;
    std::string title;
    std::string text;
    std::chrono::local_seconds fireTime{};
    std::string smallIcon;
    std::string largeIcon;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void ReplaceAll(std::vector<ScheduledNotification> notifications) = 0;
};

}  // namespace GameFrame::Common
