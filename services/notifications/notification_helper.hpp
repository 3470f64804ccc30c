// NotificationHelper: the reminder channel and the 30 daily reminders at 19:30 local time.
//
//   NotificationHelper::SolitaireID              - the channel, "sudoku_game_notification"
//   NotificationHelper::UseService               - the notification service (none: nothing is scheduled)
//   NotificationHelper::UseToday                 - the local date the reminders count from (tests)
//   NotificationHelper::RegisterNotification     - registers the channel, once the bundles are loaded
//   NotificationHelper::SendLocationNotification - once per run: replaces every earlier reminder by
//                                                  one for each of the next 30 days
//   NotificationHelper::Had_Send                 - set once the reminders of this run are scheduled
//   NotificationHelper::ResetForTest             - forgets Had_Send
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "services/notifications/notification_service.hpp"

namespace GameFrame::Common {

class NotificationHelper {
public:
    using Today = std::function<std::chrono::local_days()>;
    static constexpr std::string_view SolitaireID = "sudoku_game_notification";
    static constexpr int kDays = 30;

    NotificationHelper() = delete;

    static void UseService(std::shared_ptr<NotificationService> service);
    static void UseToday(Today today);
    static void RegisterNotification();
    static void SendLocationNotification();
    static void ResetForTest();

    static bool Had_Send;
};

// Today's date in the machine's local time zone.
std::chrono::local_days LocalToday();

}  // namespace GameFrame::Common
