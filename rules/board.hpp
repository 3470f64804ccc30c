// The board as the move rules see it: side x side cell values with note slots, and peer lists.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/sudo.hpp"

namespace Zelto::Sudoku {

struct PlayData;

// A cell position; rows and columns count from 0 at the top left.
struct CellPos {
    std::int32_t row = 0;
    std::int32_t col = 0;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// The cells of one game, each a Sudo whose note_numbers are its note slots (slot k holds k+1
// when that number is noted, else 0). Blocks are 3 x 3 on the 9 x 9 board and 2 rows x 3
// columns on the 6 x 6 board; two cells share a block when row / block_rows and col / block_cols
// are equal.
class Board {
public:
    // The board the record shows: givens, entries and wrong entries, and the notes of empty cells.
    static Board FromRecord(const PlayData& play);
    // An empty board of `side` (6 or 9).
    explicit Board(int side);

    int Side() const { return side_; }
    int BlockRows() const { return block_rows_; }
    int BlockCols() const { return block_cols_; }
    bool Contains(std::int32_t row, std::int32_t col) const;
    Sudo& At(CellPos pos);
    const Sudo& At(CellPos pos) const;

    // The other cells of the row in column order, of the column in row order, of the block row by row.
    std::vector<CellPos> GetRowSudo(CellPos pos) const;
    std::vector<CellPos> GetColSudo(CellPos pos) const;
    std::vector<CellPos> GetBlockSudo(CellPos pos) const;
    // The three lists joined in that order: a cell sharing the block and the row (or column) is listed twice.
    std::vector<CellPos> FindCorrelationSudo(CellPos pos) const;

    // The cells in the order the board is laid out: block by block, each block row by row.
    std::vector<CellPos> LayoutOrder() const;
    // Every cell shows a number.
    bool SudoFull() const;

    // Puts each element n in 1..side of `notes` into slot n-1 (number form and slot form alike).
    void SetNotes(CellPos pos, const std::vector<std::int32_t>& notes);
    void ClearNotes(CellPos pos);
    bool HasNotes(CellPos pos) const;
    bool HasNote(CellPos pos, std::int32_t number) const;
    // The noted numbers of a cell in ascending order (the record's number form).
    std::vector<std::int32_t> NoteNumbers(CellPos pos) const;

private:
    int side_;
    int block_rows_;
    int block_cols_;
    std::vector<Sudo> cells_;
};

}  // namespace Zelto::Sudoku
