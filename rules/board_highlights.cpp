// The highlight refresh of the board.
#include "rules/board_highlights.hpp"

#include <algorithm>

#include "records/plain/set_data.hpp"

namespace Zelto::Sudoku {
namespace {

// The first slot holding `number`, or -1 (also for 0: nothing is emphasised then).
int BoldSlot(const Sudo& cell, std::int32_t number)
{
    // Empty slots hold 0, so searching for 0 would emphasise the first number that is not noted.
    if (number == 0) return -1;
    const auto found = std::find(cell.note_numbers.begin(), cell.note_numbers.end(), number);
    return found == cell.note_numbers.end() ? -1 : static_cast<int>(found - cell.note_numbers.begin());
}

// With duplicates highlighted, the numbers that a wrong entry clashes with show as duplicates too,
// wherever the selection is: the red entry alone does not say which number it collides with.
void MarkClashes(const PlayRules& rules, std::vector<CellLook>& looks)
{
    const Board& board = rules.board();
    if (!rules.Settings().show_number) return;
    for (int row = 0; row < board.Side(); ++row) {
        for (int col = 0; col < board.Side(); ++col) {
            const CellPos pos{row, col};
            const std::int32_t number = board.At(pos).number;
            // Each wrong entry marks its peers, not itself. Two wrong entries with the same number
            // in one row therefore mark each other.
            if (number == 0 || !rules.IsWrong(pos)) continue;
            // A peer listed twice is simply marked twice with the same values.
            for (const CellPos peer : board.FindCorrelationSudo(pos)) {
                CellLook& look = looks[static_cast<std::size_t>(peer.row * board.Side() + peer.col)];
                // The selected cell keeps Current and gets no clash mark either, even when its
                // number is the one collided with.
                if (board.At(peer).number == number && look.state != SingleSudoState::Current) {
                    look.state = SingleSudoState::Repeat;
                    look.clash = true;
                }
            }
        }
    }
}

// The selected cell and, unless a number is locked, its row, column and block.
void MarkSelection(const PlayRules& rules, std::vector<CellLook>& looks)
{
    const Board& board = rules.board();
    const SetData& settings = rules.Settings();
    const auto selected = rules.selected();
    if (!selected) return;
    const auto look_of = [&board](CellPos pos) { return static_cast<std::size_t>(pos.row * board.Side() + pos.col); };
    // This replaces any Repeat that the cell received for showing the highlighted number.
    looks[look_of(*selected)].state = SingleSudoState::Current;
    // With a locked number the equal numbers marked by the main pass stand alone, without hints
    // around the selection.
    if (rules.locked_number() > 0) return;
    const std::int32_t number = board.At(*selected).number;
    for (const CellPos peer : board.FindCorrelationSudo(*selected)) {
        CellLook& look = looks[look_of(peer)];
        // Hint also covers a Repeat from the main pass. The next test then restores Repeat for an
        // equal number, but only with show_number on, so the order of the two decides what a
        // duplicate looks like.
        if (settings.show_block) look.state = SingleSudoState::Hint;
        if (settings.show_number && number != 0 && board.At(peer).number == number)
            look.state = SingleSudoState::Repeat;
    }
}

}  // namespace

std::vector<CellLook> BoardHighlights(const PlayRules& rules)
{
    const Board& board = rules.board();
    const SetData& settings = rules.Settings();
    const auto selected = rules.selected();
    // A locked number takes precedence over the selected cell. The result is 0 when nothing is
    // locked and the selection is missing or empty.
    const std::int32_t highlighted = rules.locked_number() > 0 ? rules.locked_number()
                                                               : (selected ? board.At(*selected).number : 0);
    const auto look_of = [&board](CellPos pos) -> std::size_t {
        return static_cast<std::size_t>(pos.row * board.Side() + pos.col);
    };

    std::vector<CellLook> looks(static_cast<std::size_t>(board.Side() * board.Side()));
    for (int row = 0; row < board.Side(); ++row) {
        for (int col = 0; col < board.Side(); ++col) {
            const CellPos pos{row, col};
            const Sudo& cell = board.At(pos);
            CellLook& look = looks[look_of(pos)];
            // With 5 highlighted, a cell noting 5 gets slot 4 and one without it gets -1. The
            // selected cell's value stays unset, which is different from -1.
            if (!selected || *selected != pos) look.bold_note = BoldSlot(cell, highlighted);
            // Without the test for 0, every empty cell would match and be shown as Repeat.
            if (highlighted != 0 && settings.show_all_number && cell.number == highlighted) {
                look.state = SingleSudoState::Repeat;
            }
            look.ink = rules.IsGiven(pos) ? NumberInk::Given : NumberInk::Player;
            // The error colour is set last so that it wins over the colour chosen above.
            if (settings.check && rules.IsWrong(pos)) look.ink = NumberInk::Error;
        }
    }
    // The selection is marked before the clashes: MarkClashes must find Current already set to
    // spare it, and its Repeat would otherwise be overwritten by Hint.
    MarkSelection(rules, looks);
    MarkClashes(rules, looks);
    return looks;
}

}  // namespace Zelto::Sudoku
