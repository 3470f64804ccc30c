// Small helpers the home screens share: localized texts and difficulty names.
//
//   Localized       - the text of a key in the device language ("" for an empty key)
//   DifficultyName  - the localized name of a difficulty
#pragma once

#include <string>
#include <string_view>

#include "puzzle/sudo.hpp"

namespace Zelto::Sudoku {

std::string Localized(std::string_view key);
std::string DifficultyName(SudoDifficulty difficulty);

}  // namespace Zelto::Sudoku
