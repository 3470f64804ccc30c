// The inputs of the play screen: selection, number keys and their long press, tools and revival.
#include <algorithm>

#include "records/format/saturating.hpp"
#include "records/play/hint_tally.hpp"
#include "records/root/game_data.hpp"
#include "rules/move_rules.hpp"

namespace Zelto::Sudoku {
namespace {

// A key held this long locks its number; its progress fill is full then.
constexpr double kLockSeconds = 0.5;

// Returning by value gives a copy, so the remembered cell does not follow later changes on the
// board.
Sudo Snapshot(const Sudo& cell) { return cell; }

}  // namespace

// Givens, right entries and wrong entries all count: six givens, two entries and one wrong entry
// use up a number on the 9 x 9 board. Wrong entries can push the count past the side, hence the
// comparison with at least.
bool PlayRules::UsedUp(std::int32_t number) const
{
    std::int64_t count = 0;
    for (const auto* table : {&play_.play_table, &play_.resource_table, &play_.error_sudos}) {
        count += std::count_if(table->begin(), table->end(), [number](const Sudo& s) { return s.number == number; });
    }
    return count >= board_.Side();
}

bool PlayRules::NumberKeyShown(std::int32_t number) const
{
    return number >= 1 && number <= board_.Side() && (!Settings().hide_number || !UsedUp(number));
}

void PlayRules::Refresh(MoveResult& result)
{
    result.refresh = true;
    // Hiding the key of a locked number that is used up ends the lock.
    if (selected_number_ > 0 && !NumberKeyShown(selected_number_)) SetLock(false, result);
}

void PlayRules::Select(std::optional<CellPos> pos, MoveResult& result)
{
    // Choosing the same cell again, or clearing an empty selection, reports no change.
    if (selected_ == pos) return;
    selected_ = pos;
    result.selection_changed = true;
}

// Setting a lock only reports it; the caller stores selected_number_ itself. Ending one clears the
// number here and asks for a refresh.
void PlayRules::SetLock(bool selected, MoveResult& result)
{
    result.lock_changed = true;
    if (selected) return;
    selected_number_ = 0;
    const auto& remembered = play_.current_sudo;
    // A long press clears the selection, so the end of the lock goes back to the remembered cell.
    // A selection made meanwhile is kept, and a remembered position outside the board is ignored.
    if (!selected_ && remembered && board_.Contains(remembered->row, remembered->col)) {
        Select(CellPos{remembered->row, remembered->col}, result);
    }
    result.refresh = true;
}

MoveResult PlayRules::EndLock()
{
    MoveResult result;
    result.acted = true;
    SetLock(false, result);
    return result;
}

MoveResult PlayRules::SelectCell(CellPos pos)
{
    MoveResult result;
    if (!Playing() || !board_.Contains(pos.row, pos.col)) return result;
    Select(pos, result);
    // The cell is remembered before a locked number is written, so the copy holds what it showed
    // until then.
    play_.current_sudo = Snapshot(board_.At(pos));
    // While a number is locked, a tap on a cell that is not a given enters it at once. A tap on a
    // given just selects it, and the lock stays.
    if (selected_number_ > 0 && !IsGiven(pos)) {
        MoveResult write = WriteNumberToSudo(selected_number_, true, false);
        // The write returns a result of its own, so the selection change noted before it has to be
        // carried over.
        write.selection_changed = result.selection_changed;
        return write;
    }
    result.acted = true;
    Refresh(result);
    return result;
}

MoveResult PlayRules::ClickNumberKey(int key)
{
    MoveResult result;
    if (!Playing() || key < 0 || key >= board_.Side()) return result;
    if (need_click_delete_select_[static_cast<std::size_t>(key)]) {
        // The click that ends a long press enters nothing.
        need_click_delete_select_[static_cast<std::size_t>(key)] = false;
        return result;
    }
    if (!selected_ || IsGiven(*selected_)) return result;
    return WriteNumberToSudo(key + 1, true, false);
}

MoveResult PlayRules::PressNumberKey(int key, double now_seconds)
{
    MoveResult result;
    if (!Playing() || key < 0 || key >= board_.Side() || !Settings().number) return result;
    result.acted = true;
    result.key_fill = KeyFill{key, 0.0f};
    // A press ends any earlier lock first. This may bring back the remembered cell, so that a
    // short click has a cell to write to.
    SetLock(false, result);
    pressing_ = true;
    pressed_key_ = key;
    press_time_ = now_seconds;
    return result;
}

MoveResult PlayRules::HoldNumberKey(double now_seconds)
{
    MoveResult result;
    if (!Playing() || !pressing_ || !Settings().number) return result;
    const double held = now_seconds - press_time_;
    result.acted = true;
    // A hold of 0.2 seconds gives a fill of 0.4; the clamp keeps longer holds at 1.
    result.key_fill = KeyFill{pressed_key_, static_cast<float>(std::clamp(held / kLockSeconds, 0.0, 1.0))};
    if (held < kLockSeconds) return result;
    // The selection is dropped so that the locked number goes to the cells tapped next.
    Select(std::nullopt, result);
    // Holding calls this repeatedly. The press set the number to 0, so the first call past the
    // limit locks it and later ones do not report the lock again.
    if (selected_number_ != pressed_key_ + 1) {
        selected_number_ = pressed_key_ + 1;
        SetLock(true, result);
    }
    // The release of a long press is followed by a click, which ClickNumberKey must swallow once.
    need_click_delete_select_[static_cast<std::size_t>(pressed_key_)] = true;
    return result;
}

// Only the hold ends here; a lock reached during it stays. Playing() is not tested, so a hold can
// also end after the game has stopped.
MoveResult PlayRules::ReleaseNumberKey(double now_seconds)
{
    MoveResult result;
    if (!pressing_ || !Settings().number) return result;
    // The hold ends with the release; a short press also empties the progress fill.
    pressing_ = false;
    result.acted = true;
    if (now_seconds - press_time_ < kLockSeconds) result.key_fill = KeyFill{pressed_key_, 0.0f};
    return result;
}

void PlayRules::KeyShownAgain(int key)
{
    // A skip still pending from a long press would otherwise swallow the first real click on the
    // key.
    if (key >= 0 && key < board_.Side()) need_click_delete_select_[static_cast<std::size_t>(key)] = false;
}

MoveResult PlayRules::ToggleNoteMode()
{
    MoveResult result;
    note_ = !note_;
    result.acted = true;
    return result;
}

MoveResult PlayRules::Erase()
{
    MoveResult result;
    if (!Playing() || !selected_ || IsGiven(*selected_)) return result;
    const CellPos pos = *selected_;
    if (board_.At(pos).number != 0) return WriteNumberToSudo(0, true, true);
    if (!board_.HasNotes(pos)) return result;
    // Erasing notes only: no highlight refresh and no end-of-game tests follow.
    RecordStep(SudoStep(board_.At(pos)));
    // The step above is built from the cell, so it has to be recorded while the notes are still
    // there.
    board_.ClearNotes(pos);
    WriteRecordNotes(pos);
    result.acted = true;
    result.changed_cells.push_back(pos);
    return result;
}

MoveResult PlayRules::Hint()
{
    MoveResult result;
    if (!Playing()) return result;
    // This comes before the selection test, so a player without hints is offered the video even
    // with no cell selected.
    if (play_.hint_number <= 0) {
        result.wants_video = true;
        return result;
    }
    if (!selected_ || IsGiven(*selected_)) return result;
    const CellPos pos = *selected_;
    const std::int32_t answer = play_.GetRightSudoNumber(pos.row, pos.col);
    // Nothing is spent when no answer is stored or the cell already shows it.
    if (answer == 0 || board_.At(pos).number == answer) return result;
    play_.RemoveError(board_.At(pos));
    result = WriteNumberToSudo(answer, true, true);
    // Clearing after the write also removes a step that the write itself records, so a hint cannot
    // be taken back.
    play_.ClearStep();
    play_.hint_number = SaturatingAdd(play_.hint_number, -1);
    CountHintTaken(play_.difficulty);
    result.hints_changed = true;
    return result;
}

MoveResult PlayRules::RewardHint()
{
    // The state is not tested: the hint is granted in whatever state the game is, which then
    // becomes Playing.
    MoveResult result;
    play_.hint_number = SaturatingAdd(play_.hint_number, 1);
    ChangeGameState(GameState::Playing);
    result.acted = true;
    result.hints_changed = true;
    return result;
}

MoveResult PlayRules::SecondChance()
{
    MoveResult result;
    if (play_.gameState != GameState::Failed) return result;
    play_.ad_save_error_number = SaturatingAdd(play_.ad_save_error_number, 1);
    ChangeGameState(GameState::Playing);
    // Undo's result replaces the whole local one, so the flags below must be set after it.
    result = Undo();
    // The revived move is gone for good: redoing it would show the wrong number again.
    redo_.clear();
    result.acted = true;
    result.mistake_forgiven = true;
    return result;
}

}  // namespace Zelto::Sudoku
