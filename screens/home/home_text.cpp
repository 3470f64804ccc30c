// Localized texts through the localization helper; difficulty names through SudokuHelper's keys.
#include "screens/home/home_text.hpp"

#include "content/localization_helper.hpp"
#include "puzzle/sudoku_helper.hpp"

namespace Zelto::Sudoku {

// Turns keys and difficulties into text. DifficultyName lets SudokuHelper pick the key and hands
// it Localized as the lookup, so both share one route to the translations. DifficultyEnumName
// bypasses translation, which keeps its names fixed in every language; a value outside the switch
// gives "".
std::string Localized(std::string_view key)
{
    return key.empty() ? std::string() : GameFrame::Common::LocalizationHelper::Text(key);
}

std::string DifficultyName(SudoDifficulty difficulty)
{
    return SudokuHelper::GetDifficultyString(difficulty, [](std::string_view key) { return Localized(key); });
}

std::string_view DifficultyEnumName(SudoDifficulty difficulty)
{
    switch (difficulty) {
    case SudoDifficulty::Infant: return "Infant";
    case SudoDifficulty::Easy: return "Easy";
    case SudoDifficulty::Challenge: return "Challenge";
    case SudoDifficulty::Normal: return "Normal";
    case SudoDifficulty::Hard: return "Hard";
    case SudoDifficulty::Special: return "Special";
    }
    return "";
}

}  // namespace Zelto::Sudoku
