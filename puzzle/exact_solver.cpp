// Depth-first search over the most constrained cell, with row, column and block masks.
#include "puzzle/exact_solver.hpp"

#include <array>
#include <bit>

#include "puzzle/bit_count.hpp"
#include <cstdint>

#include "puzzle/board_units.hpp"
#include "puzzle/deduction_solver.hpp"

namespace Zelto::Sudoku {
namespace {

// Counts the ways to complete a board by backtracking, with one mask per row, column and block for
// the values in use (bit v-1 stands for value v). The constructor enters the givens, Run starts
// the recursion, and Descend fills one cell per level until PickCell finds none empty, which is a
// solution. Board and masks describe the same position whenever PickCell reads them, and each
// level undoes its own change before it returns. CountSolutions tests the givens before it builds
// the search.
class Search {
public:
    Search(const Grid& puzzle, int limit) : grid_(puzzle), units_(UnitsFor(*ShapeForSide(puzzle.side))), limit_(limit)
    {
        const int n = grid_.side;
        full_ = static_cast<std::uint16_t>((1u << n) - 1u);
        for (int cell = 0; cell < grid_.CellCount(); ++cell) {
            const int v = grid_.cells[static_cast<std::size_t>(cell)];
            if (v != 0) Place(cell, static_cast<std::uint16_t>(1u << (v - 1)));
        }
    }

    SolutionCount Run()
    {
        Descend();
        return result_;
    }

private:
    Grid grid_;
    const BoardUnits& units_;
    int limit_;
    std::uint16_t full_ = 0;
    std::array<std::uint16_t, kMaxSide> rows_{}, cols_{}, blocks_{};
    SolutionCount result_;

    std::uint16_t Used(int cell) const
    {
        const auto index = static_cast<std::size_t>(cell);
        return static_cast<std::uint16_t>(rows_[units_.row_of[index]] | cols_[units_.col_of[index]] |
                                          blocks_[units_.block_of[static_cast<std::size_t>(cell)]]);
    }

    // XOR makes this its own inverse: one call enters the value in the three masks, a second with
    // the same arguments takes it out. Two equal givens in one unit would cancel out and look
    // free, so they must be refused beforehand.
    void Place(int cell, std::uint16_t bit)
    {
        const auto index = static_cast<std::size_t>(cell);
        rows_[units_.row_of[index]] ^= bit;
        cols_[units_.col_of[index]] ^= bit;
        blocks_[units_.block_of[static_cast<std::size_t>(cell)]] ^= bit;
    }

    // The empty cell with the fewest options; -1 when the grid is full.
    int PickCell(std::uint16_t& options) const
    {
        int best = -1;
        int best_count = 99;
        for (int cell = 0; cell < grid_.CellCount(); ++cell) {
            if (grid_.cells[static_cast<std::size_t>(cell)] != 0) continue;
            const auto free = static_cast<std::uint16_t>(full_ & ~Used(cell));
            const int count = CountBits(free);
            if (count < best_count) {
                best = cell;
                best_count = count;
                options = free;
                // No later cell can do better: 0 options is a dead end, 1 is forced.
                if (count <= 1) break;
            }
        }
        return best;
    }

    void Descend()
    {
        std::uint16_t options = 0;
        const int cell = PickCell(options);
        if (cell < 0) {
            if (result_.count++ == 0) result_.first = grid_;
            return;
        }
        // Read before the loop uses options up; a forced value is not counted as a guess.
        const bool branching = CountBits(options) > 1;
        // With no options the loop is skipped and the caller tries its next value. Once the limit
        // is reached, every level unwinds without trying more.
        while (options != 0 && result_.count < limit_) {
            // Takes the lowest set bit: options 10100 gives 00100, which has two trailing zeros,
            // so value 3 is tried before 5.
            const auto bit = static_cast<std::uint16_t>(options & -options);
            options = static_cast<std::uint16_t>(options ^ bit);
            result_.guesses += branching;
            grid_.cells[static_cast<std::size_t>(cell)] = std::countr_zero(bit) + 1;
            Place(cell, bit);
            Descend();
            Place(cell, bit);
        }
        // Left filled, the cell would be skipped by PickCell in the caller's next branch.
        grid_.cells[static_cast<std::size_t>(cell)] = 0;
    }
};

}  // namespace

SolutionCount CountSolutions(const Grid& puzzle, int limit)
{
    if (limit <= 0 || !GivensAreConsistent(puzzle)) return {};
    return Search(puzzle, limit).Run();
}

bool HasUniqueSolution(const Grid& puzzle, const Grid& answer)
{
    // A limit of 2 is enough to tell one solution from several.
    const SolutionCount found = CountSolutions(puzzle, 2);
    return found.count == 1 && found.first == answer;
}

}  // namespace Zelto::Sudoku
