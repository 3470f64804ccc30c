// The move rules of the play screen: a tap in, the new board and record state and its effects out.
//
// The play screen owns one PlayRules per game on screen and forwards every input to it; the
// rules change the board cells and the game record and return a MoveResult saying what to show.
// No drawing, timing of animations, sounds, button guards or advertising happen here.
//
//   Building:   PlayRules rules(PlayData::Instance(), GameData::Instance());
//               (after StartNewGame / RestartGame of game_start.hpp for a new deal, or directly
//               to continue), then rules.ChangeGameState(GameState::Playing).
//   Each frame: rules.Tick(frame_seconds) -> true when the clock label needs redrawing.
//   Cells:      SelectCell(pos) on pointer enter while SelectsOnPointerEnter(), else on a click.
//   Keys:       ClickNumberKey(i) for key i (number i+1); PressNumberKey / HoldNumberKey (each
//               frame while held) / ReleaseNumberKey with the real time in seconds for the long
//               press that locks a number; KeyShownAgain(i) when a hidden key reappears.
//   Tools:      ToggleNoteMode(), Erase(), Hint(), Undo(), Redo(); FillNotes() writes every
//               empty cell's candidates as its notes, one undo step.
//   Redo:       Redo() brings back, newest first, what Undo() took back: the same cells, the
//               same points, the undo step again, but never a mistake counted twice. Any new
//               move, a hint and a second chance end what can be redone (CanRedo()). What can
//               be redone lives with these rules only: a reopened game has nothing to redo.
//   Videos:     a Hint() result with wants_video asks for a rewarded video: when one is ready,
//               ChangeGameState(Pause), show it, and RewardHint() when it pays out.
//   Failed:     a result with `failed` pops up the failed dialog; SecondChance() revives.
//   Settings:   read from the record at the moment of use; call EndLock() when "number" changes.
//
// Moves (cells, keys, Erase, Hint, Undo, Redo) act only while the game is Playing and do nothing in
// any other state; ToggleNoteMode and EndLock act always, RewardHint from Pause, SecondChance
// only on a Failed game. A result with acted false changed nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "puzzle/grid.hpp"
#include "records/play/game_state.hpp"
#include "records/play/sudo_step.hpp"
#include "rules/board.hpp"

namespace Zelto::Sudoku {

struct GameData;
struct PlayData;
struct SetData;

// The units an entry completed with their answers, for the completion animation: each list is
// the other cells of the row, column or block, or empty when that unit is not completed.
struct Completion {
    CellPos cell;
    std::vector<CellPos> row;
    std::vector<CellPos> col;
    std::vector<CellPos> block;
};

// The fill of a number key's long-press progress (0 to 1).
struct KeyFill {
    int key = 0;
    float fill = 0;
};

// What one input changed and what the screen should show for it.
struct MoveResult {
    bool acted = false;                    // the input was taken (false: nothing changed)
    std::vector<CellPos> changed_cells;    // cells whose number or notes changed: redraw them
    bool refresh = false;                  // refresh the highlights of the whole board and the keys
    bool selection_changed = false;        // the selected cell changed (possibly to none)
    bool lock_changed = false;             // the locked number changed: redraw the keys' look
    std::optional<KeyFill> key_fill;       // a key's progress fill changed
    std::int32_t score_change = 0;         // net change of the score, bonuses included
    bool mistake = false;                  // a wrong entry was counted: one mistake marker goes
    bool mistake_forgiven = false;         // a second chance: one marker comes back
    bool failed = false;                   // the limit was reached: the game is Failed, pop up the dialog
    bool solved = false;                   // the game is won: Success, statistics written; win animation
    std::int32_t success_bonus = 0;        // of score_change, the win's 1000 points
    std::int32_t time_bonus = 0;           // of score_change, the win's time bonus
    std::optional<Completion> completion;  // the completion animation of a correct entry
    bool hints_changed = false;            // redraw the hint counter
    bool wants_video = false;              // a hint with none left: offer a rewarded video if ready
};

// The numbers a board shows (givens, entries, wrong entries), 0 for an empty cell.
Grid ShownBoard(const Board& board);

class PlayRules {
public:
    // The rules over `play` (the record on screen) with the settings, statistics and last
    // difficulty of `game`. The board is laid out from the record and a cell is selected: the
    // remembered one, else the first empty cell in layout order.
    PlayRules(PlayData& play, GameData& game);
    PlayRules(const PlayRules&) = delete;
    PlayRules& operator=(const PlayRules&) = delete;

