// A calendar date without time of day, as every record stores it.
#pragma once

#include <compare>
#include <cstdint>

namespace Zelto::Sudoku {

// Year, month (1-12) and day (1-31); 0-0-0 means that no date is set. Stored as
// {"year":2021,"month":3,"day":14}.
struct Date {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;

    constexpr Date() = default;
    constexpr Date(std::int32_t _year, std::int32_t _month, std::int32_t _day) : year(_year), month(_month), day(_day)
    {}

    // Whether this is 0-0-0, the "not set" value.
    constexpr bool IsUnset() const { return year == 0 && month == 0 && day == 0; }
    // Whether this is a day of the calendar in the years 1 to 9999 (no month 13, no 30 February).
    bool IsCalendarDay() const;

    // Compared by year, then month, then day.
    friend constexpr bool operator==(const Date&, const Date&) = default;
    friend constexpr auto operator<=>(const Date&, const Date&) = default;

    // Days from the start of `c` to the start of `b`, negative when `b` is earlier.
    // A month outside 1-12 or a day outside the month counts on into the next ones, as a
    // calendar would; the result saturates at the 32-bit range.
    friend std::int32_t operator-(const Date& b, const Date& c);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit)
    {
        visit("year", self.year);
        visit("month", self.month);
        visit("day", self.day);
    }
};

// The day number of a date counted from 1970-01-01 (day 0).
std::int64_t DayNumber(const Date& date);

// The date of a day number counted from 1970-01-01.
Date DateOfDayNumber(std::int64_t day_number);

// The date `days` days after `date` (before it when negative).
Date AddDays(const Date& date, std::int64_t days);

// 0 for Sunday, 1 for Monday, ... 6 for Saturday.
int DayOfWeek(const Date& date);

}  // namespace Zelto::Sudoku
