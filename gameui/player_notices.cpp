// The queue lives for the run; the texts told are kept so that a fault repeating at every game
// is told at the first one only.
#include "gameui/player_notices.hpp"

#include <deque>
#include <set>

namespace Zelto::Sudoku {
namespace {

struct Notices {
    std::deque<PlayerNotice> queued;
    std::set<std::string> told;
};

Notices& State()
{
    static Notices notices;
    return notices;
}

}  // namespace

void PostPlayerNotice(PlayerNotice notice)
{
    Notices& state = State();
    if (state.told.insert(notice.text).second) {
        state.queued.push_back(std::move(notice));
    }
}

std::optional<PlayerNotice> TakePlayerNotice()
{
    Notices& state = State();
    if (state.queued.empty()) {
        return std::nullopt;
    }
    PlayerNotice first = std::move(state.queued.front());
    state.queued.pop_front();
    return first;
}

void ForgetPlayerNotices() { State() = {}; }

}  // namespace Zelto::Sudoku
