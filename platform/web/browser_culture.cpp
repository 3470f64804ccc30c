// CultureFormat through the browser's Intl: the browser's own culture data, none downloaded.
#include "platform/device/culture.hpp"
#include "platform/web/browser_calls.hpp"

#include <cmath>

namespace zs::platform::device {
namespace {

// Turns dates, weekday numbers and decimals into text by passing a language tag and a Kind to the
// page's formatter. OpenFormats must accept the tag first, and the Formats it creates serves the
// other methods through formats_. Dates are checked before they reach the page and fail with an
// error, while a bad weekday gives empty text and a non-finite number is formatted as 0. The Kind
// values cross as plain ints, so the page must number them the same way.
enum Kind { kMonthDay = 0, kYearMonth = 1, kWeekday = 2, kOneDecimal = 3 };

bool IsDate(int year, int month, int day)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) {
        return false;
    }
    // Century years are leap only when divisible by 400: 29 February passes for 2000 but not for
    // 1900.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

Status NoSuchDate(int year, int month, int day)
{
    return Fail(Errc::InvalidArgument,
                "no such date " + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day));
}

}  // namespace

struct CultureFormat::Formats {
    std::string tag;  // the name with '-' between its parts, as Intl wants it
    std::string Format(Kind kind, int year, int month, int day, double value) const
    {
        // A null answer from the page becomes empty text, so callers cannot tell a failed format
        // from an empty one.
        return web::TakeText(zs_culture_format(tag.c_str(), kind, year, month, day, value)).value_or("");
    }
};

void CultureFormat::FormatsEnd::operator()(Formats* formats) const { delete formats; }

Result<CultureFormat::FormatsPtr> CultureFormat::OpenFormats(const std::string& tag)
{
    if (zs_culture_known(tag.c_str()) != 1) {
        return Fail(Errc::NotFound, "no culture data for '" + tag + "'");
    }
    return FormatsPtr(new Formats{tag});
}

Result<std::string> CultureFormat::MonthDay(int year, int month, int day) const
{
    if (!IsDate(year, month, day)) {
        return NoSuchDate(year, month, day).GetError();
    }
    return formats_->Format(kMonthDay, year, month, day, 0);
}

Result<std::string> CultureFormat::YearMonth(int year, int month) const
{
    if (!IsDate(year, month, 1)) {
        return NoSuchDate(year, month, 1).GetError();
    }
    return formats_->Format(kYearMonth, year, month, 1, 0);
}

std::string CultureFormat::OneDecimal(double value) const
{
    return formats_->Format(kOneDecimal, 0, 0, 0, std::isfinite(value) ? value : 0.0);
}

std::string CultureFormat::WeekdayShort(int dayOfWeek) const
{
    if (dayOfWeek < 0 || dayOfWeek > 6) {
        return {};
    }
    // The weekday, 0 to 6, travels in the day argument; year and month are unused zeros, so no
    // date check applies.
    return formats_->Format(kWeekday, 0, 0, dayOfWeek, 0);
}

}  // namespace zs::platform::device
