// CurrentCulture: the culture that dates and numbers are written in for the rest of the run.
//
//   CurrentCulture::Set      - switch to a culture name ("ja-JP"); an unknown one keeps "en-US"
//   CurrentCulture::Name     - the culture in use
//   CurrentCulture::MonthDay - a date in the culture's short month-and-day form ("December 22")
//   CurrentCulture::YearMonth - a year and month in its short form ("December 2026")
//   CurrentCulture::WeekdayShort - a weekday's short name, 0 Sunday .. 6 Saturday ("Sun")
//   CurrentCulture::Format   - the formats themselves
//
// Main thread only, like the screens that write dates.
#pragma once

#include <string>
#include <string_view>

#include "platform/device/culture.hpp"

namespace GameFrame::Common {

class CurrentCulture {
public:
    CurrentCulture() = delete;

    static void Set(std::string_view cultureName);
    static const std::string& Name();
    // Empty for a date that does not exist.
    static std::string MonthDay(int year, int month, int day);
    static std::string YearMonth(int year, int month);
    static std::string WeekdayShort(int dayOfWeek) { return Format().WeekdayShort(dayOfWeek); }
    static const zs::platform::device::CultureFormat& Format();
};

}  // namespace GameFrame::Common
