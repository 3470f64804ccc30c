// Time text, difficulty names and table, and block numbering.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "puzzle/grid.hpp"
#include "puzzle/sudo_position.hpp"
#include "puzzle/sudoku_helper.hpp"

namespace Zelto::Sudoku {
namespace {

TEST(ConvertTime, TruncatesToWholeSecondsAndPadsBothFields)
{
    // 59.9 must not round up to 01:00. Minutes are never turned into hours: 6000 / 60 gives 100,
    // so the first field grows past two digits.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {59.9f, "00:59"}, {75.0f, "01:15"},    {6000.0f, "100:00"},
        {0.0f, "00:00"},  {3599.99f, "59:59"}, {3600.0f, "60:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(SudokuHelper::ConvertTime(c.seconds), c.text) << c.seconds;
}

TEST(ConvertTime, TimesWithoutAMeaningShowZero)
{
    EXPECT_EQ(SudokuHelper::ConvertTime(-5.5f), "00:00");
    EXPECT_EQ(SudokuHelper::ConvertTime(std::numeric_limits<float>::quiet_NaN()), "00:00");
    EXPECT_EQ(SudokuHelper::ConvertTime(-std::numeric_limits<float>::infinity()), "00:00");
    EXPECT_EQ(SudokuHelper::ConvertTime(std::numeric_limits<float>::infinity()), "00:00");
    // The largest 32-bit int is 2147483647 = 35791394 * 60 + 7, which gives this text. A finite
    // time that is too long stops there, while infinity in the line above shows zero.
    EXPECT_EQ(SudokuHelper::ConvertTime(3e9f), "35791394:07")
        << "beyond the int range the time stops at its largest value";
}

TEST(DifficultyNames, EachValueHasItsKeyAndUnknownValuesReadAsTheDailyChallenge)
{
    // 46 has the daily challenge key as its own, whereas 0 and -3 are cast from numbers without a
    // key and fall back to it.
    const struct {
        std::int32_t value;
        const char* key;
    } cases[] = {
        {20, "Fast"},      {45, "Easy"},   {46, "DailyChallenge"}, {51, "Medium"},
        {56, "Difficult"}, {58, "Expert"}, {0, "DailyChallenge"},  {-3, "DailyChallenge"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SudokuHelper::GetDifficultyKey(static_cast<SudoDifficulty>(c.value)), c.key) << c.value;
}

TEST(DifficultyNames, TheTextComesFromTheCallersLookup)
{
    // The angle brackets mark text that went through the lookup, so a result returned without
    // calling it would fail. The lookup receives the key, which for Hard is "Difficult".
    const auto lookup = [](std::string_view key) { return "<" + std::string(key) + ">"; };
    EXPECT_EQ(SudokuHelper::GetDifficultyString(SudoDifficulty::Hard, lookup), "<Difficult>");
    EXPECT_EQ(SudokuHelper::GetDifficultyString(static_cast<SudoDifficulty>(0), lookup),
              SudokuHelper::GetDifficultyString(SudoDifficulty::Challenge, lookup));
}

TEST(DifficultyTable, GivesGeometryAndHolesWithAndWithoutTheReducedVariant)
{
    // In each row the reduced variant has two holes fewer, such as 31 and 29 for the value 45.
    const struct {
        std::int32_t value;
        SudoInfo normal;
        std::int32_t reduced_holes;
    } cases[] = {
        {20, {6, 2, 3, 5, 20}, 18}, {45, {9, 3, 3, 7, 31}, 29}, {46, {9, 3, 3, 7, 32}, 30}, {51, {9, 3, 3, 7, 36}, 34},
        {56, {9, 3, 3, 7, 41}, 39}, {58, {9, 3, 3, 7, 46}, 44}, {40, {9, 3, 3, 7, 40}, 38},
    };
    for (const auto& c : cases) {
        const auto difficulty = static_cast<SudoDifficulty>(c.value);
        EXPECT_EQ(DifficultyInfo(difficulty, false), c.normal) << c.value;
        // Copying the normal row and changing only the holes means that the comparison also proves
        // the geometry is the same in both variants.
        SudoInfo reduced = c.normal;
        reduced.holes = c.reduced_holes;
        EXPECT_EQ(DifficultyInfo(difficulty, true), reduced) << c.value;
        EXPECT_EQ(SideOf(difficulty), c.normal.number);
    }
}

TEST(BlockNumbering, CountsInReadingOrderOnBothBoards)
{
    // Blocks on the small board are 2 rows by 3 columns with two side by side: row 3 is in band 1
    // and column 4 in stack 1, so 1 * 2 + 1 = 3. On the large board row 4 and column 7 give 1 * 3
    // + 2 = 5.
    EXPECT_EQ(kSixShape.BlockOf(3, 4), 3);
    EXPECT_EQ(kNineShape.BlockOf(4, 7), 5);
    for (const BoardShape& shape : {kSixShape, kNineShape}) {
        int expected = 0;
        // Walking block by block gives the expected number by counting, without repeating the
        // formula under test.
        for (int band = 0; band < shape.number; band += shape.row) {
            for (int stack = 0; stack < shape.number; stack += shape.col) {
                for (int r = band; r < band + shape.row; ++r) {
                    for (int c = stack; c < stack + shape.col; ++c)
                        EXPECT_EQ(shape.BlockOf(r, c), expected) << r << "," << c;
                }
                ++expected;
            }
        }
        // A board has as many blocks as its side, which also confirms that the loops covered the
        // whole board.
        EXPECT_EQ(expected, shape.number);
    }
}

TEST(SudoPosition, OnlyAnEmptyCellStartsWithCandidates)
{
    EXPECT_TRUE(SudoPosition(0, 0, 5, 9).candidates.empty());
    EXPECT_EQ(SudoPosition(0, 0, 0, 6).candidates, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    // A negative value counts as empty, just like 0, and gets the full list of candidates.
    EXPECT_EQ(SudoPosition(0, 0, -1, 9).candidates.size(), 9u);
    SudoPosition one(2, 3, 0, 9);
    one.candidates = {4};
    EXPECT_TRUE(one.OnlyOne());
    EXPECT_FALSE(SudoPosition(0, 0, 0, 9).OnlyOne());
}

TEST(GridText, ReadsBothSidesAndRejectsOtherText)
{
    // The length alone decides the side: 81 characters for 9 and 36 for 6. Dots and zeros both
    // read as empty cells, while writing gives dots.
    const auto nine = ParseGridText(std::string(80, '.') + "9");
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->side, 9);
    EXPECT_EQ(nine->At(8, 8), 9);
    EXPECT_EQ(GridToText(*nine), std::string(80, '.') + "9");
    EXPECT_EQ(ParseGridText(std::string(36, '0'))->side, 6);
    // The 36 sevens have a valid length but a digit above the side 6, so they fail on range, not
    // on form.
    for (const std::string& bad : {std::string(35, '.'), std::string(36, '7'), std::string(81, 'x'), std::string()})
        EXPECT_FALSE(ParseGridText(bad)) << bad;
}

TEST(FlatLists, UnflattenRowByRowAndRefuseShortOrEmptyLists)
{
    std::vector<std::int32_t> list(36);
    // Each row becomes 1 to 6, which repeats values down the columns. Conversion therefore has to
    // accept a list that is no valid sudoku; only its layout counts.
    for (int i = 0; i < 36; ++i) list[static_cast<std::size_t>(i)] = i % 6 + 1;
    const auto grid = ArrayToChange(list, 6);
    ASSERT_TRUE(grid);
    // Row 2, column 5 is index 17, and 17 % 6 + 1 = 6. Swapping rows and columns would read index
    // 32, which holds 3.
    EXPECT_EQ(grid->At(2, 5), list[2 * 6 + 5]);
    EXPECT_EQ(ChangeToArray(*grid), list);
    EXPECT_FALSE(ArrayToChange({}, 9));
    EXPECT_FALSE(ArrayToChange(list, 9));
    EXPECT_FALSE(ArrayToChange(list, 5));
}

}  // namespace
}  // namespace Zelto::Sudoku
