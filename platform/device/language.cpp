// Language names and the ISO 639 codes that map onto them.
#include "platform/device/language.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zs::platform::device {
namespace {

// Maps locale strings and language names to SystemLanguage values, all through one table. A locale
// is cut down to its language code and looked up among the codes; Chinese leaves that path early,
// since its script or territory decides the variant. The system language comes from the first
// environment variable with a value, and ResolveLanguage lets an explicit override go before the
// environment. Apart from the constant table there is no shared state, and the environment is read
// only in FromProcess.
struct LanguageRow {
    SystemLanguage language;
    std::string_view name;
    std::string_view codes;  // ISO 639 codes, space separated, the old ones included
};

// The size must equal the number of rows: too small does not compile, and too large adds blank
// rows whose empty name ParseLanguageName would match. Codes must be in lower case, because
// lookups compare them with lowered text. Rows with an empty code list can be found by name but
// not by code.
constexpr std::array<LanguageRow, 43> kLanguages{{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he iw"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id in"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "no nb nn"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro mo"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh sr hr bs"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Unknown, "Unknown", ""},
}};

// Folds ASCII letters only, so the result does not depend on the process locale.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// Compares whole entries, so "h" does not match "he iw" while "iw" does. After the last entry
// there is no space left, and the list becomes empty to end the loop.
bool ListHas(std::string_view list, std::string_view code)
{
    while (!list.empty()) {
        std::size_t space = list.find(' ');
        if (list.substr(0, space) == code) {
            return true;
        }
        list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
    }
    return false;
}

std::optional<SystemLanguage> FromCode(std::string_view code)
{
    for (const LanguageRow& row : kLanguages) {
        if (ListHas(row.codes, code)) {
            return row.language;
        }
    }
    return std::nullopt;
}

// Chinese is split by script: the traditional one in Taiwan, Hong Kong and Macau.
SystemLanguage ChineseVariant(std::string_view rest)
{
    const std::string tail = Lower(rest);
    if (tail.empty()) {
        return SystemLanguage::Chinese;
    }
    // The script may stand anywhere in the tail, but a territory counts only at its start. So
    // "Hant-TW" and "TW" are traditional, while "Hans-HK" is simplified because its script comes
    // first.
    if (tail.find("hant") != std::string::npos || tail.rfind("tw", 0) == 0 || tail.rfind("hk", 0) == 0 ||
        tail.rfind("mo", 0) == 0) {
        return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
}

// Keeps an unset variable (none) apart from one set to an empty text. The value is copied because
// the text getenv points to may change with the environment.
std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

std::string_view LanguageName(SystemLanguage language)
{
    for (const LanguageRow& row : kLanguages) {
        if (row.language == language) {
            return row.name;
        }
    }
    // Reached only for a value without a row of its own, such as a number cast to the enum.
    return "Unknown";
}

// The match is exact, including case; ResolveLanguage does its own comparison that ignores case.
std::optional<SystemLanguage> ParseLanguageName(std::string_view name)
{
    for (const LanguageRow& row : kLanguages) {
        if (row.name == name) {
            return row.language;
        }
    }
    return std::nullopt;
}

SystemLanguage LanguageFromLocale(std::string_view locale)
{
    // language[_TERRITORY][.codeset][@modifier], or a tag such as zh-Hant-TW.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // The codeset is already cut off, so "C.UTF-8" counts as "C" here. These locales name no
    // language, and English stands in for them.
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return SystemLanguage::English;
    }
    const std::size_t split = locale.find_first_of("_-");
    // For "de_DE.UTF-8" the text is now "de_DE", the code "de" and the rest "DE". Without a
    // separator the whole text is the code and the rest is empty.
    const std::string code = Lower(locale.substr(0, split));
    const std::string_view rest = split == std::string_view::npos ? std::string_view() : locale.substr(split + 1);
    if (code == "zh") {
        return ChineseVariant(rest);
    }
    return FromCode(code).value_or(SystemLanguage::Unknown);
}

LocaleEnvironment LocaleEnvironment::FromProcess()
{
    return LocaleEnvironment{Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

SystemLanguage SystemLanguageFrom(const LocaleEnvironment& env)
{
    // The order is the POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. An
    // empty variable counts as unset. The first one with a value decides alone, so if its language
    // has no row the result is Unknown and the later ones are not tried.
    for (const auto* value : {&env.lcAll, &env.lcMessages, &env.lang}) {
        if (*value && !(*value)->empty()) {
            return LanguageFromLocale(**value);
        }
    }
    return SystemLanguage::English;
}

Result<SystemLanguage> ResolveLanguage(const std::optional<std::string>& override, const LocaleEnvironment& env)
{
    if (!override) {
        return SystemLanguageFrom(env);
    }
    // People type "japanese" as readily as "Japanese" on a command line.
    const std::string wanted = Lower(*override);
    // Names are tried before locale forms, because LanguageFromLocale would take "japanese" for a
    // language code and find no row.
    for (const LanguageRow& row : kLanguages) {
        if (Lower(row.name) == wanted) {
            return row.language;
        }
    }
    // What is not a name may still be a locale or a tag: "pt_BR" gives Portuguese. An override
    // that fits neither is an error and does not fall back to the environment.
    SystemLanguage fromLocale = LanguageFromLocale(*override);
    if (fromLocale == SystemLanguage::Unknown) {
        return Fail(Errc::InvalidArgument, "unknown language '" + *override + "'");
    }
    return fromLocale;
}

}  // namespace zs::platform::device
