// Undo and redo: the history of steps in the record, and what undo took back for a redo.
#include "records/root/game_data.hpp"
#include "rules/move_rules.hpp"

namespace Zelto::Sudoku {

void PlayRules::RecordStep(SudoStep step)
{
    play_.AddStep(std::move(step));
    redo_.clear();
}

void PlayRules::PlaceSnapshot(const Sudo& snapshot)
{
    const CellPos pos{snapshot.row, snapshot.col};
    board_.SetNotes(pos, snapshot.note_numbers);
    WriteRecordNotes(pos);
}

MoveResult PlayRules::Restore(const std::vector<Sudo>& snapshots)
{
    MoveResult result;
    const Sudo& first = snapshots.front();
    Select(CellPos{first.row, first.col}, result);
    PlaceSnapshot(first);
    std::vector<CellPos> others;
    for (auto snapshot = snapshots.begin() + 1; snapshot != snapshots.end(); ++snapshot) {
        if (!board_.Contains(snapshot->row, snapshot->col)) continue;
        const CellPos pos{snapshot->row, snapshot->col};
        if (snapshot->number >= 0 && snapshot->number <= board_.Side()) board_.At(pos).number = snapshot->number;
        PlaceSnapshot(*snapshot);
        others.push_back(pos);
    }
    play_.current_sudo = board_.At(*selected_);
    // Judged again without a step: the points follow the number, no mistake is counted.
    MoveResult write = WriteNumberToSudo(first.number, false, false);
    write.selection_changed = result.selection_changed;
    write.acted = true;
    write.changed_cells.insert(write.changed_cells.end(), others.begin(), others.end());
    return write;
}

MoveResult PlayRules::Undo()
{
    if (!Playing()) return {};
    std::optional<SudoStep> step = play_.Undo();
    if (!step || step->effect_sudos.empty()) return {};
    const Sudo& first = step->effect_sudos.front();
    if (!board_.Contains(first.row, first.col)) return {};
    UndoneMove undone{*step, {}};
    for (const Sudo& snapshot : step->effect_sudos) {
        const bool on_board = board_.Contains(snapshot.row, snapshot.col);
        undone.after.push_back(on_board ? board_.At(CellPos{snapshot.row, snapshot.col}) : snapshot);
    }
    MoveResult result = Restore(step->effect_sudos);
    redo_.push_back(std::move(undone));
    return result;
}

MoveResult PlayRules::Redo()
{
    if (!Playing() || redo_.empty()) return {};
    UndoneMove undone = std::move(redo_.back());
    redo_.pop_back();
    // The step goes back as it was recorded, so undo takes the move back once more; a win that
    // this redo completes drops it with the rest of the history.
    play_.AddStep(std::move(undone.step));
    play_.HandErrorsTheirSnapshots({undone.after.begin() + 1, undone.after.end()});
    return Restore(undone.after);
}

}  // namespace Zelto::Sudoku
