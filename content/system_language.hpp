// The device languages the game knows, by number, and their English names (which name the language files).
//
//   SystemLanguage       - Afrikaans 0 ... ChineseTraditional 41, Unknown 42
//   SystemLanguageName   - the English name ("English", "ChineseSimplified")
//   ParseSystemLanguage  - the language with exactly that name, or none
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace GameFrame::Common {

enum class SystemLanguage : std::int32_t {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6,
    Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
    French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20,
    Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27,
    Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33,
    Spanish = 34, Swedish = 35, Thai = 36, Turkish = 37, Ukrainian = 38, Vietnamese = 39,
    ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

std::string_view SystemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

}  // namespace GameFrame::Common
