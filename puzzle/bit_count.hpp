// Bit counts of candidate masks by table: the target need not have a population-count instruction.
#pragma once

#include <array>
#include <cstdint>

namespace Zelto::Sudoku {

inline constexpr std::array<std::uint8_t, 512> kBitCounts = [] {
    std::array<std::uint8_t, 512> counts{};
    for (unsigned mask = 1; mask < counts.size(); ++mask)
        counts[mask] = static_cast<std::uint8_t>(counts[mask >> 1] + (mask & 1u));
    return counts;
}();

// The number of values in a mask of up to nine candidates (bit v-1 for value v).
constexpr int CountBits(std::uint16_t mask) { return kBitCounts[mask & 511u]; }

}  // namespace Zelto::Sudoku
