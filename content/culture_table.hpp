// Which culture formats numbers and dates for each device language.
//
//   CultureNameFor - "zh-CN", "nl-NL", "fr-FR", "de-DE", "it-IT", "ja-JP", "ru-RU", "es-ES", "tr-TR", else "en-US"
#pragma once

#include <string_view>

#include "content/system_language.hpp"

namespace GameFrame::Common {

std::string_view CultureNameFor(SystemLanguage language);

}  // namespace GameFrame::Common
