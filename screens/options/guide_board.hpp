// The tutorial's board as numbers: the three fillings, the expected answers, where each cell view
// of a box sits, the cells related to a cell, and the order of the number pad's ripple.
//
//   GuideTable / GuideCell        - a 9 x 9 table [row][col] and one position on it
//   kGuideAnswers                 - the three targets: (4,4) = 8, (4,7) = 4, (7,7) = 6
//   GuideRightTable               - the answers at the targets, 0 elsewhere
//   GuideFill / GuideFillOf       - the cells that Sudo_1, Sudo_2 and Sudo_3 lay (step 1, 3, 4)
//   ApplyGuideFill                - lays one filling into a table
//   GuideCellOfBox                - row and column of cell view r of box i (both 0 to 8)
//   GuideRowCells / GuideColCells / GuideBlockCells - the other cells of a cell's row, column, box
//   GuideRelatedCells             - the cell's row, then its column, then its box, itself left out
//   GuideRipple / GuideRippleOf   - the pad's two sides around the offered digit, nearest first,
//                                   and which side is the longer one (the right one on a tie)
#pragma once

#include <array>
#include <span>
#include <vector>

namespace Zelto::Sudoku {

using GuideTable = std::array<std::array<int, 9>, 9>;

struct GuideCell {
    int row = 0;
    int col = 0;
    int number = 0;
    friend constexpr bool operator==(const GuideCell&, const GuideCell&) = default;
};

inline constexpr std::array<GuideCell, 3> kGuideAnswers{{{4, 4, 8}, {4, 7, 4}, {7, 7, 6}}};

GuideTable GuideRightTable();

// Fillings 1 to 3; any other number lays nothing.
std::span<const GuideCell> GuideFillOf(int filling);
void ApplyGuideFill(GuideTable& table, int filling);

GuideCell GuideCellOfBox(int box, int cell);

std::vector<GuideCell> GuideRowCells(int row, int col);
std::vector<GuideCell> GuideColCells(int row, int col);
std::vector<GuideCell> GuideBlockCells(int row, int col);
// Cells of the box that share the row or the column are listed again, as the lesson walks them.
std::vector<GuideCell> GuideRelatedCells(int row, int col);

struct GuideRipple {
    std::vector<int> left;   // descending from the digit
    std::vector<int> right;  // ascending from the digit
    bool right_longer = true;
};

GuideRipple GuideRippleOf(int number_index, int count);

}  // namespace Zelto::Sudoku