    // --- state ---
    const Board& board() const { return board_; }
    const PlayData& play() const { return play_; }
    std::optional<CellPos> selected() const { return selected_; }
    bool note_mode() const { return note_; }
    std::int32_t locked_number() const { return selected_number_; }
    // A cell is selected as soon as the pointer enters it unless a number is locked.
    bool SelectsOnPointerEnter() const { return selected_number_ == 0; }
    // Whether the key of `number` is shown (hidden when used up and the setting hides them).
    bool NumberKeyShown(std::int32_t number) const;
    bool IsGiven(CellPos pos) const;
    bool IsWrong(CellPos pos) const;
    bool CanRedo() const { return !redo_.empty(); }
    // The settings of the root record, read at the moment of use.
    const SetData& Settings() const;

    // Sets the game state; true when the board is to be hidden (every state but Playing and Success).
    bool ChangeGameState(GameState state);
    // Counts a frame while Playing; true when the time changed.
    bool Tick(float frame_seconds);

    // --- inputs ---
    MoveResult SelectCell(CellPos pos);
    MoveResult ClickNumberKey(int key);
    MoveResult PressNumberKey(int key, double now_seconds);
    MoveResult HoldNumberKey(double now_seconds);
    MoveResult ReleaseNumberKey(double now_seconds);
    void KeyShownAgain(int key);
    MoveResult ToggleNoteMode();
    MoveResult Erase();
    MoveResult Hint();
    MoveResult RewardHint();
    MoveResult Undo();
    MoveResult Redo();
    MoveResult FillNotes();
    MoveResult SecondChance();
    // Ends a locked number and selects the remembered cell again when none is selected.
    MoveResult EndLock();

    // The write operation of every entry, erase (0) and note toggle into the selected cell.
    // `addStep` false replays an undo; `force` ignores note mode. Public for the tutorial.
    MoveResult WriteNumberToSudo(std::int32_t number, bool addStep, bool force);

private:
    void WriteNote(std::int32_t number, MoveResult& result);
    std::int32_t WriteEntry(std::int32_t number, MoveResult& result);
    bool Judge(std::int32_t number);
    void ApplyScore(std::int32_t old, std::int32_t number, bool addStep, bool wrong, MoveResult& result);
    void Tail(MoveResult& result);
    void Win(MoveResult& result);
    std::optional<Completion> CompletionOf(CellPos pos) const;
    void Refresh(MoveResult& result);
    void SetLock(bool selected, MoveResult& result);
    void Select(std::optional<CellPos> pos, MoveResult& result);
    void WriteRecordNotes(CellPos pos);
    // Every move of the player records its undo step here: a new move ends what can be redone.
    void RecordStep(SudoStep step);
    // Puts the snapshots onto the board: the first cell is selected and judged again with its
    // snapshot's number, the others show theirs directly.
    MoveResult Restore(const std::vector<Sudo>& snapshots);
    void PlaceSnapshot(const Sudo& snapshot);
    bool Playing() const;
    bool UsedUp(std::int32_t number) const;

    PlayData& play_;
    GameData& game_;
    Board board_;
    std::optional<CellPos> selected_;
    bool note_ = false;
    std::int32_t selected_number_ = 0;
    // Long press of a number key.
    bool pressing_ = false;
    int pressed_key_ = 0;
    double press_time_ = 0;
    std::vector<bool> need_click_delete_select_;
    // What an undo took back: the step it consumed and the same cells as the move had left them.
    struct UndoneMove {
        SudoStep step;
        std::vector<Sudo> after;
    };
    std::vector<UndoneMove> redo_;  // newest last
};

}  // namespace Zelto::Sudoku
