// Flat list and text forms of a board.
#include "puzzle/grid.hpp"

#include <algorithm>

namespace Zelto::Sudoku {

// Counts, compares and converts boards through Flat(), which spans just the side * side cells in
// use, so the unused tail of the fixed buffer never matters. The two readers check the size first
// and return nullopt on input they refuse.
int Grid::EmptyCount() const
{
    const auto flat = Flat();
    return static_cast<int>(std::count(flat.begin(), flat.end(), 0));
}

bool operator==(const Grid& a, const Grid& b)
{
    const auto left = a.Flat();
    const auto right = b.Flat();
    return a.side == b.side && std::equal(left.begin(), left.end(), right.begin(), right.end());
}

std::vector<std::int32_t> ChangeToArray(const Grid& grid)
{
    const auto flat = grid.Flat();
    return {flat.begin(), flat.end()};
}

std::optional<Grid> ArrayToChange(std::span<const std::int32_t> list, int degree)
{
    // The side is tested first, so a negative degree never reaches the unsigned cast. A longer
    // list is accepted and its tail ignored.
    if (!ShapeForSide(degree) || list.size() < static_cast<std::size_t>(degree * degree)) return std::nullopt;
    Grid grid(degree);
    std::copy_n(list.begin(), degree * degree, grid.cells.begin());
    return grid;
}

std::optional<Grid> ParseGridText(std::string_view text)
{
    const int side = text.size() == 81 ? 9 : text.size() == 36 ? 6 : 0;
    if (side == 0) return std::nullopt;
    Grid grid(side);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '.' || ch == '0') continue;
        // The upper bound follows the side: '7' is a value among 81 characters but refused among
        // 36.
        if (ch < '1' || ch > '0' + side) return std::nullopt;
        grid.cells[i] = ch - '0';
    }
    return grid;
}

std::string GridToText(const Grid& grid)
{
    std::string text;
    for (const std::int32_t v : grid.Flat()) text.push_back(v == 0 ? '.' : static_cast<char>('0' + v));
    return text;
}

}  // namespace Zelto::Sudoku
