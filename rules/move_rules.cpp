// The write operation: entries, erasing and note toggles, their judgement, score and end of game.
#include "rules/move_rules.hpp"

#include <algorithm>

#include "puzzle/sudoku_helper.hpp"
#include "records/format/saturating.hpp"
#include "records/root/game_data.hpp"
#include "rules/game_start.hpp"
#include "rules/scoring.hpp"

namespace Zelto::Sudoku {

// Members are initialised in declaration order, so board_ is laid out from the record before its
// Side() sizes need_click_delete_select_. On a full board with no usable remembered cell,
// selected_ stays empty and WriteNumberToSudo then returns with acted false.
PlayRules::PlayRules(PlayData& play, GameData& game)
    : play_(play), game_(game), board_(Board::FromRecord(play)),
      need_click_delete_select_(static_cast<std::size_t>(board_.Side()), false)
{
    const auto& remembered = play_.current_sudo;
    // The remembered position comes from the record, so it is checked against this board before it
    // becomes an index.
    if (remembered && board_.Contains(remembered->row, remembered->col)) {
        selected_ = CellPos{remembered->row, remembered->col};
        return;
    }
    for (const CellPos pos : board_.LayoutOrder()) {
        if (board_.At(pos).number == 0) {
            selected_ = pos;
            return;
        }
    }
}

const SetData& PlayRules::Settings() const { return game_.setData; }

bool PlayRules::Playing() const { return play_.gameState == GameState::Playing; }

bool PlayRules::IsGiven(CellPos pos) const { return play_.ResourceHasSudo(board_.At(pos)); }

bool PlayRules::IsWrong(CellPos pos) const { return play_.ErrorHasSudo(board_.At(pos)); }

bool PlayRules::ChangeGameState(GameState state)
{
    play_.gameState = state;
    return state != GameState::Playing && state != GameState::Success;
}

bool PlayRules::Tick(float frame_seconds) { return AdvanceClock(play_, frame_seconds); }

// Takes one of two paths into the selected cell, then Tail decides failure, win or completion. A
// note toggle goes through WriteNote; everything else is judged, scored and only then written to
// the cell. A replay (addStep false) skips WriteEntry, so it records no undo step and leaves the
// peers' notes alone. Without a selection, or with a number outside 0 to Side(), nothing changes.
MoveResult PlayRules::WriteNumberToSudo(std::int32_t number, bool addStep, bool force)
{
    MoveResult result;
    if (!selected_ || number < 0 || number > board_.Side()) return result;
    result.acted = true;
    result.changed_cells.push_back(*selected_);
    if (addStep && note_ && !force && number != 0) {
        WriteNote(number, result);
    } else {
        const std::int32_t old = board_.At(*selected_).number;
        // The returned number replaces the one asked for: entering 5 on a cell that shows 5 comes
        // back as 0, so Judge, ApplyScore and the write below all treat it as an erase.
        if (addStep) number = WriteEntry(number, result);
        const bool wrong = Judge(number);
        ApplyScore(old, number, addStep, wrong, result);
        // The cell shows the number; asking it to show what it already shows clears it.
        Sudo& cell = board_.At(*selected_);
        cell.number = number == cell.number ? 0 : number;
    }
    Tail(result);
    return result;
}

void PlayRules::WriteNote(std::int32_t number, MoveResult& result)
{
    const CellPos pos = *selected_;
    Sudo& cell = board_.At(pos);
    // Recorded before any change, so the step holds the number and notes the cell had.
    RecordStep(SudoStep(cell));
    // A note replaces a shown number, so its error record goes, and if it was the answer its
    // points are taken back.
    if (cell.number != 0) {
        play_.RemoveError(cell);
        if (play_.IsRight(pos.row, pos.col, cell.number)) result.score_change += JudgeScore(play_, board_, pos, false);
    }
    cell.number = 0;
    auto& slot = cell.note_numbers[static_cast<std::size_t>(number - 1)];
    // Slot n-1 holds n while the note is set and 0 otherwise: toggling 4 turns slot 3 from 0 to 4,
    // and a second time back to 0.
    slot = slot > 0 ? 0 : number;
    play_.AddPlayTableNote(pos.row, pos.col, number);
    play_.ChangePlayTable(pos.row, pos.col, 0);
}

std::int32_t PlayRules::WriteEntry(std::int32_t number, MoveResult& result)
{
    const CellPos pos = *selected_;
    if (number == board_.At(pos).number) number = 0;
    // The entered cell must come first, because Restore selects and judges the first snapshot and
    // only puts the others back.
    std::vector<Sudo> snapshots{board_.At(pos)};
    // A peer listed twice (row or column and block) is tested twice: with automatic removal on
    // the first test already removed the note, so each peer is recorded once.
    for (const CellPos peer : board_.FindCorrelationSudo(pos)) {
        // An erase leaves the peers' notes alone; this test also keeps 0 away from the number - 1
        // index below.
        if (number == 0 || !board_.HasNote(peer, number)) continue;
        // The copy is taken before the note is cleared, so undo can bring the note back.
        snapshots.push_back(board_.At(peer));
        if (!Settings().remove_note_number) continue;
        board_.At(peer).note_numbers[static_cast<std::size_t>(number - 1)] = 0;
        WriteRecordNotes(peer);
        result.changed_cells.push_back(peer);
    }
    RecordStep(SudoStep(std::move(snapshots)));
    if (board_.HasNotes(pos)) {
        board_.ClearNotes(pos);
        WriteRecordNotes(pos);
    }
    return number;
}

// Brings the error records and the play table in line with the new number and returns whether it
// is wrong; the cell itself is left for the caller to write. A wrong number is kept as an error
// record with 0 in the play table. An erase is never wrong and also stores 0.
bool PlayRules::Judge(std::int32_t number)
{
    const CellPos pos = *selected_;
    const Sudo& cell = board_.At(pos);
    const auto peers = board_.FindCorrelationSudo(pos);
    const bool conflict = number != 0 && std::any_of(peers.begin(), peers.end(), [&](CellPos peer) {
                              // Peers that are themselves wrong do not count: a mistaken 7 in the
                              // row does not make a correct 7 here a conflict.
                              return board_.At(peer).number == number && !play_.ErrorHasSudo(board_.At(peer));
                          });
    play_.RemoveError(cell);
    // The answer agrees with every given and correct entry, so a conflict is always a wrong entry.
    const bool wrong = conflict || (number != 0 && !play_.IsRight(pos.row, pos.col, number));
    if (wrong) {
        play_.ChangePlayTable(pos.row, pos.col, 0);
        play_.AddErrorSudo(cell, number);
    } else {
        play_.ChangePlayTable(pos.row, pos.col, number);
    }
    return wrong;
}

// Compares the old and new number with the answer and moves the score at most once. Replacing a
// correct 5 with a wrong 7 takes back the points of the 5 and counts a mistake. Replacing a wrong
// number with the right one only gains.
void PlayRules::ApplyScore(std::int32_t old, std::int32_t number, bool addStep, bool wrong, MoveResult& result)
{
    const CellPos pos = *selected_;
    const std::int32_t right = play_.GetRightSudoNumber(pos.row, pos.col);
    const bool old_right = old != 0 && old == right;
    const bool new_right = number != 0 && number == right;
    // Replays never count, so undoing back to a wrong number does not cost another mistake.
    if (addStep && wrong) {
        play_.real_error_number = SaturatingAdd(play_.real_error_number, 1);
        result.mistake = true;
    }
    if (!addStep && new_right) {
        result.score_change += JudgeScore(play_, board_, pos, true);
    } else if (old_right) {
        result.score_change += JudgeScore(play_, board_, pos, false);
    } else if (addStep && !wrong && new_right) {
        result.score_change += JudgeScore(play_, board_, pos, true);
    }
}

// Has to run after the cell is written, since Success and CompletionOf read the board. The mistake
// limit is tested before the win, and a completion is reported only when the game goes on.
void PlayRules::Tail(MoveResult& result)
{
    Refresh(result);
    if (MistakeLimitReached(play_, Settings().current_show_error)) {
        ChangeGameState(GameState::Failed);
        result.failed = true;
        return;
    }
    if (Success(play_, board_)) {
        Win(result);
        return;
    }
    result.completion = CompletionOf(*selected_);
}

void PlayRules::Win(MoveResult& result)
{
    // ShowScore changes the score and returns what was really added. Both bonuses and the Success
    // state are in place before RecordWin receives the record.
    result.success_bonus = ShowScore(play_, SudokuHelper::SuccessScore);
    result.time_bonus = ShowScore(play_, TimeBonus(play_.trick));
    result.score_change += result.success_bonus + result.time_bonus;
    ChangeGameState(GameState::Success);
    RecordWin(game_, play_);
    play_.DropHistoryOfWonGame();
    result.solved = true;
}

// Compares with the answer rather than with error records. The three lists leave out the entered
// cell, so it is tested first on its own; a unit with one cell not showing its answer is emptied,
// and no result is given when all three are.
std::optional<Completion> PlayRules::CompletionOf(CellPos pos) const
{
    const auto shows_answer = [this](CellPos p) {
        const std::int32_t number = board_.At(p).number;
        return number != 0 && number == play_.GetRightSudoNumber(p.row, p.col);
    };
    if (!shows_answer(pos)) return std::nullopt;
    Completion completion{pos, board_.GetRowSudo(pos), board_.GetColSudo(pos), board_.GetBlockSudo(pos)};
    for (auto* unit : {&completion.row, &completion.col, &completion.block}) {
        if (!std::all_of(unit->begin(), unit->end(), shows_answer)) unit->clear();
    }
    if (completion.row.empty() && completion.col.empty() && completion.block.empty()) return std::nullopt;
    return completion;
}

// Copies the board's notes into the record, so the board has to be changed first. Givens are
// skipped.
void PlayRules::WriteRecordNotes(CellPos pos)
{
    if (IsGiven(pos)) return;
    play_.ChangePlayTableNote(pos.row, pos.col, board_.NoteNumbers(pos));
}

}  // namespace Zelto::Sudoku
