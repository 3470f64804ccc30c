// Calendar arithmetic on plain dates, on the proleptic Gregorian calendar.
#include "records/plain/date.hpp"

#include <algorithm>
#include <limits>

namespace Zelto::Sudoku {
namespace {

// Division in C++ truncates toward zero, so one is taken off when there is a remainder and the
// signs differ: FloorDiv(-1, 12) is -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 to the first of the month; months outside 1-12 roll into other years.
std::int64_t DaysToMonth(std::int64_t year, std::int64_t month)
{
    // The year must move before month is overwritten, since both lines need the original month:
    // 2021-14 becomes 2022-2, and 2021-0 becomes 2020-12.
    year += FloorDiv(month - 1, 12);
    month = month - 1 - FloorDiv(month - 1, 12) * 12 + 1;
    // Days from civil (H. Hinnant's algorithm), with March as the first month of the year.
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    // Days from 1 March to the start of month mp: 0 for March, 31 for April, 61 for May.
    const std::int64_t doy = (153 * mp + 2) / 5;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

bool Date::IsCalendarDay() const
{
    constexpr std::int32_t kLastYear = 9999;
    if (year < 1 || year > kLastYear || month < 1 || month > 12 || day < 1 || day > 31) return false;
    // The round trip normalises a day the month lacks, so 2021-02-30 comes back as 2021-03-02 and
    // compares unequal.
    return DateOfDayNumber(DayNumber(*this)) == *this;
}

std::int64_t DayNumber(const Date& date) { return DaysToMonth(date.year, date.month) + date.day - 1; }

Date DateOfDayNumber(std::int64_t day_number)
{
    const std::int64_t z = day_number + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing; on the last day of an era, 146096 becomes 145999
    // and gives year 399, not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return Date(static_cast<std::int32_t>(year), static_cast<std::int32_t>(month), static_cast<std::int32_t>(day));
}

Date AddDays(const Date& date, std::int64_t days) { return DateOfDayNumber(DayNumber(date) + days); }

int DayOfWeek(const Date& date)
{
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((DayNumber(date) % 7) + 7 + 4) % 7);
}

std::int32_t operator-(const Date& b, const Date& c)
{
    // Subtracted in 64 bits, so the clamp sees the true difference before it is narrowed.
    const std::int64_t days = DayNumber(b) - DayNumber(c);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(days, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Zelto::Sudoku
