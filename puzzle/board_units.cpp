// Builds the unit tables once, at first use.
#include "puzzle/board_units.hpp"

namespace Zelto::Sudoku {
namespace {

// The first pass walks the cells in reading order, with filled[b] counting the cells already
// placed in block b. The second pass compares every pair of cells and needs block_of complete, so
// the two cannot be merged.
BoardUnits MakeUnits(const BoardShape& shape)
{
    BoardUnits u;
    u.shape = shape;
    const int n = shape.number;
    std::array<int, kMaxSide> filled{};
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const auto cell = static_cast<std::uint8_t>(r * n + c);
            const int b = shape.BlockOf(r, c);
            u.rows[r][c] = cell;
            u.cols[c][r] = cell;
            // Must read filled[b] before the next line advances it, or the slot would be one too
            // high.
            u.slot_in_block[cell] = static_cast<std::uint8_t>(filled[b]);
            u.blocks[b][filled[b]++] = cell;
            u.block_of[cell] = static_cast<std::uint8_t>(b);
            u.row_of[cell] = static_cast<std::uint8_t>(r);
            u.col_of[cell] = static_cast<std::uint8_t>(c);
            u.row_cells[static_cast<std::size_t>(r)].Add(cell);
            u.col_cells[static_cast<std::size_t>(c)].Add(cell);
            u.block_cells[static_cast<std::size_t>(b)].Add(cell);
        }
    }
    for (int cell = 0; cell < n * n; ++cell) {
        int count = 0;
        for (int other = 0; other < n * n; ++other) {
            const bool same_row = other / n == cell / n;
            const bool same_col = other % n == cell % n;
            // One joined test lists a cell that shares both row and block only once: 8 + 8 + 4 =
            // 20 peers on 9 x 9, 5 + 5 + 2 = 12 on 6 x 6.
            if (other != cell && (same_row || same_col || u.block_of[other] == u.block_of[cell])) {
                u.peers[cell][count++] = static_cast<std::uint8_t>(other);
                u.peer_cells[cell].Add(other);
            }
        }
        u.peer_count = count;
    }
    return u;
}

}  // namespace

// Both tables are built on the first call, whichever shape is asked for, and live until the
// program ends, so callers may keep the reference. Any side other than 6 gets the 9 x 9 tables.
const BoardUnits& UnitsFor(const BoardShape& shape)
{
    static const BoardUnits nine = MakeUnits(kNineShape);
    static const BoardUnits six = MakeUnits(kSixShape);
    return shape.number == 6 ? six : nine;
}

bool IsSolvedGrid(const Grid& grid)
{
    const std::optional<BoardShape> shape = ShapeForSide(grid.side);
    if (!shape) return false;
    const BoardUnits& units = UnitsFor(*shape);
    // For side 9 this is 1024 - 2 = 1022, bits 1 to 9 set.
    const unsigned all = (1U << (grid.side + 1)) - 2;  // bits 1..side
    std::array<unsigned, kMaxSide> rows{}, cols{}, blocks{};
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const std::int32_t value = grid.cells[static_cast<std::size_t>(cell)];
        // Rejecting empty and out-of-range values first also keeps the shift below within the
        // mask.
        if (value < 1 || value > grid.side) return false;
        const unsigned bit = 1U << value;
        rows[units.row_of[cell]] |= bit;
        cols[units.col_of[cell]] |= bit;
        blocks[units.block_of[cell]] |= bit;
    }
    for (int k = 0; k < grid.side; ++k) {
        // A unit has exactly as many cells as there are values, so a full mask also proves that no
        // value repeats.
        if (rows[k] != all || cols[k] != all || blocks[k] != all) return false;
    }
    return true;
}

}  // namespace Zelto::Sudoku
