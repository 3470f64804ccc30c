// ReminderSchedule: its file form and which reminder is due.
#include "services/notifications/reminder_schedule.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace GameFrame::Common {

namespace chr = std::chrono;

namespace {

// Turns a list of notifications into JSON text and back, and picks out the ones that are due.
// Reading is strict per entry but forgiving as a whole: helpers return nullopt for a bad field,
// which drops that entry while the rest still load. Times travel as fixed-width local text, so
// formatting and parsing must keep the same layout. The list is never assumed to be sorted, so the
// due and next-time queries scan all of it.
constexpr std::size_t kMostReminders = 366;
constexpr std::size_t kLongestText = 1024;

bool ReadNumber(std::string_view text, std::size_t at, std::size_t width, int& out)
{
    if (at + width > text.size()) {
        return false;
    }
    const char* begin = text.data() + at;
    auto [end, error] = std::from_chars(begin, begin + width, out);
    // from_chars accepts a minus sign and stops early at other characters. The end check refuses
    // "1x", and the digit check refuses "-5", which would otherwise parse as a two-character
    // number.
    return error == std::errc() && end == begin + width &&
           std::all_of(begin, begin + width, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> Text(const nlohmann::json& entry, const char* key)
{
    auto found = entry.find(key);
    if (found == entry.end() || !found->is_string()) {
        return std::nullopt;
    }
    std::string value = found->get<std::string>();
    // The limit counts bytes, not characters. An overlong value is treated like a missing one and
    // is not cut short.
    if (value.size() > kLongestText) {
        return std::nullopt;
    }
    return value;
}

std::optional<ScheduledNotification> ReadEntry(const nlohmann::json& entry)
{
    if (!entry.is_object()) {
        return std::nullopt;
    }
    auto channel = Text(entry, "channel");
    auto title = Text(entry, "title");
    auto text = Text(entry, "text");
    auto fire = Text(entry, "fire");
    if (!channel || !title || !text || !fire) {
        return std::nullopt;
    }
    auto when = ParseLocalTime(*fire);
    if (!when) {
        return std::nullopt;
    }
    // Icons are optional: a missing, non-string or overlong name becomes empty, while the four
    // fields above are required.
    return ScheduledNotification{
        *channel, *title, *text, *when, Text(entry, "small_icon").value_or(""), Text(entry, "large_icon").value_or("")};
}

}  // namespace

std::string FormatLocalTime(chr::local_seconds time)
{
    // floor goes to the midnight at or before the time, even for dates before 1970, so the time of
    // day left over is never negative.
    const auto day = chr::floor<chr::days>(time);
    const chr::year_month_day date{day};
    const chr::hh_mm_ss clock{time - day};
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

std::optional<chr::local_seconds> ParseLocalTime(std::string_view text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length is tested first, which makes the fixed separator positions safe to index.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || !ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) ||
        !ReadNumber(text, 8, 2, day) || !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) ||
        !ReadNumber(text, 17, 2, second)) {
        return std::nullopt;
    }
    const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                   chr::day{static_cast<unsigned>(day)}};
    // Digits alone do not make a date: ok() refuses 2026-02-30 or month 13. A leap second, 60, is
    // refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return chr::local_days{date} + chr::hours{hour} + chr::minutes{minute} + chr::seconds{second};
}

std::string ReminderSchedule::ToJson() const
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ScheduledNotification& n : reminders) {
        list.push_back({{"channel", n.channel},
                        {"title", n.title},
                        {"text", n.text},
                        {"fire", FormatLocalTime(n.fireTime)},
                        {"small_icon", n.smallIcon},
                        {"large_icon", n.largeIcon}});
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["reminders"] = std::move(list);
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

ReminderSchedule ReminderSchedule::FromJson(std::string_view text)
{
    ReminderSchedule schedule;
    // With exceptions switched off, malformed text gives a discarded value, which leads to the
    // empty schedule below.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return schedule;
    }
    const auto list = root.find("reminders");
    if (list == root.end() || !list->is_array()) {
        return schedule;
    }
    for (const auto& entry : *list) {
        // Only accepted entries count towards the limit; dropped ones take no place.
        if (schedule.reminders.size() == kMostReminders) {
            break;
        }
        if (auto read = ReadEntry(entry)) {
            schedule.reminders.push_back(std::move(*read));
        }
    }
    return schedule;
}

// A reminder exactly at now is due, the same boundary the watcher tests. With reminders at 19:30
// on the 26th, 27th and 28th and now at 20:00 on the 27th, the 27th is returned, the 26th is
// discarded and the 28th stays. On equal times the one further down the list wins. Nothing due
// gives nullopt and leaves the list as it was.
std::optional<ScheduledNotification> ReminderSchedule::TakeDue(chr::local_seconds now)
{
    std::optional<ScheduledNotification> latest;
    std::vector<ScheduledNotification> later;
    for (ScheduledNotification& n : reminders) {
        if (n.fireTime > now) {
            later.push_back(std::move(n));
        } else if (!latest || n.fireTime >= latest->fireTime) {
            latest = std::move(n);
        }
    }
    reminders = std::move(later);
    return latest;
}

std::optional<chr::local_seconds> ReminderSchedule::NextFireTime() const
{
    std::optional<chr::local_seconds> next;
    for (const ScheduledNotification& n : reminders) {
        if (!next || n.fireTime < *next) {
            next = n.fireTime;
        }
    }
    return next;
}

}  // namespace GameFrame::Common
