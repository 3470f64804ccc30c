// ReminderSchedule: the notifications still to come, as the desktop keeps them in the data folder.
//
//   ReminderSchedule                - the notifications in the order they were scheduled
//   ReminderSchedule::ToJson/FromJson - the file's text: {"reminders":[{"channel":…,"title":…,"text":…,
//                                     "fire":"2026-12-26T19:30:00","small_icon":…,"large_icon":…}]}
//   ReminderSchedule::TakeDue       - removes every notification due at `now` and returns the latest
//   ReminderSchedule::NextFireTime  - the earliest time still to come
//   FormatLocalTime / ParseLocalTime - "YYYY-MM-DDTHH:MM:SS" in local time
//
// A file that cannot be read gives an empty schedule; entries with a bad time or missing text are
// dropped, so a damaged file never posts nonsense.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/notifications/notification_service.hpp"

namespace GameFrame::Common {

std::string FormatLocalTime(std::chrono::local_seconds time);
std::optional<std::chrono::local_seconds> ParseLocalTime(std::string_view text);

struct ReminderSchedule {
    std::vector<ScheduledNotification> reminders;

    std::string ToJson() const;
    static ReminderSchedule FromJson(std::string_view text);

    // A player away for days gets the latest of the missed reminders, not a pile of old ones.
    std::optional<ScheduledNotification> TakeDue(std::chrono::local_seconds now);
    std::optional<std::chrono::local_seconds> NextFireTime() const;
};

}  // namespace GameFrame::Common
