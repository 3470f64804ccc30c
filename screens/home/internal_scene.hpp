// The tabs of the home screen.
#pragma once

#include <cstdint>

namespace Zelto::Sudoku {

enum class InternalScene : std::int32_t { None = 0, Home = 1, Challenge = 2, Statistics = 3 };

}  // namespace Zelto::Sudoku
