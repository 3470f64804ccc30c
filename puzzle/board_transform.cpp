/*
 * Draws a random rearrangement of the 9 x 9 board and applies it to grids. A drawn transform is
 * plain data, so applying the same one to a puzzle and to its solution keeps the two matching. All
 * draws come from the caller's random source, so their order decides which transform a given
 * sequence of numbers yields.
 */
#include "puzzle/board_transform.hpp"

#include <utility>

namespace Zelto::Sudoku {
namespace {

// Fisher-Yates from the back: each step fixes one position of the range and draws among those
// still open. Elements outside the range stay put.
template <std::size_t N>
void Shuffle(std::array<std::int8_t, N>& values, std::size_t first, std::size_t count, RandomSource& random)
{
    for (std::size_t i = count; i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.Range(static_cast<std::int32_t>(i)));
        std::swap(values[first + i - 1], values[first + j]);
    }
}

// Lines 3b..3b+2 form band b: the bands are shuffled as wholes, then the lines within each.
std::array<std::int8_t, 9> RandomLines(RandomSource& random)
{
    std::array<std::int8_t, 3> bands{0, 1, 2};
    Shuffle(bands, 0, 3, random);
    std::array<std::int8_t, 9> lines{};
    for (std::size_t b = 0; b < 3; ++b) {
        std::array<std::int8_t, 3> within{0, 1, 2};
        Shuffle(within, 0, 3, random);
        for (std::size_t k = 0; k < 3; ++k) lines[3 * b + k] = static_cast<std::int8_t>(3 * bands[b] + within[k]);
    }
    return lines;
}

}  // namespace

BoardTransform RandomTransform(RandomSource& random)
{
    BoardTransform transform;
    // Starting at index 1 keeps digit[0] at 0, so empty cells stay empty.
    Shuffle(transform.digit, 1, 9, random);
    transform.row = RandomLines(random);
    transform.col = RandomLines(random);
    transform.transpose = random.Range(2) == 1;
    return transform;
}

Grid ApplyTransform(const BoardTransform& transform, const Grid& grid)
{
    if (grid.side != 9) return grid;
    Grid moved(9);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const std::int32_t value = grid.At(transform.row[static_cast<std::size_t>(r)],
                                               transform.col[static_cast<std::size_t>(c)]);
            // Values outside 0 to 9 pass through instead of indexing past the digit table.
            const std::int32_t relabelled = value >= 0 && value <= 9 ? transform.digit[static_cast<std::size_t>(value)]
                                                                     : value;
            if (transform.transpose)
                moved.At(c, r) = relabelled;
            else
                moved.At(r, c) = relabelled;
        }
    }
    return moved;
}

}  // namespace Zelto::Sudoku
