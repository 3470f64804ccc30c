// Cells are revealed from per-block pools so that the revealed cells spread over the board:
// a block with fewer than two empty cells leaves the draw, which keeps at least one hole in
// every block that had two or more.
#include "puzzle/board_preparation.hpp"

#include <array>

#include "puzzle/puzzle_log.hpp"

namespace Zelto::Sudoku {
namespace {

// Turns a stored puzzle and its solution into a board for play in two stages. Revealer sorts the
// cells into one pool per block, then draws a random block and a random empty cell in it and
// copies the answer in, until few enough holes remain or no block is left to draw from.
// OpenFullLines then empties a cell in any line left complete, so it must run after the reveals.
// PrepareBoard does both on local copies and hands them out at the end.
struct CellRecord {
    std::int8_t row = 0;
    std::int8_t col = 0;
    std::int32_t value = 0;
};

struct BlockPool {
    std::array<CellRecord, kMaxSide> records{};
    int size = 0;
};

class Revealer {
public:
    Revealer(const SudoInfo& info, RandomSource& random, Grid& resource, const Grid& right)
        : info_(info), random_(random), resource_(resource), right_(right) {}

    void Run() {
        const int n = info_.number;
        int empty = 0;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                BlockPool& pool = pools_[static_cast<std::size_t>(info_.Shape().BlockOf(r, c))];
                pool.records[static_cast<std::size_t>(pool.size++)] = {static_cast<std::int8_t>(r), static_cast<std::int8_t>(c), resource_.At(r, c)};
                empty += resource_.At(r, c) == 0;
            }
        }
        for (int p = 0; p < n; ++p) order_[static_cast<std::size_t>(p)] = p;
        left_ = n;
        // With 51 empty cells on a 9 x 9 board and 45 holes wanted, this starts at 30 and the loop
        // stops at 36. Each turn either fills a cell or drops a block, so the loop ends.
        int filled = n * n - empty;
        while (filled < n * n - info_.holes && left_ > 0) {
            if (RevealOne()) ++filled;
        }
    }

private:
    const SudoInfo& info_;
    RandomSource& random_;
    Grid& resource_;
    const Grid& right_;
    std::array<BlockPool, kMaxSide> pools_{};
    std::array<int, kMaxSide> order_{};  // the pools still in the draw, in their first order
    int left_ = 0;

    bool RevealOne() {
        const int drawn = random_.Range(left_);
        BlockPool& pool = pools_[static_cast<std::size_t>(order_[static_cast<std::size_t>(drawn)])];
        std::array<CellRecord*, kMaxSide> empties{};
        int count = 0;
        for (int k = 0; k < pool.size; ++k) {
            if (pool.records[static_cast<std::size_t>(k)].value == 0) empties[static_cast<std::size_t>(count++)] = &pool.records[static_cast<std::size_t>(k)];
        }
        if (count < 2) {
            // Closing the gap keeps the order: with blocks 0 1 2 3 and drawn 1, the draw goes on
            // over 0 2 3.
            for (int k = drawn; k + 1 < left_; ++k) order_[static_cast<std::size_t>(k)] = order_[static_cast<std::size_t>(k + 1)];
            --left_;
            return false;
        }
        CellRecord& record = *empties[static_cast<std::size_t>(random_.Range(count))];
        // The pool holds a copy of the grid's cells, so both must change together; a stale zero
        // here would let the cell be drawn and counted again.
        record.value = right_.At(record.row, record.col);
        resource_.At(record.row, record.col) = record.value;
        if (left_ <= 1) PuzzleLog("SUDOKU____148");
        return true;
    }
};

// Empties one random cell of every row (then every column) that has no empty cell.
void OpenFullLines(Grid& resource, RandomSource& random) {
    // The column pass sees the holes the row pass made. These holes come on top of those the
    // reveals left, so the board can end with more than info.holes.
    const int n = resource.side;
    for (int r = 0; r < n; ++r) {
        bool full = true;
        for (int c = 0; c < n; ++c) full = full && resource.At(r, c) != 0;
        if (full) resource.At(r, random.Range(n)) = 0;
    }
    for (int c = 0; c < n; ++c) {
        bool full = true;
        for (int r = 0; r < n; ++r) full = full && resource.At(r, c) != 0;
        if (full) resource.At(random.Range(n), c) = 0;
    }
}

}  // namespace

bool PrepareBoard(const SudoData& data, const SudoInfo& info, RandomSource& random, Grid& resource_table, Grid& right_table) {
    const auto size = static_cast<std::size_t>(info.number * info.number);
    if (data.ResourceTable.size() != size || data.RightTable.size() != size) return false;
    auto resource = data.GetResource(info.number);
    auto right = data.GetRight(info.number);
    if (!resource || !right) return false;
    Revealer(info, random, *resource, *right).Run();
    OpenFullLines(*resource, random);
    resource_table = *resource;
    right_table = *right;
    return true;
}

}  // namespace Zelto::Sudoku
