// The fill keeps one level per filled cell: the board as it was before the level's cell was
// chosen (plus the value being tried), the chosen cell, its excluded values and the last value
// tried. "expand" opens a level, "move" tries the level's next value, "collapse" drops an
// exhausted level.
#include "puzzle/grid_generator.hpp"

#include <array>
#include <bit>
#include <cstdint>

#include "puzzle/board_units.hpp"

namespace Zelto::Sudoku {
namespace {

enum class Step { Expand, Move, Collapse };

struct Level {
    std::array<std::int8_t, kMaxCells> board{};
    int cell = -1;             // -1 for the full board
    std::uint16_t excluded = 0;  // bit v-1: value v is excluded
    int last = 0;              // last value tried, 0 = none yet
};

class Filler {
public:
    Filler(const BoardShape& shape, RandomSource& random) : shape_(shape), units_(UnitsFor(shape)), random_(random) {}

    Grid Run() {
        const int cells = shape_.CellCount();
        Step step = Step::Expand;
        while (depth_ <= cells) {
            switch (step) {
                case Step::Expand: step = Expand(); break;
                case Step::Move: step = MoveOn(); break;
                case Step::Collapse: --depth_; step = Step::Move; break;
            }
        }
        Grid grid(shape_.number);
        for (int i = 0; i < cells; ++i) grid.cells[static_cast<std::size_t>(i)] = levels_[static_cast<std::size_t>(depth_ - 1)].board[static_cast<std::size_t>(i)];
        return grid;
    }

private:
    BoardShape shape_;
    const BoardUnits& units_;
    RandomSource& random_;
    std::array<Level, kMaxCells + 1> levels_{};
    int depth_ = 0;

    Step Expand() {
        Level& next = levels_[static_cast<std::size_t>(depth_)];
        if (depth_ == 0) next.board.fill(0);
        else next.board = levels_[static_cast<std::size_t>(depth_ - 1)].board;

        const int n = shape_.number;
        std::array<std::uint16_t, kMaxSide> rows{}, cols{}, blocks{};
        for (int i = 0; i < n * n; ++i) {
            const int v = next.board[static_cast<std::size_t>(i)];
            if (v == 0) continue;
            const auto bit = static_cast<std::uint16_t>(1u << (v - 1));
            rows[static_cast<std::size_t>(i / n)] |= bit;
            cols[static_cast<std::size_t>(i % n)] |= bit;
            blocks[units_.block_of[static_cast<std::size_t>(i)]] |= bit;
        }
        int best = -1;
        int best_left = 0;
        std::int32_t best_draw = 0;
        std::uint16_t best_excluded = 0;
        for (int i = 0; i < n * n; ++i) {
            if (next.board[static_cast<std::size_t>(i)] != 0) continue;
            const auto excluded = static_cast<std::uint16_t>(rows[static_cast<std::size_t>(i / n)] | cols[static_cast<std::size_t>(i % n)] |
                                                             blocks[units_.block_of[static_cast<std::size_t>(i)]]);
            const int left = n - std::popcount(excluded);
            if (left == 0) return Step::Move;  // dead end: the value just placed must change
            const std::int32_t draw = random_.Next();
            if (best < 0 || left < best_left || (left == best_left && draw < best_draw)) {
                best = i;
                best_left = left;
                best_draw = draw;
                best_excluded = excluded;
            }
        }
        next.cell = best;
        next.excluded = best < 0 ? 0 : best_excluded;
        next.last = 0;
        ++depth_;
        return Step::Move;
    }

    Step MoveOn() {
        if (depth_ == 0) return Step::Expand;
        Level& top = levels_[static_cast<std::size_t>(depth_ - 1)];
        const int n = shape_.number;
        const int v = top.last;
        int w = v + 1;
        while (w <= n && (top.excluded & (1u << (w - 1)))) ++w;
        if (v > 0) {
            top.excluded = static_cast<std::uint16_t>(top.excluded & ~(1u << (v - 1)));
            top.board[static_cast<std::size_t>(top.cell)] = 0;
        }
        if (w > n) {
            top.last = 0;
            return Step::Collapse;
        }
        top.last = w;
        top.excluded = static_cast<std::uint16_t>(top.excluded | (1u << (w - 1)));
        top.board[static_cast<std::size_t>(top.cell)] = static_cast<std::int8_t>(w);
        return Step::Expand;
    }
};

}  // namespace

Grid CreatGrid(const BoardShape& shape, RandomSource& random) { return Filler(shape, random).Run(); }

}  // namespace Zelto::Sudoku
