// Automatic notes: every empty cell gets its candidates as notes, in one undo step.
#include "puzzle/steps/candidate_board.hpp"
#include "records/play/play_data.hpp"
#include "rules/move_rules.hpp"

namespace Zelto::Sudoku {

Grid ShownBoard(const Board& board)
{
    Grid grid(board.Side());
    for (int row = 0; row < board.Side(); ++row) {
        for (int col = 0; col < board.Side(); ++col) grid.At(row, col) = board.At(CellPos{row, col}).number;
    }
    return grid;
}

MoveResult PlayRules::FillNotes()
{
    MoveResult result;
    if (!Playing()) return result;
    // The numbers the board shows, wrong ones too: the notes agree with what the player sees.
    const CandidateBoard candidates(ShownBoard(board_));
    std::vector<Sudo> snapshots;
    std::vector<CellPos> changed;
    for (const CellPos pos : board_.LayoutOrder()) {
        if (board_.At(pos).number != 0 || IsGiven(pos)) continue;
        std::vector<std::int32_t> notes;
        const std::uint16_t mask = candidates.Candidates(pos.row * board_.Side() + pos.col);
        for (int v = 1; v <= board_.Side(); ++v) {
            if (mask & (1u << (v - 1))) notes.push_back(v);
        }
        if (board_.NoteNumbers(pos) == notes) continue;
        // The undo step starts with the selected cell when it changes, so undo keeps the selection.
        const bool first = selected_ && *selected_ == pos;
        snapshots.insert(first ? snapshots.begin() : snapshots.end(), board_.At(pos));
        changed.push_back(pos);
        board_.SetNotes(pos, notes);
        WriteRecordNotes(pos);
    }
    if (changed.empty()) return result;
    RecordStep(SudoStep(std::move(snapshots)));
    result.acted = true;
    result.changed_cells = std::move(changed);
    result.refresh = true;
    return result;
}

}  // namespace Zelto::Sudoku
