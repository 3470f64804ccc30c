// Time text, difficulty names and the difficulty table.
#include "puzzle/sudoku_helper.hpp"

#include "puzzle/difficulty_band.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

namespace Zelto::Sudoku {

// Turns play seconds into clock text and maps a difficulty to its name key, board numbers and
// puzzle set. The functions share no state, and values outside the enum get a result too.
// Negative, infinite or NaN seconds count as zero, while 75.9 is cut to 75 and printed as "01:15".
std::string SudokuHelper::ConvertTime(float seconds)
{
    // A float outside the int range (or NaN) has no defined conversion; play time is never negative.
    std::int64_t whole = 0;
    if (std::isfinite(seconds) && seconds > 0.0f) {
        // The maximum rounds up to 2147483648 as a float, so >= stops the first float that no
        // longer fits.
        whole = seconds >= static_cast<float>(std::numeric_limits<std::int32_t>::max())
                    ? std::numeric_limits<std::int32_t>::max()
                    : static_cast<std::int64_t>(seconds);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(whole / 60),
                  static_cast<long long>(whole % 60));
    return text;
}

std::string_view SudokuHelper::GetDifficultyKey(SudoDifficulty difficulty)
{
    switch (difficulty) {
    case SudoDifficulty::Infant: return "Fast";
    case SudoDifficulty::Easy: return "Easy";
    case SudoDifficulty::Challenge: return "DailyChallenge";
    case SudoDifficulty::Normal: return "Medium";
    case SudoDifficulty::Hard: return "Difficult";
    case SudoDifficulty::Special: return "Expert";
    }
    return "DailyChallenge";
}

std::string SudokuHelper::GetDifficultyString(SudoDifficulty difficulty,
                                              const std::function<std::string(std::string_view)>& get_string)
{
    const std::string_view key = GetDifficultyKey(difficulty);
    // Calling an empty std::function would throw, so without a lookup the key itself serves as the
    // name.
    return get_string ? get_string(key) : std::string(key);
}

SudoInfo DifficultyInfo(SudoDifficulty difficulty, bool reduced)
{
    const std::int32_t value = static_cast<std::int32_t>(difficulty);
    // A value outside the table keeps its own number as the hole count.
    std::int32_t holes = value;
    switch (difficulty) {
    case SudoDifficulty::Infant: holes = 20; break;
    case SudoDifficulty::Easy: holes = 31; break;
    case SudoDifficulty::Challenge: holes = 32; break;
    case SudoDifficulty::Normal: holes = 36; break;
    case SudoDifficulty::Hard: holes = 41; break;
    case SudoDifficulty::Special: holes = 46; break;
    }
    // Applied after the switch, so it lowers whatever was chosen: Infant goes from 20 to 18,
    // Special from 46 to 44.
    if (reduced) holes -= 2;
    if (difficulty == SudoDifficulty::Infant) return {6, 2, 3, 5, holes};
    return {9, 3, 3, 7, holes};
}

std::string_view SetAssetName(SudoDifficulty difficulty)
{
    if (difficulty == SudoDifficulty::Infant) return "SixSudokuData.json";
    const std::optional<Band> band = BandOf(difficulty);
    return BandSetName(band.value_or(Band::Easy));
}

}  // namespace Zelto::Sudoku
