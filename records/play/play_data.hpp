// The record of one game: puzzle, answer, entries, wrong entries, undo history, time and score.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/grid.hpp"
#include "puzzle/sudo.hpp"
#include "records/format/sudo_fields.hpp"
#include "records/play/game_state.hpp"
#include "records/play/sudo_step.hpp"

namespace Zelto::Sudoku {

struct SetData;

// Tables are lists of cell records. resource_table (the puzzle, 0 for a cell to fill) and
// right_table (the answer) hold one record per cell, row by row. play_table holds one record
// per cell the player worked on, in the order first touched: `number` is the current entry when
// it is correct, else 0, and the notes in number form (the noted numbers themselves).
// error_sudos holds one record per cell showing a wrong number, with the cell's note slots at
// that moment (slot form). A note list is placed onto a cell by putting each element n in 1..side
// into slot n-1, so both forms read alike.
struct PlayData {
    // A damaged stored game is dropped whole: its tables, history and counters only fit together.
    static constexpr bool kReadWhole = true;

    SudoDifficulty difficulty{};       // Challenge for a daily challenge
    std::optional<Sudo> current_sudo;  // the last selected cell; only row and col are used
    std::vector<Sudo> resource_table;
    std::vector<Sudo> play_table;
    std::vector<Sudo> error_sudos;
    std::vector<Sudo> right_table;
    std::vector<SudoStep> steps;  // undo history, oldest first
    std::int32_t step_numer = 0;  // reset with the game, read by nothing
    float trick = 0;              // play time in seconds
    std::int32_t real_error_number = 0;
    std::int32_t ad_save_error_number = 0;
    std::int32_t score = 0;
    std::int32_t hint_number = 0;
    GameState gameState = GameState::Showing;

    // --- the records in use (not stored) ---
    // The record the play screen works on; the free-play record until SetInstance chose one.
    static PlayData& Instance();
    // The free-play record of the root record.
    static PlayData& PlayInstance();
    // The record of the current daily challenge (created when the day has none).
    static PlayData& ChallengeInstance();
    // Chooses Instance for `difficulty` (the challenge record for Challenge) and remembers the
    // difficulty as the last one opened.
    static void SetInstance(SudoDifficulty sudoDifficulty);

    // --- geometry ---
    // 6 for Infant, 9 for every other difficulty.
    int Side() const;

    // --- reset ---
    // Empties the game for a new deal (restart keeps the puzzle and the answer), starts the
    // mistake limit setting of the next game, and sets score 0, one hint and Showing.
    void RestartOrNewGame(bool restart, SetData& settings);
    void RestartOrNewGame(bool restart);

    // --- grids ---
    // One record per grid cell, row by row, with empty notes.
    static void ChangeToArray(const Grid& table, std::vector<Sudo>& out_table);
    void SetResourceTable(const Grid& table);
    void SetRightTable(const Grid& table);
    // A grid of the board side; each record on the board writes its number (later ones win).
    Grid ArrayToChange(const std::vector<Sudo>& current_table) const;
    Grid GetResourceTable() const;
    Grid GetRightTable() const;
    // What the board shows: givens, correct entries and wrong entries.
    Grid GetFullPlayingTable() const;

    // --- queries ---
    // Whether the cell is a given (a puzzle cell with a number), which no move may change.
    bool ResourceHasSudo(const Sudo& singleSudo) const;
    // The answer at (row, col); 0 when the answer has no such cell.
    std::int32_t GetRightSudoNumber(std::int32_t row, std::int32_t col) const;
    bool IsRight(std::int32_t row, std::int32_t col, std::int32_t number) const;
    // Mistakes that count against the limit: made minus forgiven.
    std::int32_t CountedMistakes() const;

    // --- entries and notes ---
    void ChangePlayTable(std::int32_t row, std::int32_t col, std::int32_t number);
    void AddPlayTableNote(std::int32_t row, std::int32_t col, std::int32_t note_number);
    void ChangePlayTableNote(std::int32_t row, std::int32_t col, std::vector<std::int32_t> notes);
    // The notes of the cell's play record; none when it has no record.
    const std::vector<std::int32_t>* GetSudoNoteNumbers(std::int32_t row, std::int32_t col) const;

    // --- wrong entries ---
    bool ErrorHasSudo(const Sudo& singleSudo) const;
    // Records the cell's wrong number with a copy of its note slots; a second record is never made.
    void AddErrorSudo(const Sudo& singleSudo, std::int32_t number);
    void RemoveError(const Sudo& singleSudo);

    // --- undo history ---
    void AddStep(SudoStep playStep);
    // Removes and returns the last step; none on an empty history. A snapshot of a cell that has
    // an error record first hands that record its number and notes.
    std::optional<SudoStep> Undo();
    // Each snapshot of a cell that has an error record hands that record its number and notes.
    void HandErrorsTheirSnapshots(const std::vector<Sudo>& snapshots);
    // Empties the history and gives its memory back.
    void ClearStep();
    // A won game can never be undone, and a year of won days' histories would make every save
    // rewrite megabytes: a Success game drops its history (the member stays, as an empty list).
    // True when there was one to drop.
    bool DropHistoryOfWonGame();

    // --- checks on a stored record ---
    // Whether the puzzle and the answer cover every cell of the board once, the answer is a
    // finished board, the puzzle agrees with it on every given, and every other cell record lies
    // on the board with a number of 0 to the side.
    bool HasCompleteBoard() const;
    // Sets right what a stored game can never hold, each listed in `reset` under `path` (the
    // game's own path in the root record): a game in no known state, or one that would be
    // continued (Playing or Pause) on a board that is not complete, is set back to Showing, to be
    // dealt anew (listed as `path`); a negative time, mistake count, score or hint count, or a
    // selected cell off the board, takes its default (listed as `path`.member).
    void RepairAfterRead(const std::string& path, std::vector<std::string>& reset);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit)
    {
        visit("difficulty", self.difficulty);
        visit("current_sudo", self.current_sudo);
        visit("resource_table", self.resource_table);
        visit("play_table", self.play_table);
        visit("error_sudos", self.error_sudos);
        visit("right_table", self.right_table);
        visit("steps", self.steps);
        visit("step_numer", self.step_numer);
        visit("trick", self.trick);
        visit("real_error_number", self.real_error_number);
        visit("ad_save_error_number", self.ad_save_error_number);
        visit("score", self.score);
        visit("hint_number", self.hint_number);
        visit("gameState", self.gameState);
    }

    friend bool operator==(const PlayData&, const PlayData&) = default;
};

}  // namespace Zelto::Sudoku
