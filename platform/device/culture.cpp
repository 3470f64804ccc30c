// CultureFormat on ICU: skeleton patterns give each culture its own order and words.
#include "platform/device/culture.hpp"

#include <unicode/calendar.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cmath>

namespace zs::platform::device {

// Builds the ICU formatters of one culture once and then formats dates, numbers and weekday names
// with them. OpenFormats turns a language tag into a locale with a fixed calendar and digits and
// fills this struct, or fails as a whole. The date methods first turn their numbers into a moment
// through the shared calendar, which also rejects impossible dates, and then print that moment.
// Calendar and formatters must stay on the same time zone, or a date could print as its neighbour.
struct CultureFormat::Formats {
    std::unique_ptr<icu::SimpleDateFormat> monthDay;
    std::unique_ptr<icu::SimpleDateFormat> yearMonth;
    std::unique_ptr<icu::NumberFormat> oneDecimal;
    std::unique_ptr<icu::Calendar> calendar;
    std::unique_ptr<icu::DateFormatSymbols> symbols;
};

namespace {

// ICU falls back to its root data for a language it does not have, instead of failing, so the
// language is looked up in the list of available locales. That array belongs to ICU and is not
// freed here.
bool IcuKnowsLanguage(const char* language)
{
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    return std::any_of(locales, locales + count,
                       [&](const icu::Locale& l) { return std::string_view(l.getLanguage()) == language; });
}

// The skeleton names only the wanted fields; the generator returns the culture's own order and
// joining words for them. ICU calls do nothing once status holds a failure, so one check at the
// end covers both steps.
std::unique_ptr<icu::SimpleDateFormat> DateFormat(icu::DateTimePatternGenerator& generator, const char* skeleton,
                                                  const icu::Locale& locale, UErrorCode& status)
{
    icu::UnicodeString pattern = generator.getBestPattern(icu::UnicodeString(skeleton), status);
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    return U_SUCCESS(status) ? std::move(format) : nullptr;
}

std::unique_ptr<icu::NumberFormat> DecimalFormat(const icu::Locale& locale, UErrorCode& status)
{
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status)) {
        return nullptr;
    }
    format->setMinimumFractionDigits(1);
    format->setMaximumFractionDigits(1);
    format->setGroupingUsed(false);
    // Halves round away from zero (22.25 -> 22.3), as people round by hand.
    format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    return format;
}

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

}  // namespace

// Defined here because Formats is complete only in this file; code that sees just the header can
// still destroy a CultureFormat through this deleter.
void CultureFormat::FormatsEnd::operator()(Formats* formats) const { delete formats; }

Result<CultureFormat::FormatsPtr> CultureFormat::OpenFormats(const std::string& tag)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale base = icu::Locale::forLanguageTag(tag, status);
    if (U_FAILURE(status) || base.isBogus() || !IcuKnowsLanguage(base.getLanguage())) {
        return Fail(Errc::NotFound, "no culture data for '" + tag + "'");
    }
    icu::Locale locale = base;
    // Without these keywords the locale's own defaults apply: th-TH would count Buddhist years and
    // write 2026 as 2569, and some Arabic locales would use their own digits.
    locale.setKeywordValue("calendar", "gregorian", status);
    locale.setKeywordValue("numbers", "latn", status);
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    FormatsPtr formats(new Formats());
    if (U_SUCCESS(status)) {
        formats->monthDay = DateFormat(*generator, "MMMMd", locale, status);
        formats->yearMonth = DateFormat(*generator, "yMMMM", locale, status);
        formats->oneDecimal = DecimalFormat(locale, status);
        formats->calendar.reset(new icu::GregorianCalendar(*icu::TimeZone::getGMT(), locale, status));
        formats->symbols = std::make_unique<icu::DateFormatSymbols>(locale, status);
    }
    if (U_FAILURE(status)) {
        return Fail(Errc::Internal, "cannot build the formats of '" + tag + "': " + u_errorName(status));
    }
    // Runs only after the failure check, because DateFormat returns null on failure and both
    // pointers are used here.
    for (auto* format : {formats->monthDay.get(), formats->yearMonth.get()}) {
        format->setTimeZone(*icu::TimeZone::getGMT());
    }
    // A lenient calendar would roll 30 February over into March; a strict one reports an error,
    // which DateOf relies on.
    formats->calendar->setLenient(false);
    return formats;
}

namespace {

// Gives midnight GMT of the date. The calendar is changed by each call, even from the const
// methods, and clear() removes the fields left by the call before.
Result<UDate> DateOf(icu::Calendar& calendar, int year, int month, int day)
{
    UErrorCode status = U_ZERO_ERROR;
    calendar.clear();
    // ICU counts months from 0, so December goes in as 11. Strict checking happens in getTime, not
    // in set, which is why status is read only after it.
    calendar.set(year, month - 1, day);
    UDate date = calendar.getTime(status);
    if (U_FAILURE(status) || month < 1 || month > 12) {
        return Fail(Errc::InvalidArgument,
                    "no such date " + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day));
    }
    return date;
}

}  // namespace

Result<std::string> CultureFormat::MonthDay(int year, int month, int day) const
{
    auto date = DateOf(*formats_->calendar, year, month, day);
    if (!date) {
        return date.GetError();
    }
    icu::UnicodeString text;
    formats_->monthDay->format(date.Value(), text);
    return ToUtf8(text);
}

Result<std::string> CultureFormat::YearMonth(int year, int month) const
{
    // The first of the month stands in for the day, which the year-and-month skeleton does not ask
    // for.
    auto date = DateOf(*formats_->calendar, year, month, 1);
    if (!date) {
        return date.GetError();
    }
    icu::UnicodeString text;
    formats_->yearMonth->format(date.Value(), text);
    return ToUtf8(text);
}

std::string CultureFormat::OneDecimal(double value) const
{
    if (!std::isfinite(value)) {
        value = 0.0;
    }
    icu::UnicodeString text;
    formats_->oneDecimal->format(value, text);
    return ToUtf8(text);
}

std::string CultureFormat::WeekdayShort(int dayOfWeek) const
{
    if (dayOfWeek < 0 || dayOfWeek > 6) {
        return {};
    }
    int32_t count = 0;
    // The stand-alone form is the one for a name shown by itself, not inside a date. The array
    // belongs to the symbols object and must not be freed.
    const icu::UnicodeString* names = formats_->symbols->getWeekdays(count, icu::DateFormatSymbols::STANDALONE,
                                                                     icu::DateFormatSymbols::ABBREVIATED);
    // ICU numbers the weekdays from 1 (Sunday); element 0 is empty.
    return dayOfWeek + 1 < count ? ToUtf8(names[dayOfWeek + 1]) : std::string();
}

}  // namespace zs::platform::device
