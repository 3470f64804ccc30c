// The culture table: the languages the game ships texts for get their own formatting, the rest US English.
#include "content/culture_table.hpp"

namespace GameFrame::Common {

std::string_view CultureNameFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return "zh-CN";
    case SystemLanguage::Dutch: return "nl-NL";
    case SystemLanguage::French: return "fr-FR";
    case SystemLanguage::German: return "de-DE";
    case SystemLanguage::Italian: return "it-IT";
    case SystemLanguage::Japanese: return "ja-JP";
    case SystemLanguage::Russian: return "ru-RU";
    case SystemLanguage::Spanish: return "es-ES";
    case SystemLanguage::Turkish: return "tr-TR";
    default: return "en-US";
    }
}

}  // namespace GameFrame::Common
