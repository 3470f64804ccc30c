// The highlight refresh: backgrounds by selection, duplicates and settings; red wrong entries.
#include <gtest/gtest.h>

#include "rules/board_highlights.hpp"
#include "tests/rules/rules_fixture.hpp"

namespace Zelto::Sudoku {
namespace {

using Testing::RulesTest;

// Checks the look that BoardHighlights computes for the cells: background state, ink of the number
// and emphasised note. The tests deal a board with a few empty cells, make entries through the
// rules, set the display switches and read the result as a row-by-row list of 81 looks. The
// switches are read when the looks are computed, so they can be set after the entries. The first
// test runs once for each HighlightCase; the others cover clashes away from the selection, a
// locked number and notes.
struct HighlightCase {
    const char* name;
    bool show_block, show_number, show_all_number;
    SingleSudoState row_peer;   // (0,4): shows a different number than the selected cell
    SingleSudoState duplicate;  // (0,1): a wrong entry of the selected cell's number, in its row
    SingleSudoState far_equal;  // a cell outside the area showing the selected number
};

class Highlights : public RulesTest, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(Highlights, ColourTheSelectedCellItsAreaAndEqualNumbers)
{
    const HighlightCase& c = GetParam();
    Deal({{0, 0}, {0, 1}, {8, 8}});
    // The wrong entry below is expected in Error ink although this setting is off.
    settings().current_show_error = false;
    const std::int32_t n = Right({0, 0});
    Enter({0, 1}, n);  // wrong: a duplicate of what (0,0) will show
    // This entry comes last so that (0,0) is the selected cell when the looks are computed.
    Enter({0, 0}, n);
    settings().show_block = c.show_block;
    settings().show_number = c.show_number;
    settings().show_all_number = c.show_all_number;
    const auto looks = BoardHighlights(*rules);
    // The looks are stored row by row, so (0,4) is index 4 and (8,8) is index 80.
    const auto at = [&looks](int row, int col) { return looks[static_cast<std::size_t>(row * 9 + col)]; };
    CellPos far{0, 0};
    // Rows and columns from 3 up lie outside the row, column and block of (0,0). Two of the rows 3
    // to 5 hold the number in these columns, so the search ends by row 4 and cannot pick the empty
    // (8,8). Row 0 in far means not found yet.
    for (int r = 3; r < 9 && far.row == 0; ++r) {
        for (int k = 3; k < 9; ++k) {
            if (answer.At(r, k) == n) far = {r, k};
        }
    }
    EXPECT_EQ(at(0, 0).state, SingleSudoState::Current);
    EXPECT_EQ(at(0, 4).state, c.row_peer);
    EXPECT_EQ(at(0, 1).state, c.duplicate);
    EXPECT_EQ(at(far.row, far.col).state, c.far_equal);
    EXPECT_EQ(at(0, 1).ink, NumberInk::Error);
    EXPECT_EQ(at(0, 0).ink, NumberInk::Player);
    EXPECT_EQ(at(4, 4).ink, NumberInk::Given);
}

// With only the block switch on, the duplicate in the row gets the plain area colour. With only
// show_all_number on, it is marked as a repeat, like the far cell.
INSTANTIATE_TEST_SUITE_P(Settings, Highlights,
                         ::testing::Values(HighlightCase{"AllOn", true, true, true, SingleSudoState::Hint,
                                                         SingleSudoState::Repeat, SingleSudoState::Repeat},
                                           HighlightCase{"AllOff", false, false, false, SingleSudoState::Normal,
                                                         SingleSudoState::Normal, SingleSudoState::Normal},
                                           HighlightCase{"BlockOnly", true, false, false, SingleSudoState::Hint,
                                                         SingleSudoState::Hint, SingleSudoState::Normal},
                                           HighlightCase{"EqualNumbersOnly", false, false, true,
                                                         SingleSudoState::Normal, SingleSudoState::Repeat,
                                                         SingleSudoState::Repeat}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulesTest, TheNumberAWrongEntryClashesWithShowsAsADuplicateWhereverTheSelectionIs)
{
    for (const bool show_number : {true, false}) {
        SCOPED_TRACE(show_number);
        Deal({{0, 1}, {8, 8}});
        // With area and equal-number marking off, and the selection at (8,8) sharing no row,
        // column or block with (0,1), a Repeat can come only from the clash.
        settings().show_block = false;
        settings().show_all_number = false;
        settings().show_number = show_number;
        const std::int32_t clash = Right({0, 4});  // a given in the wrong entry's row
        Enter({0, 1}, clash);
        rules->SelectCell({8, 8});
        const auto looks = BoardHighlights(*rules);
        EXPECT_EQ(looks[4].state, show_number ? SingleSudoState::Repeat : SingleSudoState::Normal);
        EXPECT_EQ(looks[1].ink, NumberInk::Error);
        EXPECT_EQ(looks[80].state, SingleSudoState::Current);
        // The clash in the row and the same number in the wrong entry's column (and block); no other cell.
        int repeats = 0;
        for (int k = 0; k < 81; ++k) {
            if (looks[static_cast<std::size_t>(k)].state != SingleSudoState::Repeat) continue;
            ++repeats;
            const int row = k / 9, col = k % 9;
            EXPECT_TRUE(row == 0 || col == 1 || (row < 3 && col < 3)) << row << "," << col;
            EXPECT_EQ(Shown({row, col}), clash);
        }
        // At least two cells clash: (0,4) in the row and the cell of column 1 that holds the
        // number. The block may add a third or share the one in the column, hence a lower bound.
        EXPECT_EQ(repeats >= 2, show_number);
    }
}

TEST_F(RulesTest, ALockedNumberMarksEveryCellShowingItAndNoArea)
{
    Deal({{0, 0}, {8, 8}});
    const std::int32_t n = answer.At(4, 4);
    // Keys count from 0, so the key of number n is n - 1.
    rules->PressNumberKey(n - 1, 0.0);
    rules->HoldNumberKey(0.6);
    const auto looks = BoardHighlights(*rules);
    int repeats = 0;
    for (const CellLook& look : looks) repeats += look.state == SingleSudoState::Repeat ? 1 : 0;
    // A full board shows a number nine times. If n belongs in one of the two emptied cells, only
    // eight are left to mark.
    EXPECT_EQ(repeats, n == Right({0, 0}) || n == Right({8, 8}) ? 8 : 9);
    // Locking a number ends the selection, so (0,0) has no Current look and no area around it.
    EXPECT_EQ(looks[0].state, SingleSudoState::Normal);
}

TEST_F(RulesTest, TheNoteOfTheHighlightedNumberIsEmphasisedOutsideTheSelectedCell)
{
    Deal({{0, 0}, {0, 1}, {8, 8}});
    rules->ToggleNoteMode();
    rules->SelectCell({8, 8});
    rules->ClickNumberKey(answer.At(4, 4) - 1);
    rules->ClickNumberKey(1);
    // Selecting the given at (4,4) makes its number the highlighted one, which is also among the
    // notes just made in (8,8).
    rules->SelectCell({4, 4});
    const auto looks = BoardHighlights(*rules);
    EXPECT_EQ(looks[80].bold_note, answer.At(4, 4) - 1);
    EXPECT_EQ(looks[40].bold_note, std::nullopt);
    // Two values mean no emphasis: -1 for an unselected cell without that note, and nullopt for
    // the selected cell. The note index counts from 0, like the keys.
    EXPECT_EQ(looks[0].bold_note, -1);
}

}  // namespace
}  // namespace Zelto::Sudoku
