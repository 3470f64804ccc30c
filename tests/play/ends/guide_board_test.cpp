// The tutorial's numbers: the board after the fillings, box geometry, related cells, ripple sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "screens/options/guide_board.hpp"

namespace Zelto::Sudoku {
namespace {

// Checks the tutorial's board data and index arithmetic on plain values, with no scene or clock.
// Rows, columns, boxes and ripple positions all count from 0, while the fillings count from 1. The
// fillings build on one another in a single table and leave the target cells at 0, whose answers
// are found only in the solved table.
TEST(GuideBoardTest, TheThreeFillingsLeaveExactlyTheThreeTargetsOpenInTheirUnits)
{
    GuideTable table{};
    for (int filling = 1; filling <= 3; ++filling) {
        ApplyGuideFill(table, filling);
    }
    // The board after the fourth step, the three targets still 0.
    const std::string expected[9] = {"000000070", "000000020", "000000030", "000617050", "927305601",
                                     "000249080", "000000010", "000000000", "000000090"};
    for (std::size_t r = 0; r < 9; ++r) {
        for (std::size_t c = 0; c < 9; ++c) {
            EXPECT_EQ(table[r][c], expected[r][c] - '0') << r << "," << c;
        }
    }
    const GuideTable right = GuideRightTable();
    for (const GuideCell& answer : kGuideAnswers) {
        EXPECT_EQ(table[answer.row][answer.col], 0);
        EXPECT_EQ(right[answer.row][answer.col], answer.number);
    }
    // The numbers just outside 1 to 3 yield an empty filling instead of failing.
    EXPECT_TRUE(GuideFillOf(0).empty());
    EXPECT_TRUE(GuideFillOf(4).empty());
}

TEST(GuideBoardTest, CellViewsOfABoxSitRowByRowInsideIt)
{
    EXPECT_EQ(GuideCellOfBox(0, 0), (GuideCell{0, 0, 0}));
    EXPECT_EQ(GuideCellOfBox(4, 4), (GuideCell{4, 4, 0}));
    // Box 5 starts at row 3, column 6, and its cell 3 opens the box's second row, which gives row
    // 4, column 6.
    EXPECT_EQ(GuideCellOfBox(5, 3), (GuideCell{4, 6, 0}));
    EXPECT_EQ(GuideCellOfBox(8, 8), (GuideCell{8, 8, 0}));
}

TEST(GuideBoardTest, RelatedCellsAreRowColumnThenBoxWithoutTheCellItself)
{
    const std::vector<GuideCell> related = GuideRelatedCells(4, 7);
    // Eight cells each for row, column and box, starting at 0, 8 and 16. Cells of the box that
    // also lie in the row or column are listed twice, so the 24 entries cover 20 different cells.
    ASSERT_EQ(related.size(), 24U);
    EXPECT_EQ(related.front(), (GuideCell{4, 0, 0}));
    EXPECT_EQ(related[8], (GuideCell{0, 7, 0}));
    EXPECT_EQ(related[16], (GuideCell{3, 6, 0}));
    EXPECT_TRUE(
        std::none_of(related.begin(), related.end(), [](const GuideCell& c) { return c.row == 4 && c.col == 7; }));
}

struct RippleCase {
    int index;
    std::size_t left;
    std::size_t right;
    bool right_longer;
};

class GuideRippleTest : public ::testing::TestWithParam<RippleCase> {};

TEST_P(GuideRippleTest, SidesRunOutwardsAndTheLongerOneCarriesTheMessage)
{
    const RippleCase& c = GetParam();
    const GuideRipple ripple = GuideRippleOf(c.index, 9);
    EXPECT_EQ(ripple.left.size(), c.left);
    EXPECT_EQ(ripple.right.size(), c.right);
    EXPECT_EQ(ripple.right_longer, c.right_longer);
    // Calling front() on an empty vector is undefined, and a digit at either end of the row has an
    // empty side.
    if (!ripple.left.empty()) {
        EXPECT_EQ(ripple.left.front(), c.index - 1) << "nearest first";
    }
    if (!ripple.right.empty()) {
        EXPECT_EQ(ripple.right.front(), c.index + 1);
    }
}

// Digit 8 (left seven), 4 (right five), 6 (left five), the middle 5 (a tie goes right).
INSTANTIATE_TEST_SUITE_P(Digits, GuideRippleTest,
                         ::testing::Values(RippleCase{7, 7, 1, false}, RippleCase{3, 3, 5, true},
                                           RippleCase{5, 5, 3, false}, RippleCase{4, 4, 4, true}));

}  // namespace
}  // namespace Zelto::Sudoku
