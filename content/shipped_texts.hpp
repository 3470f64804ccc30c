// The language files as the game was built with them, compiled into the program, so that the
// texts never fall back to their bare keys when a bundle's copy is missing or damaged.
//
//   ShippedEnglishTexts - the shipped English.json, byte for byte: the texts of last resort
//   IsShippedLanguage   - whether a language name ("German") has a file among the shipped ones
#pragma once

#include <string_view>

namespace GameFrame::Common {

std::string_view ShippedEnglishTexts();
bool IsShippedLanguage(std::string_view name);

}  // namespace GameFrame::Common
