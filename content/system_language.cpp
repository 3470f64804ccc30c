// The name table of SystemLanguage, indexed by its number.
#include "content/system_language.hpp"

#include <array>

namespace GameFrame::Common {
namespace {

// Maps language numbers to names and back through one array in which the position is the number:
// English sits at 10, so reordering entries changes both directions.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian",
    "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian",
    "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish",
    "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language)
{
    // A negative value turns into a huge size_t, so one bound check covers both ends; 50, for
    // example, gives "Unknown".
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact and case-sensitive: "english" finds nothing, while "Unknown" is a
        // valid name and gives 42.
        if (kNames[i] == name) {
            return static_cast<SystemLanguage>(i);
        }
    }
    return std::nullopt;
}

}  // namespace GameFrame::Common
