// Dates and numbers written the way one culture writes them (ICU; in a browser, its Intl).
//
//   CultureFormat::Create    - the formats of a culture name such as "en-US" or "ja-JP"
//   CultureFormat::Name      - the culture name it was made for
//   CultureFormat::MonthDay  - month and day, the short "M" form: "December 22", "22. Dezember", "12月22日"
//   CultureFormat::YearMonth - year and month, the short "Y" form: "December 2026", "2026年12月"
//   CultureFormat::OneDecimal - a number with exactly one decimal: "22.2", "22,2"
//   CultureFormat::WeekdayShort - a weekday's short stand-alone name, 0 Sunday .. 6 Saturday: "Sun", "So", "日"
//
// Dates are Gregorian and digits Latin in every culture. Use from one thread at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/result.hpp"

namespace zs::platform::device {

class CultureFormat {
public:
    // InvalidArgument for a malformed name; NotFound for a language the culture data does not know.
    static Result<std::unique_ptr<CultureFormat>> Create(std::string_view cultureName);
    ~CultureFormat();
    CultureFormat(const CultureFormat&) = delete;
    CultureFormat& operator=(const CultureFormat&) = delete;

    const std::string& Name() const { return name_; }
    // InvalidArgument for a date that does not exist (month 13, 30 February).
    Result<std::string> MonthDay(int year, int month, int day) const;
    Result<std::string> YearMonth(int year, int month) const;
    // A value that is not finite (NaN, infinity) is written as 0.
    std::string OneDecimal(double value) const;
    // Empty outside 0..6.
    std::string WeekdayShort(int dayOfWeek) const;

private:
    // Each platform has formats of its own (ICU on the desktop, Intl in a browser), made and ended
    // in its own file; the rest of the object is the same everywhere.
    struct Formats;
    struct FormatsEnd {
        void operator()(Formats* formats) const;
    };
    using FormatsPtr = std::unique_ptr<Formats, FormatsEnd>;

    // `tag` is a well-formed name with '-' between its parts; NotFound for a culture without data.
    static Result<FormatsPtr> OpenFormats(const std::string& tag);
    CultureFormat(std::string name, FormatsPtr formats);

    std::string name_;
    FormatsPtr formats_;
};

}  // namespace zs::platform::device
