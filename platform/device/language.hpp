// The device's system language: the fixed list of language values and how a locale maps onto it.
//
//   SystemLanguage        - the language values, numbered as stored and as used for file names
//   LanguageName          - "English", "ChineseSimplified", ... (the name of a language file)
//   ParseLanguageName     - the value of an exact name ("English"), or none
//   LanguageFromLocale    - "de_DE.UTF-8" -> German, "zh_TW" -> ChineseTraditional, unknown -> Unknown
//   LocaleEnvironment     - LC_ALL, LC_MESSAGES and LANG as read from the process
//   SystemLanguageFrom    - the language of the first set variable of LC_ALL, LC_MESSAGES, LANG
//   ResolveLanguage       - the --lang override (a name in any letter case, or a locale), else the environment's
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.hpp"

namespace zs::platform::device {

enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

std::string_view LanguageName(SystemLanguage language);
std::optional<SystemLanguage> ParseLanguageName(std::string_view name);
SystemLanguage LanguageFromLocale(std::string_view locale);

struct LocaleEnvironment {
    std::optional<std::string> lcAll;
    std::optional<std::string> lcMessages;
    std::optional<std::string> lang;
    static LocaleEnvironment FromProcess();
};

SystemLanguage SystemLanguageFrom(const LocaleEnvironment& env);

// InvalidArgument when the override is neither a language name nor a locale of a known language.
Result<SystemLanguage> ResolveLanguage(const std::optional<std::string>& override, const LocaleEnvironment& env);

}  // namespace zs::platform::device
