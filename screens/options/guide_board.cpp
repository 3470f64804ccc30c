// The tutorial's numbers: fillings, answers, box geometry, related cells and the ripple order.
#include "screens/options/guide_board.hpp"

namespace Zelto::Sudoku {

namespace {

// The centre box without its middle cell. The digits 1 to 9 are all here except 8, the first
// answer.
constexpr std::array<GuideCell, 8> kBox{{
    {3, 3, 6},
    {3, 4, 1},
    {3, 5, 7},
    {4, 3, 3},
    {4, 5, 5},
    {5, 3, 2},
    {5, 4, 4},
    {5, 5, 9},
}};
// Completes row 4 around the box's 3, 8, 5, so that column 7 is the one gap and 4 the missing
// digit.
constexpr std::array<GuideCell, 5> kRow{{{4, 0, 9}, {4, 1, 2}, {4, 2, 7}, {4, 6, 6}, {4, 8, 1}}};
// Leaves row 4 to the 4 placed in the step before. With it, column 7 lacks only 6, at row 7.
constexpr std::array<GuideCell, 7> kColumn{{
    {0, 7, 7},
    {1, 7, 2},
    {2, 7, 3},
    {3, 7, 5},
    {5, 7, 8},
    {6, 7, 1},
    {8, 7, 9},
}};

}  // namespace

// A zero means that the cell has no expected answer, and ShowSudoku relies on that.
GuideTable GuideRightTable()
{
    GuideTable table{};
    for (const GuideCell& answer : kGuideAnswers) {
        table[static_cast<std::size_t>(answer.row)][static_cast<std::size_t>(answer.col)] = answer.number;
    }
    return table;
}

// The span points into the constant tables above, so it stays valid after the call.
std::span<const GuideCell> GuideFillOf(int filling)
{
    switch (filling) {
    case 1: return kBox;
    case 2: return kRow;
    case 3: return kColumn;
    default: return {};
    }
}

// Writes only the listed cells, so earlier fillings and answers already entered stay in the table.
void ApplyGuideFill(GuideTable& table, int filling)
{
    for (const GuideCell& cell : GuideFillOf(filling)) {
        table[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)] = cell.number;
    }
}

// Box 5, cell 7 gives row 2 + 3 = 5 and column 1 + 6 = 7.
GuideCell GuideCellOfBox(int box, int cell) { return {cell / 3 + (box / 3) * 3, cell % 3 + (box % 3) * 3, 0}; }

std::vector<GuideCell> GuideRowCells(int row, int col)
{
    std::vector<GuideCell> cells;
    for (int c = 0; c < 9; ++c) {
        if (c != col) {
            cells.push_back({row, c, 0});
        }
    }
    return cells;
}

std::vector<GuideCell> GuideColCells(int row, int col)
{
    std::vector<GuideCell> cells;
    for (int r = 0; r < 9; ++r) {
        if (r != row) {
            cells.push_back({r, col, 0});
        }
    }
    return cells;
}

std::vector<GuideCell> GuideBlockCells(int row, int col)
{
    std::vector<GuideCell> cells;
    const int top = row / 3 * 3;
    const int left = col / 3 * 3;
    for (int r = top; r < top + 3; ++r) {
        for (int c = left; c < left + 3; ++c) {
            if (r != row || c != col) {
                cells.push_back({r, c, 0});
            }
        }
    }
    return cells;
}

// Returns 24 entries for 20 different cells, since four of the box's cells also lie in the row or
// column.
std::vector<GuideCell> GuideRelatedCells(int row, int col)
{
    std::vector<GuideCell> cells = GuideRowCells(row, col);
    const std::vector<GuideCell> column = GuideColCells(row, col);
    const std::vector<GuideCell> block = GuideBlockCells(row, col);
    cells.insert(cells.end(), column.begin(), column.end());
    cells.insert(cells.end(), block.begin(), block.end());
    return cells;
}

// For index 5 of 9 the left side is 4, 3, 2, 1, 0 and the right side 6, 7, 8, so the left is
// longer. Index 4 ties at four each, which counts as right.
GuideRipple GuideRippleOf(int number_index, int count)
{
    GuideRipple ripple;
    for (int i = number_index - 1; i >= 0; --i) {
        ripple.left.push_back(i);
    }
    for (int i = number_index + 1; i < count; ++i) {
        ripple.right.push_back(i);
    }
    ripple.right_longer = ripple.right.size() >= ripple.left.size();
    return ripple;
}

}  // namespace Zelto::Sudoku
