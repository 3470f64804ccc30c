// Counter arithmetic that stops at the 32-bit range instead of overflowing.
//
//   SaturatingAdd  value + amount, held within the 32-bit range
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zelto::Sudoku {

// value + amount, held within the 32-bit range (a stored count near the limit stays there).
constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(value) + amount,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Zelto::Sudoku
