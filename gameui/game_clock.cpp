// GameClock: one pointer, the machine's clock by default.
#include "gameui/game_clock.hpp"

namespace Zelto::Sudoku {
namespace {

const Clock*& Installed()
{
    static const Clock* installed = nullptr;
    return installed;
}

}  // namespace

const Clock& GameClock()
{
    static const SystemClock system;
    return Installed() != nullptr ? *Installed() : system;
}

void SetGameClock(const Clock* clock) { Installed() = clock; }

}  // namespace Zelto::Sudoku
