// The state of one game, stored as its number.
#pragma once

#include <cstdint>

namespace Zelto::Sudoku {

enum class GameState : std::int32_t {
    Showing = 0,  // no game yet, or a game being dealt
    Pause = 1,    // covered by a dialog, a panel or a video: the clock stands, the board is hidden
    Playing = 2,  // the clock counts
    Failed = 3,   // the mistake limit was reached
    Success = 4,  // solved
};

}  // namespace Zelto::Sudoku
