// Small helpers the home screens share: localized texts and difficulty names.
//
//   Localized       - the text of a key in the device language ("" for an empty key)
//   DifficultyName  - the localized name of a difficulty
//   DifficultyEnumName - the difficulty's own name ("Infant", "Challenge"), as template elements are named
#pragma once

#include <string>
#include <string_view>

#include "puzzle/sudo.hpp"

namespace Zelto::Sudoku {

std::string Localized(std::string_view key);
std::string DifficultyName(SudoDifficulty difficulty);
std::string_view DifficultyEnumName(SudoDifficulty difficulty);

}  // namespace Zelto::Sudoku
