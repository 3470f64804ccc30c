// The seed of a date's daily challenge: the same for every player who has the same set, so
// everyone meets the same board on the same day.
#pragma once

#include <cstdint>
#include <string_view>

namespace Zelto::Sudoku {

// A stable 64-bit digest of a set's text (FNV-1a): a new set deals new daily boards.
std::uint64_t SetVersion(std::string_view set_text);

// The seed of the daily board of year-month-day under the set of `set_version`.
std::uint64_t DailySeed(int year, int month, int day, std::uint64_t set_version);

}  // namespace Zelto::Sudoku
