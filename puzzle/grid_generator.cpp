// The fill keeps one level per filled cell: the board as it was before the level's cell was
// chosen (plus the value being tried), the chosen cell, its excluded values and the last value
// tried. "expand" opens a level, "move" tries the level's next value, "collapse" drops an
// exhausted level.
#include "puzzle/grid_generator.hpp"

#include <array>
#include <bit>

#include "puzzle/bit_count.hpp"
#include <cstdint>

#include "puzzle/board_units.hpp"

namespace Zelto::Sudoku {
namespace {

enum class Step { Expand, Move, Collapse };

struct Level {
    std::array<std::int8_t, kMaxCells> board{};
    std::array<std::uint16_t, kMaxSide> rows{}, cols{}, blocks{};  // values present, kept with the board
    int cell = -1;                                                 // -1 for the full board
    std::uint16_t excluded = 0;                                    // bit v-1: value v is excluded
    int last = 0;                                                  // last value tried, 0 = none yet
};

// Templated on the generator so that the common SeededRandom is called without a virtual hop.
template <typename Random>
class Filler {
public:
    Filler(const BoardShape& shape, Random& random) : shape_(shape), units_(UnitsFor(shape)), random_(random) {}

    Grid Run()
    {
        const int cells = shape_.CellCount();
        Step step = Step::Expand;
        while (depth_ <= cells) {
            switch (step) {
            case Step::Expand: step = Expand(); break;
            case Step::Move: step = MoveOn(); break;
            case Step::Collapse:
                --depth_;
                step = Step::Move;
                break;
            }
        }
        Grid grid(shape_.number);
        for (int i = 0; i < cells; ++i)
            grid.cells[static_cast<std::size_t>(i)] =
                levels_[static_cast<std::size_t>(depth_ - 1)].board[static_cast<std::size_t>(i)];
        return grid;
    }

private:
    BoardShape shape_;
    const BoardUnits& units_;
    Random& random_;
    std::array<Level, kMaxCells + 1> levels_{};
    int depth_ = 0;

    Step Expand()
    {
        Level& next = levels_[static_cast<std::size_t>(depth_)];
        if (depth_ == 0)
            next = Level{};
        else
            next = levels_[static_cast<std::size_t>(depth_ - 1)];

        // The best cell has the fewest values left, ties going to the smaller draw; every empty
        // cell before a dead end draws once, in reading order, whether or not it can win.
        const int n = shape_.number;
        std::array<std::uint8_t, kMaxCells> empties;  // filled up to count below
        std::array<std::uint16_t, kMaxCells> excluded;
        int count = 0;
        int fewest = n + 1;
        for (int r = 0; r < n; ++r) {
            const std::uint16_t row_mask = next.rows[static_cast<std::size_t>(r)];
            const std::uint8_t* block_of = &units_.block_of[static_cast<std::size_t>(r * n)];
            for (int c = 0; c < n; ++c) {
                const int i = r * n + c;
                if (next.board[static_cast<std::size_t>(i)] != 0) continue;
                const auto mask = static_cast<std::uint16_t>(row_mask | next.cols[static_cast<std::size_t>(c)] |
                                                             next.blocks[block_of[c]]);
                const int left = n - CountBits(mask);
                if (left == 0) {  // dead end: the value just placed must change
                    for (int k = 0; k < count; ++k) random_.Next();
                    return Step::Move;
                }
                fewest = left < fewest ? left : fewest;
                empties[static_cast<std::size_t>(count)] = static_cast<std::uint8_t>(i);
                excluded[static_cast<std::size_t>(count++)] = mask;
            }
        }
        int best = -1;
        std::int32_t best_draw = 0;
        std::uint16_t best_excluded = 0;
        for (int k = 0; k < count; ++k) {
            const std::int32_t draw = random_.Next();
            const std::uint16_t mask = excluded[static_cast<std::size_t>(k)];
            // Written without branches: which cell wins is as random as the draws.
            const bool take = (n - CountBits(mask) == fewest) & ((best < 0) | (draw < best_draw));
            best = take ? empties[static_cast<std::size_t>(k)] : best;
            best_draw = take ? draw : best_draw;
            best_excluded = take ? mask : best_excluded;
        }
        next.cell = best;
        next.excluded = best < 0 ? 0 : best_excluded;
        next.last = 0;
        ++depth_;
        return Step::Move;
    }

    Step MoveOn()
    {
        if (depth_ == 0) return Step::Expand;
        Level& top = levels_[static_cast<std::size_t>(depth_ - 1)];
        const int n = shape_.number;
        const int v = top.last;
        int w = v + 1;
        while (w <= n && (top.excluded & (1u << (w - 1)))) ++w;
        if (v > 0) {
            top.excluded = static_cast<std::uint16_t>(top.excluded & ~(1u << (v - 1)));
            top.board[static_cast<std::size_t>(top.cell)] = 0;
            Mark(top, v);
        }
        if (w > n) {
            top.last = 0;
            return Step::Collapse;
        }
        top.last = w;
        top.excluded = static_cast<std::uint16_t>(top.excluded | (1u << (w - 1)));
        top.board[static_cast<std::size_t>(top.cell)] = static_cast<std::int8_t>(w);
        Mark(top, w);
        return Step::Expand;
    }

    // Toggles value v of the level's cell in its row, column and block masks.
    void Mark(Level& level, int v)
    {
        const auto bit = static_cast<std::uint16_t>(1u << (v - 1));
        level.rows[units_.row_of[static_cast<std::size_t>(level.cell)]] ^= bit;
        level.cols[units_.col_of[static_cast<std::size_t>(level.cell)]] ^= bit;
        level.blocks[units_.block_of[static_cast<std::size_t>(level.cell)]] ^= bit;
    }
};

}  // namespace

Grid CreatGrid(const BoardShape& shape, RandomSource& random)
{
    if (auto* seeded = dynamic_cast<SeededRandom*>(&random)) return Filler<SeededRandom>(shape, *seeded).Run();
    return Filler<RandomSource>(shape, random).Run();
}

}  // namespace Zelto::Sudoku
