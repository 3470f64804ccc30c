// The tip breaks' lessons: boards taken from one solved grid, so every given agrees with the answer.
#include "screens/house/tip_lessons.hpp"

#include <algorithm>
#include <cstddef>

#include "records/tip_data.hpp"

namespace Zelto::Sudoku {

namespace {

// Lists a row's cells without column skip. A skip outside 0 to 8 leaves all nine in.
std::vector<TipCell> Row(int row, int skip)
{
    std::vector<TipCell> cells;
    for (int col = 0; col < 9; ++col) {
        if (col != skip) {
            cells.push_back({row, col});
        }
    }
    return cells;
}

// Scans the whole board instead of joining three lists, so a cell shared by row, column and box
// appears once: 9 + 8 + 4 = 21 cells, including the given one.
std::vector<TipCell> Cross(TipCell at)
{
    std::vector<TipCell> cells;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const bool block = row / 3 == at.row / 3 && col / 3 == at.col / 3;
            if (row == at.row || col == at.col || block) {
                cells.push_back({row, col});
            }
        }
    }
    return cells;
}

// Expects the box's upper left corner, so top and left are 0, 3 or 6.
std::vector<TipCell> Block(int top, int left)
{
    std::vector<TipCell> cells;
    for (int row = top; row < top + 3; ++row) {
        for (int col = left; col < left + 3; ++col) {
            cells.push_back({row, col});
        }
    }
    return cells;
}

bool Holds(const std::vector<TipCell>& cells, int row, int col)
{
    return std::find(cells.begin(), cells.end(), TipCell{row, col}) != cells.end();
}

}  // namespace

// Returns 0 for an empty cell, a position off the board or a string that is too short.
int TipLesson::GivenAt(int row, int col) const
{
    const std::size_t at = static_cast<std::size_t>(row * 9 + col);
    // Row and column are tested separately because a bad pair can still give a valid index: (0,
    // 12) would read row 1, column 3.
    if (row < 0 || row > 8 || col < 0 || col > 8 || at >= givens.size()) {
        return 0;
    }
    const char c = givens[at];
    return c >= '1' && c <= '9' ? c - '0' : 0;
}

bool TipLesson::Decides(int row, int col) const { return Holds(deciding, row, col); }
bool TipLesson::Tinted(int row, int col) const { return Holds(tinted, row, col); }

// The list is built on the first call and lives until the program ends, so references to its
// lessons stay valid.
const std::vector<TipLesson>& TipLessons()
{
    // The deciding cells must prove the answer. In the second lesson row 4 holds 4, 6, 7, 1 and
    // column 4 holds 9, 2, 3, 8, which leaves 5. In the third, the four 1s block rows 0 and 1 and
    // columns 1 and 2, so the box has just (2, 0) left for its 1.
    static const std::vector<TipLesson> lessons = {
        {"Tip_FullHouse_Title",
         "Tip_FullHouse",
         "5346.8912"
         "........."
         ".9......."
         "...7..4.."
         "..6......"
         "........6"
         "9....7..."
         "....1...."
         ".......7.",
         {0, 4},
         7,
         Row(0, 4),
         Row(0, 4)},
        {"Tip_NakedSingle_Title",
         "Tip_NakedSingle",
         "5.....9.."
         "....9...."
         ".......6."
         ".5......."
         "4.6...7.1"
         "....2...."
         "....3..8."
         ".8......."
         "....8...9",
         {4, 4},
         5,
         {{4, 0}, {4, 2}, {4, 6}, {4, 8}, {1, 4}, {5, 4}, {6, 4}, {8, 4}},
         Cross({4, 4})},
        {"Tip_HiddenSingle_Title",
         "Tip_HiddenSingle",
         "5......1."
         ".7.1....."
         ".....2..."
         ".....1..."
         ".......9."
         ".1....8.."
         "..1......"
         "....1...."
         "........9",
         {2, 0},
         1,
         {{0, 7}, {1, 3}, {5, 1}, {6, 2}},
         Block(0, 0)},
    };
    return lessons;
}

const TipLesson& NextTipLesson()
{
    TipData& tips = TipData::Instance();
    const std::vector<TipLesson>& lessons = TipLessons();
    const auto count = static_cast<std::int32_t>(lessons.size());
    // The remainder keeps the sign of a negative number, hence the added count: with three
    // lessons, -1 gives 2 and 7 gives 1.
    const std::int32_t at = ((tips.next_lesson % count) + count) % count;  // any stored number
    tips.next_lesson = (at + 1) % count;
    // Written at once: a break is rare, and the next run must go on from here.
    tips.SaveData();
    return lessons[static_cast<std::size_t>(at)];
}

}  // namespace Zelto::Sudoku
