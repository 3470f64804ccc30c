// The highlight refresh of the board.
#include "play/rules/board_highlights.hpp"

#include <algorithm>

#include "core/records/set_data.hpp"

namespace Zelto::Sudoku {
namespace {

// The first slot holding `number`, or -1 (also for 0: nothing is emphasised then).
int BoldSlot(const Sudo& cell, std::int32_t number) {
    if (number == 0) return -1;
    const auto found = std::find(cell.note_numbers.begin(), cell.note_numbers.end(), number);
    return found == cell.note_numbers.end() ? -1 : static_cast<int>(found - cell.note_numbers.begin());
}

}  // namespace

// Builds one look per cell in row-major order, index row * side + col, the same index
// PlayScene::SudoButtonShowFunc reads. The state is painted in layers and a later layer overwrites
// an earlier one: equal numbers over the whole board, then the selected cell, then its peers.
std::vector<CellLook> BoardHighlights(const PlayRules& rules) {
    const Board& board = rules.board();
    const SetData& settings = rules.Settings();
    const auto selected = rules.selected();
    // A locked number wins over the number in the selected cell. With neither, or with an empty
    // cell selected, this is 0 and nothing is emphasised.
    const std::int32_t highlighted =
        rules.locked_number() > 0 ? rules.locked_number() : (selected ? board.At(*selected).number : 0);
    const auto look_of = [&board](CellPos pos) -> std::size_t {
        return static_cast<std::size_t>(pos.row * board.Side() + pos.col);
    };

    std::vector<CellLook> looks(static_cast<std::size_t>(board.Side() * board.Side()));
    for (int row = 0; row < board.Side(); ++row) {
        for (int col = 0; col < board.Side(); ++col) {
            const CellPos pos{row, col};
            const Sudo& cell = board.At(pos);
            CellLook& look = looks[look_of(pos)];
            // The selected cell's bold_note stays unset, so the caller leaves its notes alone.
            // Other cells get a value even when nothing matches: -1 clears an older emphasis.
            if (!selected || *selected != pos) look.bold_note = BoldSlot(cell, highlighted);
            if (highlighted != 0 && settings.show_all_number && cell.number == highlighted) {
                look.state = SingleSudoState::Repeat;
            }
            look.ink = rules.IsGiven(pos) ? NumberInk::Given : NumberInk::Player;
            if (settings.check && rules.IsWrong(pos)) look.ink = NumberInk::Error;
        }
    }
    if (!selected) return looks;
    looks[look_of(*selected)].state = SingleSudoState::Current;
    // While a number is locked the peers get no marks of their own; only the board-wide pass above
    // and the selected cell show.
    if (rules.locked_number() > 0) return looks;
    const std::int32_t number = board.At(*selected).number;
    for (const CellPos peer : board.FindCorrelationSudo(*selected)) {
        CellLook& look = looks[look_of(peer)];
        // Hint also replaces a Repeat set by the board-wide pass, so the next line must come after
        // it. With a 5 selected and both settings on, a peer holding 5 ends as Repeat and the
        // other peers as Hint.
        if (settings.show_block) look.state = SingleSudoState::Hint;
        if (settings.show_number && number != 0 && board.At(peer).number == number) look.state = SingleSudoState::Repeat;
    }
    return looks;
}

}  // namespace Zelto::Sudoku
