// A board in memory: the side x side value grid, its block geometry and the flat list form.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zelto::Sudoku {

inline constexpr int kMaxSide = 9;
inline constexpr int kMaxCells = kMaxSide * kMaxSide;

// The shape of a board: side `number`, blocks of `row` rows by `col` columns.
struct BoardShape {
    std::int32_t number = 9;
    std::int32_t row = 3;
    std::int32_t col = 3;

    // The block of cell (r, c): (r - r mod row) + c div col, so 0..side-1 in reading order.
    constexpr int BlockOf(int r, int c) const { return (r - r % row) + c / col; }
    constexpr int CellCount() const { return number * number; }

    friend constexpr bool operator==(const BoardShape&, const BoardShape&) = default;
};

inline constexpr BoardShape kNineShape{9, 3, 3};
inline constexpr BoardShape kSixShape{6, 2, 3};

// The shape of a side the engine knows (6 or 9); none for any other side.
constexpr std::optional<BoardShape> ShapeForSide(int side)
{
    if (side == 9) return kNineShape;
    if (side == 6) return kSixShape;
    return std::nullopt;
}

// A side x side matrix of values, 0 for an empty cell. Cells are stored row by row
// (index = row * side + column) in a fixed buffer, so a grid never touches the heap.
struct Grid {
    std::int32_t side = 0;
    std::array<std::int32_t, kMaxCells> cells{};

    Grid() = default;
    explicit Grid(int board_side) : side(board_side) {}

    std::int32_t& At(int r, int c) { return cells[static_cast<std::size_t>(r * side + c)]; }
    std::int32_t At(int r, int c) const { return cells[static_cast<std::size_t>(r * side + c)]; }
    int CellCount() const { return side * side; }
    std::span<std::int32_t> Flat() { return {cells.data(), static_cast<std::size_t>(CellCount())}; }
    std::span<const std::int32_t> Flat() const { return {cells.data(), static_cast<std::size_t>(CellCount())}; }
    int EmptyCount() const;

    friend bool operator==(const Grid& a, const Grid& b);
};

// Flattens a grid row by row into a list of side*side values.
std::vector<std::int32_t> ChangeToArray(const Grid& grid);

// Unflattens a list into a degree x degree grid (cell [i, j] := list[i * degree + j]).
// None when the list is empty, shorter than degree*degree, or degree is not a known side.
std::optional<Grid> ArrayToChange(std::span<const std::int32_t> list, int degree);

// Parses a board written as 36 or 81 characters: '1'..'9' a value, '0' or '.' an empty cell.
std::optional<Grid> ParseGridText(std::string_view text);

// Writes a grid as one character per cell, '.' for empty cells.
std::string GridToText(const Grid& grid);

}  // namespace Zelto::Sudoku
