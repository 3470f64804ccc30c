// The bands of the 9 x 9 levels: a puzzle's band is the group of the hardest technique a person
// needs to solve it (puzzle/steps/band_grade.hpp grades it), so each level asks for something the
// level below never does.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "puzzle/grid.hpp"
#include "puzzle/sudo.hpp"

namespace Zelto::Sudoku {

enum class Band : std::uint8_t {
    Easy,     // naked singles only
    Normal,   // a hidden single is needed
    Hard,     // pointing, claiming or a pair is needed
    Special,  // a triple, quad, fish, wing or colouring is needed
    Beyond,   // a forcing chain or more: no level deals it
};

inline constexpr int kBandCount = static_cast<int>(Band::Beyond) + 1;

// Whether a puzzle solves without the techniques of a band's group or any harder one. The deal
// asks it after every reveal; the step finder answers it (IsEasierThan of band_grade.hpp).
using EasierThanBand = std::function<bool(const Grid& puzzle, Band band)>;

// The band a difficulty's deals keep; none for Infant and for values outside the table.
// The daily challenge asks for what Normal asks.
std::optional<Band> BandOf(SudoDifficulty difficulty);

// The file of the set graded for a band. Easy's keeps the name the single 9 x 9 set had, so
// tools and bundles that look for a 9 x 9 set by that name still find one.
std::string_view BandSetName(Band band);

// "Easy", "Normal", "Hard", "Special", "Beyond": the names the tools print and read.
std::string_view BandName(Band band);
std::optional<Band> ParseBand(std::string_view name);

}  // namespace Zelto::Sudoku
