// What the loading screen shows before any bundle is open: the title by device language, the picture by theme.
//
//   LoadingTitle       - "数独" for Chinese (all three) and Japanese, "Судоку" for Russian, else "Sudoku"
//   LoadingBackground  - "bg_6.png" (Normal), "bg_14.png" (Yellow), "bg_16.png" (Night); another
//                        stored value paints as Normal
#pragma once

#include <string_view>

#include "content/system_language.hpp"
#include "records/plain/theme_choice.hpp"

namespace Zelto::Sudoku {

std::string_view LoadingTitle(GameFrame::Common::SystemLanguage language);
std::string_view LoadingBackground(Theme theme);

}  // namespace Zelto::Sudoku
