// The operations of the game record.
#include "records/play/play_data.hpp"

#include <algorithm>

#include "puzzle/board_units.hpp"
#include "puzzle/sudoku_helper.hpp"
#include "records/format/saturating.hpp"
#include "records/plain/set_data.hpp"
#include "records/play/hint_tally.hpp"

namespace Zelto::Sudoku {
namespace {

// Finds the first record of the cell, or end(). As a template it serves const and mutable tables,
// so callers can edit the record through the iterator.
template <class Table>
auto FindCell(Table& table, std::int32_t row, std::int32_t col)
{
    return std::find_if(table.begin(), table.end(), [row, col](const Sudo& s) { return s.row == row && s.col == col; });
}

bool OnBoard(const Sudo& cell, int side)
{
    return cell.row >= 0 && cell.row < side && cell.col >= 0 && cell.col < side;
}

bool InRange(std::int32_t number, int low, int side) { return number >= low && number <= side; }

// Every cell of the board exactly once, with numbers in [low, side].
bool CoversBoard(const std::vector<Sudo>& table, int side, int low)
{
    // With the size exact, every record on the board and no cell seen twice, no cell can be
    // missing; no separate search for gaps is needed.
    if (table.size() != static_cast<std::size_t>(side * side)) return false;
    std::vector<bool> seen(static_cast<std::size_t>(side * side), false);
    for (const Sudo& cell : table) {
        if (!OnBoard(cell, side) || !InRange(cell.number, low, side)) return false;
        const auto index = static_cast<std::size_t>(cell.row * side + cell.col);
        if (seen[index]) return false;
        seen[index] = true;
    }
    return true;
}

// Unlike CoversBoard this accepts partial lists and repeated cells. 0 is allowed because a record
// that holds only notes has the number 0.
bool AllOnBoard(const std::vector<Sudo>& table, int side)
{
    return std::all_of(table.begin(), table.end(),
                       [side](const Sudo& cell) { return OnBoard(cell, side) && InRange(cell.number, 0, side); });
}

}  // namespace

int PlayData::Side() const { return SideOf(difficulty); }

// right_table is left alone in both cases, so after a new deal the old answer stays until
// SetRightTable replaces it.
void PlayData::RestartOrNewGame(bool restart, SetData& settings)
{
    if (!restart) resource_table.clear();
    play_table.clear();
    current_sudo.reset();
    error_sudos.clear();
    steps.clear();
    // The setting is copied only here, so changing next_show_error during a game leaves that
    // game's limit as it was.
    settings.current_show_error = settings.next_show_error;
    settings.show_message = false;
    score = 0;
    hint_number = 1;
    // This clears the tally of the difficulty the record holds now, so a new difficulty has to be
    // assigned before the reset.
    ResetHintsTaken(difficulty);
    gameState = GameState::Showing;
    step_numer = 0;
    trick = 0;
    real_error_number = 0;
    ad_save_error_number = 0;
}

void PlayData::RestartOrNewGame(bool restart) { RestartOrNewGame(restart, SetData::Instance()); }

void PlayData::ChangeToArray(const Grid& table, std::vector<Sudo>& out_table)
{
    std::vector<Sudo> cells;
    cells.reserve(static_cast<std::size_t>(table.CellCount()));
    for (int row = 0; row < table.side; ++row) {
        for (int col = 0; col < table.side; ++col) cells.emplace_back(row, col, table.At(row, col));
    }
    out_table = std::move(cells);
}

void PlayData::SetResourceTable(const Grid& table) { ChangeToArray(table, resource_table); }

void PlayData::SetRightTable(const Grid& table) { ChangeToArray(table, right_table); }

Grid PlayData::ArrayToChange(const std::vector<Sudo>& current_table) const
{
    Grid grid(Side());
    for (const Sudo& cell : current_table) {
        // Side() follows difficulty, so under Infant a record in rows or columns 6 to 8 is skipped
        // instead of being written outside the grid.
        if (OnBoard(cell, grid.side)) grid.At(cell.row, cell.col) = cell.number;
    }
    return grid;
}

Grid PlayData::GetResourceTable() const { return ArrayToChange(resource_table); }

Grid PlayData::GetRightTable() const { return ArrayToChange(right_table); }

Grid PlayData::GetFullPlayingTable() const
{
    // Later records of the same cell win, so laying the tables in this order is the replacement.
    Grid grid = ArrayToChange(resource_table);
    // Wrong entries come last because a cell can have both records: a play record with 0 and an
    // error record with 5 must show 5.
    for (const auto* table : {&play_table, &error_sudos}) {
        for (const Sudo& cell : *table) {
            if (OnBoard(cell, grid.side)) grid.At(cell.row, cell.col) = cell.number;
        }
    }
    return grid;
}

bool PlayData::ResourceHasSudo(const Sudo& singleSudo) const
{
    const auto found = FindCell(resource_table, singleSudo.row, singleSudo.col);
    // Finding the record is not enough, since the puzzle also holds a record with 0 for each cell
    // to fill.
    return found != resource_table.end() && found->number > 0;
}

std::int32_t PlayData::GetRightSudoNumber(std::int32_t row, std::int32_t col) const
{
    const auto found = FindCell(right_table, row, col);
    return found == right_table.end() ? 0 : found->number;
}

// Where the answer has no such cell the comparison is against 0, so no number from 1 up is right.
bool PlayData::IsRight(std::int32_t row, std::int32_t col, std::int32_t number) const
{
    return number == GetRightSudoNumber(row, col);
}

std::int32_t PlayData::CountedMistakes() const
{
    // Widened before the minus sign, because negating the lowest 32-bit value would overflow. 3
    // made and 1 forgiven count as 2.
    return SaturatingAdd(real_error_number, -std::int64_t{ad_save_error_number});
}

void PlayData::ChangePlayTable(std::int32_t row, std::int32_t col, std::int32_t number)
{
    const auto found = FindCell(play_table, row, col);
    if (found != play_table.end()) {
        // Only the number changes; the record's notes stay, and its place in the list too.
        found->number = number;
    } else {
        play_table.emplace_back(row, col, number);
    }
}

void PlayData::AddPlayTableNote(std::int32_t row, std::int32_t col, std::int32_t note_number)
{
    const auto found = FindCell(play_table, row, col);
    if (found == play_table.end()) {
        play_table.emplace_back(row, col, 0, std::vector<std::int32_t>{note_number});
        return;
    }
    auto& notes = found->note_numbers;
    const auto note = std::find(notes.begin(), notes.end(), note_number);
    // A second call with the same number takes the note away: {2,5} with 5 becomes {2}, and 5
    // again gives {2,5}. New notes go to the end, so the list is not sorted.
    if (note != notes.end()) {
        notes.erase(note);
    } else {
        notes.push_back(note_number);
    }
}

void PlayData::ChangePlayTableNote(std::int32_t row, std::int32_t col, std::vector<std::int32_t> notes)
{
    const auto found = FindCell(play_table, row, col);
    if (found != play_table.end()) {
        // The current entry is kept; only a cell without a record starts with the number 0.
        found->note_numbers = std::move(notes);
    } else {
        play_table.emplace_back(row, col, 0, std::move(notes));
    }
}

const std::vector<std::int32_t>* PlayData::GetSudoNoteNumbers(std::int32_t row, std::int32_t col) const
{
    const auto found = FindCell(play_table, row, col);
    // The pointer looks into play_table, so adding a record or clearing the table can leave it
    // dangling. Null means no record, while an empty list means a record without notes.
    return found == play_table.end() ? nullptr : &found->note_numbers;
}

bool PlayData::ErrorHasSudo(const Sudo& singleSudo) const
{
    return FindCell(error_sudos, singleSudo.row, singleSudo.col) != error_sudos.end();
}

void PlayData::AddErrorSudo(const Sudo& singleSudo, std::int32_t number)
{
    // The first wrong number stays. To record another for the same cell, RemoveError must come
    // first.
    if (ErrorHasSudo(singleSudo)) return;
    error_sudos.emplace_back(singleSudo.row, singleSudo.col, number, singleSudo.note_numbers);
}

void PlayData::RemoveError(const Sudo& singleSudo)
{
    const auto found = FindCell(error_sudos, singleSudo.row, singleSudo.col);
    if (found != error_sudos.end()) error_sudos.erase(found);
}

void PlayData::AddStep(SudoStep playStep) { steps.push_back(std::move(playStep)); }

std::optional<SudoStep> PlayData::Undo()
{
    if (steps.empty()) return std::nullopt;
    SudoStep step = std::move(steps.back());
    steps.pop_back();
    // Only existing error records are updated here. play_table, the score and the mistake counts
    // are untouched, and the returned step still holds its snapshots for the caller to apply.
    HandErrorsTheirSnapshots(step.effect_sudos);
    return step;
}

void PlayData::HandErrorsTheirSnapshots(const std::vector<Sudo>& snapshots)
{
    for (const Sudo& snapshot : snapshots) {
        const auto error = FindCell(error_sudos, snapshot.row, snapshot.col);
        // A cell without an error record is passed over, so undoing never creates one.
        if (error == error_sudos.end()) continue;
        error->number = snapshot.number;
        error->note_numbers = snapshot.note_numbers;
    }
}

// clear() would keep the capacity; swapping with an empty temporary releases it.
void PlayData::ClearStep() { std::vector<SudoStep>().swap(steps); }

bool PlayData::DropHistoryOfWonGame()
{
    if (gameState != GameState::Success || steps.empty()) return false;
    ClearStep();
    return true;
}

bool PlayData::HasCompleteBoard() const
{
    const int side = Side();
    // The puzzle may hold 0 but the answer may not. This check comes first because the comparison
    // of givens below indexes the answer grid with the puzzle's rows and columns.
    if (!CoversBoard(resource_table, side, 0) || !CoversBoard(right_table, side, 1)) return false;
    const Grid answer = GetRightTable();
    if (!IsSolvedGrid(answer)) return false;
    for (const Sudo& given : resource_table) {
        if (given.number > 0 && given.number != answer.At(given.row, given.col)) return false;
    }
    // These tables list only some cells, so position and number range are checked, not coverage.
    if (!AllOnBoard(play_table, side) || !AllOnBoard(error_sudos, side)) return false;
    return std::all_of(steps.begin(), steps.end(),
                       [side](const SudoStep& step) { return AllOnBoard(step.effect_sudos, side); });
}

namespace {

// The enum has a fixed underlying type, so a stored number such as 7 fits in it without being one
// of the named states.
bool KnownState(GameState state) { return state >= GameState::Showing && state <= GameState::Success; }

// A counter the game only ever raises from 0: a negative stored value takes the default.
template <class Number>
void NotBelowZero(Number& value, const std::string& path, const char* name, std::vector<std::string>& reset)
{
    if (value < Number{0}) {
        value = Number{0};
        reset.push_back(path + "." + name);
    }
}

}  // namespace

void PlayData::RepairAfterRead(const std::string& path, std::vector<std::string>& reset)
{
    // Only a game that would go on needs a whole board; Showing, Failed and Success keep their
    // state without this check.
    const bool continued = gameState == GameState::Playing || gameState == GameState::Pause;
    if (!KnownState(gameState) || (continued && !HasCompleteBoard())) {
        gameState = GameState::Showing;
        reset.push_back(path);
    }
    NotBelowZero(trick, path, "trick", reset);
    NotBelowZero(real_error_number, path, "real_error_number", reset);
    NotBelowZero(ad_save_error_number, path, "ad_save_error_number", reset);
    NotBelowZero(score, path, "score", reset);
    NotBelowZero(hint_number, path, "hint_number", reset);
    // Side() comes from the stored difficulty, so a selection at row 7 is valid on a 9-board but
    // is dropped for Infant.
    if (current_sudo && !OnBoard(*current_sudo, Side())) {
        current_sudo.reset();
        reset.push_back(path + ".current_sudo");
    }
}

}  // namespace Zelto::Sudoku
