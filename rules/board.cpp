// The board of the move rules.
#include "rules/board.hpp"

#include <algorithm>

#include "records/play/play_data.hpp"

namespace Zelto::Sudoku {

// A side other than 6 becomes 9, so the block sizes divide the board evenly. The initialisers for
// the blocks read side_, which works because side_ is declared before them.
Board::Board(int side) : side_(side == 6 ? 6 : 9), block_rows_(side_ == 6 ? 2 : 3), block_cols_(3)
{
    cells_.reserve(static_cast<std::size_t>(side_ * side_));
    for (int row = 0; row < side_; ++row) {
        for (int col = 0; col < side_; ++col) {
            // Each cell starts with one zero slot per number. SetNotes and HasNote index these
            // slots without resizing them, so their count must stay equal to the side.
            cells_.emplace_back(row, col, 0, std::vector<std::int32_t>(static_cast<std::size_t>(side_), 0));
        }
    }
}

Board Board::FromRecord(const PlayData& play)
{
    Board board(play.Side());
    const Grid shown = play.GetFullPlayingTable();
    for (Sudo& cell : board.cells_) {
        cell.number = shown.At(cell.row, cell.col);
        const auto* notes = play.GetSudoNoteNumbers(cell.row, cell.col);
        // A cell that shows a number keeps its slots empty even when the record still has notes
        // for it.
        if (cell.number == 0 && notes != nullptr) board.SetNotes({cell.row, cell.col}, *notes);
    }
    return board;
}

bool Board::Contains(std::int32_t row, std::int32_t col) const
{
    return row >= 0 && row < side_ && col >= 0 && col < side_;
}

// Cells lie row by row: {2, 4} on the 9 x 9 board is element 22. The position is not checked here,
// so callers test outside positions with Contains first.
Sudo& Board::At(CellPos pos) { return cells_[static_cast<std::size_t>(pos.row * side_ + pos.col)]; }

const Sudo& Board::At(CellPos pos) const { return cells_[static_cast<std::size_t>(pos.row * side_ + pos.col)]; }

std::vector<CellPos> Board::GetRowSudo(CellPos pos) const
{
    std::vector<CellPos> peers;
    for (int col = 0; col < side_; ++col) {
        if (col != pos.col) peers.push_back({pos.row, col});
    }
    return peers;
}

std::vector<CellPos> Board::GetColSudo(CellPos pos) const
{
    std::vector<CellPos> peers;
    for (int row = 0; row < side_; ++row) {
        if (row != pos.row) peers.push_back({row, pos.col});
    }
    return peers;
}

std::vector<CellPos> Board::GetBlockSudo(CellPos pos) const
{
    std::vector<CellPos> peers;
    // Integer division rounds down to the first row of the block: row 5 gives 3 on the 9 x 9 board
    // and 4 on the 6 x 6 board.
    const int top = pos.row / block_rows_ * block_rows_;
    const int left = pos.col / block_cols_ * block_cols_;
    for (int row = top; row < top + block_rows_; ++row) {
        for (int col = left; col < left + block_cols_; ++col) {
            if (row != pos.row || col != pos.col) peers.push_back({row, col});
        }
    }
    return peers;
}

// On the 9 x 9 board this gives 24 entries for 20 different cells, on the 6 x 6 board 15 for 12.
// Callers that count peers must allow for the repeats.
std::vector<CellPos> Board::FindCorrelationSudo(CellPos pos) const
{
    std::vector<CellPos> peers = GetRowSudo(pos);
    for (const auto& list : {GetColSudo(pos), GetBlockSudo(pos)}) peers.insert(peers.end(), list.begin(), list.end());
    return peers;
}

std::vector<CellPos> Board::LayoutOrder() const
{
    // Blocks in reading order; blocks per board row equals the block height on both boards.
    std::vector<CellPos> order;
    order.reserve(cells_.size());
    for (int block = 0; block < side_; ++block) {
        for (int j = 0; j < side_; ++j) {
            // On the 6 x 6 board, block 3 and j 4 give row 3 - 1 + 1 = 3 and column 1 + 1 * 3 = 4.
            order.push_back(
                {block - block % block_rows_ + j / block_cols_, j % block_cols_ + block % block_rows_ * block_cols_});
        }
    }
    return order;
}

bool Board::SudoFull() const
{
    // A wrong number fills a cell as well as a right one, so a full board is not yet a solved one.
    return std::all_of(cells_.begin(), cells_.end(), [](const Sudo& cell) { return cell.number != 0; });
}

void Board::SetNotes(CellPos pos, const std::vector<std::int32_t>& notes)
{
    // Clearing first makes the new notes replace the old ones rather than add to them.
    ClearNotes(pos);
    auto& slots = At(pos).note_numbers;
    for (const std::int32_t note : notes) {
        // The zeros of the slot form fall out here, so {0, 2, 0} and {2} both fill slot 1 alone.
        // The range test also keeps the index inside the slots.
        if (note >= 1 && note <= side_) slots[static_cast<std::size_t>(note - 1)] = note;
    }
}

void Board::ClearNotes(CellPos pos)
{
    auto& slots = At(pos).note_numbers;
    std::fill(slots.begin(), slots.end(), 0);
}

bool Board::HasNotes(CellPos pos) const
{
    const auto& slots = At(pos).note_numbers;
    return std::any_of(slots.begin(), slots.end(), [](std::int32_t slot) { return slot > 0; });
}

bool Board::HasNote(CellPos pos, std::int32_t number) const
{
    // The range is tested before the slot is read; number 0 would otherwise index in front of the
    // first slot.
    return number >= 1 && number <= side_ && At(pos).note_numbers[static_cast<std::size_t>(number - 1)] > 0;
}

std::vector<std::int32_t> Board::NoteNumbers(CellPos pos) const
{
    std::vector<std::int32_t> numbers;
    for (const std::int32_t slot : At(pos).note_numbers) {
        if (slot > 0) numbers.push_back(slot);
    }
    return numbers;
}

}  // namespace Zelto::Sudoku
