/*
 * Translates difficulties to bands, and bands to set files and to names that parse back to the
 * same band.
 */
#include "puzzle/difficulty_band.hpp"

namespace Zelto::Sudoku {
std::optional<Band> BandOf(SudoDifficulty difficulty)
{
    switch (difficulty) {
    case SudoDifficulty::Easy: return Band::Easy;
    case SudoDifficulty::Challenge:
    case SudoDifficulty::Normal: return Band::Normal;
    case SudoDifficulty::Hard: return Band::Hard;
    case SudoDifficulty::Special: return Band::Special;
    case SudoDifficulty::Infant: break;
    }
    return std::nullopt;
}

namespace {
// Indexed by Band's value, so the order must match the enum; a band inserted before Beyond without
// a name here would leave the last entry empty.
constexpr std::string_view kBandNames[kBandCount] = {"Easy", "Normal", "Hard", "Special", "Beyond"};
}

std::string_view BandSetName(Band band)
{
    switch (band) {
    case Band::Easy: return "NineSudokuData.json";
    case Band::Normal: return "NormalSudokuData.json";
    case Band::Hard: return "HardSudokuData.json";
    // Special and Beyond share the final return, as does a value outside the enum.
    case Band::Special:
    case Band::Beyond: break;
    }
    return "ExpertSudokuData.json";
}

std::string_view BandName(Band band) { return kBandNames[static_cast<std::size_t>(band)]; }

std::optional<Band> ParseBand(std::string_view name)
{
    // The match is exact and case-sensitive: "Hard" matches at b = 2, "hard" gives none.
    for (int b = 0; b < kBandCount; ++b) {
        if (kBandNames[static_cast<std::size_t>(b)] == name) return static_cast<Band>(b);
    }
    return std::nullopt;
}

}  // namespace Zelto::Sudoku
